#pragma once

#include <QGraphicsItem>
#include <QPen>
#include <QPointF>

namespace KcCT {
class Patch;
}

// The one outline every measuring-grid patch is drawn with: black, solid, one device pixel wide.
const QPen& patchOutlinePen();

// One patch of the measuring grid: its target colour, and once measured the target in the upper
// left triangle against the measurement in the lower right one (or the measurement alone for data
// without targets).
class PatchControlItem : public QGraphicsItem
{
public:
    PatchControlItem(KcCT::Patch* patch, int width, int height);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    KcCT::Patch* patch() const { return m_patch; }
    int row() const;
    int column() const;
    void setMeasuredOnly(bool on) { m_measuredOnly = on; }
    bool isMeasuredOnly() const { return m_measuredOnly; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void paintPatch(QPainter* painter);

    KcCT::Patch* m_patch;
    int m_width;
    int m_height;
    QPointF m_upperTriangle[3];
    QPointF m_lowerTriangle[3];
    bool m_measuredOnly = false;
};
