#pragma once

#include "colour/Patch.h"

#include <QGraphicsItem>
#include <QPen>
#include <QPointF>
#include <QPointer>

#include <functional>

// The one outline every measuring-grid patch is drawn with: black, solid, one device pixel wide.
const QPen& patchOutlinePen();

// One patch of the measuring grid: its target colour, and once measured the target in the upper
// left triangle against the measurement in the lower right one (or the measurement alone for data
// without targets). The chart's lists may put new copies of their patches in place of the ones the
// grid was drawn from (a list taken apart and put together again, a workflow ended): the item follows
// its patch only while that lives, paints an empty outline once it is gone and has its scene told, so
// that the grid is drawn again from the patches the chart holds now.
class PatchControlItem : public QGraphicsItem
{
public:
    // Called once when the item finds its patch gone.
    using GoneNotice = std::function<void()>;
    PatchControlItem(KcCT::Patch* patch, int width, int height, GoneNotice gone = {});

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Null once the patch is gone.
    KcCT::Patch* patch() const { return m_patch; }
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setMeasuredOnly(bool on) { m_measuredOnly = on; }
    bool isMeasuredOnly() const { return m_measuredOnly; }

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void paintPatch(QPainter* painter);

    QPointer<KcCT::Patch> m_patch;
    // Where the patch stood when the item was made: the grid's place of the item for its life.
    int m_row;
    int m_column;
    GoneNotice m_gone;
    int m_width;
    int m_height;
    QPointF m_upperTriangle[3];
    QPointF m_lowerTriangle[3];
    bool m_measuredOnly = false;
};
