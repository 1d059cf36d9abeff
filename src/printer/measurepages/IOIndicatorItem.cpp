#include "printer/measurepages/IOIndicatorItem.h"

#include <QFont>
#include <QPainter>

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
    return QRectF(m_kind == BottomRight ? -350 : 350, 50, m_pixmap.width(), m_pixmap.height());
}

void IOIndicatorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_pixmap);
    QFont font;
    font.setPointSize(60);
    painter->setFont(font);
    painter->drawText(textRect(), m_kind == BottomRight ? Qt::AlignRight : Qt::AlignLeft, m_text);
}
