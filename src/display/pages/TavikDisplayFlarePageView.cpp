/*
 * Supplies the flare page's text and picture for a dial instrument and asks the instrument for
 * spot emission mode when it is in another one.
 */
#include "display/pages/TavikDisplayFlarePageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "devices/TavikDeviceController.h"
#include "services/Customization.h"

QString TavikDisplayFlarePageView::instructionText() const
{
    // Fetching the text has a side effect in this edition: it enables Next in the indicator
    // window, so the call is not a plain query.
    if (Customization::instance()->isTintorraEdition()) {
        indicatorWindow()->setNextEnabled(true);
    }
    return tr("Pull the instrument 12 inches (30cm) away from the surface of your display. At eye level, aim "
              "your instrument optics at the center of your display.") +
           QStringLiteral("\n\n") + tr("Click \"Next\" when you are ready.");
}

QPixmap TavikDisplayFlarePageView::modePicture() const
{
    // The cast gives null both for a controller of another type and for a missing one, so either
    // case takes the second picture.
    const bool dial = dynamic_cast<CorvaneDevice::TavikDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(controllerName()));
    return QPixmap(dial ? QStringLiteral(":/deviceimages/FlareMeasure.png")
                        : QStringLiteral(":/deviceimages/Oculan-FlareMeasure_sm.png"));
}

void TavikDisplayFlarePageView::checkDeviceMode(CorvaneDevice::DeviceController*, const std::string&)
{
    auto* dial = dynamic_cast<CorvaneDevice::TavikDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(
            KcStringGetCString(kKcDeviceIdentifierColorTavik)));
    const std::string required = KcStringGetCString(kKcDeviceModeSpotEmission);
    // The mode is read from the controller, not from the argument, and requested only when it
    // differs. Repeated calls in the right mode send nothing.
    if (dial && dial->mode() != required) {
        dial->requestMode(required);
    }
}
