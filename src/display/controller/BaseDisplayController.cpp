/*
 * Gives display controllers their shared handling of measurements, instrument events and worker
 * shutdown. Readings are turned into colour values and logged. Instrument loss, whether reported
 * as a state, a mode change or a failure, goes through one path that first stops the worker and
 * then emits the signals. Stopping depends on a derived class's cancelRun, followed by a wake-up
 * on the shared wait condition and a bounded join.
 */
#include "display/controller/BaseDisplayController.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QThread>

namespace {

constexpr int kXyz = 0;
constexpr int kStateOffline = 0;
constexpr int kStateReady = 1;
constexpr int kStateError = 6;
constexpr unsigned long kJoinTimeoutMs = 3000;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

BaseDisplayController::BaseDisplayController(DisplayProfileOptionsInfo* options,
                                             const std::string& instrumentIdentifier)
    : BaseDeviceView(nullptr, instrumentIdentifier), m_options(options)
{
}

BaseDisplayController::~BaseDisplayController()
{
    // The derived part is already gone here, so the cancelRun call inside stopWorker reaches the
    // empty version of this class. A derived class with its own cancelRun has to call stopWorker
    // from its own destructor for it to take effect.
    stopWorker();
}

// Succeeds without touching the status argument, which keeps the caller's value.
bool BaseDisplayController::connectDisplay(int&)
{
    return true;
}

int BaseDisplayController::handleCalibrationFailure(int, int)
{
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("<handleCalibrationFailure not yet implemented>"));
    return 1;
}

void BaseDisplayController::onSendCalibrationFinished(int statusCode)
{
    displayLog()->debug(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("BaseDisplayController::onSendCalibrationFinished(%1)").arg(statusCode));
}

bool BaseDisplayController::processControllerMeasurement(const CorvaneDevice::Measurement& measurement,
                                                         KcCT::MeasuredColorValue& out)
{
    if (!processMeasurements(measurement, out)) {
        return false;
    }
    KcCT::ColorValue* found = nullptr;
    auto* xyz = out.getColorValue(kXyz, found) ? dynamic_cast<KcCT::XYZColorValue*>(found) : nullptr;
    if (!xyz) {
        // A reading without an XYZ value still counts as success, but it gets no Yxy value, so
        // callers can't assume that one is present.
        return true;
    }
    displayLog()->info(QStringLiteral("X: %1\tY: %2\tZ: %3").arg(xyz->X()).arg(xyz->Y()).arg(xyz->Z()));
    auto* yxy = new KcCT::YxyColorValue;
    // The new value is deleted only when the conversion or the adding fails; after a successful
    // add it is left to the measured value.
    if (!xyz->convertTo(*yxy) || !out.addColorValue(yxy)) {
        delete yxy;
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("BaseDisplayController::processMeasurements(): Convert-XYZ-to-Yxy failed."));
        return false;
    }
    displayLog()->info(QStringLiteral("Y: %1\tx: %2\ty: %3").arg(yxy->Y()).arg(yxy->x()).arg(yxy->y()));
    return true;
}

// Offline and error both count as losing the instrument, ready moves the controller on, and other
// states are ignored.
void BaseDisplayController::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                           int state)
{
    if (!controller) {
        return;
    }
    if (state == kStateOffline || state == kStateError) {
        onDeviceLost();
    } else if (state == kStateReady) {
        controller->advance();
    }
}

// A change to any mode counts as a loss, whatever the new mode is.
void BaseDisplayController::deviceControllerDidChangeMode(CorvaneDevice::DeviceController*,
                                                          const std::string&)
{
    onDeviceLost();
}

void BaseDisplayController::deviceControllerDidFail(CorvaneDevice::DeviceController*, int)
{
    onDeviceLost();
}

void BaseDisplayController::cancelRun() {}

// Must not be called with the handoff mutex held, since it locks that mutex itself. Without a
// running worker it returns at once, so repeated calls do no harm.
void BaseDisplayController::stopWorker()
{
    if (!m_workerThread || !m_workerThread->isRunning()) {
        return;
    }
    // The worker is never terminated: it is told to stop, woken from its wait for a reading, and
    // joined, so no lock stays held and the monitor's library ends its run itself.
    cancelRun();
    {
        // A worker that checks for cancellation and starts waiting under this same mutex can't
        // miss the wake-up between those two steps.
        QMutexLocker locker(&m_handoffMutex);
        m_measurementArrived.wakeAll();
    }
    // This ends only a thread's event loop; a calibration busy in its own code ends through
    // cancelRun.
    m_workerThread->quit();
    // The join blocks the caller for at most 3000 ms, after which the timeout is logged and the
    // caller carries on.
    if (!m_workerThread->wait(kJoinTimeoutMs)) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("The calibration worker did not stop within %1 ms").arg(kJoinTimeoutMs));
    }
}

// The worker is stopped before the signals go out, so receivers aren't told of the loss ahead of
// the shutdown attempt. Both signals are emitted even when no calibration was running.
void BaseDisplayController::onDeviceLost()
{
    stopWorker();
    emit sgMeasurementError(1);
    emit sgDeviceOffScreen();
}
