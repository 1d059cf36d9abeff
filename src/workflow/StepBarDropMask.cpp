#include "workflow/StepBarDropMask.h"

#include <QDragEnterEvent>
#include <QPainter>

StepBarDropMask::StepBarDropMask(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setGeometry(0, 0, 0, 0);
}

void StepBarDropMask::showOver(const QRect& rect, const QRegion& region)
{
    setGeometry(rect);
    m_opacity = 150;
    // The mask takes input only where it is drawn, so a drop inside a hole
    // reaches the step button below it directly.
    setMask(region);
    show();
    raise();
    update();
}

void StepBarDropMask::fadeOut()
{
    m_opacity = 0;
    clearMask();
    setGeometry(0, 0, 0, 0);
}

void StepBarDropMask::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void StepBarDropMask::dropEvent(QDropEvent* event)
{
    emit sgDropFile(event);
}

void StepBarDropMask::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, m_opacity));
}
