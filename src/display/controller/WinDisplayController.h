#pragma once

#include "display/controller/BaseDisplayController.h"

#include <memory>

class Cvorq_ddc_win;
class WinDDCCalibratorThread;

// The display controller of every display in this product: automatic
// display control through the monitor-control libraries, run on a worker
// thread that is started for each run and stopped when it ends.
class WinDisplayController : public BaseDisplayController
{
    Q_OBJECT

public:
    WinDisplayController(DisplayProfileOptionsInfo* options, const std::string& instrumentIdentifier);
    ~WinDisplayController() override;

    bool initialize() override;
    void startCalibration() override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;

    bool isRunning() const;

protected:
    void cancelRun() override;

private slots:
    void onFinished(bool ddcFailed);
    void onTakeMeasurement();

private:
    std::unique_ptr<Cvorq_ddc_win> m_ddcLibrary;
    std::unique_ptr<WinDDCCalibratorThread> m_calibrator;
    bool m_initialized = false;
    bool m_discardFinish = false;
};
