/*
 * Draws one table row as a square split along its diagonal, with the lower right triangle for data
 * set A and the upper left one for B. setSource names the model and row, and each paint fetches
 * both colours afresh through dataSetColour, so a changed patch shows at the next repaint. Hover
 * and annotation are plain flags that paint turns into rings.
 */
#include "analysis/PatchCompareItem.h"

#include "analysis/DataAnalysisModel.h"
#include "analysis/MeasurementDetailModel.h"
#include "colour/MeasuredColorValue.h"

#include <QPainter>

using namespace KcCT;

PatchCompareItem::PatchCompareItem(int width, int height) : m_width(width), m_height(height)
{
    // Without this Qt delivers no hover events and the hover ring would not appear.
    setAcceptHoverEvents(true);
}

void PatchCompareItem::setSource(QAbstractItemModel* model, DataAnalysisModel* dataAnalysisModel, int row)
{
    m_model = model;
    m_dataAnalysisModel = dataAnalysisModel;
    m_row = row;
    m_displayMode = 2;
    // The cast stores null when the model is of another class. Keys 2 and 3 can be read by code
    // that knows the item just as a QGraphicsItem.
    setData(2, QVariant::fromValue(qobject_cast<MeasurementDetailModel*>(model)));
    setData(3, row);
}

void PatchCompareItem::setAnnotationColor(const QColor& color)
{
    m_annotationColor = color;
    m_hasAnnotation = true;
}

QRectF PatchCompareItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

// Data set A's colour comes from its spectrum or Lab, data set B's from its spectrum, XYZ or Lab.
QColor PatchCompareItem::dataSetColour(int column) const
{
    auto* detail = qobject_cast<MeasurementDetailModel*>(m_model);
    Patch* patch = detail ? detail->patchForIndex(detail->index(m_row, column)) : nullptr;
    if (!patch || !m_dataAnalysisModel)
        return Qt::white;
    const DataSetType set = column == 0 ? kDataSetA : kDataSetB;
    const QVector<int> colorSpaces =
        column == 0 ? QVector<int>{kKcColorSpaceSpectral, kKcColorSpaceLab}
                    : QVector<int>{kKcColorSpaceSpectral, kKcColorSpaceXYZ, kKcColorSpaceLab};
    MeasuredColorValue* measured = nullptr;
    ColorValue* value = nullptr;
    // The condition comes from the data set's own converter, so A and B may be read under
    // different ones. The second test runs only once measured has been set.
    if (!patch->measuredColor(int(m_dataAnalysisModel->getLabConverter(set).measurementCondition()),
                              measured) ||
        !measured->findColorValue(colorSpaces, value))
        return Qt::white;
    return measured->screenValueFor(value)->displayRGB(-1);
}

void PatchCompareItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_displayMode != 2)
        return;
    // At a width of 100 the triangles span 7.5 to 87, the hover ring starts at 9.5 with side 81,
    // and the annotation ring at 3.5 with side 93, so both rings stay apart.
    const double w = m_width;
    const double a = 0.81 * w;
    const double b = 0.93 * w;
    const double c = 0.87 * w;
    const double oa = (w - a) / 2;
    const double ob = (w - b) / 2;
    const double oc = (w + 2 - c) / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF upper[3] = {{oc, oc}, {oc, c}, {c, oc}};
    const QPointF lower[3] = {{oc, c}, {c, oc}, {c, c}};
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(dataSetColour(0));
    painter->drawPolygon(lower, 3, Qt::OddEvenFill);
    painter->setBrush(dataSetColour(1));
    painter->drawPolygon(upper, 3, Qt::OddEvenFill);
    painter->setBrush(Qt::NoBrush);
    if (m_hovered) {
        painter->setPen(QPen(m_hasAnnotation ? m_annotationColor : QColor(Qt::white), 4.0, Qt::SolidLine,
                             Qt::SquareCap, Qt::RoundJoin));
        painter->drawRect(QRectF(oa, oa, a, a));
    }
    if (m_hasAnnotation) {
        painter->setPen(QPen(m_annotationColor, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter->drawRect(QRectF(ob, ob, b, b));
    }
}

void PatchCompareItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = true;
    // The base handler calls update(), which brings the repaint that shows the ring.
    QGraphicsItem::hoverEnterEvent(event);
}

void PatchCompareItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_hovered = false;
    QGraphicsItem::hoverLeaveEvent(event);
}
