/*
 * Turns the notifications of a device controller into the pictures and texts of the chart table's
 * status panel. The handlers for connection, errors and finished calibration redraw through
 * refresh, which reads mode, calibration status and illumination filter from the controller passed
 * in. The panel keeps no controller of its own, so what it shows is as current as the last
 * notification.
 */
#include "devices/TablixDeviceStatusControl.h"

#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/DeviceStatusTexts.h"
#include "devices/FixedPictures.h"

namespace CorvaneDevice {

TablixDeviceStatusControl::TablixDeviceStatusControl(QWidget* parent)
    : DeviceStatusControlBase(parent),
      m_devicePixmap(FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-Tablix-332x92.png")))
{
    setBarCodePixmap(QPixmap());
    // Until a controller connects, the panel shows the page for a missing table.
    showNoDevice();
}

void TablixDeviceStatusControl::showNoDevice()
{
    showNotFoundPage(DeviceStatusTexts::tr("Tablix not found"), false);
}

void TablixDeviceStatusControl::deviceConnected(DeviceController* controller)
{
    setDevicePixmap(m_devicePixmap);
    setStandardPixmap(standardPixmap);
    clearDeviceError();
    deviceBecameReady(controller);
    refresh(controller);
}

void TablixDeviceStatusControl::deviceModeChanged(DeviceController* controller)
{
    showModeImages(controller->mode());
}

void TablixDeviceStatusControl::deviceError(DeviceController* controller, int errorCode)
{
    // Codes of 0 and below are not errors and leave the panel untouched.
    if (errorCode <= 0)
        return;
    // The pictures are brought up to date first and the error is shown last.
    refresh(controller);
    showDeviceError(errorCode);
}

void TablixDeviceStatusControl::calibrationStarted(DeviceController*)
{
    setStatusText(DeviceStatusTexts::tr("Calibrating device..."));
}

void TablixDeviceStatusControl::calibrationFinished(DeviceController* controller, int errorCode)
{
    // The pictures are refreshed whatever the outcome. With a positive code the method stops after
    // its text, so an error shown earlier is not cleared; 0 or a negative code counts as success.
    refresh(controller);
    if (errorCode > 0) {
        setStatusText(DeviceStatusTexts::tr("...error with calibration"));
        return;
    }
    clearDeviceError();
    showCalibrationBadge(controller->calibrationStatus());
}

void TablixDeviceStatusControl::measurementStarted(DeviceController*)
{
    setStatusText(DeviceStatusTexts::tr("...measuring"));
}

void TablixDeviceStatusControl::deviceBecameReady(DeviceController* controller)
{
    showIlluminationFilter(controller, "TablixDeviceStatusControl");
}

void TablixDeviceStatusControl::showModeImages(const std::string& mode)
{
    if (mode == names::kKcDeviceModeSpotReflectance) {
        setScanModePixmap(spotPixmap);
        setFilterPixmaps(QPixmap(), QPixmap());
    } else if (mode == names::kKcDeviceModeScanningReflectance) {
        setScanModePixmap(singleScanPixmap);
        setFilterPixmaps(QPixmap(), uvIncludedPixmap);
    } else if (mode == names::kKcDeviceModeSpotReflectanceDual) {
        setScanModePixmap(spotPixmap);
        setFilterPixmaps(QPixmap(), m012Pixmap);
    } else if (mode == names::kKcDeviceModeScanningReflectanceDual) {
        setScanModePixmap(singleScanPixmap);
        setFilterPixmaps(QPixmap(), m012Pixmap);
    } else {
        // An unknown mode removes the scan picture only; the filter pictures are not touched in
        // this branch.
        setScanModePixmap(QPixmap());
    }
}

void TablixDeviceStatusControl::refresh(DeviceController* controller)
{
    showModeImages(controller->mode());
    showCalibrationBadge(controller->calibrationStatus());
    // Comes after showModeImages, which sets filter pictures by mode, so that the picture for the
    // actual illumination mode is applied last.
    deviceBecameReady(controller);
}

} // namespace CorvaneDevice
