#pragma once

#include <QGraphicsItem>
#include <QPixmap>
#include <QRect>

// A frame around the row being read: the red row bar, stretched a little past the row so the row
// stays readable under it; drawn above the patches.
class MeasurementFrame : public QGraphicsItem
{
public:
    explicit MeasurementFrame(const QRect& rect);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Where the bar is drawn, in item coordinates.
    QRect barRect() const;

private:
    QRect m_rect;
    QPixmap m_pixmap;
};
