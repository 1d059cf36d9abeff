#include "devices/LumettoDeviceStatusControl.h"

#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/DeviceStatusTexts.h"
#include "devices/FixedPictures.h"

namespace CorvaneDevice {

LumettoDeviceStatusControl::LumettoDeviceStatusControl(QWidget* parent)
    : DeviceStatusControlBase(parent),
      m_devicePixmap(FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-Vistrel3-332x92.png")))
{
    setBarCodePixmap(QPixmap());
    showNoDevice();
}

void LumettoDeviceStatusControl::showNoDevice()
{
    showNotFoundPage(DeviceStatusTexts::tr("Vistrel not found"), false);
    setPageNumber(-1);
}

void LumettoDeviceStatusControl::deviceConnected(DeviceController* controller)
{
    setDevicePixmap(m_devicePixmap);
    setStandardPixmap(standardPixmap);
    clearDeviceError();
    refresh(controller);
}

void LumettoDeviceStatusControl::deviceModeChanged(DeviceController* controller)
{
    refresh(controller);
}

void LumettoDeviceStatusControl::deviceError(DeviceController* controller, int errorCode)
{
    if (errorCode <= 0)
        return;
    refresh(controller);
    showDeviceError(errorCode);
}

void LumettoDeviceStatusControl::calibrationStarted(DeviceController*)
{
    setStatusText(DeviceStatusTexts::tr("Calibrating device..."));
}

void LumettoDeviceStatusControl::calibrationFinished(DeviceController* controller, int errorCode)
{
    if (errorCode > 0) {
        setStatusText(DeviceStatusTexts::tr("...error with calibration"));
        return;
    }
    clearDeviceError();
    showCalibrationBadge(controller->calibrationStatus());
}

void LumettoDeviceStatusControl::calibrationStatusChanged(DeviceController* controller, int)
{
    showCalibrationBadge(controller->calibrationStatus());
}

void LumettoDeviceStatusControl::showModeImage(const std::string& mode)
{
    if (mode == names::kKcDeviceModeSpotEmission)
        setScanModePixmap(screenPixmap);
    else if (mode == names::kKcDeviceModeSpotReflectance)
        setScanModePixmap(spotPixmap);
    else if (mode == names::kKcDeviceModeSpotAmbientLight)
        setScanModePixmap(ambientPixmap);
    else if (mode == names::kKcDeviceModeScanningReflectance)
        setScanModePixmap(singleScanPixmap);
    else
        setScanModePixmap(QPixmap());
}

void LumettoDeviceStatusControl::refresh(DeviceController* controller)
{
    showModeImage(controller->mode());
    showCalibrationBadge(controller->calibrationStatus());
}

} // namespace CorvaneDevice
