/*
 * Shows a display control run on the full screen and turns the model's signals into patches, texts
 * and page changes. showAndStart() prepares the page and starts the model; the controller then
 * reports steps and progress through setStep() and setProgress(), because it is given this view
 * before the start. The step numbers shown are counted here and are not the library's own. A
 * finished run hides the page, resets the count and passes the result on, while an error leads
 * back to the previous page.
 */
#include "display/controller/DisplayDDCPageView.h"

#include "colour/RgbColorValue.h"
#include "display/controller/BaseDisplayController.h"
#include "display/controller/DisplayDDCPageModel.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Width in pixels above which the labels get a font two points larger; a desktop of exactly 2000
// keeps the normal size.
constexpr int kWideDesktop = 2000;

QString checkingText()
{
    return DisplayDDCPageView::tr("Checking for Automatic Display Control...");
}

// Returns the text with both placeholders still open, for setStep() to fill. Steps without a text
// of their own, such as 4 and 7, give an empty string, which setStep() takes as a sign not to
// count them.
QString stepTemplate(int step)
{
    switch (step) {
    case 1:
        return DisplayDDCPageView::tr("[Step %1 of %2] Setting optimum contrast...");
    case 2:
        return DisplayDDCPageView::tr("[Step %1 of %2] Setting target luminance...");
    case 3:
        return DisplayDDCPageView::tr("[Step %1 of %2] Measuring calibration patches...");
    case 5:
        return DisplayDDCPageView::tr("[Step %1 of %2] Building color transform...");
    case 6:
        return DisplayDDCPageView::tr("[Step %1 of %2] Loading input data tables...");
    case 8:
        return DisplayDDCPageView::tr("[Step %1 of %2] Loading output data tables...");
    default:
        return QString();
    }
}

QHBoxLayout* centredRow(QWidget* first, QWidget* second = nullptr)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    row->addStretch();
    row->addWidget(first);
    if (second) {
        row->addSpacing(10);
        row->addWidget(second);
    }
    row->addStretch();
    return row;
}

// Measures the rectangle around all screens, not the width of one: two screens of 1920 pixels side
// by side give 3840 and so count as wide.
int desktopWidth()
{
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop = desktop.united(screen->geometry());
    }
    return desktop.width();
}

} // namespace

DisplayDDCPageView::DisplayDDCPageView(DisplayDDCPageModel* model, QWidget* parent)
    : BaseDeviceView(nullptr, std::string(), parent), m_model(model),
      m_titleLabel(new QLabel(checkingText())), m_stepLabel(new QLabel), m_progressBar(new QProgressBar)
{
    makeOwnPainter();
    setStyleSheet(QStringLiteral("background-color: black;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes all spare height and so keeps the status bar at the bottom edge.
    layout->addStretch(1);
    auto* statusBar = new QWidget;
    auto* rows = new QVBoxLayout(statusBar);
    rows->setContentsMargins(0, 10, 0, 25);
    rows->setSpacing(10);
    rows->addLayout(centredRow(m_titleLabel));
    rows->addLayout(centredRow(m_stepLabel, m_progressBar));
    layout->addWidget(statusBar);
    m_progressBar->setMaximumWidth(400);
    m_progressBar->hide();
    m_stepLabel->hide();
    for (QLabel* label : {m_titleLabel, m_stepLabel}) {
        label->setStyleSheet(QStringLiteral("color: white;"));
        if (desktopWidth() > kWideDesktop) {
            QFont font = label->font();
            font.setPointSize(font.pointSize() + 2);
            label->setFont(font);
        }
    }
    // Connected once for the life of the page, ahead of any start, because the model emits several
    // of these signals while start() is still running.
    connect(m_model, &DisplayDDCPageModel::sgDisplayPatchForDDC, this,
            &DisplayDDCPageView::onDisplayPatchForDDC);
    connect(m_model, &DisplayDDCPageModel::sgCalibrationDone, this, &DisplayDDCPageView::onCalibrationDone);
    connect(m_model, &DisplayDDCPageModel::sgDDCError, this, &DisplayDDCPageView::onPreviousPageClicked);
    connect(m_model, &DisplayDDCPageModel::sgIsAppleDisplay, this, &DisplayDDCPageView::onIsAppleDisplay);
    connect(m_model, &DisplayDDCPageModel::sgDisplayHasInternalLUTs, this,
            &DisplayDDCPageView::onDisplayHasInternalLUTs);
    connect(m_model, &DisplayDDCPageModel::sgDisplayColor, this, &DisplayDDCPageView::onDisplayColor);
}

void DisplayDDCPageView::startPage()
{
    showAndStart();
}

void DisplayDDCPageView::showAndStart()
{
    // The override cursor hides the blank cursor set below until it is restored at the end. Qt
    // keeps override cursors on a stack, so each one set needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    placeOnMeasuredScreen();
    showFullScreen();
    m_titleLabel->setText(checkingText());
    onDisplayPatchForDDC(255, 255, 255);
    setCursor(Qt::BlankCursor);
    m_progressBar->hide();
    m_progressBar->reset();
    m_progressBar->setRange(0, Customization::instance()->ddcProgressMaximum());
    m_stepLabel->hide();
    if (BaseDisplayController* controller = m_model->controller()) {
        // Must come before start(), so that the first step reported already has a page to appear
        // on. Without a controller the model itself reports the failure.
        controller->setCalibrationStatusView(this);
    }
    // May end the run before it returns: if the display cannot be selected, onCalibrationDone()
    // has already hidden the page by then.
    m_model->start();
    QApplication::restoreOverrideCursor();
}

// Shows a step the first time it is reported and ignores repeats. The number shown is a running
// count of the steps that have a text: the sequence 2, 3, 4, 5 shows 1 of 5, 2 of 5, no change for
// step 4, then 3 of 5.
void DisplayDDCPageView::setStep(int step)
{
    if (m_seenSteps.contains(step)) {
        return;
    }
    m_seenSteps.append(step);
    // Six steps have a text, and step 1, the contrast, is the one that may be left out, which
    // makes five. Step 1 has to arrive first for the total to stay the same through the run.
    m_stepCount = m_seenSteps.contains(1) ? 6 : 5;
    if (m_stepLabel->isHidden()) {
        m_stepLabel->clear();
        m_stepLabel->show();
    }
    const QString text = stepTemplate(step);
    if (text.isEmpty()) {
        return;
    }
    ++m_stepCounter;
    m_stepLabel->setText(text.arg(m_stepCounter).arg(m_stepCount));
    // The bar goes away for the luminance step and comes back with the next setProgress() call.
    if (step == 2) {
        m_progressBar->hide();
    }
}

void DisplayDDCPageView::setProgress(int value)
{
    if (m_progressBar->isHidden()) {
        m_progressBar->show();
    }
    m_progressBar->setValue(value);
}

QString DisplayDDCPageView::titleText() const
{
    return m_titleLabel->text();
}

QString DisplayDDCPageView::stepText() const
{
    return m_stepLabel->text();
}

bool DisplayDDCPageView::isStepShown() const
{
    // Asks for the label's own hidden flag and not for its visibility, so the answer does not
    // depend on the page being on screen.
    return !m_stepLabel->isHidden();
}

void DisplayDDCPageView::onDisplayPatchForDDC(int red, int green, int blue)
{
    showPatchColor(QColor(red, green, blue, 255));
    loggerForFile(Customization::displayLogFileName())
        ->info(
            QStringLiteral("onDisplayPatchForDDC: Done painting %1  %2  %3").arg(red).arg(green).arg(blue));
}

// Fractions are cut off, not rounded, so 127.9 is painted as 127. The value comes by non-const
// reference, which Qt cannot queue, so the emitter has to be in the same thread.
void DisplayDDCPageView::onDisplayColor(KcCT::RgbColorValue& rgbColorValue)
{
    onDisplayPatchForDDC(int(rgbColorValue.R()), int(rgbColorValue.G()), int(rgbColorValue.B()));
}

// Replaces the checking text once the run has begun. The first flag takes precedence; without it,
// the second decides whether contrast is named among the things being optimised.
void DisplayDDCPageView::onIsAppleDisplay(bool isApple, bool isContrastSupported)
{
    if (isApple) {
        m_titleLabel->setText(
            tr("Corvane ADC (Automatic Display Control) is now optimizing the luminance of your display."));
    } else if (isContrastSupported) {
        m_titleLabel->setText(
            tr("Corvane ADC (Automatic Display Control) is now optimizing the contrast, color "
               "temperature and luminance of your display."));
    } else {
        m_titleLabel->setText(
            tr("Corvane ADC (Automatic Display Control) is now optimizing the color temperature "
               "and luminance of your display."));
    }
}

// The label and the bar are hidden on their own as well, because setStep() and setProgress() look
// at their hidden flags to decide whether to show them again.
void DisplayDDCPageView::hideAll()
{
    hide();
    m_progressBar->hide();
    m_stepLabel->hide();
}

void DisplayDDCPageView::onCalibrationDone(eCalibrationResult calResult, int statusCode)
{
    hideAll();
    // Without this reset the next run would take its steps for repeats and show none of them.
    m_seenSteps.clear();
    m_stepCounter = 0;
    emit sgCalibrationDone(calResult, statusCode);
}

void DisplayDDCPageView::onPreviousPageClicked()
{
    hideAll();
    emit sgChangePage(PreviousPage);
}

void DisplayDDCPageView::hideEvent(QHideEvent* event)
{
    BaseDeviceView::hideEvent(event);
    // Undoes the blank cursor that showAndStart() set on the page.
    setCursor(Qt::ArrowCursor);
}

void DisplayDDCPageView::paintEvent(QPaintEvent*)
{
    // The page adjusts the display of the current controller; it has no display index of its own.
    paintShownPatch(-1);
}
