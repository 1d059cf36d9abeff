#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

// A picture on a scene whose position can be animated: the patch grid's markers glide through it.
class PixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)

public:
    explicit PixmapItem(const QPixmap& pixmap, QGraphicsItem* parent = nullptr);
};
