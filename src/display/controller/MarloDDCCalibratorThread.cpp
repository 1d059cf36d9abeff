/*
 * Gets a Yxy reading for the calibrator by emitting sgTakeMeasurement and sleeping until handOver
 * has stored the answer or the run is cancelled. The caller of measureColor must hold the handoff
 * mutex, which the wait releases while sleeping. handOver neither locks nor wakes anyone, so that
 * falls to its caller.
 */
#include "display/controller/MarloDDCCalibratorThread.h"

#include "colour/YxyColorValue.h"
#include "display/pages/DisplayPageClock.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

namespace {

constexpr int kYxy = 4;
constexpr int kSettleMs = 200;

} // namespace

MarloDDCCalibratorThread::MarloDDCCalibratorThread(DisplayProfileOptionsInfo* options, QMutex* handoffMutex,
                                                   QWaitCondition* measurementArrived)
    : m_options(options), m_handoffMutex(handoffMutex), m_measurementArrived(measurementArrived)
{
}

void MarloDDCCalibratorThread::handOver(const KcCT::MeasuredColorValue& measurement)
{
    m_calibrationHandoff.clear();
    m_calibrationHandoff = measurement;
    m_arrived = true;
}

bool MarloDDCCalibratorThread::measureColor(double* yxy, int)
{
    if (!yxy) {
        return false;
    }
    yxy[0] = yxy[1] = yxy[2] = 0.0;
    if (m_cancelled) {
        return false;
    }
    // Cleared before the request, so an old arrival is not taken for the answer and an immediate
    // one is not lost.
    m_arrived = false;
    emit sgTakeMeasurement();
    // A wait can wake without cause, so the flags decide.
    while (!m_arrived && !m_cancelled) {
        m_measurementArrived->wait(m_handoffMutex);
    }
    if (m_cancelled) {
        return false;
    }
    KcCT::ColorValue* found = nullptr;
    auto* value =
        m_calibrationHandoff.getColorValue(kYxy, found) ? dynamic_cast<KcCT::YxyColorValue*>(found) : nullptr;
    if (!value) {
        // A reading the library cannot use would steer the monitor blind: the run stops here.
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to get Yxy color value from measurement"));
        return false;
    }
    // Luminance goes first, then x and y.
    yxy[0] = value->Y();
    yxy[1] = value->x();
    yxy[2] = value->y();
    QThread::msleep(ulong(DisplayPageClock::scaled(kSettleMs)));
    return true;
}
