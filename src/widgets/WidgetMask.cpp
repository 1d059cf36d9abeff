/*
 * Fades a veil by animating the widget's own opacity property, and turns a wait indicator with a
 * repeating timer. fadeIn() and fadeOut() differ in the end value; when a fade finishes,
 * finishAnimation() reads m_opacity to tell which it was. It then either restarts the spinner or
 * collapses the veil and stops the timer.
 */
#include "widgets/WidgetMask.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
const int kSpinnerInterval = 75;
const int kVeilOpacity = 150;
} // namespace

WidgetMask::WidgetMask(QWidget* parent) : QWidget(parent), m_spinnerTimer(this), m_fade(this, "opacity", this)
{
    connect(&m_spinnerTimer, &QTimer::timeout, this, &WidgetMask::timesup);
    m_spinnerTimer.start(kSpinnerInterval);
    setAcceptDrops(true);
    m_fade.setDuration(250);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QPropertyAnimation::finished, this, &WidgetMask::finishAnimation);
}

void WidgetMask::setOpacity(int opacity)
{
    m_opacity = opacity;
    update();
}

void WidgetMask::setShowWaitCursor(bool show)
{
    m_showWaitCursor = show;
}

void WidgetMask::fadeIn(const QRect& area)
{
    setGeometry(area);
    raise();
    // No start value is set, so a fade started from rest begins at the current opacity.
    m_fade.setEndValue(kVeilOpacity);
    m_fade.start();
}

void WidgetMask::fadeOut()
{
    m_fade.setEndValue(0);
    m_fade.start();
}

void WidgetMask::finishAnimation()
{
    if (m_opacity > 0) {
        m_spinnerStep = 0;
        m_spinnerTimer.start(kSpinnerInterval);
        return;
    }
    setGeometry(0, 0, 0, 0);
    m_spinnerTimer.stop();
}

void WidgetMask::timesup()
{
    // Steps run from 1 to m_spokeCount; the 0 set by finishAnimation() draws the same picture as
    // the last step.
    if (++m_spinnerStep > m_spokeCount)
        m_spinnerStep = 1;
    update();
}

void WidgetMask::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only if the drag was accepted on entering.
    event->acceptProposedAction();
}

void WidgetMask::dropEvent(QDropEvent* event)
{
    // The event lasts only until this handler returns, so receivers must use it during the signal,
    // not over a queued connection.
    emit sgDropFile(event);
}

void WidgetMask::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, QColor(0, 0, 0, m_opacity));
    if (!m_showWaitCursor)
        return;
    painter.translate(area.center());
    for (int i = 0; i < m_spokeCount; ++i) {
        // Spoke m_spinnerStep + 1 is white and those behind it darken in turn. With 16 spokes at
        // step 1, spoke 2 gets 255, spoke 1 gets 255 - 255 / 16 = 240 and spoke 0 gets 224. Adding
        // m_spokeCount keeps the left side of % from going negative.
        const int grey = 255 - (((m_spokeCount + m_spinnerStep - i + 1) % m_spokeCount) * 255) / m_spokeCount;
        painter.fillRect(QRect(-3, -45, 6, 25), QColor(grey, grey, grey));
        // Turning the painter lets the same rectangle serve for each spoke, 22.5 degrees apart
        // with 16.
        painter.rotate(360.0 / m_spokeCount);
    }
}
