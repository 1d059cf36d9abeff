/*
 * Shows the aiming patterns full screen, has each one measured and turns the model's verdict into
 * an advice panel or a page change. startPage paints the white screen and starts the first
 * measurement after a delay; each reading then goes to the model, whose signals change the picture
 * before the next measurement is asked for. Painting depends on m_barState, m_patchColour and
 * m_advice, so these are set before a repaint. When the model asks for no further reading, the run
 * rests until a button is pressed or the page is left.
 */
#include "display/pages/DisplayProjectorAngleFinderPageView.h"

#include "display/pages/DisplayPageClock.h"
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"

#include "colour/MeasuredColorValue.h"
#include "devices/DeviceController.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kEmissive = 5;
constexpr int kStartDelayMs = 500;
constexpr int kRetryDelayMs = 250;
constexpr int kPatternSettleMs = 200;
const QColor kAdviceGrey(100, 100, 100, 255);

// The arrow shows where to move the instrument, which is opposite to where it points:
// eLeftHalfBlack means it looks too far left, so the picture is right.png. Advice without a
// direction, such as eTooFarAway, gives an empty name and no arrow.
QString arrowPicture(eDeviceOrientationCheck advice)
{
    switch (advice) {
    case eLeftHalfBlack:
        return QStringLiteral(":/Projector/right.png");
    case eRightHalfBlack:
        return QStringLiteral(":/Projector/left.png");
    case eTopHalfBlack:
        return QStringLiteral(":/Projector/down.png");
    case eBottomHalfBlack:
        return QStringLiteral(":/Projector/up.png");
    case eLeftAndTooHigh:
        return QStringLiteral(":/Projector/bottomRight.png");
    case eRightAndTooHigh:
        return QStringLiteral(":/Projector/bottomLeft.png");
    case eLeftAndTooLow:
        return QStringLiteral(":/Projector/topRight.png");
    case eRightAndTooLow:
        return QStringLiteral(":/Projector/topLeft.png");
    default:
        return QString();
    }
}

} // namespace

DisplayProjectorAngleFinderPageView::DisplayProjectorAngleFinderPageView(
    DisplayProjectorAngleFinderPageModel* model, std::string controllerName, QWidget* parent)
    : BaseDeviceView(nullptr, std::move(controllerName), parent), m_model(model), m_message(new QLabel),
      m_tryAgain(new QPushButton(tr("Try Again"))), m_cancel(new QPushButton(tr("Cancel"))),
      m_continue(new QPushButton(tr("Continue without adjustments"))), m_panel(new QWidget)
{
    // The label, the buttons and the panel are created without a parent; adding them to the
    // layouts makes them children of the page or its panel, which then delete them.
    m_message->setWordWrap(true);
    m_message->setFont(QFont(QStringLiteral("Arial"), 14));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setTextFormat(Qt::RichText);
    auto* messageRow = new QHBoxLayout;
    messageRow->setSpacing(0);
    messageRow->addSpacing(50);
    messageRow->addWidget(m_message);
    messageRow->addSpacing(50);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->addSpacing(20);
    buttonRow->addWidget(new QWidget);
    buttonRow->addWidget(m_continue);
    buttonRow->addWidget(m_cancel);
    buttonRow->addWidget(m_tryAgain);
    buttonRow->addWidget(new QWidget);
    buttonRow->addSpacing(20);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->addLayout(messageRow);
    panelLayout->addLayout(buttonRow);
    // Hidden until there is advice to show, so that the text and buttons do not cover a pattern
    // being measured.
    m_panel->hide();
    auto* layout = new QVBoxLayout(this);
    // The stretch takes all spare height and keeps the panel near the bottom edge, below the arrow
    // in the middle.
    layout->addStretch();
    layout->addWidget(m_panel);
    layout->addSpacing(50);

    connect(m_cancel, &QPushButton::clicked, this, &DisplayProjectorAngleFinderPageView::cancelProcess);
    connect(m_tryAgain, &QPushButton::clicked, this,
            &DisplayProjectorAngleFinderPageView::onStartProcessAgain);
    connect(m_continue, &QPushButton::clicked, this, &DisplayProjectorAngleFinderPageView::onContinueAnyhow);
    // With the model on the page's thread these connections are direct calls, so a new pattern has
    // been painted and has settled by the time processAimingMeasurement returns.
    connect(m_model, &DisplayProjectorAngleFinderPageModel::sgMeasurementsDone, this,
            &DisplayProjectorAngleFinderPageView::onMeasurementDone);
    connect(m_model, &DisplayProjectorAngleFinderPageModel::sgShowNextBarState, this,
            &DisplayProjectorAngleFinderPageView::onNextBarState);
    connect(m_model, &DisplayProjectorAngleFinderPageModel::sgRelocateDevice, this,
            &DisplayProjectorAngleFinderPageView::onRelocateDevice);
    connect(m_model, &DisplayProjectorAngleFinderPageModel::sgWhitePatchFailed, this,
            &DisplayProjectorAngleFinderPageView::onWhitePatchFailed);
}

void DisplayProjectorAngleFinderPageView::startPage()
{
    // The page must be on the measured screen before its geometry is read, because paintBar lays
    // out the patterns from this width and height.
    placeOnMeasuredScreen();
    m_screenWidth = geometry().width();
    m_screenHeight = geometry().height();
    m_barState = eNoBar;
    m_advice = eNoBar;
    m_panel->hide();
    show();
    // The count of relocations is reset only here, at the start of a run; Try Again goes through
    // onPageShown alone and keeps it.
    m_model->resetRelocations();
    m_model->onPageShown();
    showPatchColor(m_model->screenColor());
    // The delay returns control to the event loop before the first measurement, and the call is
    // dropped if the page is destroyed meanwhile.
    DisplayPageClock::after(kStartDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

void DisplayProjectorAngleFinderPageView::showPatchColor(const QColor& color)
{
    m_patchColour = color;
    setDisplayedColor(color);
    // repaint() draws at once, where update() would only queue the work; the pause after it gives
    // the display time to settle on the new colour.
    repaint();
    DisplayPageClock::pause(kPatternSettleMs);
}

void DisplayProjectorAngleFinderPageView::onDelayedMeasureNextPatch()
{
    measureNext();
}

void DisplayProjectorAngleFinderPageView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // An empty list or a pending page change ends the handling here, before the model sees
    // anything. Of a longer list only the first reading is used.
    if (!controller || list.empty() || continuePendingPageChange()) {
        return;
    }
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    if (!processMeasurements(list.front(), value)) {
        return;
    }
    // The page change is asked about a second time because the model's work includes pauses that
    // let events run, and a button press may arrive in one of them. The next measurement starts
    // only when the model wants one and no change is pending.
    if (m_model->processAimingMeasurement(value) && !continuePendingPageChange()) {
        measureNext();
    }
}

void DisplayProjectorAngleFinderPageView::deviceControllerDidChangeState(
    CorvaneDevice::DeviceController* controller, int state)
{
    followInstrumentState(controller, state);
}

void DisplayProjectorAngleFinderPageView::onNextBarState(eDeviceOrientationCheck barPosition)
{
    // The state is set before the repaint, since paintBar reads it to choose the pattern.
    m_barState = barPosition;
    repaint();
    DisplayPageClock::pause(kPatternSettleMs);
}

void DisplayProjectorAngleFinderPageView::onRelocateDevice(eDeviceOrientationCheck advice)
{
    // The pattern state goes first: paintBar draws the arrow only in its plain branch, and
    // painting a black bar would clear m_advice. The first repaint shows plain grey, the second
    // adds the arrow.
    m_barState = eNoBar;
    showPatchColor(kAdviceGrey);
    m_advice = advice;
    repaint();
    m_message->setText(adviceText(advice, DeviceSettings::instance()->displayDeviceType()));
    m_panel->show();
}

void DisplayProjectorAngleFinderPageView::onWhitePatchFailed()
{
    showPatchColor(kAdviceGrey);
    // The text for VistrelKind leaves out the shutter; the other kinds are also told to make sure
    // it is open.
    m_message->setText(
        DeviceSettings::instance()->displayDeviceType() == DeviceSettings::VistrelKind
            ? tr("The measurement device could not detect the projected image. <br>Align the measurement "
                 "device "
                 "so that the optics are pointing at the center of the projected image and then try again.")
            : tr("The measurement device could not detect the projected image. <br>Make sure that the "
                 "shutter is "
                 "open. Align the measurement device so that the optics are pointing at the center of the "
                 "projected image and then try again."));
    m_panel->show();
}

void DisplayProjectorAngleFinderPageView::onStartProcessAgain()
{
    m_panel->hide();
    // Clears the white and the pattern readings, so the new pass begins with the white check and
    // not with the pattern that failed.
    m_model->onPageShown();
    m_barState = eNoBar;
    showPatchColor(m_model->screenColor());
    DisplayPageClock::after(kRetryDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

void DisplayProjectorAngleFinderPageView::onContinueAnyhow()
{
    m_panel->hide();
    // The readings are dropped first; continueWithoutAdjustment then reports success, which brings
    // onMeasurementDone to the next page just as a well-aimed instrument would.
    m_model->onPageShown();
    m_advice = eNoBar;
    m_barState = eNoBar;
    m_model->continueWithoutAdjustment();
}

void DisplayProjectorAngleFinderPageView::onMeasurementDone(bool isSuccessMeasurements)
{
    emit sgChangePage(isSuccessMeasurements ? NextPage : PreviousPage);
    hide();
}

void DisplayProjectorAngleFinderPageView::cancelProcess()
{
    // The model is not told. Its leftover readings and count do no harm, as startPage clears both
    // before the next run.
    emit sgChangePage(PreviousPage);
    hide();
}

QString DisplayProjectorAngleFinderPageView::adviceText(eDeviceOrientationCheck advice, int deviceKind)
{
    // The placeholder takes the whole direction, so the sideways and the diagonal cases share this
    // one sentence.
    const QString far = tr("The measurement device is pointing too far %1.  <br>Align the measurement device "
                           "until the optics are pointing at the center of the projected image and then try "
                           "again.");
    switch (advice) {
    case eBlackScreen:
        return tr(
            "The measurement device is not pointing at the screen.  <br>Align the measurement device until "
            "the optics are pointing at the center of the projected image and then try again.");
    case eTooFarAway:
        return tr(
            "The measurement device is too far away from the screen.  <br>Move the device closer towards "
            "the center of the projected image and then try again.");
    case eNoMeasurementData:
        return tr("Error: Cannot retrieve measurement data.");
    case eLeftHalfBlack:
        return far.arg(tr("left"));
    case eRightHalfBlack:
        return far.arg(tr("right"));
    case eLeftAndTooHigh:
        return far.arg(tr("left and too high"));
    case eRightAndTooHigh:
        return far.arg(tr("right and too high"));
    case eLeftAndTooLow:
        return far.arg(tr("left and too low"));
    case eRightAndTooLow:
        return far.arg(tr("right and too low"));
    // Only the purely vertical advice, eTopHalfBlack and eBottomHalfBlack, is meant to go on from
    // here, because its remedy depends on how the instrument is mounted.
    default:
        break;
    }
    // A dark top half means that the instrument points too high: eTopHalfBlack with ColorTavikKind
    // gives "too high" and the hint to turn the rotation dial.
    const QString direction =
        advice == eTopHalfBlack ? tr("high") : (advice == eBottomHalfBlack ? tr("low") : QString());
    if (deviceKind == DeviceSettings::ColorTavikKind || deviceKind == DeviceSettings::TintorraKind) {
        return tr("The measurement device is pointing too %1.  <br>Adjust the rotation dial until the optics "
                  "are "
                  "pointing at the center of the projected image and then try again.")
            .arg(direction);
    }
    if (deviceKind == DeviceSettings::VistrelKind) {
        return tr("The measurement device is pointing too %1.  <br>Align the measurement device until the "
                  "optics are pointing at the center of the projected image and then try again.")
            .arg(direction);
    }
    return tr("The measurement device is pointing too %1.  <br>Adjust the measurement device's holder until "
              "the "
              "optics are pointing at the center of the projected image and then try again.")
        .arg(direction);
}

void DisplayProjectorAngleFinderPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBar(painter);
}

void DisplayProjectorAngleFinderPageView::paintBar(QPainter& painter)
{
    // The size taken in startPage is used once it is known; a paint before that falls back to the
    // widget's current size.
    const int w = m_screenWidth > 0 ? m_screenWidth : width();
    const int h = m_screenHeight > 0 ? m_screenHeight : height();
    // These states have no black area. The same branch draws the white reference, the white screen
    // and the grey advice background, which differ only in m_patchColour.
    if (m_barState == eNoBar || m_barState == eWhiteScreen || m_barState == eTooFarAway) {
        painter.fillRect(rect(), m_patchColour);
        const QString arrow = arrowPicture(m_advice);
        if (!arrow.isEmpty()) {
            // The arrow's square is a quarter of the width and centred: on 1920 by 1080 it is 480
            // wide and starts at 720, 300.
            const int side = w / 4;
            const QRect target(int((w - side) * 0.5), int((h - side) * 0.5), side, side);
            painter.drawPixmap(
                target, QPixmap(arrow).scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        return;
    }
    if (m_barState == eCentreRectangle) {
        painter.fillRect(rect(), Qt::black);
        // Pen and brush share one colour, as drawRect also strokes the outline and another pen
        // would leave a visible edge.
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        // The middle 60 percent in each direction: on 1920 by 1080 the rectangle starts at 384,
        // 216 and measures 1152 by 648. An instrument aimed at the centre should read nearly the
        // full white here.
        painter.drawRect(int(w * 0.2), int(h * 0.2), int(w * 0.6), int(h * 0.6));
        return;
    }
    // A black pattern belongs to a new pass, so the arrow of the last advice is dropped and does
    // not return with the next plain screen.
    m_advice = eNoBar;
    painter.fillRect(rect(), m_patchColour);
    QRect black;
    switch (m_barState) {
    case eBlackScreen:
        black = QRect(0, 0, w, h);
        break;
    case eLeftHalfBlack:
        black = QRect(0, 0, w / 2, h);
        break;
    case eRightHalfBlack:
        // Starting at w - w / 2 keeps both halves equally wide and ends this one at the right edge
        // for odd widths too: 1921 gives a start of 961 and a width of 960.
        black = QRect(w - w / 2, 0, w / 2, h);
        break;
    case eTopHalfBlack:
        black = QRect(0, 0, w, h / 2);
        break;
    case eBottomHalfBlack:
        // The same rounding vertically, so the lower half ends at the bottom edge for an odd
        // height.
        black = QRect(0, h - h / 2, w, h / 2);
        break;
    default:
        return;
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawRect(black);
}
