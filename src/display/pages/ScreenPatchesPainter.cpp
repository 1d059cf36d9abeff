#include "display/pages/ScreenPatchesPainter.h"

#include <QColor>
#include <QPainter>

namespace {

constexpr float kTextLift = 0.2f;

} // namespace

ScreenPatchesPainter::ScreenPatchesPainter(QWidget* parent) : QWidget(parent) {}

void ScreenPatchesPainter::setPaintingEnabled(bool enabled)
{
    m_paintingEnabled = enabled;
}

void ScreenPatchesPainter::setText(const QString& text)
{
    m_text = text;
    m_showText = true;
}

void ScreenPatchesPainter::clearText()
{
    m_showText = false;
}

QRect ScreenPatchesPainter::patchRect(const QRect& target, bool centredHalf)
{
    if (!centredHalf)
        return target;
    QRect half(target.topLeft(), QSize(int(target.width() * 0.5), int(target.height() * 0.5)));
    // Its corner on its own centre puts the half in the middle of the whole.
    half.moveTopLeft(half.center());
    return half;
}

QRect ScreenPatchesPainter::textRect(const QRect& patch)
{
    QRect text = patch;
    text.setBottom(text.bottom() - int(kTextLift * float(text.height())));
    return text;
}

void ScreenPatchesPainter::beforePaint(QWidget*) {}

void ScreenPatchesPainter::paintPatch(QWidget* target, const QColor& color, int, bool centredHalf)
{
    if (!m_paintingEnabled || !target)
        return;
    beforePaint(target);
    QPainter painter(target);
    if (centredHalf) {
        QPalette black = target->palette();
        black.setColor(QPalette::Window, Qt::black);
        // Set only when it differs: a palette change asks for another paint.
        if (target->palette() != black)
            target->setPalette(black);
        target->setAutoFillBackground(true);
        // The background of this paint was filled before the palette changed.
        painter.fillRect(target->rect(), Qt::black);
    }
    const QRect patch = patchRect(target->rect(), centredHalf);
    painter.fillRect(patch, color);
    if (m_showText)
        painter.drawText(textRect(patch), Qt::AlignHCenter | Qt::AlignBottom, m_text);
}
