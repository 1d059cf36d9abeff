#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

class ILogMessageObserver;
class ObserverThread;

// One numbered log channel. It hands every text to its observers on the
// caller's thread; its lock keeps two threads from calling the observers of
// one channel at once. The lock is not recursive: an observer must not log to
// the channel that is calling it. Created only by MultiLogger.
class LogStream : public QObject
{
    Q_OBJECT

public:
    QString name() const { return m_name; }

public slots:
    void error(QString location, QString msg);
    void debug(QString location, QString msg);
    void message(QString msgStr);
    void displayMessage(int code);

public:
    virtual bool attachObserverThread(ObserverThread* thread);
    virtual bool attachMessageObserver(ILogMessageObserver* observer);
    virtual bool detachObserverThread(ObserverThread* thread);
    virtual bool detachMessageObserver(ILogMessageObserver* observer);

private:
    friend class MultiLogger;
    explicit LogStream(const QString& name);

    void deliver(const QString& text);

    QString m_name;
    QPointer<ObserverThread> m_observerThread;
    QList<ILogMessageObserver*> m_observers;
    QMutex m_lock;
};
