/*
 * Lays the grid out in whole pixels, sorts its cells into the order of measuring and picks the
 * corner for the indicator window, which moves only when the next cell lies beneath it.
 */
#include "display/uniformity/core/UniformityScreenGrid.h"

namespace UniformityScreenGrid {

QList<UniformityScreenCell> cells(int n, QSize page, bool inset)
{
    QList<UniformityScreenCell> out;
    if (n <= 0)
        return out;
    // Inset with N = 3 on a page 1920 wide gives w = 480 and x0 = 240, so the columns start at
    // 240, 720 and 1200 and their centres lie at 480, 960 and 1440.
    const int w = page.width() / (inset ? n + 1 : n);
    const int h = page.height() / (inset ? n + 1 : n);
    const int x0 = inset ? w / 2 : 0;
    const int y0 = inset ? h / 2 : 0;
    for (int i = 0; i < n * n; ++i) {
        const int r = i / n, c = i % n;
        out.append({QRect(c * w + x0, r * h + y0, w, h), r, c});
    }
    return out;
}

QList<UniformityScreenCell> measuringOrder(const QList<UniformityScreenCell>& cells, int n,
                                           const QRect& indicator)
{
    QList<UniformityScreenCell> serpentine;
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            // Odd rows run backwards: for N = 3, row 1 gives columns 2, 1, 0.
            const int c = r % 2 == 0 ? k : n - 1 - k;
            for (const UniformityScreenCell& cell : cells) {
                if (cell.row == r && cell.column == c)
                    serpentine.append(cell);
            }
        }
    }
    QList<UniformityScreenCell> free, covered;
    for (const UniformityScreenCell& cell : serpentine)
        (cell.rect.intersects(indicator) ? covered : free).append(cell);
    return free + covered;
}

QPoint indicatorPosition(const QRect& screen, int pageWidth, const QRect& indicator, const QRect& nextCell)
{
    int x = screen.left();
    // A null next cell intersects nothing, so the window then stays at the left.
    if (indicator.intersects(nextCell))
        x = screen.left() + pageWidth - indicator.width();
    return {x, screen.top()};
}

} // namespace UniformityScreenGrid
