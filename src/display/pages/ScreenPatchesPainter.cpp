#include "display/pages/ScreenPatchesPainter.h"

#include <QPainter>

ScreenPatchesPainter::ScreenPatchesPainter(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenPatchesPainter::setPaintingEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void ScreenPatchesPainter::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ScreenPatchesPainter::setHalfSize(bool halfSize)
{
    m_halfSize = halfSize;
    update();
}

void ScreenPatchesPainter::setText(const QString& text)
{
    m_text = text;
    update();
}

void ScreenPatchesPainter::clearText()
{
    m_text.clear();
    update();
}

QRect ScreenPatchesPainter::patchRect(const QSize& size, bool halfSize)
{
    if (!halfSize) {
        return QRect(QPoint(0, 0), size);
    }
    const QSize half(size.width() / 2, size.height() / 2);
    return QRect(QPoint((size.width() - half.width()) / 2, (size.height() - half.height()) / 2), half);
}

void ScreenPatchesPainter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_enabled) {
        return;
    }
    const QRect patch = patchRect(size(), m_halfSize);
    painter.fillRect(patch, m_color);
    if (m_text.isEmpty()) {
        return;
    }
    // The text stands out from whatever patch it is written on.
    painter.setPen(m_color.lightness() > 128 ? Qt::black : Qt::white);
    QFont font = painter.font();
    font.setPointSize(18);
    painter.setFont(font);
    const QRect textArea(patch.left(), patch.center().y() + 60, patch.width(), 60);
    painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop, m_text);
}
