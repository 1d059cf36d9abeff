/*
 * Performs one monitor run on the worker thread, with the mutex held across both attempts. The
 * EIZO library goes first if asked for, then the control-channel library if that gave no success
 * and the run is not cancelled. Each attempt's error bits become the status and lines in the
 * display log. setParameters takes no lock, so it has to come before the thread starts.
 */
#include "display/controller/WinDDCCalibratorThread.h"

#include "display/controller/AdcErrorBits.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include "vorq_EizoIF.h"
#include "vorq_ddc.h"

#include <QMutexLocker>

namespace {

void logBits(unsigned int bits, const QString& prefix)
{
    Logger* log = loggerForFile(Customization::displayLogFileName());
    for (const QString& line : AdcErrorBits::errorLines(bits, prefix)) {
        log->info(line);
    }
}

} // namespace

WinDDCCalibratorThread::WinDDCCalibratorThread(DisplayProfileOptionsInfo* options, QMutex* handoffMutex,
                                               QWaitCondition* measurementArrived, Cvorq_ddc_win* ddcLibrary)
    : MarloDDCCalibratorThread(options, handoffMutex, measurementArrived), m_ddcLibrary(ddcLibrary)
{
}

void WinDDCCalibratorThread::setParameters(short displayIndex, bool useEizo, double targetLuminance,
                                           double whiteX, double whiteY)
{
    m_displayIndex = displayIndex;
    m_useEizo = useEizo;
    m_targetLuminance = targetLuminance;
    m_whiteX = whiteX;
    m_whiteY = whiteY;
    parametersChanged();
}

void WinDDCCalibratorThread::onPerformDDCCalibration()
{
    bool ddcFailed = true;
    {
        QMutexLocker locker(handoffMutex());
        // Keeps the low 16 bits, so the unset -1 becomes 65535 and, as a short, -1 again.
        const short index = short(m_displayIndex & 0xFFFF);
        bool calibrated = false;
        Cvorq_EizoIF_base* eizo = Cvorq_EizoIF_win::getInstance();
        if (eizo && m_useEizo) {
            calibrated = eizo->PreCalibrate(this, index, m_targetLuminance, m_whiteX, m_whiteY);
            const unsigned int bits = eizo->GetError();
            setStatus(AdcErrorBits::eizoStatusFromError(bits));
            logBits(bits, QStringLiteral("EIZOIF_"));
            // Success needs both the library's own true and a status of 1 from its error bits.
            calibrated = calibrated && status() == 1;
        }
        // A monitor whose EIZO run failed is tried again over its control channel, unless the
        // instrument went away.
        if (!calibrated && m_ddcLibrary && !isCancelled()) {
            calibrated = m_ddcLibrary->PreCalibrate(this, index, m_targetLuminance, m_whiteX, m_whiteY);
            const unsigned int bits = m_ddcLibrary->GetError();
            setStatus(AdcErrorBits::ddcStatusFromError(bits));
            logBits(bits, QStringLiteral("DDC_"));
            calibrated = calibrated && status() == 1;
        }
        if (!calibrated) {
            // Replaces the status of a failed attempt, and covers the case where no library was
            // tried.
            setStatus(2);
        }
        ddcFailed = !calibrated;
        options()->setDdcCalibrationFailed(ddcFailed);
    }
    // Sent after the locker's block, so the mutex is free and the options are written before the
    // controller hears of the end.
    emit sgFinished(ddcFailed);
}
