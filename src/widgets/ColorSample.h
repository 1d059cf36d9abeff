#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <QPolygonF>

// One patch of a chart as a square graphics item: the patch's screen colour, or its target and measured
// colours split along the diagonal. The item holds its own copy of the patch; where it stands is the
// caller's choice.
class ColorSample : public QGraphicsItem
{
public:
    // Which colours a sample shows.
    enum DisplayMode
    {
        TargetAndMeasurement = 0, // target alone while the patch has no measurement
        TargetOnly = 1,
        MeasurementOnly = 2 // target while the patch has no measurement
    };

    // `view` is the page's view the sample is shown in; the sample needs nothing from it.
    ColorSample(const KcCT::Patch& patch, int size, QObject* view = nullptr);

    KcCT::Patch& patch() { return m_patch; }

    void setPenWidth(double width);
    void setPenColor(const QColor& color);
    void setRounded(bool rounded);
    void setDisplayMode(int mode);
    int displayMode() const { return m_displayMode; }
    void setHighlighted(bool highlighted);
    void setFadeWhenNotHighlighted(bool fade);
    const QPen& pen() const { return m_pen; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct Colours
    {
        QColor fill = QColor::fromRgba(0xFFFFFFFF);
        QColor second = QColor::fromRgba(0xFFFFFFFF);
        bool split = false;
    };
    Colours coloursToPaint();
    bool targetScreenColour(QColor& colour);
    bool measuredScreenColour(QColor& colour, bool& hasMeasurement);

    KcCT::Patch m_patch;
    int m_size;
    bool m_highlighted = false;
    bool m_fadeWhenNotHighlighted = false;
    double m_penWidth = 5.0;
    QColor m_penColor = Qt::black;
    bool m_rounded = true;
    QPen m_pen;
    QPolygonF m_upperTriangle;
    QPolygonF m_lowerTriangle;
    int m_displayMode = TargetAndMeasurement;
};
