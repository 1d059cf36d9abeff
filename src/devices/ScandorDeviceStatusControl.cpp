/*
 * Shows the strip reader's picture, mode, calibration badge and messages. Names and pictures
 * follow the measurement device that the model source reports, not the connected unit, so the
 * not-found page can name the right reader before anything is connected. The connection handler
 * sets the pictures and clears an old error, while later callbacks change just the text or the
 * error. The illumination, OBC and bar code pictures change when their own methods are called.
 */
#include "devices/ScandorDeviceStatusControl.h"

#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/DeviceStatusTexts.h"
#include "devices/FixedPictures.h"
#include "devices/IMeasurementDeviceSource.h"

namespace CorvaneDevice {

ScandorDeviceStatusControl::ScandorDeviceStatusControl(const IMeasurementDeviceSource* model, QWidget* parent)
    : DeviceStatusControlBase(parent),
      m_devicePixmap(FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-NqScandor-332x92.png"))),
      m_xlDevicePixmap(
          FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-NqScandorXL-332x92.png"))),
      m_ownDualScanPixmap(
          FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/DSD-Dual-Scan-332x92.png"))),
      m_model(model)
{
    // Needs m_model to be set already, because the text of the page takes the reader's name from
    // it.
    showNoDevice();
}

QString ScandorDeviceStatusControl::modelName() const
{
    // A null model counts as an unknown device and gives the plain name, as does any kind not
    // listed.
    switch (m_model ? m_model->measurementDevice() : eUnknownMeasurementDevice) {
    case eNqScandor2Xl:
        return QStringLiteral("NqScandor 2 XL");
    case eNqScandor2:
        return QStringLiteral("NqScandor 2");
    case eNqScandorXl:
        return QStringLiteral("NqScandor XL");
    default:
        return QStringLiteral("NqScandor");
    }
}

bool ScandorDeviceStatusControl::isXlKind() const
{
    MeasurementDevice kind = m_model ? m_model->measurementDevice() : eUnknownMeasurementDevice;
    return kind == eNqScandorXl || kind == eNqScandor2Xl;
}

void ScandorDeviceStatusControl::showNoDevice()
{
    showNotFoundPage(DeviceStatusTexts::tr("%1 not found").arg(modelName()), false);
}

void ScandorDeviceStatusControl::deviceConnected(DeviceController* controller)
{
    // isXlKind asks the model source; the controller supplies just the mode and the calibration
    // status.
    setDevicePixmap(isXlKind() ? m_xlDevicePixmap : m_devicePixmap);
    setStandardPixmap(standardPixmap);
    clearDeviceError();
    showModeImage(controller->mode());
    showCalibrationBadge(controller->calibrationStatus());
}

void ScandorDeviceStatusControl::deviceError(DeviceController*, int errorCode)
{
    if (errorCode > 0)
        showDeviceError(errorCode);
}

void ScandorDeviceStatusControl::measurementStarted(DeviceController*)
{
    setStatusText(DeviceStatusTexts::tr("...measuring"));
}

void ScandorDeviceStatusControl::deviceMessage(DeviceController*, const QString& text)
{
    setStatusText(text);
}

void ScandorDeviceStatusControl::showModeImage(const std::string& mode)
{
    // The spot mode stands for a single scan here and the scanning mode for a dual scan. Other
    // modes clear the picture.
    if (mode == names::kKcDeviceModeSpotReflectance)
        setScanModePixmap(singleScanPixmap);
    else if (mode == names::kKcDeviceModeScanningReflectance)
        setScanModePixmap(m_ownDualScanPixmap);
    else
        setScanModePixmap(QPixmap());
}

void ScandorDeviceStatusControl::showIlluminationImage(int condition)
{
    // Condition 2 selects the M0/M2 picture; any other number, 0 included, selects the UV-cut one.
    setFilterPixmaps(QPixmap(), condition == 2 ? m0m2Pixmap : uvCutPixmap);
}

void ScandorDeviceStatusControl::showOBCImage()
{
    setFilterPixmaps(QPixmap(), obcPixmap);
}

void ScandorDeviceStatusControl::showBarCode(bool shown)
{
    // Hiding means setting an empty picture.
    setBarCodePixmap(shown ? barCodePixmap : QPixmap());
}

} // namespace CorvaneDevice
