/*
 * Draws a cell from the four values fixed at construction. The paint method asks hasSeparator for
 * the line and textOrigin for the place of the text.
 */
#include "printer/measurepages/LabelWithoutPatch.h"

#include <QFont>
#include <QPainter>

LabelWithoutPatch::LabelWithoutPatch(int width, int height, const QString& text, int position)
    : m_width(width), m_height(height), m_text(text), m_position(position)
{
}

QRectF LabelWithoutPatch::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

bool LabelWithoutPatch::hasSeparator() const
{
    return !m_text.contains(QLatin1Char('S'));
}

// The y value is the text's baseline, a little below the middle. A cell 40 wide and 20 high gives
// (10, 15) at position 0 and (25, 15) at position 2.
QPoint LabelWithoutPatch::textOrigin() const
{
    return QPoint(m_position > 1 ? m_width - 15 : 10, m_height / 2 + 5);
}

void LabelWithoutPatch::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setBrush(Qt::transparent);
    painter->setPen(Qt::darkGray);
    if (hasSeparator())
        painter->drawLine(0, m_height, m_width, m_height);
    painter->setPen(Qt::black);
    QFont font;
    font.setWeight(50);
    font.setPixelSize(10);
    painter->setFont(font);
    painter->drawText(textOrigin(), m_text);
}
