/*
 * Paints one patch as a filled chevron without an edge line, opaque in state 1 and translucent in
 * any other.
 */
#include "printer/measurepages/PatchWidget.h"

#include "printer/measurepages/PatchColumnWidget.h"

#include <QPainter>

namespace {

constexpr int kTranslucent = 100;

} // namespace

PatchWidget::PatchWidget(int width, int height, int tipHeight, PatchColumnWidget* parent)
    : QWidget(parent), m_width(width), m_height(height), m_tipHeight(tipHeight)
{
}

QPolygon PatchWidget::outline() const
{
    // With width 100, height 80 and tip 20 the tip is at (50, 0), the shoulders at y = 20, the
    // notch at (50, 80) and the feet at y = 100.
    return QPolygon({{1, m_tipHeight},
                     {m_width / 2, 0},
                     {m_width - 1, m_tipHeight},
                     {m_width - 1, m_height + m_tipHeight},
                     {m_width / 2, m_height},
                     {1, m_height + m_tipHeight}});
}

void PatchWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = m_color;
    if (m_state != 1)
        fill.setAlpha(kTranslucent);
    painter.setBrush(fill);
    painter.drawPolygon(outline(), Qt::OddEvenFill);
}
