#pragma once

#include <QString>
#include <QThread>

namespace calibrane {

// A thread whose log lines travel to the logger's thread as signals.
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

} // namespace calibrane
