#include "widgets/HelpOverlay.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QPainter>

namespace {
const int kRepaintInterval = 75;
} // namespace

HelpOverlay::HelpOverlay(QWidget* parent, int ceiling)
    : QWidget(parent), m_ceiling(ceiling), m_repaintTimer(this), m_animation(this, "opacity", this)
{
    connect(&m_repaintTimer, &QTimer::timeout, this, &HelpOverlay::timesup);
    m_animation.setDuration(350);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QPropertyAnimation::finished, this, &HelpOverlay::finishAnimation);
}

// The text colour follows the background's alpha so that the text fades with it; the children inherit
// the colour from the overlay's own sheet. It is set here rather than while painting, since changing a
// style sheet schedules another paint.
void HelpOverlay::setOpacity(int opacity)
{
    if (opacity != m_opacity || styleSheet().isEmpty())
        setStyleSheet(QStringLiteral("color: rgba( 255, 255, 255, %1)").arg(opacity));
    m_opacity = opacity;
    update();
}

void HelpOverlay::fadeIn()
{
    // One help at a time: another overlay of the window, shown or on its way, gives way to this one.
    for (HelpOverlay* other : window()->findChildren<HelpOverlay*>()) {
        if (other != this && other->m_wanted)
            other->fadeOut();
    }
    m_wanted = true;
    fadeInStarting();
    showAtStartupBox()->setChecked(showAtStartupSetting());
    startFade(0, m_ceiling);
}

void HelpOverlay::fadeOut()
{
    m_wanted = false;
    startFade(m_ceiling, 0);
}

void HelpOverlay::startFade(int from, int to)
{
    m_animation.stop();
    m_opacity = from;
    m_animation.setEndValue(to);
    m_animation.start();
    m_repaintTimer.start(kRepaintInterval);
}

void HelpOverlay::finishAnimation()
{
    m_repaintTimer.stop();
    const bool shown = m_opacity > 0;
    setVisible(shown);
    fadeFinished(shown);
}

void HelpOverlay::timesup()
{
    update();
}

void HelpOverlay::on__showAtStartupCheckBox_stateChanged(int state)
{
    storeShowAtStartup(state == Qt::Checked);
}

void HelpOverlay::on__closeButton_clicked()
{
    fadeOut();
}

void HelpOverlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0, 0, 0, m_opacity));
    painter.end();
    QWidget::paintEvent(event);
}

void HelpOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}
