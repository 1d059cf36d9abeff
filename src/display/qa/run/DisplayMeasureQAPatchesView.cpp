/*
 * Drives a full-screen run as a chain of timers and device callbacks: show a colour, wait, ask for
 * a reading, hand it to the model, then show the next colour or end. Nothing blocks between the
 * steps, so Cancel, a lost instrument or leaving the page can arrive at such a point. m_running
 * holds this together: startPage sets it, finish clears it, and delayed steps and readings that
 * come later find it cleared and drop out. The ways to end a run meet in finish, where the first
 * caller decides the result.
 */
#include "display/qa/run/DisplayMeasureQAPatchesView.h"

#include "display/pages/DisplayPageClock.h"
#include "display/pages/ScreenPatchesPainter.h"
#include "display/qa/run/DisplayMeasureQAPatchesModel.h"

#include "colour/MeasuredColorValue.h"
#include "devices/DeviceController.h"
#include "devices/DeviceStatusControlBase.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kEmissive = 5;
// The first delay applies once per run, the second to each patch between showing it and asking for
// its reading. For 20 patches the waits alone add up to 1000 + 20 x 250 = 6000 ms.
constexpr int kFirstPatchDelayMs = 1000;
constexpr int kMeasureDelayMs = 250;
constexpr int kCursorHideMs = 2000;
constexpr int kWideDesktop = 2000;
// The library's answer to a command for an instrument that is not connected.
constexpr int kNotConnected = 1;

} // namespace

DisplayMeasureQAPatchesView::DisplayMeasureQAPatchesView(DisplayMeasureQAPatchesModel* model,
                                                         std::string controllerName, QWidget* parent)
    : BaseDeviceView(nullptr, std::move(controllerName), parent), m_model(model),
      m_cancelButton(new QPushButton(tr("Cancel"))), m_statusLabel(new QLabel),
      m_cursorTimer(new QTimer(this))
{
    makeOwnPainter();
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    auto* bottomBar = new QWidget;
    bottomBar->setPalette(black);
    bottomBar->setAutoFillBackground(true);
    auto* bar = new QHBoxLayout(bottomBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addSpacing(20);
    bar->addWidget(new QWidget);
    bar->addWidget(m_cancelButton);
    bar->addSpacing(50);
    // The remaining time is read on the black bar.
    m_statusLabel->setStyleSheet(QStringLiteral("color: white;"));
    bar->addWidget(m_statusLabel);
    bar->addSpacing(20);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes the spare height, which pins the bar to the bottom edge and leaves the
    // area above it free for the patch.
    layout->addStretch(1);
    layout->addWidget(bottomBar, 0);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not bring the cursor back on a plain move.
    setMouseTracking(true);

    const QScreen* screen = QGuiApplication::primaryScreen();
    // The virtual geometry spans all screens of the desktop, not just the primary one: two
    // 1920-pixel screens side by side give 3840 and the larger font, a single one does not.
    if (screen && screen->virtualGeometry().width() > kWideDesktop) {
        for (QWidget* widget : QList<QWidget*>{m_cancelButton, m_statusLabel}) {
            QFont font = widget->font();
            font.setPointSize(font.pointSize() + 2);
            widget->setFont(font);
        }
    }
    m_cursorTimer->setInterval(kCursorHideMs);
    connect(m_cancelButton, &QPushButton::clicked, this, &DisplayMeasureQAPatchesView::cancelProcess);
    connect(m_model, &DisplayMeasureQAPatchesModel::sgStatusMessage, this,
            &DisplayMeasureQAPatchesView::onStatusMessage);
    connect(m_cursorTimer, &QTimer::timeout, this, &DisplayMeasureQAPatchesView::hideCursor);
}

void DisplayMeasureQAPatchesView::startPage()
{
    BaseDeviceView::showPage(NextPage);
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setEnabled(true);
    m_statusLabel->clear();
    // A reason left over from an earlier run would otherwise be shown for a plain Cancel in this
    // one.
    m_stopReason.clear();
    m_displayIndex = m_model->displayIndex();
    placeOnMeasuredScreen();
    showFullScreen();
    show();
    // The model has to refill its list before the first patch is due, and m_running has to be set
    // by then, or onMeasureNextPatch returns without showing anything.
    m_model->onPageShown();
    m_running = true;
    DisplayPageClock::after(kFirstPatchDelayMs, this, [this] { onMeasureNextPatch(); });
}

// The timer is not single-shot, so after a mouse move this runs every 2000 ms until the run ends;
// setting the blank cursor again does no harm.
void DisplayMeasureQAPatchesView::hideCursor()
{
    setCursor(Qt::BlankCursor);
}

void DisplayMeasureQAPatchesView::onMeasureNextPatch()
{
    if (!m_running)
        return;
    hideCursor();
    showAndMeasure(m_model->nextPatchColor());
}

// The patch is painted only once control is back in the event loop, so a reading requested at once
// could still catch the previous colour. The delay leaves time for the change.
void DisplayMeasureQAPatchesView::showAndMeasure(const QColor& color)
{
    showPatchColor(color);
    DisplayPageClock::after(kMeasureDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

void DisplayMeasureQAPatchesView::onDelayedMeasureNextPatch()
{
    if (m_running)
        measure();
}

void DisplayMeasureQAPatchesView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!controller || list.empty() || !m_running)
        return;
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    // A reading that gives no colour keeps the patch up; Cancel ends the run.
    if (!processMeasurements(list.front(), value))
        return;
    // On the last patch this call also converts the run before it returns, so conversionSucceeded
    // already holds the final answer when finish asks for it.
    if (m_model->storeMeasurement(value))
        showAndMeasure(m_model->nextPatchColor());
    else
        finish(m_model->conversionSucceeded());
}

void DisplayMeasureQAPatchesView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                                 int state)
{
    if (!controller)
        return;
    // State 1 is answered with advance whether or not a run is active; states 0 and 6 matter only
    // during a run.
    if (state == 1) {
        controller->advance();
    } else if ((state == 0 || state == 6) && m_running) {
        // Going back cancels the run; the run says it lost its instrument.
        m_stopReason = tr("The instrument was disconnected during the measurement.");
        // The reason is set before this call because going back may end the run through
        // cancelProcess, which reads it. The finish below then returns at its guard, and otherwise
        // ends the run itself.
        returnToPreviousPage();
        finish(false, m_stopReason);
    }
}

// Going back ends the run at once: the reason is set first, so that the end says why. A reading
// refused because the instrument is no longer there says that it was lost, not that it was cancelled.
void DisplayMeasureQAPatchesView::deviceControllerDidFail(CorvaneDevice::DeviceController* controller,
                                                          int errorCode)
{
    // Either of the two codes counts as a loss, and so does a controller that is no longer online,
    // whatever the code. With a null controller the code alone decides.
    const bool lost = errorCode == kNotConnected || errorCode == kKcDeviceErrorRemoved ||
                      (controller && !controller->isOnline());
    if (m_running)
        m_stopReason = lost ? tr("The instrument was disconnected during the measurement.")
                            : CorvaneDevice::deviceErrorText(errorCode);
    BaseDeviceView::deviceControllerDidFail(controller, errorCode);
    finish(false, m_stopReason);
}

void DisplayMeasureQAPatchesView::cancelProcess()
{
    m_statusLabel->clear();
    m_cancelButton->setText(tr("Canceling...."));
    m_cancelButton->setEnabled(false);
    m_cursorTimer->stop();
    setCursor(Qt::ArrowCursor);
    // An empty reason means that the user cancelled; a reason set by a device callback takes
    // precedence over the cancel text.
    finish(false, m_stopReason.isEmpty() ? tr("The measurement was cancelled.") : m_stopReason);
}

// Left by the user, the run ends as a Cancel does, without the box: the user knows why.
void DisplayMeasureQAPatchesView::stopPage()
{
    BaseDeviceView::stopPage();
    finish(false);
}

void DisplayMeasureQAPatchesView::finish(bool result, const QString& reason)
{
    if (!m_running)
        return;
    // Cleared before the rest, because hiding, the signals and the message box can all lead back
    // into this method. A nested call then returns at the guard above, and listeners hear of one
    // end only.
    m_running = false;
    m_cursorTimer->stop();
    setCursor(Qt::ArrowCursor);
    hidePage();
    // The end goes out before the box: the measuring page takes its instrument back, so that its card
    // shows what is attached now (an instrument unplugged as gone) while the box says why.
    emit m_model->sgMeasurementsDone(result);
    emit sgMeasurementsDone(result);
    if (!reason.isEmpty())
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this),
                                                QCoreApplication::applicationName(), reason, QMessageBox::Ok,
                                                QMessageBox::Ok);
}

// Only takes the page off the screen: m_running is untouched, so hiding by itself does not end a
// run.
void DisplayMeasureQAPatchesView::hidePage()
{
    if (ScreenPatchesPainter* area = painter())
        area->setPaintingEnabled(false);
    m_statusLabel->clear();
    hide();
}

void DisplayMeasureQAPatchesView::onStatusMessage(const QString& message)
{
    m_statusLabel->setText(message);
}

// Each move restarts the countdown, so the cursor vanishes 2000 ms after the last move, not after
// the first.
void DisplayMeasureQAPatchesView::mouseMoveEvent(QMouseEvent* event)
{
    m_cursorTimer->stop();
    setCursor(Qt::ArrowCursor);
    m_cursorTimer->start();
    BaseDeviceView::mouseMoveEvent(event);
}

// Paints for the display that startPage took from the model; until a first run has started the
// index is -1.
void DisplayMeasureQAPatchesView::paintEvent(QPaintEvent*)
{
    paintShownPatch(m_displayIndex, Customization::instance()->hidesBrightLuminancePresets());
}
