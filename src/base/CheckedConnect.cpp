/*
 * Wraps Qt's string-based connect and keeps a text for each connect that fails in one process-wide
 * list. checkedConnect hands a failure to recordFailure, which appends under a mutex; the two
 * query functions take the same mutex, so wiring and auditing may run on different threads.
 * Disconnects pass straight through and are not recorded.
 */
#include "base/CheckedConnect.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Built on first use, so a connect made during static initialisation already finds a working
// mutex.
QMutex& failuresLock()
{
    static QMutex lock;
    return lock;
}

// Callers hold failuresLock() for as long as they touch this list.
QStringList& failures()
{
    static QStringList list;
    return list;
}

QString describeObject(const QObject* object)
{
    if (!object) {
        return QStringLiteral("null");
    }
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(object->metaObject()->className()),
                                        object->objectName());
}

// Drops the code digit Qt puts in front of SIGNAL() and SLOT() texts.
QString describeMember(const char* member)
{
    if (!member || !*member) {
        return QStringLiteral("null");
    }
    const bool coded = member[0] >= '0' && member[0] <= '9';
    return QString::fromLatin1(coded ? member + 1 : member);
}

void recordFailure(const QObject* sender, const char* signal, const QObject* receiver, const char* method)
{
    const QString text = QStringLiteral("%1 %2 -> %3 %4")
                             .arg(describeObject(sender), describeMember(signal), describeObject(receiver),
                                  describeMember(method));
    // Locked only after the text is built, which keeps the locked part to one append.
    QMutexLocker locker(&failuresLock());
    failures().append(text);
}

} // namespace

bool checkedConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                    Qt::ConnectionType type)
{
    const bool connected = static_cast<bool>(QObject::connect(sender, signal, receiver, method, type));
    if (!connected) {
        recordFailure(sender, signal, receiver, method);
    }
    return connected;
}

bool checkedDisconnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method)
{
    return QObject::disconnect(sender, signal, receiver, method);
}

QStringList failedConnections()
{
    QMutexLocker locker(&failuresLock());
    return failures();
}

int failedConnectionCount()
{
    QMutexLocker locker(&failuresLock());
    return failures().size();
}
