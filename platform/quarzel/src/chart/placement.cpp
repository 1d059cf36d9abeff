/*
 * Maps patch numbers to page, row and column for the different reading orders. placePatches picks
 * the order from the layout type and passes it a grid known to be non-empty, which the helpers
 * need because they divide by its dimensions.
 */
#include "chart/Placement.h"

namespace quarzel::chart {

namespace {

// Patch g runs down column g / totalRows; its global row is cut into pages.
void columnMajorOverRows(std::vector<PatchPlace>& out, int n, int totalRows, int rows)
{
    for (int g = 0; g < n; ++g) {
        // With 10 patches in 4 columns and 2 rows a page, totalRows is 3; patch 5 then has global
        // row 2 and lands on page 2, row 0, column 1.
        const int j = g % totalRows;
        out[std::size_t(g)] = {j / rows + 1, j % rows, g / totalRows};
    }
}

// Each page of rows x columns is filled down its columns.
void columnMajorPerPage(std::vector<PatchPlace>& out, int n, int rows, int columns)
{
    for (int g = 0; g < n; ++g) {
        const int local = g % (rows * columns);
        out[std::size_t(g)] = {g / (rows * columns) + 1, local % rows, local / rows};
    }
}

// Loops over the places and works out which patch belongs there. With 10 rows and 2 pages, column
// 1 begins at patch 20, so patch 35 is on page 2, row 5. Places whose number reaches n stay empty.
void columnsAcrossPages(std::vector<PatchPlace>& out, int n, int rows, int columns, int pages)
{
    for (int j = 0; j < pages; ++j) {
        for (int k = 0; k < columns; ++k) {
            for (int l = 0; l < rows; ++l) {
                const int g = j * rows + l + k * rows * pages;
                if (g < n) {
                    out[std::size_t(g)] = {j + 1, l, k};
                }
            }
        }
    }
}

void rowByRow(std::vector<PatchPlace>& out, int n, int rows, int columns)
{
    for (int k = 0; k < n; ++k) {
        const int onPage = k % (rows * columns);
        out[std::size_t(k)] = {k / (rows * columns) + 1, onPage / columns, onPage % columns};
    }
}

} // namespace

// Rounds up; no patches give 0 pages, but a grid without room gives 1, which avoids a division by
// zero.
int pagesFor(int n, int rows, int columns)
{
    const int perPage = rows * columns;
    return perPage < 1 ? 1 : (n + perPage - 1) / perPage;
}

std::vector<PatchPlace> placePatches(int layoutType, int n, int rows, int columns)
{
    std::vector<PatchPlace> out(std::size_t(n > 0 ? n : 0));
    // Without a usable grid the n entries are still returned, with page, row and column at -1.
    if (n < 1 || rows < 1 || columns < 1) {
        return out;
    }
    const int pages = pagesFor(n, rows, columns);
    switch (layoutType) {
    case 3:
    case 4:
        // Uses as many global rows as n patches need in these columns, not all the rows of the
        // pages, so the last page may stay short.
        columnMajorOverRows(out, n, (n + columns - 1) / columns, rows);
        break;
    case 6:
    case 7:
        columnMajorOverRows(out, n, pages * rows, rows);
        break;
    case 2:
    case 9:
    case 10:
        columnMajorPerPage(out, n, rows, columns);
        break;
    case 13:
        columnsAcrossPages(out, n, rows, columns, pages);
        break;
    default:
        rowByRow(out, n, rows, columns);
        break;
    }
    return out;
}

} // namespace quarzel::chart
