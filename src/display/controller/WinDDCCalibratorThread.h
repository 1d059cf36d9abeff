#pragma once

#include "display/controller/MarloDDCCalibratorThread.h"

class Cvorq_ddc_win;

// The run itself: the monitor's automatic adjustment through the EIZO
// library for EIZO monitors, and through the control-channel library for
// every other monitor or when the EIZO run fails.
class WinDDCCalibratorThread : public MarloDDCCalibratorThread
{
    Q_OBJECT

public:
    WinDDCCalibratorThread(DisplayProfileOptionsInfo* options, QMutex* handoffMutex,
                           QWaitCondition* measurementArrived, Cvorq_ddc_win* ddcLibrary);

    virtual void setParameters(short displayIndex, bool useEizo, double targetLuminance, double whiteX,
                               double whiteY);

public slots:
    void onPerformDDCCalibration();

private:
    Cvorq_ddc_win* m_ddcLibrary;
    int m_displayIndex = -1;
    bool m_useEizo = false;
    double m_targetLuminance = 0.0;
    double m_whiteX = -1.0;
    double m_whiteY = -1.0;
};
