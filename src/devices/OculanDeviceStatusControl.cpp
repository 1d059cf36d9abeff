/*
 * Turns controller events into what the Oculan panel shows: device picture, scan-mode and filter
 * pictures, calibration badge and status text. Connecting, a mode change and an error all go
 * through refreshStatus, which reads the mode and the calibration status from the controller
 * passed in. The class's own fields hold just the two device pictures, so a handler needs a live
 * controller to draw from. The calibration handlers leave the mode pictures alone and touch the
 * badge, the text or the error.
 */
#include "devices/OculanDeviceStatusControl.h"

#include "devices/DeviceNames.h"
#include "devices/DeviceStatusTexts.h"
#include "devices/FixedPictures.h"
#include "devices/OculanGen2DeviceController.h"

namespace CorvaneDevice {

OculanDeviceStatusControl::OculanDeviceStatusControl(QWidget* parent)
    : DeviceStatusControlBase(parent), m_firstGenerationPixmap(FixedPictures::pixmap(
                                           QStringLiteral(":/Nqg2style/Devices/DSD-Oculan-332x92.png"))),
      m_secondGenerationPixmap(
          FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-Oculan2-332x92.png")))
{
    setBarCodePixmap(QPixmap());
    // Virtual calls made during construction stop at this class, so a subclass's notFoundText does
    // not take part in this first page.
    showNoDevice();
}

QString OculanDeviceStatusControl::notFoundText()
{
    return DeviceStatusTexts::tr("Oculan not found");
}

void OculanDeviceStatusControl::showNoDevice()
{
    showNotFoundPage(notFoundText(), true);
}

void OculanDeviceStatusControl::setDeviceImage(DeviceController* controller)
{
    QPixmap image;
    // With another kind of controller, or null, the cast fails and the image stays empty. The
    // empty picture is still set, so the last unit's picture does not stay on the panel.
    if (auto* oculan = dynamic_cast<OculanGen2DeviceController*>(controller))
        image = oculan->isSecondGeneration() ? m_secondGenerationPixmap : m_firstGenerationPixmap;
    setDevicePixmap(image);
}

void OculanDeviceStatusControl::deviceConnected(DeviceController* controller)
{
    setDeviceImage(controller);
    setStandardPixmap(standardPixmap);
    clearDeviceError();
    // The refresh has to follow this call: the mode has the last word on the filters, and in spot
    // emission, for example, both are set to empty pictures.
    deviceBecameReady(controller);
    refreshStatus(controller);
}

void OculanDeviceStatusControl::deviceModeChanged(DeviceController* controller)
{
    refreshStatus(controller);
}

void OculanDeviceStatusControl::deviceError(DeviceController* controller, int errorCode)
{
    // Zero and negative codes are not treated as errors, here or in calibrationFinished.
    if (errorCode <= 0)
        return;
    refreshStatus(controller);
    // Shown after the refresh, so that the pictures and badge set by the refresh cannot cover the
    // error.
    showDeviceError(errorCode);
}

void OculanDeviceStatusControl::calibrationStarted(DeviceController*)
{
    setStatusText(DeviceStatusTexts::tr("Calibrating device..."));
}

void OculanDeviceStatusControl::calibrationFinished(DeviceController* controller, int errorCode)
{
    // A successful end also clears an earlier error, while a failed one changes just the text and
    // leaves the badge to calibrationStatusChanged.
    if (errorCode <= 0) {
        clearDeviceError();
        showCalibrationStatus(controller->calibrationStatus());
        return;
    }
    // If the cast gives null, the general text is used; the advice about the white tile is for
    // second-generation units.
    auto* oculan = dynamic_cast<OculanDeviceController*>(controller);
    if (oculan && oculan->isSecondGeneration())
        setStatusText(DeviceStatusTexts::tr(
            "...error during calibration. Make sure the white tile protector is in the open "
            "position and white tile is clean."));
    else
        setStatusText(DeviceStatusTexts::tr("...error during calibration."));
}

// The status argument is ignored. The badge is drawn from the controller's present value, the same
// source refreshStatus uses.
void OculanDeviceStatusControl::calibrationStatusChanged(DeviceController* controller, int)
{
    showCalibrationStatus(controller->calibrationStatus());
}

void OculanDeviceStatusControl::deviceBecameReady(DeviceController* controller)
{
    showIlluminationFilter(controller, "OculanDeviceStatusControl");
}

// Each branch sets the scan-mode picture and also deals with the filters, so that neither is left
// over from the previous mode. The two dual modes use one fixed filter picture, while the single
// reflectance modes go through deviceBecameReady to take it from the controller.
void OculanDeviceStatusControl::updateModeImages(DeviceController* controller)
{
    std::string mode = controller->mode();
    if (mode == names::kKcDeviceModeSpotEmission) {
        setScanModePixmap(screenPixmap);
        setFilterPixmaps(QPixmap(), QPixmap());
    } else if (mode == names::kKcDeviceModeSpotReflectance) {
        setScanModePixmap(spotPixmap);
        deviceBecameReady(controller);
    } else if (mode == names::kKcDeviceModeSpotReflectanceDual) {
        setScanModePixmap(spotPixmap);
        setFilterPixmaps(QPixmap(), m012Pixmap);
    } else if (mode == names::kKcDeviceModeSpotAmbientLight) {
        setScanModePixmap(ambientPixmap);
        setFilterPixmaps(QPixmap(), QPixmap());
    } else if (mode == names::kKcDeviceModeScanningReflectance) {
        setScanModePixmap(singleScanPixmap);
        deviceBecameReady(controller);
    } else if (mode == names::kKcDeviceModeScanningReflectanceDual) {
        setScanModePixmap(dualScanPixmap);
        setFilterPixmaps(QPixmap(), m012Pixmap);
    } else {
        // An unknown or empty mode clears the pictures.
        setScanModePixmap(QPixmap());
        setFilterPixmaps(QPixmap(), QPixmap());
    }
}

void OculanDeviceStatusControl::showCalibrationStatus(int status)
{
    showCalibrationBadge(status);
}

void OculanDeviceStatusControl::refreshStatus(DeviceController* controller)
{
    updateModeImages(controller);
    showCalibrationStatus(controller->calibrationStatus());
}

} // namespace CorvaneDevice
