#include "display/pages/OculanDisplayAmbientPageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayMeasurementBase.h"

#include "CorvaneDevice.h"
#include "devices/OculanDeviceController.h"

#include <QLabel>

QString OculanDisplayAmbientPageView::instructionText() const
{
    return DisplayAmbientPageView::tr(
               "<p>Place your %1 on your work surface under the lighting conditions you "
               "normally use to view your printed output. Be sure to attach the ambient "
               "light calibration head to the Oculan device.</p><p>Click \"Next\" when "
               "you are ready</p>")
        .arg(QString::fromStdString(controllerName()));
}

QPixmap OculanDisplayAmbientPageView::modePicture() const
{
    CorvaneDevice::OculanDeviceController* oculan = OculanDisplayMeasurementBase::oculanController();
    return QPixmap(oculan && oculan->isSecondGeneration()
                       ? QStringLiteral(":/deviceimages/OculanGen2/Ocl_AmbientLight_sm.png")
                       : QStringLiteral(":/deviceimages/OclLuminationAmbient_sm.png"));
}

// The unit switches to the ambient mode on command; Next waits until it has.
void OculanDisplayAmbientPageView::checkDeviceMode(CorvaneDevice::DeviceController* controller,
                                                   const std::string& mode)
{
    pictureLabel()->setPixmap(modePicture());
    auto* oculan = dynamic_cast<CorvaneDevice::OculanDeviceController*>(controller);
    const std::string required = KcStringGetCString(kKcDeviceModeSpotAmbientLight);
    const bool right = oculan && mode == required;
    if (oculan && !right) {
        oculan->requestMode(required);
    }
    indicatorWindow()->setNextEnabled(right);
}
