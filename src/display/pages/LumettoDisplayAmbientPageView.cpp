/*
 * Fits the ambient-light page to the colorimeter by supplying its text and picture and by holding
 * the user back until the diffuser is in place. A reported device mode drives the LED, the picture
 * and the Next button together, so the three always agree after a check.
 */
#include "display/pages/LumettoDisplayAmbientPageView.h"
#include "display/pages/LumettoDisplayMeasurementBase.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"

#include <QLabel>

QString LumettoDisplayAmbientPageView::instructionText() const
{
    return tr(
        "<p>Place your Vistrel on your work surface under the lighting conditions you normally use to view "
        "your printed output. Be sure the ambient diffuser is in place over the instrument "
        "optics.</p><p>Click "
        "\"Next\" when you are ready</p>");
}

QPixmap LumettoDisplayAmbientPageView::modePicture() const
{
    return QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMode_sm.png"));
}

void LumettoDisplayAmbientPageView::checkDeviceMode(CorvaneDevice::DeviceController* controller,
                                                    const std::string& mode)
{
    // With another kind of controller the cast gives null: the LED step is skipped, but the
    // picture and the Next button still follow the mode.
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller);
    const bool right = mode == KcStringGetCString(kKcDeviceModeSpotAmbientLight);
    if (lumetto) {
        right ? lumetto->ledPulse() : lumetto->ledFastFlash();
    }
    pictureLabel()->setPixmap(
        right ? modePicture()
              : QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMeasurement_sm.png")));
    indicatorWindow()->setNextEnabled(right);
}

void LumettoDisplayAmbientPageView::onPreviousPageClicked()
{
    // A wrong diffuser position leaves the LED flashing fast, so it is set back to pulsing before
    // the page is left.
    if (auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(
            CorvaneDevice::DeviceController::controllerForName(controllerName()))) {
        lumetto->ledPulse();
    }
    DisplayAmbientPageView::onPreviousPageClicked();
}
