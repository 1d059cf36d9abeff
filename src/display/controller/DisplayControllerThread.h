#pragma once

#include <QThread>

class BaseDisplayController;

// A worker thread of a display controller step that can take long, with the
// signal the waiting page listens to. The page sets the controller before
// each start and leaves it alone until the signal has been delivered.
class DisplayControllerThread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

    void setController(BaseDisplayController* controller) { m_controller = controller; }
    // 0 connected, 1 no matching display, 2 several matching displays, 3 refused by the library;
    // -1 until a controller has answered.
    int connectStatus() const { return m_connectStatus; }

signals:
    void sgConnectFinished(bool success);

protected:
    void run() override;

    BaseDisplayController* controller() const { return m_controller; }
    int& connectStatusRef() { return m_connectStatus; }

private:
    BaseDisplayController* m_controller = nullptr;
    int m_connectStatus = -1;
};
