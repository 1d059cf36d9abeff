#include "display/pages/OculanDisplayFlarePageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayMeasurementBase.h"

#include "CorvaneDevice.h"
#include "devices/OculanDeviceController.h"

#include <QLabel>

QString OculanDisplayFlarePageView::instructionText() const
{
    return QStringLiteral("<p>%1</p><p>%2</p>")
        .arg(DisplayFlarePageView::tr(
                 "Pull the instrument 12 inches (30cm) away from the surface of your "
                 "display. At eye level, aim your instrument optics at the center of your "
                 "display. Be sure to remove the ambient light calibration head from the "
                 "Oculan device."),
             DisplayFlarePageView::tr("Click \"Next\" when you are ready."));
}

QPixmap OculanDisplayFlarePageView::modePicture() const
{
    auto* oculan = dynamic_cast<CorvaneDevice::OculanDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(controllerName()));
    return QPixmap(oculan && oculan->isSecondGeneration()
                       ? QStringLiteral(":/deviceimages/OculanGen2/Ocl-FlareMeasure_sm.png")
                       : QStringLiteral(":/deviceimages/Oculan-FlareMeasure_sm.png"));
}

// The unit switches mode on command; Next waits for the switch to be reported.
void OculanDisplayFlarePageView::checkDeviceMode(CorvaneDevice::DeviceController*, const std::string&)
{
    pictureLabel()->setPixmap(modePicture());
    CorvaneDevice::OculanDeviceController* oculan = OculanDisplayMeasurementBase::oculanController();
    const std::string required = KcStringGetCString(kKcDeviceModeSpotEmission);
    const bool right = oculan && oculan->mode() == required;
    if (oculan && !right) {
        oculan->requestMode(required);
    }
    indicatorWindow()->setNextEnabled(right);
}
