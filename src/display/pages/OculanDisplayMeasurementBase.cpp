#include "display/pages/OculanDisplayMeasurementBase.h"

#include "CorvaneDevice.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/OculanDeviceController.h"
#include "devices/OculanDeviceStatusControl.h"
#include "devices/OculanGen2DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profilepages/ChromaticityWidget.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kXyz = 0;
constexpr int kYxy = 4;
constexpr int kSpectral = 12;

using Oculan = CorvaneDevice::OculanDeviceController;

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

const std::string& oculanName()
{
    static const std::string name = KcStringGetCString(kKcDeviceIdentifierOculan);
    return name;
}

} // namespace

OculanDisplayMeasurementBase::OculanDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                                           const QString& pageName, QWidget* parent)
    : StackedDisplayMeasurementBase(inWorkflowType3, isWhite, new CorvaneDevice::OculanDeviceStatusControl,
                                    oculanName(), pageName, parent)
{
}

Oculan* OculanDisplayMeasurementBase::oculanController()
{
    return dynamic_cast<Oculan*>(CorvaneDevice::DeviceController::controllerForName(oculanName()));
}

CorvaneDevice::OculanGen2DeviceController* OculanDisplayMeasurementBase::secondGenerationController()
{
    auto* oculan = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(oculanController());
    return oculan && oculan->isSecondGeneration() ? oculan : nullptr;
}

bool OculanDisplayMeasurementBase::isOculan(CorvaneDevice::DeviceController* controller)
{
    return dynamic_cast<Oculan*>(controller) != nullptr;
}

void OculanDisplayMeasurementBase::connectDevice()
{
    if (!isConnected()) {
        connect(calibrateButton(), &QPushButton::clicked, this,
                &OculanDisplayMeasurementBase::onCalibrateDevice);
    }
    DeviceDisplayMeasurementBase::connectDevice();
}

void OculanDisplayMeasurementBase::disconnectDevice()
{
    if (isConnected()) {
        disconnect(calibrateButton(), &QPushButton::clicked, this,
                   &OculanDisplayMeasurementBase::onCalibrateDevice);
    }
    DeviceDisplayMeasurementBase::disconnectDevice();
}

void OculanDisplayMeasurementBase::forceCalibration()
{
    if (Oculan* controller = oculanController()) {
        controller->requestCalibration(true);
    }
}

void OculanDisplayMeasurementBase::calibrateDevice()
{
    onCalibrateDevice();
}

void OculanDisplayMeasurementBase::resetDeviceState()
{
    if (Oculan* controller = oculanController()) {
        controller->resetState();
    }
}

bool OculanDisplayMeasurementBase::isAmbientModeAvailable() const
{
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(deviceName());
    if (!controller) {
        return false;
    }
    const std::vector<std::string> modes = controller->modes();
    return std::find(modes.begin(), modes.end(), KcStringGetCString(kKcDeviceModeSpotAmbientLight)) !=
           modes.end();
}

QString OculanDisplayMeasurementBase::measurementFolder() const
{
    return WorkspaceUtilities::ambientMeasurementsPath();
}

void OculanDisplayMeasurementBase::deviceOnline(CorvaneDevice::DeviceController* controller)
{
    DeviceDisplayMeasurementBase::deviceOnline(controller);
    emit sgAmbientModeAvailable(isAmbientModeAvailable());
    refreshImages();
    Utilities::processEvents();
}

OculanDisplayMeasurementBase::Pictures OculanDisplayMeasurementBase::pictures(bool) const
{
    return {};
}

OculanDisplayMeasurementBase::Pictures OculanDisplayMeasurementBase::currentPictures() const
{
    Oculan* controller = oculanController();
    return pictures(controller && controller->isSecondGeneration());
}

void OculanDisplayMeasurementBase::showMeasurementPage()
{
    deviceStack()->setCurrentWidget(measurementPage());
    measurementStack()->show();
}

void OculanDisplayMeasurementBase::showCalibrationPage()
{
    deviceStack()->setCurrentWidget(calibrationPage());
    calibrationStack()->show();
}

void OculanDisplayMeasurementBase::onCalibrateDevice()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    calibrateButton()->setEnabled(false);
    cancelCalibrationButton()->setEnabled(false);
    if (CorvaneDevice::DeviceController* controller =
            CorvaneDevice::DeviceController::controllerForName(oculanName())) {
        controller->calibrateBlack();
    }
}

void OculanDisplayMeasurementBase::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                                  int state)
{
    auto* oculan = dynamic_cast<Oculan*>(controller);
    if (!oculan) {
        return;
    }
    const bool wrongMode = oculan->mode() != requiredMode();
    WorkflowSettings* settings = WorkflowSettings::instance();
    switch (state) {
    case Oculan::Offline:
        deviceOffline();
        break;
    case Oculan::Ready:
        deviceOnline(oculan);
        oculan->advance();
        break;
    case Oculan::CalibrationRequired:
        if (wrongMode) {
            oculan->resetState();
        } else {
            statusControl()->deviceConnected(oculan);
            showCalibrationPage();
        }
        break;
    case Oculan::ReadySpot:
        if (settings->needToClearCalibration() || wrongMode) {
            oculan->resetState();
        } else {
            statusControl()->deviceConnected(oculan);
            showMeasurementPage();
        }
        break;
    case Oculan::ReadyScanning:
        oculan->resetState();
        break;
    case Oculan::Error:
        if (!oculan->supportsMode(requiredMode())) {
            deviceStack()->setCurrentWidget(errorPage());
        } else if (wrongMode || settings->needToClearCalibration()) {
            oculan->resetState();
        }
        break;
    case Oculan::CheckingMode:
        if (wrongMode) {
            oculan->requestMode(requiredMode());
        } else {
            oculan->advance();
        }
        break;
    case Oculan::CalibrationPending: {
        const bool clearFirst = settings->needToClearCalibration();
        settings->setNeedToClearCalibration(false);
        oculan->requestCalibration(clearFirst);
        break;
    }
    default:
        break;
    }
}

bool OculanDisplayMeasurementBase::takeReading(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list)
{
    measurementStack()->setCurrentWidget(shoeSolePage());
    if (!controller) {
        return false;
    }
    if (!isOculan(controller)) {
        setMeasurementValid(isMeasurementValid());
        return false;
    }
    KcCT::MeasuredColorValue& value = heldMeasurement();
    if (!holdFirst(list)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("OculanDisplayMeasurementBase::"
                                                       "deviceControllerDidReceiveMeasurement(): "
                                                       "addColorValue() failed."));
        return false;
    }
    KcCT::ColorValue* found = nullptr;
    auto* spectrum =
        value.getColorValue(kSpectral, found) ? dynamic_cast<KcCT::SpectralColorValue*>(found) : nullptr;
    if (!spectrum) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("OculanDisplayMeasurementBase::deviceControllerDidReceiveMeasurement() --> "
                                "Spectral values could not be found for measurement"));
        return false;
    }
    KcCT::XYZColorValue xyz;
    if (value.getColorValue(kXyz, found) && dynamic_cast<KcCT::XYZColorValue*>(found)) {
        xyz = *static_cast<KcCT::XYZColorValue*>(found);
    } else if (!spectrum->convertTo(xyz, Utilities::spectralConversionMode(value.measurementCondition()))) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("OculanDisplayMeasurementBase::deviceControllerDidReceiveMeasurement() --> "
                                "Error converting spectral to XYZ"));
        return false;
    }
    KcCT::YxyColorValue yxy;
    if (value.getColorValue(kYxy, found) && dynamic_cast<KcCT::YxyColorValue*>(found)) {
        yxy = *static_cast<KcCT::YxyColorValue*>(found);
    } else if (!xyz.convertTo(yxy)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("OculanDisplayMeasurementBase::deviceControllerDidReceiveMeasurement() --> "
                                "Error converting XYZ to Yxy"));
        return false;
    }
    judge(yxy, {new KcCT::XYZColorValue(xyz), new KcCT::YxyColorValue(yxy)});
    return true;
}

void OculanDisplayMeasurementBase::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    takeReading(controller, list);
}

void OculanDisplayMeasurementBase::deviceControllerDidBeginCalibration(
    CorvaneDevice::DeviceController* controller)
{
    if (!isOculan(controller)) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    calibrateButton()->setEnabled(false);
    cancelCalibrationButton()->setEnabled(false);
    m_calibrating = true;
    statusControl()->calibrationStarted(controller);
}

void OculanDisplayMeasurementBase::deviceControllerDidFinishCalibration(
    CorvaneDevice::DeviceController* controller, bool fromButton, int errorCode)
{
    if (!isOculan(controller)) {
        return;
    }
    QApplication::restoreOverrideCursor();
    if (errorCode != 0 && fromButton) {
        onCalibrateDevice();
        return;
    }
    m_calibrating = false;
    if (errorCode != 0) {
        statusControl()->showDeviceError(errorCode);
    } else {
        controller->advance();
        statusControl()->calibrationFinished(controller, 0);
    }
    calibrateButton()->setEnabled(true);
    cancelCalibrationButton()->setEnabled(true);
}

void OculanDisplayMeasurementBase::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                                 const std::string& mode)
{
    if (isOculan(controller)) {
        statusControl()->deviceModeChanged(controller);
        emit sgDeviceModeChanged(QString::fromStdString(mode));
    }
}

void OculanDisplayMeasurementBase::deviceControllerDidChangeCalibrationStatus(
    CorvaneDevice::DeviceController* controller, int status)
{
    if (!isOculan(controller)) {
        return;
    }
    statusControl()->calibrationStatusChanged(controller, status);
    if (status != 1) {
        deviceStack()->setCurrentWidget(calibrationPage());
    }
}

// Errors while calibrating, or while the unit waits for its calibration, are the calibration's own.
void OculanDisplayMeasurementBase::deviceControllerDidFail(CorvaneDevice::DeviceController* controller,
                                                           int errorCode)
{
    if (isOculan(controller) && !m_calibrating && controller->state() != Oculan::CalibrationRequired) {
        statusControl()->showDeviceError(errorCode);
    }
}

void OculanDisplayMeasurementBase::deviceControllerDidBeginMeasurement(
    CorvaneDevice::DeviceController* controller, bool)
{
    if (isOculan(controller) && controller->state() == Oculan::Error) {
        controller->advance();
    }
}
