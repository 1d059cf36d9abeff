/*
 * Drives the single-shot panels through the unit's callbacks: state changes choose the page, mode
 * changes compare the diffuser's position with requiredMode(), and measurements are reduced to one
 * Yxy value for judge(). Each callback casts the generic controller to the colorimeter's type and
 * does its device-specific work only if that succeeds. The picture shown, the instruction text,
 * the LED and the Measure button are all set from the same mode comparison, so they change
 * together. Subclasses supply the required mode and the task's text, and may override the handlers
 * to refine the outcome.
 */
#include "display/pages/LumettoDisplayMeasurementBase.h"

#include "CorvaneDevice.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/LumettoDeviceController.h"
#include "devices/LumettoDeviceStatusControl.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profilepages/ChromaticityWidget.h"
#include "services/Customization.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// These indexes are passed to getColorValue() to pick a colour value out of the held measurement.
constexpr int kXyz = 0;
constexpr int kYxy = 4;

using Lumetto = CorvaneDevice::LumettoDeviceController;

const std::string& lumettoName()
{
    // The name is converted on the first call and kept, so the returned reference stays valid for
    // later callers.
    static const std::string name = KcStringGetCString(kKcDeviceIdentifierVistrel3);
    return name;
}

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

} // namespace

// Both picture members start with the task's picture: m_modePicture stays as the one to return to,
// while m_shownPicture is swapped when the diffuser is wrong.
LumettoDisplayMeasurementBase::LumettoDisplayMeasurementBase(bool inWorkflowType3, bool isWhite,
                                                             const QString& pageName,
                                                             const QString& modePicture, QWidget* parent)
    : StackedDisplayMeasurementBase(inWorkflowType3, isWhite, new CorvaneDevice::LumettoDeviceStatusControl,
                                    lumettoName(), pageName, parent),
      m_modePicture(modePicture), m_shownPicture(modePicture)
{
}

Lumetto* LumettoDisplayMeasurementBase::lumettoController()
{
    // The result is null when the controller found is not a colorimeter, so callers test it before
    // use.
    return dynamic_cast<Lumetto*>(CorvaneDevice::DeviceController::controllerForName(lumettoName()));
}

QString LumettoDisplayMeasurementBase::measurementFolder() const
{
    return WorkspaceUtilities::colorimeterAmbientMeasurementsPath();
}

StackedDisplayMeasurementBase::Pictures LumettoDisplayMeasurementBase::currentPictures() const
{
    return {QString(), m_shownPicture, QString(), QString()};
}

void LumettoDisplayMeasurementBase::onCancel()
{
    // The LED may still be flashing fast for a wrong diffuser position, so it goes back to
    // pulsing. Without a controller only the base's cancel runs.
    if (Lumetto* controller = lumettoController()) {
        controller->ledPulse();
    }
    StackedDisplayMeasurementBase::onCancel();
}

void LumettoDisplayMeasurementBase::showMeasurementPage()
{
    deviceStack()->setCurrentWidget(measurementPage());
    measurementStack()->show();
}

void LumettoDisplayMeasurementBase::deviceControllerDidChangeState(
    CorvaneDevice::DeviceController* controller, int state)
{
    auto* lumetto = dynamic_cast<Lumetto*>(controller);
    if (!lumetto) {
        return;
    }
    switch (state) {
    case Lumetto::Offline:
        deviceOffline();
        break;
    // The panel is told that the unit is online before advance() moves the unit on.
    case Lumetto::Ready:
        deviceOnline(lumetto);
        lumetto->advance();
        break;
    case Lumetto::Measuring:
        statusControl()->deviceConnected(lumetto);
        showMeasurementPage();
        // The mode handler is called by hand so that the panel reflects the diffuser's present
        // position without waiting for the user to turn it. It comes last because it picks the
        // page inside the measurement stack.
        deviceControllerDidChangeMode(lumetto, lumetto->mode());
        break;
    case Lumetto::Error:
        // A unit that cannot take the required mode gets the error page. One that merely stands in
        // another mode is reset, and one already in the required mode is left as it is.
        if (!lumetto->supportsMode(requiredMode())) {
            deviceStack()->setCurrentWidget(errorPage());
        } else if (lumetto->mode() != requiredMode()) {
            lumetto->resetState();
        }
        break;
    default:
        break;
    }
}

// The diffuser's position is the unit's mode; the LED tells the user at the unit whether it is right.
void LumettoDisplayMeasurementBase::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                                  const std::string& mode)
{
    auto* lumetto = dynamic_cast<Lumetto*>(controller);
    if (!lumetto) {
        return;
    }
    statusControl()->deviceModeChanged(lumetto);
    const bool right = mode == requiredMode();
    if (!right) {
        // With the wrong mode, any position other than ambient is taken to mean that the task
        // wants the diffuser over the lens. If the unit is in ambient mode, the task wants it
        // turned away, and the projector flag picks the target position. For example, a panel that
        // requires spot emission and gets ambient with m_projectorMode false asks for the rear
        // position, flashes the LED fast and disables Measure.
        if (mode != KcStringGetCString(kKcDeviceModeSpotAmbientLight)) {
            m_shownPicture = QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMeasurement_sm.png");
            instructionLabel()->setText(tr("Ambient diffuser is not covering the lens. Please rotate."));
        } else if (m_projectorMode) {
            m_shownPicture = QStringLiteral(":/deviceimages/Lumetto/Lumetto-ProjectorMeasure01_sm.png");
            instructionLabel()->setText(tr(
                "Ambient diffuser is covering the lens. Please rotate to projector measurement position."));
        } else {
            m_shownPicture = QStringLiteral(":/deviceimages/Lumetto/Lumetto-DisplayMeasure01_sm.png");
            instructionLabel()->setText(
                tr("Ambient diffuser is covering the lens. Please rotate to the rear position."));
        }
        lumetto->ledFastFlash();
    } else {
        lumetto->ledPulse();
        // Picture and text must both be restored here, since an earlier wrong position replaced
        // them with the turning instructions.
        m_shownPicture = m_modePicture;
        instructionLabel()->setText(taskInstruction());
    }
    measureButton()->setEnabled(right);
    emit sgDeviceModeChanged(QString::fromStdString(mode));
    refreshImages();
    // A mode change leads back to the instruction page even if a reading was on show, so the user
    // sees the text just set.
    measurementStack()->setCurrentWidget(instructionMeasurePage());
}

void LumettoDisplayMeasurementBase::deviceControllerDidFail(CorvaneDevice::DeviceController* controller,
                                                            int errorCode)
{
    if (dynamic_cast<Lumetto*>(controller)) {
        statusControl()->showDeviceError(errorCode);
    }
}

// Stores the reading, obtains a Yxy value from it and passes that to judge(). A false return means
// that the controller was of another type, the reading could not be stored or no Yxy value could
// be obtained; the last two are logged.
bool LumettoDisplayMeasurementBase::takeReading(CorvaneDevice::DeviceController* controller,
                                                const std::vector<CorvaneDevice::Measurement>& list)
{
    measurementStack()->setCurrentWidget(shoeSolePage());
    if (!dynamic_cast<Lumetto*>(controller)) {
        return false;
    }
    // The reference is bound before holdFirst() runs; the lookups below rely on it naming the
    // measurement which that call fills.
    KcCT::MeasuredColorValue& value = heldMeasurement();
    if (!holdFirst(list)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("LumettoDisplayMeasurementBase::"
                                                       "deviceControllerDidReceiveMeasurement(): "
                                                       "setFromMeasurement() failed."));
        return false;
    }
    KcCT::ColorValue* found = nullptr;
    KcCT::YxyColorValue yxy;
    // A Yxy value delivered by the unit is preferred, and XYZ is converted only when there is
    // none. The type checks must stay ahead of the static casts, because found is only a base
    // pointer and the second lookup reuses it.
    if (value.getColorValue(kYxy, found) && dynamic_cast<KcCT::YxyColorValue*>(found)) {
        yxy = *static_cast<KcCT::YxyColorValue*>(found);
    } else if (!value.getColorValue(kXyz, found) || !dynamic_cast<KcCT::XYZColorValue*>(found) ||
               !static_cast<KcCT::XYZColorValue*>(found)->convertTo(yxy)) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("LumettoDisplayMeasurementBase::deviceControllerDidReceiveMeasurement() --> Error "
                           "XYZ measurement were not found or failed to convert to Yxy"));
        return false;
    }
    if (judge(yxy, {new KcCT::YxyColorValue(yxy)})) {
        statusControl()->deviceConnected(controller);
    }
    // True says that the reading was usable, whatever judge() returned.
    return true;
}

void LumettoDisplayMeasurementBase::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // The result is dropped here; an override that must react to an unusable reading can call
    // takeReading() itself.
    takeReading(controller, list);
}
