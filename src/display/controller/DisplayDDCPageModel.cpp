/*
 * Takes one automatic display control run from connecting the display to a single result. start()
 * connects and initialises the controller, then runCalibration() wires its signals and starts it;
 * the controller answers later through onFinishDDC() or one of the error slots. m_initialized
 * tells the ending code whether the run got as far as the wiring, and m_connected keeps that
 * wiring from being made twice.
 */
#include "display/controller/DisplayDDCPageModel.h"

#include "display/controller/BaseDisplayController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

DisplayDDCPageModel::DisplayDDCPageModel(DisplayProfileOptionsInfo* options, QObject* parent)
    : QObject(parent), m_options(options)
{
    // Needed for the enum to travel as a signal argument over queued connections.
    qRegisterMetaType<eCalibrationResult>("eCalibrationResult");
}

void DisplayDDCPageModel::start()
{
    // Cleared first, so that the early finish() calls below skip the disconnecting, which would
    // work on a controller that may be null.
    m_initialized = false;
    if (!m_controller) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Display DDC Controller is not initialized"));
        finish(3, 0);
        return;
    }
    int status = 0;
    if (!m_controller->connectDisplay(status)) {
        finish(2, 0);
        return;
    }
    if (!m_controller->initialize()) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("DDC initialization failed."));
        finish(3, 0);
        return;
    }
    m_initialized = true;
    runCalibration();
}

void DisplayDDCPageModel::runCalibration()
{
    // Wired before startCalibration(), because a library run that does not start emits sgFinished
    // from inside that call.
    connectController();
    emit sgIsAppleDisplay(false, m_controller->isUsingContrastAdjustment());
    emit sgDisplayHasInternalLUTs(false);
    emit sgDisplayPatchForDDC(255, 255, 255);
    m_controller->startCalibration();
}

void DisplayDDCPageModel::connectController()
{
    // Qt does not merge equal connections: without this check a second call would deliver each
    // signal twice.
    if (m_connected) {
        return;
    }
    m_connected = true;
    BaseDisplayController* c = m_controller;
    connect(c, &BaseDisplayController::sgDeviceOffScreen, this, &DisplayDDCPageModel::onDeviceOffScreen);
    connect(c, qOverload<bool>(&BaseDisplayController::sgFinished), this,
            qOverload<bool>(&DisplayDDCPageModel::onFinishDDC));
    connect(c, qOverload<bool, int>(&BaseDisplayController::sgFinished), this,
            qOverload<bool, int>(&DisplayDDCPageModel::onFinishDDC));
    connect(c, &BaseDisplayController::sgMeasurementError, this, &DisplayDDCPageModel::onMeasurementError);
    connect(c, &BaseDisplayController::sgDisplayPatchForDDC, this,
            &DisplayDDCPageModel::sgDisplayPatchForDDC);
    connect(c, &BaseDisplayController::sgDisplayColor, this, &DisplayDDCPageModel::sgDisplayColor);
}

void DisplayDDCPageModel::disconnectController()
{
    if (!m_connected) {
        return;
    }
    m_connected = false;
    // Drops every connection from the controller to this model, the forwarded signals included. It
    // goes by m_controller, so do not set another controller while a run is connected.
    disconnect(m_controller, nullptr, this, nullptr);
}

void DisplayDDCPageModel::finish(int result, int status)
{
    if (m_initialized) {
        disconnectController();
    }
    // The flag is written before the signal, so that receivers already read this run's outcome
    // from the options record. For example, finish(4, 12) sets it to true and then reports result
    // 4 with status 12.
    m_options->setDdcCalibrationFailed(result != 1);
    emit sgCalibrationDone(eCalibrationResult(result), status);
}

// The argument means failure, not success: true becomes result 4 and false becomes result 1.
void DisplayDDCPageModel::onFinishDDC(bool ddcFailed)
{
    finish(ddcFailed ? 4 : 1, 0);
}

void DisplayDDCPageModel::onFinishDDC(bool ddcFailed, int statusCode)
{
    finish(ddcFailed ? 4 : 1, statusCode);
}

void DisplayDDCPageModel::onDisplayPatchForDDC(int red, int green, int blue)
{
    emit sgDisplayPatchForDDC(red, green, blue);
}

// Ends the run without a result: the controller is disconnected first, so that what it emits later
// no longer reaches this model, and the view then goes back a page.
void DisplayDDCPageModel::onDeviceOffScreen()
{
    if (m_initialized) {
        disconnectController();
    }
    emit sgDDCError();
}

void DisplayDDCPageModel::onMeasurementError(int errorCode)
{
    // Comes before the message box, which waits for the user: sgDDCError takes the full-screen
    // page down first.
    onDeviceOffScreen();
    displayLog()->error(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("The device encountered an error while taking measurements. Error code: %1")
            .arg(errorCode));
    // The run ends with failure and the program stays open: closing it here would throw away the
    // user's unsaved work elsewhere in the program, and the next run works once the instrument is back.
    os::NativeMessageBox::warning(
        NativeMessageBox::parentFor(nullptr), QApplication::applicationName(),
        tr("The device was disconnected while taking measurements. Please re-connect "
           "the device and start the measurement again."));
}
