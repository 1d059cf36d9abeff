/*
 * Runs one page of the manual pre-calibration: it shows a patch colour full screen, waits briefly,
 * takes a reading and hands it to the model, which decides whether another patch follows. The
 * model also decides whether the page appears and whether it measures at all, while subclasses
 * supply the instruction text. Readings come back through a device callback; a pause or reading
 * that ends after the page was hidden is ignored, so leaving the page ends the loop.
 */
#include "display/precal/PreCalPageView.h"

#include "colour/MeasuredColorValue.h"
#include "devices/DeviceController.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/precal/PreCalPageModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <QLabel>

#include <QVBoxLayout>

namespace {

constexpr int kEmissive = 5;
constexpr int kMeasureDelayMs = 250;
constexpr int kStateOffline = 0;
constexpr int kStateReady = 1;
constexpr int kStateError = 6;
constexpr int kStatusMinimumHeight = 100;

} // namespace

PreCalPageView::PreCalPageView(PreCalPageModel* model, const QString& task, std::string controllerName,
                               QWidget* parent)
    : BaseDeviceView(nullptr, std::move(controllerName), parent), m_model(model),
      m_window(new MonitorCalibrationIndicatorWindow(this)), m_status(new QLabel)
{
    makeOwnPainter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    setStyleSheet(QStringLiteral("background-color: black;"));
    m_window->setTitle(tr("Profile My Display"));
    m_window->setTask(DisplayMeasurePatchesUtility::instance()->makeStatusPixmap(task));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_status->setMinimumHeight(kStatusMinimumHeight);
    m_status->setMaximumWidth(280);
    m_status->setStyleSheet(QStringLiteral("color: white;"));
    // Only the notice is set here. instructionText() is virtual and the subclass part does not
    // exist yet, so room for it is reserved in showPage().
    m_status->setText(tr("Measurement in progress. Please wait..."));
    m_window->addWidget(m_status);
    connect(m_window, &MonitorCalibrationIndicatorWindow::sgPreviousPageClicked, this,
            &PreCalPageView::onPreviousPageClicked);
    connect(m_window, &MonitorCalibrationIndicatorWindow::sgNextPageClicked, this,
            &PreCalPageView::onNextPageClicked);
    // The call is virtual, so a subclass's override runs although the base member is named.
    connect(m_model, &PreCalPageModel::sgEnableNextButton, this, &PreCalPageView::onEnableNextButton);
}

// The instructions replace the short notice of the measurement once the readings come: their room is
// kept from the start, so the taller text does not push "Next" down while the user goes to click it.
void PreCalPageView::reserveInstructionRoom()
{
    m_window->reserveTextRoom(m_status, instructionText(), kStatusMinimumHeight);
}

void PreCalPageView::showPage(ePageAction pageAction)
{
    // An unwanted page passes the same action on, so the chain moves past it in the direction it
    // was already going, with nothing shown.
    if (!m_model->showsPage()) {
        emit sgChangePage(pageAction);
        return;
    }
    BaseDeviceView::showPage(pageAction);
    placeOnMeasuredScreen();
    showFullScreen();
    m_window->setImage(QPixmap(QStringLiteral(":/LCD_Monitor.png")));
    m_window->setPreviousEnabled(true);
    m_window->setNextEnabled(!m_model->measures());
    reserveInstructionRoom();
    setStatusText(m_model->measures() ? tr("Measurement in progress. Please wait....") : instructionText());
    m_window->show();
    activateWindow();
    DisplayMeasurePatchesUtility::instance()->moveToDisplay(m_window, m_model->options()->displayIndex(),
                                                            true);
    m_window->raise();
    // Comes before currentPatchColor(), so the model can set itself up before it is asked for its
    // first patch.
    m_model->onPageShown();
    // Without measurements there is no reading to wait for: the page can be left at once and no
    // loop starts.
    if (!m_model->measures()) {
        allowPageChange();
        return;
    }
    showPatchColor(m_model->currentPatchColor());
    measureAfterPause();
}

void PreCalPageView::measureAfterPause()
{
    DisplayPageClock::after(kMeasureDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

void PreCalPageView::onDelayedMeasureNextPatch()
{
    // The page may have been left during the pause.
    if (isVisible()) {
        measure();
    }
}

void PreCalPageView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!controller || list.empty() || !isVisible()) {
        return;
    }
    // Comes before the reading is evaluated: when a page change goes through here, the model does
    // not get this reading.
    if (continuePendingPageChange()) {
        return;
    }
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    // Only the first measurement in the list is used.
    if (!processMeasurements(list.front(), value)) {
        readingUnusable();
        return;
    }
    switch (m_model->addMeasurement(value)) {
    case PreCalPageModel::Reading::Unusable:
        readingUnusable();
        return;
    // No new pause is started, so the loop ends here.
    case PreCalPageModel::Reading::Finished:
        return;
    case PreCalPageModel::Reading::Continue:
        break;
    }
    // The next patch goes up before the pause, so it has been on screen for the whole delay when
    // it is read.
    showPatchColor(m_model->currentPatchColor());
    if (!continuePendingPageChange()) {
        measureAfterPause();
    }
}

void PreCalPageView::readingUnusable()
{
    // The loop stops; the user is told and may go on or back at once.
    loggerForFile(Customization::displayLogFileName())
        ->error(TINTORRA_LOG_LOCATION,
                QStringLiteral("Pre-calibration: the reading holds no usable colour."));
    allowPageChange();
    m_window->setPreviousEnabled(true);
    m_window->setNextEnabled(true);
    setStatusText(tr("The instrument's reading could not be used. Check that the instrument lies flat on the "
                     "screen, then press \"Previous\" to start again or \"Next\" to continue."));
}

void PreCalPageView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state)
{
    if (!controller) {
        return;
    }
    // An offline instrument or an error leaves the page, a ready one is told to go on, and other
    // states change nothing.
    if (state == kStateOffline || state == kStateError) {
        returnToPreviousPage();
    } else if (state == kStateReady) {
        controller->advance();
    }
}

// The instructions replace the notice even when enable is false, so "Next" may stay disabled
// beneath them.
void PreCalPageView::onEnableNextButton(bool enable)
{
    setStatusText(instructionText());
    m_window->setNextEnabled(enable);
}

// The window is refitted after each change, as the wrapped text may need more or fewer lines.
void PreCalPageView::setStatusText(const QString& text)
{
    m_status->setText(text);
    m_window->fitHeight();
}

QString PreCalPageView::statusText() const
{
    return m_status->text();
}

void PreCalPageView::cancelProcess()
{
    m_model->stop();
}

// Hiding makes isVisible() false, which is what keeps a running pause or a late reading from
// continuing the loop.
void PreCalPageView::hidePage()
{
    hide();
    m_window->close();
}

void PreCalPageView::paintEvent(QPaintEvent*)
{
    paintShownPatch(m_model->options()->displayIndex());
}
