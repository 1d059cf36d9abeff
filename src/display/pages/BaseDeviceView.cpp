#include "display/pages/BaseDeviceView.h"
#include "display/pages/DisplayPageResources.h"

#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/ScreenPatchesPainter.h"

#include "CorvaneDevice.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "devices/DeviceController.h"
#include "devices/LumettoDeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/Compositor.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/ConfirmationMessage.h"
#include "workflow/WorkflowModel.h"

#include <QShowEvent>

#include <memory>

namespace {

constexpr int kSpectral = 12;
constexpr int kXyz = 0;
constexpr int kLab = 1;
constexpr int kEmittedSpectrum = 1;
constexpr int kPatchSettleMs = 200;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

BaseDeviceView::BaseDeviceView(ScreenPatchesPainter* painter, std::string controllerName, QWidget* parent)
    : QWidget(parent), m_painter(painter), m_controllerName(std::move(controllerName))
{
    initDisplayPageResources();
    setWindowState(Qt::WindowFullScreen);
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
}

BaseDeviceView::~BaseDeviceView() = default;

void BaseDeviceView::showPage(ePageAction)
{
    m_pageChangeAllowed = false;
    m_nextPending = false;
    m_previousPending = false;
}

void BaseDeviceView::startPage()
{
    showPage(NextPage);
}

void BaseDeviceView::placeOnMeasuredScreen()
{
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setGeometry(DisplayMeasurePatchesUtility::measuredScreenGeometry());
    setWindowState(Qt::WindowFullScreen);
}

void BaseDeviceView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A compositor that redirects the window would delay or blend the patch the instrument reads.
    os::Compositor::bypassFor(windowHandle());
}

void BaseDeviceView::showPatchColor(const QColor& color)
{
    if (!m_painter) {
        return;
    }
    m_displayedColor = color;
    m_painter->setPaintingEnabled(true);
    update();
    DisplayPageClock::pause(kPatchSettleMs);
}

ScreenPatchesPainter* BaseDeviceView::makeOwnPainter()
{
    m_ownedPainter = std::make_unique<ScreenPatchesPainter>();
    m_painter = m_ownedPainter.get();
    return m_painter;
}

void BaseDeviceView::paintShownPatch(int displayIndex, bool centredHalf)
{
    if (m_painter)
        m_painter->paintPatch(this, m_displayedColor, displayIndex, centredHalf);
}

bool BaseDeviceView::continuePendingPageChange()
{
    if (m_nextPending) {
        m_pageChangeAllowed = true;
        onNextPageClicked();
        return true;
    }
    if (m_previousPending) {
        m_pageChangeAllowed = true;
        onPreviousPageClicked();
        return true;
    }
    return false;
}

void BaseDeviceView::cancelProcess() {}

void BaseDeviceView::hidePage() {}

// Next or Previous held back for a reading under way are dropped with the run; the window goes even on
// a page whose hidePage leaves it up for the next page of the run.
void BaseDeviceView::stopPage()
{
    m_nextPending = false;
    m_previousPending = false;
    hidePage();
    hide();
}

void BaseDeviceView::measure()
{
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(m_controllerName);
    if (!controller) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("BaseDeviceView:: Could not find Device Controller"));
        return;
    }
    m_pageChangeAllowed = false;
    displayLog()->info(QStringLiteral("BaseDeviceView:: Sending command to measure"));
    controller->measure();
}

bool BaseDeviceView::checkSensorPosition(ConfirmationMessage* message, const QPoint& position)
{
    std::unique_ptr<ConfirmationMessage> owned(message);
    if (m_positionMessage) {
        m_positionMessage->hide();
    }
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(kKcDeviceIdentifierVistrel3)));
    if (!lumetto) {
        return false;
    }
    const bool outOfAmbient = lumetto->mode() != KcStringGetCString(kKcDeviceModeSpotAmbientLight);
    const int type = int(WorkflowModel::workflowType());
    if (type == 2 || type == 4 || type == 12 || (message && !message->willShow())) {
        return outOfAmbient;
    }
    if (!message || !outOfAmbient || !isVisible()) {
        return false;
    }
    // Flags without a window type would make the box a child drawn inside the page; it stays a dialog.
    message->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint);
    message->move(position);
    // Marks the box as the question about the instrument resting flat, for whoever answers it (the
    // simulated operator among them), whatever language it is asked in.
    message->setProperty("asksInstrumentRestingFlat", true);
    m_positionMessage = message;
    const bool confirmed = message->exec() == QMessageBox::Ok;
    m_positionMessage = nullptr;
    return confirmed;
}

void BaseDeviceView::returnToPreviousPage()
{
    m_pageChangeAllowed = true;
    onPreviousPageClicked();
}

void BaseDeviceView::onPreviousPageClicked()
{
    m_previousPending = true;
    if (m_pageChangeAllowed) {
        cancelProcess();
        emit sgChangePage(PreviousPage);
        hidePage();
    }
}

void BaseDeviceView::onNextPageClicked()
{
    m_nextPending = true;
    if (m_pageChangeAllowed) {
        cancelProcess();
        emit sgChangePage(NextPage);
        hidePage();
    }
}

void BaseDeviceView::deviceControllerDidChangeState(CorvaneDevice::DeviceController*, int) {}

void BaseDeviceView::presentWithPanel(MonitorCalibrationIndicatorWindow* panel, int displayIndex)
{
    showFullScreen();
    panel->show();
    activateWindow();
    DisplayMeasurePatchesUtility::instance()->moveToDisplay(panel, displayIndex, true);
    panel->raise();
}

void BaseDeviceView::takeKeyboard()
{
    setFocusPolicy(Qt::WheelFocus);
    setFocus();
    grabKeyboard();
    setMouseTracking(true);
}

void BaseDeviceView::followInstrumentState(CorvaneDevice::DeviceController* controller, int state)
{
    if (!controller) {
        return;
    }
    if (state == 0 || state == 6) {
        onPreviousPageClicked();
    } else if (state == 1) {
        controller->advance();
    }
}

void BaseDeviceView::deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                                           const std::vector<CorvaneDevice::Measurement>&)
{
}

void BaseDeviceView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string&)
{
    displayLog()->info(QStringLiteral("Device mode changed"));
    returnToPreviousPage();
}

void BaseDeviceView::deviceControllerDidFail(CorvaneDevice::DeviceController*, int errorCode)
{
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Error measuring with device. Error code : [%1]").arg(errorCode));
    m_displayedColor = Qt::white;
    returnToPreviousPage();
}

bool BaseDeviceView::processMeasurements(const CorvaneDevice::Measurement& measurement,
                                         KcCT::MeasuredColorValue& value)
{
    if (!value.setFromMeasurement(measurement)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("BaseDeviceView::processMeasurements(): addColorValue() failed."));
        return false;
    }
    KcCT::ColorValue* found = nullptr;
    auto* spectrum =
        value.getColorValue(kSpectral, found) ? dynamic_cast<KcCT::SpectralColorValue*>(found) : nullptr;
    if (!spectrum) {
        return true;
    }
    // The screen's own light: its colour is shown from the spectrum directly, not through Lab.
    spectrum->setSpectralType(kEmittedSpectrum);
    KcCT::ColorValue* existing = nullptr;
    if (!value.getColorValue(kXyz, existing)) {
        auto* xyz = new KcCT::XYZColorValue;
        const int mode = Utilities::spectralConversionMode(value.measurementCondition());
        if (!spectrum->convertTo(*xyz, mode) || !value.addColorValue(xyz)) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("BaseDeviceView::processMeasurements(): Convert-Spectral-to-XYZ failed."));
            delete xyz;
            return false;
        }
    }
    if (!value.getColorValue(kLab, existing)) {
        auto* lab = new KcCT::LabColorValue;
        if (!spectrum->convertTo(*lab, 1, 0) || !value.addColorValue(lab)) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("BaseDeviceView::processMeasurements(): Convert-Spectral-to-Lab failed."));
            delete lab;
            return false;
        }
    }
    return true;
}
