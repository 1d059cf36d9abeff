#include "shell/DeferredReceiver.h"

#include <QMetaMethod>

namespace {

// The one method this object answers beyond QObject's own: the signal it stands in for lands here.
const int kRelayMethod = QObject::staticMetaObject.methodCount();

} // namespace

DeferredReceiver::DeferredReceiver(QObject* sender, const char* signal, const char* receiver,
                                   const char* method, Receivers receivers, QObject* parent)
    : QObject(parent), m_sender(sender), m_signal(signal), m_receiver(receiver), m_method(method),
      m_methodSignature(QMetaObject::normalizedSignature(method + 1)), m_receivers(std::move(receivers))
{
    const int signalIndex = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1));
    if (signalIndex >= 0)
        m_connection = QMetaObject::connect(sender, signalIndex, this, kRelayMethod, Qt::DirectConnection);
    // The stand-in goes with its sender.
    connect(sender, &QObject::destroyed, this, &QObject::deleteLater);
}

bool DeferredReceiver::serves(const QObject* sender, const char* signal, const char* receiver,
                              const char* method) const
{
    return m_sender == sender && qstrcmp(m_signal, signal) == 0 && qstrcmp(m_receiver, receiver) == 0 &&
           qstrcmp(m_method, method) == 0;
}

int DeferredReceiver::qt_metacall(QMetaObject::Call call, int id, void** arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id == 0)
        deliver(arguments);
    return id - 1;
}

// The signal's argument array is handed on as Qt hands it to a directly connected slot: the
// receiver's method takes the signal's arguments, or the first of them.
void DeferredReceiver::deliver(void** arguments)
{
    for (QObject* receiver : m_receivers()) {
        const int index = receiver->metaObject()->indexOfMethod(m_methodSignature.constData());
        if (index >= 0)
            QMetaObject::metacall(receiver, QMetaObject::InvokeMetaMethod, index, arguments);
        else
            qWarning("Signal wiring failed: %s has no %s for %s", receiver->metaObject()->className(),
                     m_methodSignature.constData(), m_signal + 1);
    }
}
