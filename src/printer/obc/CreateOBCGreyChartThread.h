#pragma once

#include <QString>
#include <QThread>

class OBCInfo;
class TestChartInfo;
class TestChartWrapper;

// Computes the optical-brightener grey chart of the measured chart into the
// brightener record, away from the GUI thread. A reason the user must read
// is kept for the GUI side to show once the thread has finished.
class CreateOBCGreyChartThread : public QThread
{
    Q_OBJECT

public:
    CreateOBCGreyChartThread(TestChartWrapper* testChartWrapper, TestChartInfo* testChartInfo,
                             OBCInfo* obcInfo);

    QString failureReason() const { return m_reason; }

signals:
    void sgOBCGreyChartThreadFinished(bool result);

protected:
    void run() override;

private:
    TestChartWrapper* testChartWrapper;
    OBCInfo* obcInfo;
    TestChartInfo* testChartInfo;
    QString m_reason;
};
