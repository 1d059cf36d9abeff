#pragma once

#include <QGraphicsItem>

// One green corner that marks a corner of a target in the image; its arms
// point away from the marked area. The user drags it; while dragged it
// follows the pointer only over the scene's image.
class CropMarkItem : public QGraphicsItem
{
public:
    // Corner 0 top left, 1 top right, 2 bottom left, 3 bottom right; any
    // other value draws nothing.
    CropMarkItem(QGraphicsScene* scene, int corner, QGraphicsItem* parent = nullptr);
    ~CropMarkItem() override;

    enum
    {
        Type = UserType + 19
    };

    int type() const override { return Type; }
    int corner() const { return m_corner; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The corner of the scene a mark at the position belongs to, by the
    // integer thirds of the scene's whole width and height.
    static int cornerOf(const QPointF& position, qreal sceneWidth, qreal sceneHeight);

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsScene* m_scene;
    const int m_corner;
};
