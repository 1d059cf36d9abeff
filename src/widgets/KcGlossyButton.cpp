/*
 * Paints a button by hand, in layers, and keeps it moving with two property animations and two
 * timers. Setters, animation steps and timer ticks only change fields and request a repaint;
 * paintEvent then draws everything from those fields. The progress wheel, progress bar, update
 * wheel, check mark and badge have separate state, so several can show at once, except that the
 * update wheel takes the place of the mark. Each timer exists only while its wheel runs.
 */
#include "widgets/KcGlossyButton.h"

#include "services/Customization.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// Milliseconds per tick for both wheels: the 12 progress frames turn once in 1.2 seconds, the 6
// update frames in 0.6.
const int kTimerInterval = 100;
const int kProgressFrames = 12;
const int kUpdateFrames = 6;
const double kMarkSize = 28.0;

QString glossyImage(const QString& name)
{
    return QStringLiteral(":/Nqg2style/glossybutton/") + name;
}

} // namespace

KcGlossyButton::KcGlossyButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    // The animations find their properties by name at run time, so renaming a property means
    // changing the string here too.
    m_checkSizeAnimation = new QPropertyAnimation(this, "iconCheckSize");
    m_checkSizeAnimation->setDuration(300);
    m_checkSizeAnimation->setStartValue(0.0);
    m_checkSizeAnimation->setEndValue(kMarkSize);
    // InBack dips below the start value before it rises to 28, so the size is negative at first;
    // scaling to such a size gives a null pixmap and no mark appears until the size turns
    // positive.
    m_checkSizeAnimation->setEasingCurve(QEasingCurve::InBack);
    m_checkSizeAnimation->start();
    m_hoverAnimation = new QPropertyAnimation(this, "backColorLimit");
    m_hoverAnimation->setDuration(300);
    m_hoverAnimation->setEasingCurve(QEasingCurve::Linear);
}

// The animations are children of the button, but are deleted here so that neither can write a
// property once the button's own members are gone. Deleting a child also takes it off the parent's
// list, so it is not deleted twice.
KcGlossyButton::~KcGlossyButton()
{
    m_checkSizeAnimation->stop();
    m_hoverAnimation->stop();
    delete m_checkSizeAnimation;
    delete m_hoverAnimation;
}

void KcGlossyButton::setColor(const QColor& color)
{
    m_color = color;
    updateGeometry();
    update();
}

void KcGlossyButton::setBackColorLimit(double limit)
{
    m_backColorLimit = limit;
    update();
}

void KcGlossyButton::setUseCheck(bool use)
{
    setCheckFlag(m_useCheck, use);
}

void KcGlossyButton::setIsGreen(bool green)
{
    setCheckFlag(m_isGreen, green);
}

// Both flags change how the check mark is drawn, so a change replays its
// animation; setting a flag to what it is leaves a running one alone.
void KcGlossyButton::setCheckFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    updateGeometry();
    update();
    restartCheckAnimation();
}

void KcGlossyButton::setDoMouseHover(bool hover)
{
    m_doMouseHover = hover;
}

void KcGlossyButton::setIconCheckSize(double size)
{
    m_iconCheckSize = size;
    updateGeometry();
    update();
}

void KcGlossyButton::setStateFlag(bool show)
{
    m_badgeShown = show;
    update();
}

// A call during a running update starts the count afresh with the new duration, in milliseconds.
void KcGlossyButton::animateUpdate(int duration)
{
    m_updateWheelRunning = true;
    m_updateTimer = replaceTimer(m_updateTimer, SLOT(timesupForUpdateTimer()));
    m_updateTicks = 0;
    m_updateDuration = duration;
    update();
}

QSize KcGlossyButton::sizeHint() const
{
    // A size with either side zero or negative counts as empty and gives 100 x 100.
    return m_preferredSize.isEmpty() ? QSize(100, 100) : m_preferredSize;
}

// Stopping also clears the badge text, which takes the badge away. The frame number is kept, so
// the next run continues from the picture where the last one ended.
void KcGlossyButton::onRunProgressTimer(bool run)
{
    m_progressWheelRunning = run;
    if (run) {
        m_progressTimer = replaceTimer(m_progressTimer, SLOT(timesupForProgressTimer()));
        return;
    }
    m_metaInfo.clear();
    if (m_progressTimer) {
        m_progressTimer->stop();
        delete m_progressTimer;
        // The null pointer lets a second stop pass harmlessly and keeps replaceTimer from touching
        // a deleted timer.
        m_progressTimer = nullptr;
    }
}

void KcGlossyButton::onUpdateMetaInfo(QString metaInfoStr)
{
    m_metaInfo = metaInfoStr;
    update();
}

void KcGlossyButton::onUpdateProgressValue(int value)
{
    // Values above 100 fill the bar; -1 hides it, because paintOverlays draws it just for 0 to
    // 100.
    m_progressValue = qMin(value, 100);
    if (value >= -1)
        update();
}

void KcGlossyButton::timesupForProgressTimer()
{
    m_progressFrame = (m_progressFrame + 1) % kProgressFrames;
    update();
}

void KcGlossyButton::timesupForUpdateTimer()
{
    // The test comes before the increment, so the wheel outlasts the duration a little: with 500,
    // ticks 1 to 6 count up and the seventh, at about 700 ms, sees 600 > 500 and ends it.
    if (m_updateTicks * kTimerInterval > m_updateDuration) {
        m_updateTicks = 0;
        m_updateWheelRunning = false;
        m_updateTimer->stop();
        // This slot is running on the timer's own signal, so the timer may not be deleted until
        // control is back in the event loop.
        m_updateTimer->deleteLater();
        m_updateTimer = nullptr;
    } else {
        ++m_updateTicks;
    }
    update();
}

void KcGlossyButton::enterEvent(QEvent* event)
{
    QAbstractButton::enterEvent(event);
    animateHover(1.0);
}

void KcGlossyButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    animateHover(0.0);
}

void KcGlossyButton::animateHover(double target)
{
    if (!m_doMouseHover)
        return;
    // No start value is set, so each start takes the property's current value; stopping first
    // makes that happen anew. A pointer that leaves halfway through the fade therefore turns it
    // back without a jump.
    m_hoverAnimation->stop();
    m_hoverAnimation->setEndValue(target);
    m_hoverAnimation->start();
}

void KcGlossyButton::restartCheckAnimation()
{
    m_checkSizeAnimation->stop();
    m_checkSizeAnimation->start();
}

// The timer being replaced may be the sender of the running slot, so it is released once control returns
// to the event loop rather than at once.
QTimer* KcGlossyButton::replaceTimer(QTimer* old, const char* slot)
{
    if (old) {
        old->stop();
        old->deleteLater();
    }
    auto* timer = new QTimer(this);
    // The slot arrives as a string from SLOT(), so a misspelt or renamed timer slot shows up only
    // as a failed connection at run time.
    connect(timer, SIGNAL(timeout()), this, slot);
    timer->start(kTimerInterval);
    return timer;
}

void KcGlossyButton::setAttentionMarkHidden(bool hidden)
{
    if (hidden == m_attentionMarkHidden)
        return;
    m_attentionMarkHidden = hidden;
    update();
}

void KcGlossyButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);

    const double w = width();
    const double h = height();
    QPainterPath gloss;
    // The ellipse is twice as wide as the button and centred on its top edge, so its lower rim is
    // a shallow arc: on a 100 x 100 button it reaches 50 pixels down in the middle and about 43 at
    // the sides.
    gloss.addEllipse(QRectF(-0.5 * w, -0.5 * h, 2 * w, h));
    // The plain-style edition draws no body, frame or gloss; only the caption, icon and overlays remain.
    const bool plainStyle = Customization::instance()->isPlainStyleEdition();
    // In the plain style this path stays empty, and filling, outlining or intersecting it draws
    // nothing, so the later steps need no test of their own.
    QPainterPath body;
    if (!plainStyle)
        body.addRoundedRect(QRectF(8, 8, w - 16, h - 16), w / 10, w / 10, Qt::AbsoluteSize);

    paintBackground(painter, w, h, !plainStyle);
    paintBody(painter, body, h);
    paintContent(painter, w, h);

    // The gloss goes over the caption and icon, as if they lay under glass; the overlays follow it
    // and stay undimmed.
    QLinearGradient glossFill(0, 0, 0, h / 2);
    glossFill.setColorAt(0, QColor(255, 255, 255, 200));
    glossFill.setColorAt(1, QColor(255, 255, 255, 75));
    painter.setPen(Qt::NoPen);
    painter.fillPath(gloss.intersected(body), glossFill);

    paintOverlays(painter, w, h);
}

void KcGlossyButton::paintBackground(QPainter& painter, double w, double h, bool shapeVisible)
{
    if (!shapeVisible)
        return;
    const QRectF full(0, 0, w, h);
    if (isChecked()) {
        painter.drawPixmap(full, QPixmap(glossyImage("Button-pushed.png")), QRectF());
        return;
    }
    // Wider buttons use a picture. Narrow ones get a shadow of three rounded rectangles, faintest
    // and furthest out first; the body, inset by 8, later covers all but a rim of up to 3 pixels
    // at the right and bottom.
    if (w > 70) {
        painter.drawPixmap(full, QPixmap(glossyImage("Button-enabled.png")), QRectF());
        return;
    }
    painter.setPen(Qt::NoPen);
    const struct
    {
        double offset;
        int alpha;
    } layers[] = {{11, 50}, {10, 100}, {9, 200}};
    for (const auto& layer : layers) {
        painter.setBrush(QColor(0, 0, 0, layer.alpha));
        painter.drawRoundedRect(QRectF(layer.offset, layer.offset, w - 16, h - 16), w / 10, w / 10);
    }
}

void KcGlossyButton::paintBody(QPainter& painter, const QPainterPath& body, double h)
{
    QLinearGradient fill(0, 0, 0, h);
    if (isEnabled()) {
        // Hovering moves white upwards: at height 100 the solid colour ends at 35 and white begins
        // at 95 at rest, against 15 and 85 at full hover. The disabled stops are all one grey, so
        // hovering has no effect there.
        fill.setColorAt(0.95 - 0.1 * m_backColorLimit, Qt::white);
        fill.setColorAt(0.35 - 0.2 * m_backColorLimit, m_color);
        fill.setColorAt(0, m_color);
    } else {
        const QColor grey(180, 180, 180);
        fill.setColorAt(0.95, grey);
        fill.setColorAt(0.35, grey);
        fill.setColorAt(0, grey);
    }
    painter.setPen(Qt::NoPen);
    painter.fillPath(body, fill);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
}

void KcGlossyButton::paintContent(QPainter& painter, double w, double h)
{
    // Dark button colours get white text, with the switch at lightness 100 of 255.
    painter.setPen(m_color.lightness() >= 100 ? Qt::black : Qt::white);
    const QRect area = rect();
    const bool hasIcon = !icon().isNull();
    if (!text().isEmpty()) {
        const QRect textArea =
            hasIcon ? QRect(area.left() + area.width() / 3, area.top(), area.width() * 2 / 3, area.height())
                    : area;
        painter.drawText(textArea, Qt::AlignCenter, text());
    }
    if (!hasIcon)
        return;
    const QPixmap pixmap =
        icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    const int y = int((h - pixmap.height()) / 2);
    // Beside a caption the icon is centred in the left sixth, shifted 8 for the body's inset:
    // width 90 and a 16 pixel icon give x = 15.
    const int x = text().isEmpty() ? int((w - pixmap.width()) / 2) : int(w / 6 - (pixmap.width() / 2) + 8);
    painter.drawPixmap(x, y, pixmap);
}

void KcGlossyButton::paintOverlays(QPainter& painter, double w, double h)
{
    if (m_progressWheelRunning)
        painter.drawPixmap(
            8, 8, QPixmap(glossyImage(QString("spinwheel/progressImage_%1.png").arg(m_progressFrame))));

    if (m_progressValue >= 0 && m_progressValue <= 100) {
        painter.setPen(Qt::NoPen);
        QLinearGradient frame(0, 68, 0, 76);
        frame.setColorAt(0, QColor(128, 128, 128));
        frame.setColorAt(0.5, Qt::white);
        frame.setColorAt(1, Qt::white);
        painter.setBrush(frame);
        painter.drawRoundedRect(QRectF(10, 68, 60, 8), 3, 3);
        QLinearGradient fill(0, 68, 0, 76);
        fill.setColorAt(0, QColor(153, 174, 230));
        fill.setColorAt(0.49, QColor(153, 174, 230));
        fill.setColorAt(0.51, QColor(74, 95, 218));
        fill.setColorAt(1, QColor(74, 95, 218));
        painter.setBrush(fill);
        // The width is cut to whole pixels: 50 fills 30 of the 60, and 1 fills none.
        painter.drawRoundedRect(QRectF(10, 68, int(60 * m_progressValue / 100), 10), 3, 3);
    }

    if (m_updateWheelRunning) {
        // The pictures are numbered from 1, so ticks 0 to 5 show image1 to image6 and tick 6 is
        // back at image1.
        const QPixmap frame(
            glossyImage(QString("updatewheel/image%1.png").arg(m_updateTicks % kUpdateFrames + 1)));
        painter.drawPixmap(int(w - frame.width()), int(h - frame.height()), frame);
    } else if (m_useCheck && !m_isGreen && !m_attentionMarkHidden) {
        const int side = int(m_iconCheckSize);
        // The mark grows around a fixed centre 14 pixels in from the right and bottom edges; at
        // its full 28 it just touches the corner.
        const QRect mark(int(w - m_iconCheckSize / 2 - 14), int(h - m_iconCheckSize / 2 - 14), side, side);
        painter.drawPixmap(mark, QPixmap(QStringLiteral(":/glossycheckred.png"))
                                     .scaled(mark.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // The badge needs both the flag and a text, and keeps its place whatever the button's width.
    if (m_badgeShown && !m_metaInfo.isEmpty()) {
        const QRect badge(43, 0, 44, 18);
        painter.setPen(QColor(250, 250, 250));
        painter.drawPixmap(badge.topLeft(), QPixmap(glossyImage("Number-Badge-5-44x18.png")));
        painter.drawText(badge, Qt::AlignCenter, m_metaInfo);
    }
}
