/*
 * Draws the lock picture, when locked, stretched over the whole label, and then the text, so that
 * the text lies on top; the setters only store their values.
 */
#include "widgets/LockLabel.h"

#include <QPainter>

LockLabel::LockLabel(QWidget* parent) : QLabel(parent) {}

void LockLabel::setLocked(bool locked)
{
    m_locked = locked;
}

void LockLabel::setLabelText(const QString& text)
{
    m_labelText = text;
}

void LockLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(0, 0, width(), height());
    if (m_locked)
        painter.drawPixmap(area, QPixmap(QStringLiteral(":/Lock_White_45x45.png")));
    painter.drawText(area, Qt::AlignCenter, m_labelText);
}
