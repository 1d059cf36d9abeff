#pragma once

#include "colour/MeasuredColorValue.h"

#include "vorq_GenericCalibrator.h"

#include <QObject>

#include <atomic>

class DisplayProfileOptionsInfo;
class QMutex;
class QWaitCondition;

// The calibrator the monitor-control libraries call back for each reading
// during an automatic display control run. It lives on the run's worker
// thread: each reading is asked of the program's thread by a signal and
// waited for on the controller's wait condition, with the controller's mutex
// held for the whole run except while waiting.
class MarloDDCCalibratorThread : public QObject, public CGenericCalibrator
{
    Q_OBJECT

public:
    static constexpr int kNoTimeoutSeconds = 9999;

    MarloDDCCalibratorThread(DisplayProfileOptionsInfo* options, QMutex* handoffMutex,
                             QWaitCondition* measurementArrived);

    virtual void parametersChanged() {}

    // Called with the mutex held, on the program's thread.
    void handOver(const KcCT::MeasuredColorValue& measurement);
    // Ends the run at its next reading. The flag is cleared on the program's thread before a run
    // starts, so a cancel that comes before the worker is under way still counts.
    void cancel() { m_cancelled = true; }
    void prepareRun() { m_cancelled = false; }
    bool isCancelled() override { return m_cancelled; }
    int status() const { return m_status; }

    bool beginSession(int) override { return true; }
    bool prepareDisplay() override { return true; }
    bool prepareInstrument() override { return true; }
    bool selectDisplay(int) override { return true; }
    bool measureColor(double* yxy, int unit) override;
    bool setPatchColour(int) override { return true; }
    bool reportProgress(int) override { return true; }
    // The run is unattended: it reports no steps, puts no question to the user, and gives the
    // library its longest wait for a reading.
    bool reportStep(int, int) override { return false; }
    bool askUser(int) override { return false; }
    int timeoutSeconds() override { return kNoTimeoutSeconds; }

signals:
    void sgFinished(bool ddcFailed);
    void sgTakeMeasurement();

protected:
    DisplayProfileOptionsInfo* options() const { return m_options; }
    QMutex* handoffMutex() const { return m_handoffMutex; }
    void setStatus(int status) { m_status = status; }

private:
    DisplayProfileOptionsInfo* m_options;
    QMutex* m_handoffMutex;
    QWaitCondition* m_measurementArrived;
    KcCT::MeasuredColorValue m_calibrationHandoff;
    bool m_arrived = false;
    std::atomic<bool> m_cancelled{false};
    int m_status = 0;
};
