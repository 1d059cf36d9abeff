/*
 * Two things set this page apart from its base: how it reacts to a mode change and how it sends
 * the measure command. Between cells, a mode change sets the text, the picture, the grey page and
 * the buttons together, so that they always agree on whether the lens is covered. For each
 * reading, the display's calibration key is compared with the controller's current one, and the
 * result decides which command goes out.
 */
#include "display/uniformity/fullscreen/LumettoDisplayUniformityPageView.h"

#include "devices/DisplaySelector.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QLabel>

namespace {

CorvaneDevice::LumettoDeviceController* colorimeter(const std::string& name)
{
    return dynamic_cast<CorvaneDevice::LumettoDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(name));
}

} // namespace

void LumettoDisplayUniformityPageView::deviceControllerDidChangeMode(
    CorvaneDevice::DeviceController* controller, const std::string& mode)
{
    // A mode change that arrives while a cell is being measured leaves the page and its buttons as
    // they are.
    if (measuring())
        return;
    indicatorWindow()->setNextEnabled(false);
    indicatorWindow()->setPreviousEnabled(false);
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller);
    const bool covered = mode == KcStringGetCString(kKcDeviceModeSpotAmbientLight);
    if (covered) {
        // The cast gives null for a controller of another type; the LED is then skipped, but the
        // page still follows the mode.
        if (lumetto)
            lumetto->ledFastFlash();
        instructionLabel()->setText(
            tr("Ambient diffuser is covering the lens. Please rotate to the rear position."));
        centreLabel()->setPixmap(
            QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-DisplayMeasure01_sm.png")));
        centreLabel()->show();
    } else {
        if (lumetto)
            lumetto->ledPulse();
        // The qualified call bypasses this class's own override, which would start the mode check
        // again from inside its handler.
        DisplayUniformityPageView::updateInstructions();
        centreLabel()->hide();
    }
    setGreyPage(covered);
    indicatorWindow()->setPreviousEnabled(true);
    // Previous comes back in either mode, so the user can still leave a covered page; Next comes
    // back only once the lens is free.
    indicatorWindow()->setNextEnabled(!covered);
}

// The unit reads the display through that display's calibration; a switch comes first, and the
// instrument measures once it confirms it.
void LumettoDisplayUniformityPageView::measureCell()
{
    CorvaneDevice::LumettoDeviceController* controller = colorimeter(controllerName());
    if (!controller) {
        loggerForFile(Customization::displayLogFileName())
            ->info(QStringLiteral("BaseDeviceView:: Could not find Device Controller"));
        return;
    }
    const std::string wanted =
        DisplaySelector::getInstance()->calibrationMatrix(model()->displayIndex()).toStdString();
    // The switching command includes the reading, so measure() belongs only in the other branch,
    // where the key already matches.
    if (controller->currentCalibrationKey() != wanted)
        controller->selectCalibrationAndMeasure(wanted);
    else
        controller->measure();
}

ConfirmationMessage* LumettoDisplayUniformityPageView::createPlacementMessage(QWidget* parent) const
{
    return restingFlatMessage(parent,
                              QStringLiteral(":/deviceimages/Lumetto/Lumetto-MeasureResting01_sm.png"));
}
