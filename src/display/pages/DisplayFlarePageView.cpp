/*
 * Drives a flare run as a loop between the instrument and the model. Next or a key turns the
 * screen black, and after a short delay measure() is called; the reading returns through
 * deviceControllerDidReceiveMeasurement and goes to the model, which answers whether to go round
 * again. When the model wants no more, the page either shows the model's error or hides itself and
 * asks for the next page. m_running marks a run in progress and stops late timers and readings
 * from acting once the page is hidden or has failed.
 */
#include "display/pages/DisplayFlarePageView.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"

#include "display/pages/DisplayFlarePageModel.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "colour/MeasuredColorValue.h"
#include "devices/DeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kEmissive = 5;
constexpr int kMeasureDelayMs = 250;
constexpr int kCursorInset = 100;

} // namespace

DisplayFlarePageView::DisplayFlarePageView(DisplayFlarePageModel* model, ScreenPatchesPainter* painter,
                                           std::string controllerName, QWidget* parent)
    : BaseDeviceView(painter, std::move(controllerName), parent), m_model(model),
      m_panel(new MonitorCalibrationIndicatorWindow(this)), m_message(new QLabel), m_error(new QLabel),
      m_picture(new QLabel(this)), m_progress(new QProgressBar(this))
{
    auto* layout = new QVBoxLayout(this);
    m_progress->setFixedSize(200, 25);
    m_progress->hide();
    m_picture->setMargin(50);
    m_picture->setMaximumSize(600, 500);
    m_picture->setAlignment(Qt::AlignCenter);
    // A virtual call in a constructor runs this class's version, not a subclass's override. It
    // also needs the maximum size set above, because the picture is scaled to it.
    updateFlarePicture();
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(m_picture);
    pictureRow->addStretch();
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(0);
    progressRow->addSpacing(20);
    progressRow->addWidget(m_progress);
    progressRow->addSpacing(20);
    layout->addStretch();
    layout->addLayout(pictureRow);
    layout->addStretch();
    layout->addLayout(progressRow);
    layout->addSpacing(10);

    m_panel->setPreviousEnabled(true);
    m_panel->setNextEnabled(true);
    m_error->setObjectName(QStringLiteral("flareErrorLabel"));
    m_panel->addMessageAndError(m_message, m_error);

    connect(m_panel, &MonitorCalibrationIndicatorWindow::sgNextPageClicked, this,
            &DisplayFlarePageView::onNextPageClicked);
    connect(m_panel, &MonitorCalibrationIndicatorWindow::sgPreviousPageClicked, this,
            &DisplayFlarePageView::onPreviousPageClicked);
    // The model sends these two signals from inside processMeasurement, so the progress bar and
    // the cursor are updated before the view looks at the return value.
    connect(m_model, &DisplayFlarePageModel::sgMeasureInProgress, this,
            &DisplayFlarePageView::onFlareMeasurementPartiallyComplete);
    connect(m_model, &DisplayFlarePageModel::sgFlareMeasurementCompleted, this,
            &DisplayFlarePageView::onFlareMeasurementCompleted);
}

void DisplayFlarePageView::startPage()
{
    m_panel->setPreviousEnabled(true);
    m_panel->setNextEnabled(true);
    m_displayIndex = m_model->displayIndex();
    placeOnMeasuredScreen();
    m_panel->setTitle(tr("Profile My Display"));
    m_panel->setImage(DisplayMeasurePatchesUtility::instance()->monitorPixmap());
    m_panel->setTask(DisplayMeasurePatchesUtility::instance()->makeStatusPixmap(
        QStringLiteral("Veilmend%1").arg(QChar(0x2122))));
    m_message->setText(instructionText());
    m_error->hide();
    m_progress->reset();
    m_progress->hide();
    m_running = false;
    queryDeviceMode();
    m_picture->show();
    presentWithPanel(m_panel, m_displayIndex);
    // Drops readings left from an earlier visit, so the run starts at zero.
    m_model->reset();
    takeKeyboard();
}

void DisplayFlarePageView::hidePage()
{
    m_running = false;
    // The blank cursor is set for the whole application, so leaving it in place would hide the
    // pointer on the pages that follow.
    restoreCursor();
    releaseKeyboard();
    hide();
    m_panel->close();
    m_picture->hide();
}

void DisplayFlarePageView::queryDeviceMode()
{
    if (CorvaneDevice::DeviceController* controller =
            CorvaneDevice::DeviceController::controllerForName(controllerName())) {
        checkDeviceMode(controller, controller->mode());
    }
}

void DisplayFlarePageView::checkDeviceMode(CorvaneDevice::DeviceController*, const std::string&) {}

void DisplayFlarePageView::updateFlarePicture()
{
    if (!Customization::instance()->isTintorraEdition()) {
        return;
    }
    // Limits the picture to the smaller of the screen and the label's maximum in each direction: a
    // 1920 by 1080 screen gives 600 by 500. The scaling then keeps the picture's proportions
    // inside that box.
    const QSize size =
        QGuiApplication::primaryScreen()->geometry().size().boundedTo(m_picture->maximumSize());
    m_picture->setPixmap(QPixmap(QStringLiteral(":/deviceimages/FlareMeasure.png"))
                             .scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void DisplayFlarePageView::keyPressEvent(QKeyEvent*)
{
    onNextPageClicked();
}

void DisplayFlarePageView::onNextPageClicked()
{
    // Clears the mark of an earlier button-started measurement, which would otherwise make the
    // reading handler ignore this run.
    m_startedByInstrument = false;
    m_running = true;
    m_error->hide();
    parkCursor();
    m_picture->hide();
    // The black is shown first and the measurement follows 250 ms later, so the reading is not
    // requested in the same step as the colour change.
    showPatchColor(Qt::black);
    m_progress->show();
    DisplayPageClock::after(kMeasureDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

void DisplayFlarePageView::onDelayedMeasureNextPatch()
{
    // The page may have been hidden during the delay, and then no measurement may start.
    if (m_running) {
        measure();
    }
}

void DisplayFlarePageView::onPreviousPageClicked()
{
    // The readings of an unfinished run are of no use to a later one.
    m_model->reset();
    emit sgChangePage(PreviousPage);
    hidePage();
}

void DisplayFlarePageView::parkCursor()
{
    // Qt keeps override cursors on a stack. This method runs at the start and again for each
    // stored reading, so it pushes the blank cursor only when it is not already on top; a single
    // restore then suffices.
    const QCursor* current = QApplication::overrideCursor();
    if (!current || current->shape() != Qt::BlankCursor) {
        QApplication::setOverrideCursor(Qt::BlankCursor);
    }
    // Moves the pointer near the lower right corner, away from the middle: in a 1920 by 1080
    // window it lands at 1820, 980 in the window's own coordinates.
    QCursor::setPos(mapToGlobal(QPoint(width() - kCursorInset, height() - kCursorInset)));
}

void DisplayFlarePageView::restoreCursor()
{
    const QCursor* current = QApplication::overrideCursor();
    // Removes only a blank cursor, so calling this twice, or without parkCursor before it, leaves
    // another override cursor alone.
    if (current && current->shape() == Qt::BlankCursor) {
        QApplication::restoreOverrideCursor();
    }
}

void DisplayFlarePageView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // Drops readings that do not belong to the run: those started with the instrument's button,
    // those arriving while no run is on, and those taken in a mode other than spot emission.
    if (!controller || list.empty() || m_startedByInstrument || !m_running ||
        controller->mode() != KcStringGetCString(kKcDeviceModeSpotEmission)) {
        return;
    }
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    if (!processMeasurements(list.front(), value)) {
        return;
    }
    // True means the run needs more, so the same black patch and delay lead to the next measure().
    if (m_model->processMeasurement(&value)) {
        showPatchColor(Qt::black);
        DisplayPageClock::after(kMeasureDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
        return;
    }
    showPatchColor(Qt::white);
    // The model returns false for a finished run as well as for a failure; only failed() tells
    // them apart.
    if (m_model->failed()) {
        showFailure();
        return;
    }
    finish();
}

// The page stays, tells why, and measures again on Next or a key.
void DisplayFlarePageView::showFailure()
{
    // Ends the loop but leaves the model alone. After a reading without colour values the stored
    // ones remain, so with two stored, Next goes on with the third; after a refused run the model
    // is already empty and Next starts from the first.
    m_running = false;
    restoreCursor();
    m_error->setText(m_model->errorText());
    m_error->show();
    m_picture->show();
    m_panel->setPreviousEnabled(true);
    m_panel->setNextEnabled(true);
}

void DisplayFlarePageView::finish()
{
    // The page gives back the cursor and keyboard before the signal goes out, so whoever handles
    // it finds them free.
    hidePage();
    emit sgChangePage(NextPage);
}

void DisplayFlarePageView::onFlareMeasurementPartiallyComplete(int index, int total)
{
    m_progress->setMaximum(total);
    // The index counts the readings stored before this one, so the bar stands at 0 on the first
    // and at 4 of 5 on the fifth. onFlareMeasurementCompleted fills it.
    m_progress->setValue(index);
    if (index < total) {
        parkCursor();
    }
}

// Ignores the flag, because the bar and cursor are handled alike for success and failure; the
// reading handler asks the model for the outcome afterwards.
void DisplayFlarePageView::onFlareMeasurementCompleted(bool)
{
    m_progress->setValue(m_progress->maximum());
    restoreCursor();
}

void DisplayFlarePageView::paintEvent(QPaintEvent* event)
{
    // The picture is hidden during a run, and the base class's painting is left out for that time.
    if (m_picture->isVisible()) {
        BaseDeviceView::paintEvent(event);
    }
}

void DisplayFlarePageView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                          int state)
{
    followInstrumentState(controller, state);
}

void DisplayFlarePageView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string&)
{
    // Looks the controller up by this page's name and reads its current mode, leaving the notice's
    // arguments unused.
    queryDeviceMode();
}

void DisplayFlarePageView::deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController*,
                                                               bool fromButton)
{
    // Remembers who started the measurement, for the reading handler to judge the result when it
    // arrives.
    m_startedByInstrument = fromButton;
}
