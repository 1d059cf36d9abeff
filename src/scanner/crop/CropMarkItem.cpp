/*
 * Draws a green angle at one corner of the crop area and lets the user drag it. The corner number
 * given at construction decides which way the arms point: 0 is top-left, 1 top-right, 2
 * bottom-left and 3 bottom-right, so odd numbers lie on the right. A number outside this range
 * draws nothing.
 */
#include "scanner/crop/CropMarkItem.h"

#include "scanner/crop/ImageViewerScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

bool validCorner(int corner)
{
    return corner >= 0 && corner <= 3;
}

bool isRight(int corner)
{
    return corner % 2 == 1;
}

bool isBottom(int corner)
{
    return corner / 2 == 1;
}

} // namespace

CropMarkItem::CropMarkItem(QGraphicsScene* scene, int corner, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_scene(scene), m_corner(corner)
{
    setFlag(QGraphicsItem::ItemIsMovable);
}

CropMarkItem::~CropMarkItem() = default;

QRectF CropMarkItem::boundingRect() const
{
    if (!validCorner(m_corner))
        return QRectF();
    return QRectF(isRight(m_corner) ? 0 : -8, isBottom(m_corner) ? 0 : -8, 10, 10);
}

void CropMarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!validCorner(m_corner))
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        QPen(QBrush(Qt::green, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    // Both arms point away from the framed area: corner 1 reaches 8 units to the right and 8 up.
    const qreal across = isRight(m_corner) ? 1 : -1;
    const qreal down = isBottom(m_corner) ? 1 : -1;
    // The horizontal arm starts one pixel inside so that the two arms join
    // without a notch at the marked point.
    painter->drawLine(QPointF(-across, 0), QPointF(8 * across, 0));
    painter->drawLine(QPointF(0, 0), QPointF(0, 8 * down));
}

// Whatever lies outside the other three corner areas counts as 0, the middle included. In a 900 by
// 600 scene (700, 100) gives 1, (100, 500) gives 2 and (450, 300) gives 0.
int CropMarkItem::cornerOf(const QPointF& position, qreal sceneWidth, qreal sceneHeight)
{
    const int thirdW = int(sceneWidth) / 3;
    const int thirdH = int(sceneHeight) / 3;
    const qreal x = position.x();
    const qreal y = position.y();
    if (x > 2 * thirdW && y < thirdH)
        return 1;
    if (x < thirdW && y > 2 * thirdH)
        return 2;
    if (x > 2 * thirdW && y > 2 * thirdH)
        return 3;
    return 0;
}

void CropMarkItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseMoveEvent(event);
    auto* viewer = qobject_cast<ImageViewerScene*>(m_scene);
    if (viewer && viewer->imageContains(event->scenePos())) {
        // The base handler keeps the distance between pointer and mark; this puts the marked point
        // right under the pointer.
        setPos(event->scenePos());
        m_scene->update(m_scene->sceneRect());
    }
}
