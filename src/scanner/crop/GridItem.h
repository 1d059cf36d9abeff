#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPoint>

// The sampling outlines of a target's patches over the image: groups of four
// points (top-left, top-right, bottom-left, bottom-right), one group a patch.
// A trailing incomplete group is not drawn.
class GridItem : public QGraphicsItem
{
public:
    explicit GridItem(QGraphicsItem* parent = nullptr);
    ~GridItem() override;

    enum
    {
        Type = UserType + 20
    };

    int type() const override { return Type; }
    void setPoints(const QList<QPoint>& points);
    const QList<QPoint>& points() const { return m_points; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QList<QPoint> m_points;
};
