// The layouts that put loaded patches on pages, rows and columns.
#include "cgats/CGATSFile.h"

#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"

#include <QtMath>

using namespace KcCT;

namespace {

// The division is done on doubles, so int arguments are not truncated before rounding up: 10 over
// 4 gives 3. Callers must keep b above zero.
int ceilDiv(double a, double b)
{
    return int(qCeil(a / b));
}

// Places a patch from 1-based counts into the 0-based rows and columns of a location.
void place(Patch& patch, int page, int row, int column)
{
    patch.location().setPage(page);
    patch.location().setRow(row - 1);
    patch.location().setColumn(column - 1);
}

// Fills pages of rows x columns column by column, top to bottom.
void walkColumns(PatchList_t& patches, int rows, int columns)
{
    // i is the row, j the column and k the page, all counted from 1. With 2 rows and 2 columns,
    // five patches go to (1,1), (2,1), (1,2), (2,2) and then (1,1) of page 2. An empty list is
    // left as it is.
    int i = 1;
    int j = 1;
    int k = 1;
    for (Patch& patch : patches) {
        place(patch, k, i, j);
        if (++i > rows) {
            i = 1;
            if (++j > columns) {
                j = 1;
                ++k;
            }
        }
    }
}

// The rows and columns of one page: from the strip-reader chart when the file has one,
// else the chart's grid (or the file's row length) spread over the pages.
struct PageGrid
{
    int rows = 0;
    int columns = 0;
    bool wide = false;
};

// Reads the grid that startLayout stored in the chart, so it must run after it. A positive row
// length replaces that grid: 300 patches with row length 30 give 30 rows and 10 columns, which is
// wide, so 3 pages get 10 rows and 10 columns each.
PageGrid pageGrid(const TestChartInfo& chart, const CGATSHeaderInfo& header, int count, int pages)
{
    int rows = chart.numberPatchRows();
    int columns = chart.numberPatchColumns();
    if (header.rowLength > 0) {
        rows = header.rowLength;
        columns = ceilDiv(count, header.rowLength);
    }
    PageGrid grid;
    // The longer side is the one shared out over the pages. This is worked out before the strip
    // layout is looked at, because paginateLocations needs the direction in that case too.
    grid.wide = rows > columns;
    if (header.hasStripLayout) {
        grid.rows = header.scandorChartInfo.NumberOfRows;
        grid.columns = header.scandorChartInfo.NumberOfColumns;
    } else {
        grid.rows = grid.wide ? ceilDiv(rows, pages) : rows;
        grid.columns = grid.wide ? columns : ceilDiv(columns, pages);
    }
    return grid;
}

} // namespace

// Rotation is left for files with no strip count, a positive row length, no locations from sample
// names and a workflow type other than 13. Returns 0, or kLayoutMismatch when a strip-reader chart
// does not hold exactly the loaded patches.
int CGATSFile::layOut(TestChartInfo& chart, const CGATSHeaderInfo& header, PatchList_t& patches)
{
    // Locations read from the sample names are kept as they are, so that a file
    // written again gives the same codes.
    if (header.numberOfStrips >= 1 || header.rowLength <= 0 || m_locationsFromSampleNames ||
        ChartEnvironment::current()->workflowType() == 13)
        return m_locationsFromSampleNames ? paginateLocations(chart, header, patches)
                                          : paginate(chart, header, patches);
    orderBySampleId(patches);
    return rotate(chart, header, patches);
}

// Sets the chart's starting grid and the page count. When no largest row or column is known it
// assumes a square: 10 patches give 4 by 4, since the root of 10 is rounded up.
void CGATSFile::startLayout(TestChartInfo& chart, const CGATSHeaderInfo& header, int count, int& pages)
{
    if (m_maxRow == 0 && m_maxColumn == 0)
        m_maxRow = m_maxColumn = qCeil(qSqrt(double(count)));
    pages = qMax(1, header.numberOfStrips);
    const int rows = qMax(1, m_maxRow);
    int columns = m_maxColumn;
    // The columns can be derived from the patch count only when there is a single page. With
    // several pages the known value is passed on as it is.
    if (columns < 1 && pages == 1)
        columns = ceilDiv(count, rows);
    chart.setNumberPatchRows(rows);
    chart.setNumberPatchColumns(columns);
    chart.setNumberPatchPages(pages);
}

// Keeps the order given by the sample names and just cuts the one large grid into pages. With a
// single page the locations are already final, so it returns early.
int CGATSFile::paginateLocations(TestChartInfo& chart, const CGATSHeaderInfo& header, PatchList_t& patches)
{
    const int n = patches.size();
    int pages = 1;
    startLayout(chart, header, n, pages);
    if (pages <= 1)
        return 0;
    const PageGrid grid = pageGrid(chart, header, n, pages);
    // The product is taken in 64 bits so that large header values cannot overflow an int. It comes
    // before the loop, so a mismatch leaves the patches' locations unchanged.
    if (header.hasStripLayout && qint64(grid.rows) * pages * grid.columns != n)
        return kLayoutMismatch;
    const bool wide = grid.wide;
    const int a = grid.rows;
    const int b = grid.columns;
    for (Patch& patch : patches) {
        PatchLocation& location = patch.location();
        if (wide && a > 0) {
            // Splits a running row into page and row. With 10 rows a page, stored row 24 becomes r
            // = 25, page 3 and row 25 - 20 = 5, which place stores as 4.
            const int r = location.row() + 1;
            const int page = ceilDiv(r, a);
            place(patch, page, r - (page - 1) * a, location.column() + 1);
        } else if (b > 0) {
            // The same split along the columns, for grids that are not wide; the row stays as it
            // was.
            const int c = location.column() + 1;
            const int page = ceilDiv(c, b);
            place(patch, page, location.row() + 1, c - (page - 1) * b);
        }
    }
    chart.setNumberPatchRows(a);
    chart.setNumberPatchColumns(b);
    chart.setNumberPatchPages(pages);
    return 0;
}

// Ignores the locations the patches had and lays them out anew in list order.
int CGATSFile::paginate(TestChartInfo& chart, const CGATSHeaderInfo& header, PatchList_t& patches)
{
    const int n = patches.size();
    int pages = 1;
    startLayout(chart, header, n, pages);
    const PageGrid grid = pageGrid(chart, header, n, pages);
    // Both sides are kept at 1 or more. With a zero side the page loop below would never reach n.
    const int a = qMax(1, grid.rows);
    const int b = qMax(1, grid.columns);
    // A strip-reader chart has a fixed grid, so pages are added until all patches fit: 60 patches
    // on 5 by 5 need 3 pages.
    while (header.hasStripLayout && qint64(a) * pages * b < n)
        ++pages;
    walkColumns(patches, a, b);
    chart.setNumberPatchRows(a);
    chart.setNumberPatchColumns(b);
    // walkColumns may run past the planned pages, so the last patch's page counts when it is
    // higher.
    chart.setNumberPatchPages(qMax(pages, patches.isEmpty() ? 1 : patches.last().location().page()));
    return 0;
}

// Sorts the patches by sample id when the ids are exactly 1 to n. A missing id leaves the list
// untouched, and so does a duplicate, because n patches with a repeated id must lack another one.
void CGATSFile::orderBySampleId(PatchList_t& patches) const
{
    PatchList_t ordered;
    ordered.reserve(patches.size());
    for (int id = 1; id <= patches.size(); ++id) {
        int found = -1;
        for (int i = 0; i < patches.size() && found < 0; ++i) {
            if (patches.at(i).location().sampleId() == id)
                found = i;
        }
        if (found < 0)
            return;
        ordered.append(patches.at(found));
    }
    patches = ordered;
}

// Needs a positive row length, which layOut checks before calling. Without strips, 50 patches of
// row length 8 give q = 7, so a = 7 and b = 8: the first seven patches fill the first row and the
// chart gets 8 rows and 7 columns.
int CGATSFile::rotate(TestChartInfo& chart, const CGATSHeaderInfo& header, PatchList_t& patches)
{
    const int n = patches.size();
    int pages = 1;
    startLayout(chart, header, n, pages);
    const int length = header.rowLength;
    const int q = ceilDiv(n, length);
    const bool wide = q > length;
    int a = 0;
    int b = 0;
    const bool strips = header.hasStripLayout;
    if (strips) {
        a = header.scandorChartInfo.NumberOfRows;
        b = header.scandorChartInfo.NumberOfColumns;
        if (qint64(a) * pages * b != n)
            return kLayoutMismatch;
    } else {
        // For a wide grid b is the row length and the rows fill from the bottom up: 100 patches of
        // length 8 give a = 13 and b = 8, and the first patch lands in row 8, column 1.
        a = wide ? ceilDiv(q, pages) : q;
        b = wide ? length : ceilDiv(length, pages);
    }
    int i = 1;
    int j = 1;
    for (Patch& patch : patches) {
        // The chart gets b rows and a columns without a strip layout, so the
        // patch's row comes from j and its column from i.
        if (strips)
            place(patch, pages, i, j);
        else
            place(patch, pages, wide ? b - j + 1 : j, i);
        if (++i > a) {
            i = 1;
            if (++j > b)
                j = 1;
        }
    }
    chart.setNumberPatchRows(strips ? a : b);
    chart.setNumberPatchColumns(strips ? b : a);
    chart.setNumberPatchPages(pages);
    return 0;
}
