#pragma once

#include <QList>
#include <QRect>

// One screen area of the uniformity grid, in page coordinates.
struct UniformityScreenCell
{
    QRect rect;
    int row = 0;
    int column = 0;
};

// Where the cells of an N x N grid lie on a page and in which order they are measured.
namespace UniformityScreenGrid {

// Inset: each cell surrounds a grid point, half a cell away from the border (the uniformity
// workflow); otherwise the cells tile the page (the pass at the end of display profiling).
QList<UniformityScreenCell> cells(int n, QSize page, bool inset);
// Serpentine order (row 0 left to right, row 1 back, ...), with the cells under the indicator
// window moved to the end in their serpentine order, so that the window can move away from them.
QList<UniformityScreenCell> measuringOrder(const QList<UniformityScreenCell>& cells, int n,
                                           const QRect& indicator);
// The indicator window's top-left corner: the screen's top left, or its top right while the next
// cell lies under the window.
QPoint indicatorPosition(const QRect& screen, int pageWidth, const QRect& indicator, const QRect& nextCell);

} // namespace UniformityScreenGrid
