#include "scanner/crop/RectangleItem.h"

#include "scanner/crop/ImageViewerScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

RectangleItem::RectangleItem(ImageViewerScene* scene, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_scene(scene)
{
    setFlag(QGraphicsItem::ItemIsMovable);
}

RectangleItem::~RectangleItem() = default;

QRectF RectangleItem::boundingRect() const
{
    return QRectF(0, 0, 300, 100);
}

void RectangleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(Qt::yellow), 4, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter->setBrush(Qt::transparent);
    painter->drawRect(QRectF(0, 0, 300, 100));
}

void RectangleItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseMoveEvent(event);
    // The pen reaches beyond the bounding rectangle, so a generous area
    // around the pointer is repainted to leave no trail.
    if (m_scene && m_scene->imageContains(event->scenePos()))
        update(QRectF(event->scenePos(), QSizeF(600, 200)));
}
