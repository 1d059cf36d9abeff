/*
 * Leads a dial instrument from coming online through calibration to a judged reading. Controller
 * callbacks arrive here and return at once for a controller of another kind. Their common step is
 * updateDialState, which compares the calibration status and dial position with what the panel
 * needs, picks the page and emits sgDeviceCalibrationChanged. Several handlers then call advance
 * to move the controller's own state on. Subclasses change requiredMode and requiredDialPosition,
 * and the state handling follows these two.
 */
#include "display/pages/TavikDisplayMeasurement.h"

#include "CorvaneDevice.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/TavikCalibration.h"
#include "devices/TavikDeviceController.h"
#include "devices/TavikDeviceStatusControl.h"
#include "devices/TintorraDeviceController.h"
#include "profilepages/ChromaticityWidget.h"
#include "services/Utilities.h"

#include "ui_OculanDisplayMeasurementBaseForm.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kCalibratePosition = 0;
constexpr int kEmissivePosition = 1;
constexpr int kProjectorPosition = 2;
constexpr int kEmissive = 5;
// Keys under which the held reading is asked for its XYZ, Yxy and spectral values.
constexpr int kXyz = 0;
constexpr int kYxy = 4;
constexpr int kSpectral = 12;

// Looks the controllers up anew on each call, so no pointer is kept between calls. The list is
// empty when neither model has a dial controller, and the loops over it then do nothing.
std::vector<CorvaneDevice::TavikDeviceController*> dialControllers()
{
    std::vector<CorvaneDevice::TavikDeviceController*> found;
    for (KcStringRef identifier : {kKcDeviceIdentifierColorTavik, kKcDeviceIdentifierTintorra}) {
        auto* controller = dynamic_cast<CorvaneDevice::TavikDeviceController*>(
            CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(identifier)));
        if (controller) {
            found.push_back(controller);
        }
    }
    return found;
}

} // namespace

TavikDisplayMeasurement::TavikDisplayMeasurement(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : TavikDisplayMeasurement(inWorkflowType3, isWhite, KcStringGetCString(kKcDeviceIdentifierColorTavik),
                              parent)
{
}

TavikDisplayMeasurement::TavikDisplayMeasurement(bool inWorkflowType3, bool isWhite, std::string deviceName,
                                                 QWidget* parent)
    : DeviceDisplayMeasurementBase(inWorkflowType3, isWhite, new CorvaneDevice::TavikDeviceStatusControl,
                                   std::move(deviceName), parent),
      m_dial(form().tavikCalibrationWidget)
{
    calibrationStack()->setCurrentWidget(calibrationStackPage(QStringLiteral("tavikCalibrationPage")));
    // Once ready the panel shows the reading's diagram.
    measurementStack()->setCurrentWidget(shoeSolePage());
    // The panel starts as a pure calibrate-and-check panel.
    for (QWidget* widget :
         {static_cast<QWidget*>(cancelCalibrationButton()), static_cast<QWidget*>(form().whitePatchButton),
          static_cast<QWidget*>(measureButton()), errorMeasureWidget(), static_cast<QWidget*>(keepButton()),
          static_cast<QWidget*>(saveButton()), static_cast<QWidget*>(form().cancelMeasurementButton),
          static_cast<QWidget*>(form().line)}) {
        // A subclass shows again what it needs, as TavikAmbient does with the Measure and Keep
        // buttons in preparePanel.
        widget->hide();
    }
}

CorvaneDevice::TavikDeviceController*
TavikDisplayMeasurement::tavik(CorvaneDevice::DeviceController* controller)
{
    // A null controller also gives null, so one test of the result covers both a missing and a
    // foreign instrument.
    return dynamic_cast<CorvaneDevice::TavikDeviceController*>(controller);
}

void TavikDisplayMeasurement::connectDevice()
{
    // Tested before the base call, because afterwards the panel would already count as connected.
    // The test also prevents a second connection, with which one click would start two
    // calibrations.
    if (!isConnected()) {
        connect(calibrateButton(), &QPushButton::clicked, this, &TavikDisplayMeasurement::onCalibrateDevice);
    }
    DeviceDisplayMeasurementBase::connectDevice();
}

void TavikDisplayMeasurement::disconnectDevice()
{
    // Mirrors connectDevice: the state is read while the panel still counts as connected.
    if (isConnected()) {
        disconnect(calibrateButton(), &QPushButton::clicked, this,
                   &TavikDisplayMeasurement::onCalibrateDevice);
    }
    DeviceDisplayMeasurementBase::disconnectDevice();
}

// The calibration the instrument holds goes with the clear: from the request on the page asks for the
// calibration and offers no measurement on the calibration about to go.
void TavikDisplayMeasurement::forceCalibration()
{
    showCalibrationPage();
    for (CorvaneDevice::TavikDeviceController* controller : dialControllers()) {
        controller->requestCalibration(true);
    }
}

void TavikDisplayMeasurement::calibrateDevice()
{
    onCalibrateDevice();
}

void TavikDisplayMeasurement::resetDeviceState()
{
    for (CorvaneDevice::TavikDeviceController* controller : dialControllers()) {
        controller->resetState();
    }
}

void TavikDisplayMeasurement::setProjectorMode(bool on)
{
    // This moves the required position from 1 to 2, or back. Page and dial picture follow at the
    // next updateDialState, and the status control hears of it at the next deviceOnline.
    m_projectorMode = on;
    refreshImages();
}

void TavikDisplayMeasurement::refreshImages()
{
    form().tavikCalReflWidget->updateReflection();
}

std::string TavikDisplayMeasurement::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

int TavikDisplayMeasurement::requiredDialPosition() const
{
    return m_projectorMode ? kProjectorPosition : kEmissivePosition;
}

void TavikDisplayMeasurement::deviceOnline(CorvaneDevice::DeviceController* controller)
{
    // The cast holds because the constructor hands the base a TavikDeviceStatusControl. Position
    // and mode are set before the base call so that the status control already knows them when the
    // base handles the instrument.
    static_cast<CorvaneDevice::TavikDeviceStatusControl*>(statusControl())
        ->setDevice(requiredDialPosition(), requiredMode());
    DeviceDisplayMeasurementBase::deviceOnline(controller);
    // Coming online starts as not calibrated; for the Ready state, updateDialState runs right
    // afterwards and reports true if calibration and dial position are both right.
    emit sgDeviceCalibrationChanged(false);
}

void TavikDisplayMeasurement::onCalibrateDevice()
{
    // Cancel stays disabled until deviceControllerDidFinishCalibration enables it again.
    cancelCalibrationButton()->setEnabled(false);
    for (CorvaneDevice::TavikDeviceController* controller : dialControllers()) {
        controller->calibrate();
    }
}

void TavikDisplayMeasurement::showCalibrationPage()
{
    emit sgDeviceCalibrationChanged(false);
    deviceStack()->setCurrentWidget(calibrationPage());
    m_dial->show();
}

bool TavikDisplayMeasurement::updateDialState(CorvaneDevice::DeviceController* controller)
{
    if (!controller) {
        return false;
    }
    // Status 1 means calibrated, -1 a calibration under way and 0 that one is still to be started,
    // so the button is visible only for 0.
    const int calibration = controller->calibrationStatus();
    const bool calibrated = calibration == 1;
    calibrateButton()->setVisible(calibration == 0);
    const int position = controller->sensorPosition();
    const int needed = requiredDialPosition();
    const bool ready = position == needed;
    // The target depends on the calibration: an uncalibrated instrument at position 1 is led from
    // 1 to 0, and a calibrated one at 0 is led to 1, or to 2 in projector mode.
    m_dial->showDialTransition(position, calibrated ? needed : kCalibratePosition);
    if (calibrated && ready) {
        statusControl()->deviceConnected(controller);
        deviceStack()->setCurrentWidget(measurementPage());
        emit sgDeviceCalibrationChanged(true);
    } else if (calibrated) {
        // The page is shown first and the message set after it, here and in the branch below.
        showCalibrationPage();
        m_dial->setMessage(tr("Device is calibrated, but not ready to measure. Turn the device dial to the "
                              "indicated measure position to proceed."));
    } else {
        showCalibrationPage();
        if (calibration == -1) {
            m_dial->setMessage(tr("Calibrating ...\nThis may take a few seconds"));
        } else if (position == kCalibratePosition) {
            // The button works only while the dial stands at the calibration position. Elsewhere
            // it stays visible for status 0 but is disabled and loses its highlight.
            calibrateButton()->setEnabled(true);
            Utilities::highlightWidget(calibrateButton());
        } else {
            const QString text = tr("Please rotate the dial to the Calibrate position and press "
                                    "\"Calibrate\" to begin calibration");
            m_dial->setMessage(text);
            statusControl()->setStatusText(text);
            calibrateButton()->setEnabled(false);
            Utilities::resetWidgetHighlight(calibrateButton());
        }
    }
    return calibrated && ready;
}

void TavikDisplayMeasurement::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                             int state)
{
    CorvaneDevice::TavikDeviceController* dial = tavik(controller);
    if (!dial) {
        return;
    }
    using S = CorvaneDevice::TavikDeviceController;
    switch (state) {
    case S::Offline:
        deviceOffline();
        break;
    case S::Ready: {
        // The order matters: deviceOnline reports "not calibrated", and updateDialState then has
        // the last word on page and signal.
        deviceOnline(dial);
        const bool ready = updateDialState(dial);
        // A calibrated instrument with its dial elsewhere is not advanced; it waits for the user
        // to turn the dial. One without a calibration is advanced, although updateDialState
        // returned false for it as well.
        const bool wrongDial = dial->calibrationStatus() == 1 && !ready;
        if (!wrongDial) {
            dial->advance();
        }
        break;
    }
    case S::CalibrationRequired:
        updateDialState(dial);
        break;
    case S::ReadySpot:
    case S::ReadyScanning:
        onStateReadyToMeasure(dial);
        break;
    case S::Error:
        // The reset is limited to an error in the mode this panel measures in; an error in another
        // mode is left alone.
        if (dial->supportsMode(requiredMode()) && dial->mode() == requiredMode()) {
            dial->resetState();
        }
        break;
    case S::CheckingMode:
        dial->advance();
        break;
    case S::CalibrationPending:
        dial->requestCalibration(true);
        break;
    default:
        break;
    }
}

void TavikDisplayMeasurement::recoverFromError(CorvaneDevice::DeviceController* controller)
{
    // Does nothing outside the error state, so a call at another time cannot push the controller a
    // step further.
    if (controller && controller->state() == CorvaneDevice::TavikDeviceController::Error) {
        controller->advance();
    }
}

void TavikDisplayMeasurement::onStateReadyToMeasure(CorvaneDevice::TavikDeviceController* dial)
{
    // With calibration and dial in order, the measurement page is opened by updateDialState and
    // the controller is not advanced. In any other case advance lets it go on to its next state.
    if (dial->calibrationStatus() == 1 && dial->sensorPosition() == requiredDialPosition()) {
        // The dial can be in place while the controller is still in another mode; the mode is
        // requested only then.
        if (dial->mode() != requiredMode()) {
            dial->requestMode(requiredMode());
        }
        statusControl()->deviceModeChanged(dial);
        updateDialState(dial);
        return;
    }
    dial->advance();
}

void TavikDisplayMeasurement::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!tavik(controller)) {
        return;
    }
    // The diagram comes forward for every reading, also one the panel cannot use.
    measurementStack()->setCurrentWidget(shoeSolePage());
    // Leaving here keeps the previously held reading, because the clear comes only after this
    // test.
    if (list.empty() || !measureDelegate()) {
        return;
    }
    KcCT::MeasuredColorValue& value = heldMeasurement();
    value.clear();
    value.setMeasurementCondition(kEmissive);
    if (!value.setFromMeasurement(list.front())) {
        return;
    }
    KcCT::ColorValue* found = nullptr;
    auto* spectrum =
        value.getColorValue(kSpectral, found) ? dynamic_cast<KcCT::SpectralColorValue*>(found) : nullptr;
    // The spectrum is required even when the instrument also delivers XYZ; a reading without one
    // goes no further.
    if (!spectrum) {
        return;
    }
    // XYZ is computed from the spectrum only when the reading did not bring its own.
    if (!value.getColorValue(kXyz, found)) {
        auto* xyz = new KcCT::XYZColorValue;
        if (!spectrum->convertTo(*xyz, Utilities::spectralConversionMode(kEmissive)) ||
            !value.addColorValue(xyz)) {
            // The new object still belongs to this method when the conversion fails or the reading
            // does not take it, so it is deleted here. Once added, it is the reading's.
            delete xyz;
            return;
        }
    }
    // Fetched again by its key, so a delivered and a computed XYZ continue on the same path.
    KcCT::ColorValue* xyzValue = nullptr;
    value.getColorValue(kXyz, xyzValue);
    auto* xyz = dynamic_cast<KcCT::XYZColorValue*>(xyzValue);
    KcCT::YxyColorValue yxy;
    if (!xyz || !xyz->convertTo(yxy)) {
        return;
    }
    const QVector<double>& c = yxy.coordinates();
    chromaticity()->setLuminance(c.value(0));
    chromaticity()->setWhitePoint(c.value(1), c.value(2), Qt::black);
    // The diagram above already shows the values, so the user also sees a refused reading. Refusal
    // empties the held value but enables Measure for another try.
    if (!acceptsReading(&yxy)) {
        value.clear();
        value.setMeasurementCondition(kEmissive);
        setMeasurementValid(false);
        measureButton()->setEnabled(true);
        return;
    }
    // Added after the judgement, so the copy holds the coordinates as acceptsReading left them. A
    // Yxy value already in the reading is not replaced.
    if (!value.getColorValue(kYxy, found)) {
        value.addColorValue(new KcCT::YxyColorValue(yxy));
    }
    setMeasurementValid(true);
    measureButton()->setEnabled(true);
}

// The panel holds one wait cursor while its instrument calibrates, however many starts and ends of a
// calibration it hears (a second press of the button, an end it did not hear the start of): a cursor
// left behind would keep the whole program waiting.
void TavikDisplayMeasurement::holdWaitCursor(bool hold)
{
    // Qt stacks override cursors, so each one set needs exactly one restore. Begin, begin, finish
    // sets one and restores one; a finish without a begin does nothing and so cannot remove a
    // cursor set elsewhere.
    if (hold == m_waitCursor) {
        return;
    }
    m_waitCursor = hold;
    if (hold) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TavikDisplayMeasurement::deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller)
{
    if (!tavik(controller)) {
        return;
    }
    holdWaitCursor(true);
    m_dial->setMessage(tr("Calibrating...\n This may take a few seconds."));
    statusControl()->calibrationStarted(controller);
}

void TavikDisplayMeasurement::deviceControllerDidFinishCalibration(
    CorvaneDevice::DeviceController* controller, bool fromButton, int errorCode)
{
    if (!tavik(controller)) {
        return;
    }
    holdWaitCursor(false);
    // A failure with fromButton set starts the calibration again at once. No error is shown, and
    // the return leaves Cancel disabled while the new attempt runs.
    if (errorCode != 0 && fromButton) {
        onCalibrateDevice();
        updateDialState(controller);
        return;
    }
    if (errorCode != 0) {
        statusControl()->showDeviceError(errorCode);
    } else {
        // Status and page are brought up to date before advance, which may move the controller to
        // a further state.
        statusControl()->calibrationFinished(controller, 0);
        updateDialState(controller);
        controller->advance();
    }
    cancelCalibrationButton()->setEnabled(true);
}

void TavikDisplayMeasurement::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                            const std::string& mode)
{
    if (!tavik(controller)) {
        return;
    }
    // A mode change can come with a turn of the dial, so the page is chosen anew first. Listeners
    // of the signal are told last, when page and status already match.
    updateDialState(controller);
    controller->advance();
    statusControl()->deviceModeChanged(controller);
    emit sgDeviceModeChanged(QString::fromStdString(mode));
}

void TavikDisplayMeasurement::deviceControllerDidChangeCalibrationStatus(
    CorvaneDevice::DeviceController* controller, int status)
{
    if (!tavik(controller)) {
        return;
    }
    statusControl()->calibrationStatusChanged(controller, status);
    // Any status but -1 means that no calibration is running, so the wait cursor goes even if the
    // finish itself was not reported.
    if (status != -1) {
        holdWaitCursor(false);
    }
    if (status != 1) {
        deviceStack()->setCurrentWidget(calibrationPage());
    }
    updateDialState(controller);
}

void TavikDisplayMeasurement::deviceControllerDidFail(CorvaneDevice::DeviceController* controller,
                                                      int errorCode)
{
    if (tavik(controller)) {
        statusControl()->deviceError(controller, errorCode);
    }
}
