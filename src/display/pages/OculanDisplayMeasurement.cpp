#include "display/pages/OculanDisplayMeasurement.h"

#include "CorvaneDevice.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/OculanGen2DeviceController.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

bool secondGeneration()
{
    auto* oculan = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(
        OculanDisplayMeasurementBase::oculanController());
    return oculan && oculan->isSecondGeneration();
}

} // namespace

OculanDisplayMeasurement::OculanDisplayMeasurement(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : OculanDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("secondDisplay"), parent)
{
    cancelCalibrationButton()->hide();
}

void OculanDisplayMeasurement::setProjectorMode(bool on)
{
    OculanDisplayMeasurementBase::setProjectorMode(on);
    refreshImages();
}

OculanDisplayMeasurementBase::Pictures OculanDisplayMeasurement::pictures(bool gen2) const
{
    const QString picture = gen2 ? QStringLiteral(":/deviceimages/OculanGen2/Ocl_Calibrating_sm.png")
                            : isProjectorMode() ? QStringLiteral(":/deviceimages/ProjectorDevicePage_sm.png")
                                                : QStringLiteral(":/deviceimages/DevicePage_sm.png");
    return {picture, QString(), calibrationText()->text(), QString()};
}

// The unit is ready: the host moves on, the panel has nothing more to show.
void OculanDisplayMeasurement::showMeasurementPage()
{
    statusControl()->setStatusText(QString());
    emit sgDeviceCalibrationChanged(true);
}

void OculanDisplayMeasurement::showCalibrationPage()
{
    OculanDisplayMeasurementBase::showCalibrationPage();
    QString instruction;
    QString status;
    if (secondGeneration()) {
        instruction =
            tr("Open the protective slider for the white reference tile on the calibration plate and "
               "place the Oculan 2 over it. Press the measurement button on the device or the "
               "calibrate button below.");
        status = tr("Open the protective slider for the white reference tile and place the Oculan 2 device "
                    "over it. Press \"Calibrate\" to begin calibration");
    } else if (isProjectorMode()) {
        instruction = tr("Please position your device on the holder and close the dark calibration shutter. "
                         "Press the measurement button on the device or the calibration button below.");
        status = tr("Please place the device on holder and close the dark calibration shutter. Press "
                    "\"Calibrate\" to begin calibration");
    } else {
        instruction =
            tr("Please position your device on the white calibration plate and push the measurement "
               "button on the device or the calibration button below.");
        status =
            tr("Please place the device on the white calibration plaque and press \"Calibrate\" to begin "
               "calibration");
    }
    calibrationText()->setText(instruction);
    statusControl()->setStatusText(status);
    emit sgDeviceCalibrationChanged(false);
}

std::string OculanDisplayMeasurement::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

void OculanDisplayMeasurement::deviceControllerDidFinishCalibration(
    CorvaneDevice::DeviceController* controller, bool fromButton, int errorCode)
{
    OculanDisplayMeasurementBase::deviceControllerDidFinishCalibration(controller, fromButton, errorCode);
    emit sgDeviceCalibrationChanged(errorCode == 0);
}
