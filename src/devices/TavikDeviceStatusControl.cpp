#include "devices/TavikDeviceStatusControl.h"

#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/FixedPictures.h"
#include "devices/MeasurementDevice.h"
#include "services/Customization.h"

#include <QLabel>

namespace CorvaneDevice {

namespace {

const std::string unknownMode = "unknown";

// The product ships its own dial instrument when it supports it.
bool usesOwnDialInstrument()
{
    return Customization::instance()->supportsTintorraInstrument();
}

} // namespace

TavikDeviceStatusControl::TavikDeviceStatusControl(QWidget* parent)
    : DeviceStatusControlBase(parent),
      m_devicePixmap(FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-ColorTavik-332x92.png")))
{
    setBarCodePixmap(QPixmap());
    showNoDevice();
}

void TavikDeviceStatusControl::showNoDevice()
{
    setDevicePixmap(noDevicePixmap);
    QString notFound = tr("%1 not found");
    if (Customization::instance()->isClientPrinterEdition())
        notFound = notFound.arg(productInstrumentNames().value(eColorTavik));
    else if (usesOwnDialInstrument())
        notFound = notFound.arg(tr("%1 or %2").arg(QStringLiteral("Tintorra"), QStringLiteral("Colortavik")));
    setCalibrationStatus(notFound, QPixmap());
    setStatusText(tr("please connect your measurement instrument to your computer."));
    setFilterPixmaps(QPixmap(), QPixmap());
    setScanModePixmap(QPixmap());
    setPageNumber(-1);
    setWarningPixmap(QPixmap());
    setStandardPixmap(QPixmap());
    m_expectedPosition = -1;
    m_expectedMode = unknownMode;
}

void TavikDeviceStatusControl::deviceConnected(DeviceController* controller)
{
    label("lblStatusMessage")->hide();
    setDevicePixmap(m_devicePixmap);
    setStandardPixmap(standardPixmap);
    clearDeviceError();
    refreshStatus(controller);
}

void TavikDeviceStatusControl::deviceModeChanged(DeviceController* controller)
{
    refreshStatus(controller);
}

void TavikDeviceStatusControl::deviceError(DeviceController*, int errorCode)
{
    if (errorCode == 0)
        return;
    showDeviceError(errorCode);
    QString message;
    if (errorCode == 1)
        message = tr("Please connect your measurement instrument to your computer");
    else if (errorCode == kKcDeviceErrorRemoved)
        message = tr("Unable to communicate with Tavik, please reconnect") + QStringLiteral(".  ( 1020 )");
    else
        message = tr("Error occurred - ") + deviceErrorText(errorCode);
    setStatusText(message);
}

void TavikDeviceStatusControl::calibrationStarted(DeviceController*)
{
    setStatusText(tr("Calibrating device..."));
}

void TavikDeviceStatusControl::calibrationFinished(DeviceController* controller, int errorCode)
{
    if (errorCode > 0) {
        setStatusText(tr("...error with calibration"));
        return;
    }
    setStatusText(QString());
    clearDeviceError();
    showCalibrationText(controller);
}

void TavikDeviceStatusControl::calibrationStatusChanged(DeviceController* controller, int)
{
    showCalibrationText(controller);
}

void TavikDeviceStatusControl::setDevice(int position, const std::string& mode)
{
    m_expectedPosition = position;
    m_expectedMode = mode;
}

void TavikDeviceStatusControl::updateModeImages(DeviceController* controller)
{
    if (m_expectedMode == unknownMode || usesOwnDialInstrument())
        return;
    std::string mode = controller->mode();
    if (controller->sensorPosition() != m_expectedPosition || mode != m_expectedMode)
        return;
    if (mode == names::kKcDeviceModeSpotEmission) {
        setScanModePixmap(screenPixmap);
        setFilterPixmaps(m_devicePixmap, sparePixmap1);
    } else if (mode == names::kKcDeviceModeScanningReflectance) {
        setScanModePixmap(singleScanPixmap);
        setFilterPixmaps(m_devicePixmap, uvCutPixmap);
    } else if (mode == names::kKcDeviceModeSpotAmbientLight) {
        setScanModePixmap(ambientPixmap);
    } else if (mode == names::kKcDeviceModeSpotReflectance) {
        setScanModePixmap(spotPixmap);
        setFilterPixmaps(m_devicePixmap, uvCutPixmap);
    }
}

void TavikDeviceStatusControl::showCalibrationText(DeviceController* controller)
{
    if (m_expectedPosition == -1) {
        setCalibrationStatus(tr("Device unknown"), noDevicePixmap);
        return;
    }
    switch (controller->calibrationStatus()) {
    case -1:
        setCalibrationStatus(tr("Device calibrating"), calibrationRequiredPixmap);
        break;
    case 0:
        setCalibrationStatus(tr("Device not calibrated"), notCalibratedPixmap);
        break;
    case 1:
        if (controller->sensorPosition() == m_expectedPosition)
            setCalibrationStatus(tr("Device Ready"), calibratedPixmap);
        else
            setCalibrationStatus(tr("Rotate dial to measure"), calibratedPixmap);
        break;
    default:
        break;
    }
}

void TavikDeviceStatusControl::refreshStatus(DeviceController* controller)
{
    updateModeImages(controller);
    showCalibrationText(controller);
}

} // namespace CorvaneDevice
