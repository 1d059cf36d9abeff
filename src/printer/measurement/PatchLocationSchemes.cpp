/*
 * Turns positions in a flat patch list into page, row and column for three ways of filling a
 * chart. Each method walks the places of the chart, computes which list index belongs there and
 * writes the location into that patch. The order of the list stays as it is, and a walk ends early
 * once as many places are given as there are patches.
 */
#include "printer/measurement/PatchLocationSchemes.h"

#include <QtMath>

namespace {

void place(KcCT::Patch& patch, int page, int row, int column)
{
    patch.location().setPage(page);
    patch.location().setRow(row);
    patch.location().setColumn(column);
}

} // namespace

void PatchLocationSchemes::assignLocationsColumnMajor(KcCT::PatchList_t& patches, int totalRows, int columns,
                                                      int rowsPerPage, int pages)
{
    const int n = patches.size();
    if (totalRows < 1)
        return;
    // With 10 patches, 4 rows and 5 columns on one page, 10 places stay empty; 10 / 4 gives 2
    // whole columns to drop, so the width becomes 3.
    int width = columns;
    // A single short page narrows its rows, so the list still runs down whole columns.
    if (n < totalRows * columns && pages == 1)
        width = columns - (totalRows * columns - n) / totalRows;
    int page = 1;
    int rowOnPage = 0;
    int skipped = 0;
    for (int j = 0; j < totalRows; ++j) {
        if (rowOnPage >= rowsPerPage && rowsPerPage > 0) {
            ++page;
            rowOnPage = 0;
        }
        for (int q = 0; q < width; ++q) {
            // f counts the places given so far, g is the list index for this place. In the case of
            // 10 patches in 4 rows, row 2 takes patches 2 and 6 and finds no patch 10, so skipped
            // becomes 1 and row 3 starts at f = 9 - 1 = 8.
            const int f = j * width + q - skipped;
            const int g = totalRows * q + j;
            if (f > n - 1)
                return;
            if (g > n - 1) {
                // The rest of this row has no patch: count it all, so the
                // stop test compares places actually given.
                skipped += width - q;
                break;
            }
            place(patches[g], page, rowOnPage, q);
        }
        ++rowOnPage;
    }
}

void PatchLocationSchemes::assignLocationsPerPage(KcCT::PatchList_t& patches, int rows, int columns,
                                                  int pages)
{
    const int n = patches.size();
    const int perPage = rows * columns;
    if (rows < 1 || columns < 1)
        return;
    int skipped = 0;
    for (int p = 0; p < pages; ++p) {
        int width = columns;
        const int left = n - (pages - 1) * perPage;
        // For 18 patches on 2 pages of 4 x 3, 6 are left for the last page, and 6 / 4 rounds up to
        // 2 columns.
        if (p == pages - 1 && left < perPage)
            width = qCeil(double(left) / double(rows));
        for (int q = 0; q < rows; ++q) {
            for (int r = 0; r < width; ++r) {
                const int f = width * q + r + perPage * p - skipped;
                const int g = rows * r + q + perPage * p;
                if (f > n - 1)
                    return;
                if (g > n - 1) {
                    skipped += width - r;
                    break;
                }
                place(patches[g], p + 1, q, r);
            }
        }
    }
}

void PatchLocationSchemes::assignLocationsColumnsAcrossPages(KcCT::PatchList_t& patches, int rows,
                                                             int columns, int pages)
{
    const int n = patches.size();
    int placed = 0;
    for (int j = 0; j < pages; ++j) {
        for (int k = 0; k < columns; ++k) {
            for (int l = 0; l < rows; ++l) {
                // With 3 rows and 2 pages, patch 3 opens column 0 of page 2, and patch 7 = 0 + 1 +
                // 1 * 6 lands on page 1, row 1, column 1.
                const int g = j * rows + l + k * rows * pages;
                // An index past the end is skipped without ending the walk, because the first
                // column of the next page can still have lower indexes.
                if (g < n) {
                    place(patches[g], j + 1, l, k);
                    if (++placed == n)
                        return;
                }
            }
        }
    }
}
