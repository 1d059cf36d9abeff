#pragma once

#include <QColor>
#include <QGraphicsItem>

class DataAnalysisModel;
class QAbstractItemModel;

// One row of the data compare grid: the colour of data set A and of data set B side by side as two
// triangles, a ring while the mouse is over it and a ring in the row's annotation colour.
class PatchCompareItem : public QGraphicsItem
{
public:
    PatchCompareItem(int width, int height);

    void setSource(QAbstractItemModel* model, DataAnalysisModel* dataAnalysisModel, int row);
    void setAnnotationColor(const QColor& color);
    void clearAnnotation() { m_hasAnnotation = false; }
    bool hasAnnotation() const { return m_hasAnnotation; }
    QColor annotationColor() const { return m_annotationColor; }
    bool isHovered() const { return m_hovered; }
    QAbstractItemModel* model() const { return m_model; }
    int row() const { return m_row; }
    // The screen colour of the row's patch in data set A (column 0) or B (column 1); white without
    // a measurement in the set's condition.
    QColor dataSetColour(int column) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    int m_row = 0;
    int m_displayMode = 2;
    int m_width;
    int m_height;
    bool m_hasAnnotation = false;
    bool m_hovered = false;
    QColor m_annotationColor;
    QAbstractItemModel* m_model = nullptr;
    DataAnalysisModel* m_dataAnalysisModel = nullptr;
};
