/*
 * Paints one picture over the row's rectangle. The picture comes from a resource path, so the
 * constructor registers the resources before it loads the pixmap.
 */
#include "printer/measurepages/MeasurementFrame.h"

#include "devices/FixedPictures.h"
#include "printer/measurepages/MeasurePagesResources.h"

#include <QPainter>

MeasurementFrame::MeasurementFrame(const QRect& rect) : m_rect(rect)
{
    initMeasurePagesResources();
    m_pixmap = FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Monster-slider-1000-80.png"));
    // Items left at the default z value of 0 are drawn below the bar.
    setZValue(1);
}

QRectF MeasurementFrame::boundingRect() const
{
    return QRectF(-15, -15, m_rect.width() + 20, m_rect.height() + 30);
}

QRect MeasurementFrame::barRect() const
{
    return QRect(m_rect.left() + 80, m_rect.top(), m_rect.width() + 60, m_rect.height() + 15);
}

void MeasurementFrame::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(barRect(), m_pixmap);
}
