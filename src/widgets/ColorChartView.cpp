#include "widgets/ColorChartView.h"

#include <QKeyEvent>

ColorChartView::ColorChartView(QWidget* parent) : QGraphicsView(parent)
{
    setRubberBandSelectionMode(Qt::ContainsItemBoundingRect);
    setTransformationAnchor(NoAnchor);
}

// Nothing switches the drag mode back: once asked for, rubber-band selection stays.
void ColorChartView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
    if (!event->isAccepted() && (event->modifiers() & Qt::ShiftModifier)) {
        setDragMode(RubberBandDrag);
        setCursor(Qt::CrossCursor);
    }
}

// The pages fit and redraw their charts themselves; the view only tells them it was resized.
void ColorChartView::resizeEvent(QResizeEvent*)
{
    emit sgRedraw();
}

void ColorChartView::drawBackground(QPainter*, const QRectF&) {}
