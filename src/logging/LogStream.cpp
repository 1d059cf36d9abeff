/*
 * Formats texts and passes them to the attached observers in the order of attachment. The public
 * slots take the channel's lock and then call deliver(), which takes none itself and relies on its
 * caller for it. An observer thread feeds the same slots through signal connections, one thread at
 * a time.
 */
#include "logging/LogStream.h"

#include "logging/ILogMessageObserver.h"
#include "logging/LogLocation.h"
#include "logging/ObserverThread.h"

#include <QMutexLocker>

LogStream::LogStream(const QString& name) : m_name(name) {}

void LogStream::error(QString location, QString msg)
{
    QMutexLocker locker(&m_lock);
    // The two-argument arg() fills both places in one pass, so a "%1" inside the location is not
    // replaced by the message.
    const QString text = QStringLiteral("%1 : %2").arg(LogLocation::fileNamePart(location), msg);
    deliver(QStringLiteral("ERROR %1").arg(text));
}

void LogStream::debug(QString location, QString msg) {}

void LogStream::message(QString msgStr)
{
    QMutexLocker locker(&m_lock);
    deliver(msgStr);
}

void LogStream::displayMessage(int code)
{
    QMutexLocker locker(&m_lock);
    for (ILogMessageObserver* observer : qAsConst(m_observers)) {
        observer->statusUpdate(code);
    }
}

bool LogStream::attachObserverThread(ObserverThread* thread)
{
    // The QPointer turns null when the attached thread object is deleted, after which another can
    // be attached without a detach.
    if (!thread || m_observerThread) {
        // error() takes m_lock itself, so this call must not be made with the lock held.
        error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to attach observer thread."));
        return false;
    }
    m_observerThread = thread;
    // The thread's signals reach this channel queued, so its texts are
    // delivered on the channel's own thread like any other.
    connect(thread, qOverload<int>(&ObserverThread::sgMessage), this, &LogStream::displayMessage);
    // sgMessage has three overloads, hence qOverload; the one with both a phase and a text is not
    // connected.
    connect(thread, qOverload<QString>(&ObserverThread::sgMessage), this, &LogStream::message);
    connect(thread, &ObserverThread::sgError, this, &LogStream::error);
    return true;
}

bool LogStream::attachMessageObserver(ILogMessageObserver* observer)
{
    if (!observer) {
        error(TINTORRA_LOG_LOCATION, QStringLiteral("Tried to attach NULL message observer."));
        return false;
    }
    m_observers.append(observer);
    return true;
}

bool LogStream::detachObserverThread(ObserverThread* thread)
{
    if (!thread || thread != m_observerThread) {
        error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to detach observer thread."));
        return false;
    }
    disconnect(thread, nullptr, this, nullptr);
    m_observerThread = nullptr;
    return true;
}

bool LogStream::detachMessageObserver(ILogMessageObserver* observer)
{
    // Removes every entry of an observer that was attached more than once; an unknown one changes
    // nothing and still gives true.
    m_observers.removeAll(observer);
    return true;
}

void LogStream::deliver(const QString& text)
{
    const std::string utf8 = text.toStdString();
    for (ILogMessageObserver* observer : qAsConst(m_observers)) {
        observer->update(utf8);
    }
}
