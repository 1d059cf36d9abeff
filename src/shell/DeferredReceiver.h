#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

// Stands in for the receivers of one wired signal while the page that makes them is not made: the
// first emission has the page made, and every emission is passed on to the receivers of that name as
// they are then, with the signal's own arguments. It stays the connection of that sender and row, so
// a call is neither lost while the page is being made nor delivered twice afterwards.
class DeferredReceiver : public QObject
{
public:
    // Made first if needed, then the receivers, every one of the name.
    using Receivers = std::function<QList<QObject*>()>;

    // `signal` and `method` are in Qt's string-encoded form (SIGNAL(...) and SLOT(...)); they and the
    // receivers' name outlive the stand-in; it is not connected when the sender has no such signal.
    DeferredReceiver(QObject* sender, const char* signal, const char* receiver, const char* method,
                     Receivers receivers, QObject* parent);

    bool isConnected() const { return bool(m_connection); }
    // Rows are told apart by their texts: one signal may be wired to the same slot of several pages.
    bool serves(const QObject* sender, const char* signal, const char* receiver, const char* method) const;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    void deliver(void** arguments);

    QPointer<QObject> m_sender;
    const char* m_signal;
    const char* m_receiver;
    const char* m_method;
    QByteArray m_methodSignature;
    Receivers m_receivers;
    QMetaObject::Connection m_connection;
};
