/*
 * Draws one grey rectangle with an optional letter on it, in the item's own coordinates starting
 * at 0, 0.
 */
#include "printer/obc/PatchWithLabel.h"

#include <QFont>
#include <QPainter>

PatchWithLabel::PatchWithLabel(int width, int height, const QColor& color, const QString& label, int column)
    : m_width(width), m_height(height), m_color(color), m_label(label), m_column(column)
{
}

PatchWithLabel::~PatchWithLabel() = default;

QRectF PatchWithLabel::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void PatchWithLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::white);
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    painter->drawRect(QRect(0, 0, m_width, m_height));
    if (!m_showLabel)
        return;
    QFont font = painter->font();
    font.setWeight(QFont::Normal);
    font.setPixelSize(10);
    painter->setFont(font);
    // The two light columns take dark letters at the left, the two dark ones light letters at the right.
    const bool light = m_column < 2;
    painter->setPen(light ? Qt::black : Qt::white);
    // The y value is the text's baseline. A patch 60 wide and 20 high has its letter at x 10 in a
    // light column, x 45 in a dark one, both at y 15.
    painter->drawText(light ? 10 : m_width - 15, m_height / 2 + 5, m_label);
}
