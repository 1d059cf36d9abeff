/*
 * Draws a target's patch outlines as thin green quadrilaterals over the image, from a flat list of
 * points taken four at a time.
 */
#include "scanner/crop/GridItem.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

GridItem::GridItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    // Shares the crop marks' layer, so ImageViewerScene::removeCropMarks deletes it and setMode
    // shows it in mode 2.
    setZValue(1);
}

GridItem::~GridItem() = default;

void GridItem::setPoints(const QList<QPoint>& points)
{
    // Has to run before the points change, while boundingRect still gives the old area.
    prepareGeometryChange();
    m_points = points;
}

QRectF GridItem::boundingRect() const
{
    if (m_points.isEmpty())
        return QRectF();
    const auto [minX, maxX] = std::minmax_element(
        m_points.begin(), m_points.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(
        m_points.begin(), m_points.end(), [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    return QRectF(QPointF(minX->x(), minY->y()), QPointF(maxX->x(), maxY->y()));
}

void GridItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::green, 1));
    painter->setBrush(Qt::NoBrush);
    // Swapping the last two corners walks round the patch instead of crossing it; nine points give
    // two outlines.
    for (int i = 0; i + 3 < m_points.size(); i += 4)
        painter->drawPolygon(QPolygon({m_points[i], m_points[i + 1], m_points[i + 3], m_points[i + 2]}));
}
