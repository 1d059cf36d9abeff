/*
 * Fits the flare page to the colorimeter, which here reads the display from a distance. Spot
 * emission is the one mode that lets the user go on; any other, ambient light included, gives the
 * fast flash, the corrective picture and a disabled Next button.
 */
#include "display/pages/LumettoDisplayFlarePageView.h"
#include "display/pages/LumettoDisplayMeasurementBase.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"

#include <QLabel>

QString LumettoDisplayFlarePageView::instructionText() const
{
    // Both texts go into a single arg() call, so a percent marker inside the first translation
    // would not be taken for a placeholder.
    return QStringLiteral("<p>%1</p><p>%2</p>")
        .arg(tr("Pull the instrument 12 inches (30cm) away from the surface of your display. At eye level, "
                "aim "
                "your instrument optics at the center of your display. Be sure to rotate the ambient "
                "diffuser to "
                "instrument rear position."),
             tr("Click \"Next\" when you are ready."));
}

QPixmap LumettoDisplayFlarePageView::modePicture() const
{
    return QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-FlareMeasure_sm.png"));
}

void LumettoDisplayFlarePageView::checkDeviceMode(CorvaneDevice::DeviceController* controller,
                                                  const std::string& mode)
{
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller);
    const bool right = mode == KcStringGetCString(kKcDeviceModeSpotEmission);
    if (lumetto) {
        right ? lumetto->ledPulse() : lumetto->ledFastFlash();
    }
    pictureLabel()->setPixmap(
        right ? modePicture()
              : QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-DisplayMeasure01_sm.png")));
    indicatorWindow()->setNextEnabled(right);
}

void LumettoDisplayFlarePageView::onPreviousPageClicked()
{
    // Going back ends any fast flash started by checkDeviceMode; with no colorimeter found, only
    // the base class's step runs.
    if (CorvaneDevice::LumettoDeviceController* lumetto =
            LumettoDisplayMeasurementBase::lumettoController()) {
        lumetto->ledPulse();
    }
    DisplayFlarePageView::onPreviousPageClicked();
}
