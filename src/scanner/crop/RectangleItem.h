#pragma once

#include <QGraphicsItem>

class ImageViewerScene;

// The movable yellow focus frame, 300 x 100, that the reference page shows
// beside the target's lower crop marks.
class RectangleItem : public QGraphicsItem
{
public:
    RectangleItem(ImageViewerScene* scene, QGraphicsItem* parent = nullptr);
    ~RectangleItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ImageViewerScene* m_scene;
};
