/*
 * Gives its callers the list of displays, the chosen display and controllers through one
 * interface, so that they never build or delete a controller themselves. The options record is the
 * shared state: it names the chosen display and is handed to each controller created here. The
 * calls that take a controller accept null and then do nothing or return false.
 */
#include "display/controller/DisplayControllerFactory.h"

#include "devices/DeviceController.h"
#include "display/controller/LibraryDisplayController.h"
#include "display/controller/WinDisplayController.h"
#include "os/DisplayList.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

DisplayControllerFactory::DisplayControllerFactory(DisplayProfileOptionsInfo* options) : m_options(options) {}

QList<DisplayEntry> DisplayControllerFactory::displays() const
{
    QList<DisplayEntry> entries;
    for (const os::DisplayRecord& display : os::DisplayList::displays()) {
        entries.append({display.name, display.id});
    }
    return entries;
}

// Translates the chosen display's id into its place in the list: with ids 3 and 7 and 7 chosen,
// the result is 1. A display that is no longer listed gives -1, so check before using the result
// as an index.
int DisplayControllerFactory::currentDisplayPosition() const
{
    const QList<DisplayEntry> entries = displays();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).index == m_options->displayIndex()) {
            return i;
        }
    }
    return -1;
}

int DisplayControllerFactory::chosenDisplayIndex() const
{
    return m_options->displayIndex();
}

QString DisplayControllerFactory::displayOptionsText() const
{
    return m_options->currentName();
}

// The caller owns the result and hands it back through destroyController(). The display entry is
// ignored; LibraryDisplayController reads the display's identity from the options record when it
// connects.
BaseDisplayController* DisplayControllerFactory::createController(ControllerKind kind, const DisplayEntry&,
                                                                  const QByteArray& instrumentIdentifier)
{
    if (kind == ControllerKind::CalibrationLibrary) {
        return new LibraryDisplayController(m_options, instrumentIdentifier.toStdString());
    }
    return new WinDisplayController(m_options, instrumentIdentifier.toStdString());
}

// Deletes at once, so it must not be reached from a signal the controller is still emitting.
void DisplayControllerFactory::destroyController(BaseDisplayController* controller)
{
    delete controller;
}

// With no controller the result is false and code keeps the value the caller gave it.
bool DisplayControllerFactory::openCurrentDisplay(BaseDisplayController* controller, int& code)
{
    return controller && controller->connectDisplay(code);
}

void DisplayControllerFactory::closeCurrentDisplay(BaseDisplayController* controller)
{
    if (controller) {
        controller->closeDisplay();
    }
}

bool DisplayControllerFactory::isInstrumentPresent(const QByteArray& instrumentIdentifier)
{
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(instrumentIdentifier.toStdString());
    return controller && controller->isOnline();
}

bool DisplayControllerFactory::startLuminanceAdjustment(BaseDisplayController* controller, double luminance,
                                                        LuminanceCalibrationListener* listener)
{
    if (!controller) {
        return false;
    }
    // The listener goes in before the start, so that a completion arriving early already finds it.
    // True means only that the adjustment was started.
    controller->setLuminanceCalibrationListener(listener);
    controller->startLuminanceCalibration(luminance);
    return true;
}

// While a listener is set, LibraryDisplayController sends completions to it and not to sgFinished,
// so clear it before starting a full calibration run.
void DisplayControllerFactory::endLuminanceAdjustment(BaseDisplayController* controller)
{
    if (controller) {
        controller->setLuminanceCalibrationListener(nullptr);
    }
}

void DisplayControllerFactory::deliverLuminanceReading(BaseDisplayController* controller,
                                                       KcCT::YxyColorValue* reading)
{
    if (controller) {
        controller->observerDone(reading);
    }
}

void DisplayControllerFactory::finishCalibration(BaseDisplayController* controller)
{
    if (controller) {
        controller->finalizeCalibration();
        controller->closeDisplay();
    }
}
