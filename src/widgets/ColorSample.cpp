#include "widgets/ColorSample.h"

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
// The colour of the active window's screen, as the chart is seen there.
const int kCurrentScreen = -1;
} // namespace

ColorSample::ColorSample(const KcCT::Patch& patch, int size, QObject*)
    : m_patch(patch), m_size(size),
      m_upperTriangle(QVector<QPointF>{{0, 0}, {0, double(size)}, {double(size), 0}}),
      m_lowerTriangle(QVector<QPointF>{{0, double(size)}, {double(size), 0}, {double(size), double(size)}})
{
    m_pen.setColor(m_penColor);
    m_pen.setWidth(int(m_penWidth));
    m_patch.updateDisplayRGB();
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setCursor(Qt::ArrowCursor);
}

void ColorSample::setPenWidth(double width)
{
    m_penWidth = width;
    m_pen.setWidth(int(width));
}

void ColorSample::setPenColor(const QColor& color)
{
    m_penColor = color;
    m_pen.setColor(color);
}

void ColorSample::setRounded(bool rounded)
{
    m_rounded = rounded;
}

void ColorSample::setDisplayMode(int mode)
{
    m_displayMode = mode;
}

void ColorSample::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
}

void ColorSample::setFadeWhenNotHighlighted(bool fade)
{
    m_fadeWhenNotHighlighted = fade;
}

// The margin leaves room for the outline whatever the pen width.
QRectF ColorSample::boundingRect() const
{
    return QRectF(-5, -5, m_size + 10, m_size + 10);
}

bool ColorSample::targetScreenColour(QColor& colour)
{
    KcCT::ColorValue* target = nullptr;
    if (!m_patch.firstTargetColor(target) || !target)
        return false;
    colour = target->displayRGB(kCurrentScreen);
    return true;
}

// A measurement counts when it holds a value in one of the measured colour spaces; its first value gives
// the colour (an emitted spectrum's stand-in, see MeasuredColorValue), and a measurement without values
// leaves white.
bool ColorSample::measuredScreenColour(QColor& colour, bool& hasMeasurement)
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    hasMeasurement =
        m_patch.findMeasurementWithColorSpaces(KcCT::ColorValue::measurementColorSpaces(), measurement) &&
        measurement;
    if (!hasMeasurement)
        return false;
    KcCT::ColorValue* value = nullptr;
    if (!measurement->colorValueAt(0, value) || !value)
        return false;
    colour = measurement->screenValueFor(value)->displayRGB(kCurrentScreen);
    return true;
}

ColorSample::Colours ColorSample::coloursToPaint()
{
    Colours colours;
    bool hasMeasurement = false;
    switch (m_displayMode) {
    case TargetAndMeasurement:
        targetScreenColour(colours.fill);
        measuredScreenColour(colours.second, hasMeasurement);
        colours.split = hasMeasurement;
        break;
    case TargetOnly:
        targetScreenColour(colours.fill);
        break;
    case MeasurementOnly: {
        QColor measured = colours.fill;
        measuredScreenColour(measured, hasMeasurement);
        if (hasMeasurement)
            colours.fill = measured;
        else
            targetScreenColour(colours.fill);
        break;
    }
    default:
        break;
    }
    return colours;
}

void ColorSample::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setOpacity(m_fadeWhenNotHighlighted && !m_highlighted ? 0.1 : 1.0);
    const Colours colours = coloursToPaint();
    painter->setPen(m_pen);
    painter->setBrush(QBrush(colours.fill));
    if (colours.split) {
        painter->drawPolygon(m_upperTriangle, Qt::OddEvenFill);
        painter->setBrush(QBrush(colours.second));
        painter->drawPolygon(m_lowerTriangle, Qt::OddEvenFill);
    } else if (m_rounded) {
        painter->drawRoundedRect(QRectF(0, 0, m_size, m_size), 10, 10, Qt::RelativeSize);
    } else {
        painter->drawRect(QRectF(0, 0, m_size, m_size));
    }
}

// A sample with the keyboard focus swallows keys, so they do not reach the view.
void ColorSample::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

// Presses, moves and releases select as any item does; a double click opens the patch viewer.
void ColorSample::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    m_patch.showPatchViewer();
}
