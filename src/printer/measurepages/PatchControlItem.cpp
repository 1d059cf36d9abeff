/*
 * Paints one chart patch as a graphics item, either in a single fill or split into target and
 * measured colour, and opens the patch's viewer on a double click. paint only guards paintPatch,
 * which does the drawing and looks the colours up afresh each time. Once m_patch is null, the item
 * draws an empty frame and reports the loss through m_gone.
 */
#include "printer/measurepages/PatchControlItem.h"

#include "colour/ColorValue.h"
#include "colour/Patch.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QPainter>
#include <QPolygonF>

#include <exception>
#include <utility>

using namespace KcCT;

const QPen& patchOutlinePen()
{
    // Width 0 makes the pen cosmetic: the outline stays one pixel wide at any zoom.
    static const QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap,
                          Qt::BevelJoin);
    return pen;
}

// The patch must not be null here, as its location is read at once. Row and column are copied, so
// they remain when m_patch is null later.
PatchControlItem::PatchControlItem(Patch* patch, int width, int height, GoneNotice gone)
    : m_patch(patch), m_row(patch->location().row()), m_column(patch->location().column()),
      m_gone(std::move(gone)), m_width(width),
      m_height(height), m_upperTriangle{QPointF(0, 0), QPointF(0, height), QPointF(width, 0)},
      m_lowerTriangle{QPointF(0, height), QPointF(width, 0), QPointF(width, height)}
{
}

QRectF PatchControlItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void PatchControlItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A painting fault must not leave the scene: it is logged and this patch stays unpainted.
    try {
        paintPatch(painter);
    } catch (const std::exception& error) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown exception in PatchControlItem::paint()"));
    }
}

void PatchControlItem::paintPatch(QPainter* painter)
{
    if (!m_patch) {
        painter->setPen(patchOutlinePen());
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(0, 0, m_width, m_height));
        // The notice is swapped for an empty one before it is called, so later paints, or one set
        // off by the call itself, do not report again.
        if (m_gone)
            std::exchange(m_gone, GoneNotice())();
        return;
    }
    // White remains when the lookups below supply no colour.
    QColor fill(Qt::white);
    MeasuredColorValue* measured = nullptr;
    const bool hasMeasurement =
        m_patch->findMeasurementWithColorSpaces(ColorValue::reflectiveColorSpaces(), measured);
    ColorValue* value = nullptr;
    if (hasMeasurement && m_measuredOnly && measured->colorValueAt(0, value))
        fill = value->displayRGB(-1);
    ColorValue* target = nullptr;
    // The target colour also stands in for an unread patch when only measured colours are wanted.
    if ((!hasMeasurement || !m_measuredOnly) && m_patch->firstTargetColor(target))
        fill = target->displayRGB(-1);
    painter->setPen(patchOutlinePen());
    // Both colours are shown, split along the diagonal. In a 20 by 10 item the target fills the
    // triangle (0,0), (0,10), (20,0) and the measurement fills the other half.
    if (hasMeasurement && !m_measuredOnly) {
        painter->setBrush(QBrush(fill, Qt::SolidPattern));
        painter->drawPolygon(m_upperTriangle, 3, Qt::OddEvenFill);
        const QColor measuredColour =
            measured->colorValueAt(0, value) ? value->displayRGB(-1) : QColor(Qt::white);
        painter->setBrush(QBrush(measuredColour, Qt::SolidPattern));
        painter->drawPolygon(m_lowerTriangle, 3, Qt::OddEvenFill);
        return;
    }
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->drawRect(QRectF(0, 0, m_width, m_height));
}

void PatchControlItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // The item can still be in the scene after its patch is gone, so the pointer is tested here
    // too.
    if (m_patch)
        m_patch->showPatchViewer();
}
