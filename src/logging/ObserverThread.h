#pragma once

#include <QThread>

// A worker thread whose log signals a channel can take over
// (LogStream::attachObserverThread).
class ObserverThread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

signals:
    void sgMessage(int code);
    void sgMessage(QString msg);
    void sgMessage(int logPhase, QString msg);
    void sgError(QString location, QString msg);
};
