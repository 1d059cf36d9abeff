/*
 * Lays a flat list of colours out as columns of perColumn patches and sizes itself to fit them.
 * The column widgets are children of this widget, which deletes them with itself.
 */
#include "printer/measurepages/TavikPatchesWidget.h"

#include "printer/measurepages/PatchColumnWidget.h"

#include <QLayout>

namespace {

constexpr int kPatchWidth = 54;
constexpr int kPitch = 26;
constexpr int kTip = 10;
constexpr int kOffset = 10;
constexpr int kMargin = 10;

} // namespace

TavikPatchesWidget::TavikPatchesWidget(int perColumn, const QList<QColor>& colors, bool plain,
                                       QWidget* parent)
    : QWidget(parent), m_plain(plain)
{
    buildColumns(perColumn, colors, plain);
}

// Framed columns overlap by one pixel, unframed ones stand one pixel apart.
void TavikPatchesWidget::buildColumns(int perColumn, const QList<QColor>& colors, bool plain)
{
    // Also keeps the modulo below from dividing by zero; the widget then stays without columns.
    if (perColumn < 1)
        return;
    const int frame = plain ? 2 : 0;
    PatchColumnWidget* column = nullptr;
    int k = 0;
    for (int j = 0; j < colors.size(); ++j) {
        // A new column starts at each multiple of perColumn: 7 colours at 3 per column give
        // columns of 3, 3 and 1.
        if (j % perColumn == 0) {
            const int i = m_columns.size();
            const QString caption = plain ? QString() : QString::number(i + 1);
            column = new PatchColumnWidget(perColumn, kPatchWidth, kPitch, kTip, frame, kOffset, i % 2 == 0,
                                           caption, this);
            m_columns.append(column);
            const int step = column->width() - frame + 1;
            setFixedWidth((i + 1) * step + 2 * kMargin);
            column->move(i * step + kMargin, kMargin);
            if (i == 0)
                setFixedHeight(column->height() + 2 * kMargin);
            k = 0;
        }
        column->setPatchColor(k++, colors.at(j));
    }
    // The fixed size has changed, so a surrounding layout must drop its cached geometry.
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->invalidate();
}
