/*
 * Draws a callout picture at its own pixel size and fits an instruction text into its box. The box
 * and the alignment come from helper methods that both the font search and the painting use, so
 * the text is measured under the same conditions as it is drawn.
 */
#include "printer/measurepages/IOIndicatorItem.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The callout's box in the pictures: 40 from their top and bottom edges, 40 from the outer edge and
// 300 from the target's side, with the text kept 40 inside its border.
constexpr qreal kBoxEdge = 40;
constexpr qreal kTargetSide = 300;
constexpr qreal kPadding = 40;
constexpr int kLargestPixelSize = 80;
constexpr int kSmallestPixelSize = 8;

} // namespace

IOIndicatorItem::IOIndicatorItem(const QPixmap& pixmap, const QString& text, int kind)
    : m_pixmap(pixmap), m_text(text), m_kind(kind)
{
}

QRectF IOIndicatorItem::boundingRect() const
{
    return QRectF(0, 0, m_pixmap.width(), m_pixmap.height());
}

QRectF IOIndicatorItem::textRect() const
{
    // In a picture 1000 wide, the text spans 340 to 920 for the left kinds and 80 to 660 for
    // BottomRight.
    const qreal left = (m_kind == BottomRight ? kBoxEdge : kTargetSide) + kPadding;
    const qreal width = m_pixmap.width() - kBoxEdge - kTargetSide - 2 * kPadding;
    return QRectF(left, kBoxEdge + kPadding, width, m_pixmap.height() - 2 * (kBoxEdge + kPadding));
}

int IOIndicatorItem::textFlags() const
{
    return (m_kind == BottomRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QFont IOIndicatorItem::textFont() const
{
    QFont font;
    const QRectF area = textRect();
    // The search goes from large to small and stops at the first size that fits; a text too long
    // even at 8 pixels keeps that size.
    for (int size = kLargestPixelSize; size >= kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(area, textFlags(), m_text.trimmed());
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    return font;
}

QString IOIndicatorItem::text() const
{
    return m_text.trimmed();
}

void IOIndicatorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_pixmap);
    painter->setFont(textFont());
    painter->drawText(textRect(), textFlags(), text());
}
