#pragma once

#include <vector>

namespace quarzel::chart {

struct PatchPlace
{
    int page = -1; // from 1
    int row = -1;  // from 0, on its page
    int column = -1;
};

// Where patch k of n sits for an instrument layout type, on pages of rows x
// columns: column-major over all rows for the hand-held layouts (3, 4),
// column-major over every page's rows for the table (6, 7), column-major
// within each page for the table-compatible and strip-reader layouts (2, 9,
// 10), columns running through all pages for the dial (13) and row by row for
// the others. The measuring side assigns the same places from the chart
// definition, so both must agree patch for patch.
std::vector<PatchPlace> placePatches(int layoutType, int n, int rows, int columns);

int pagesFor(int n, int rows, int columns);

} // namespace quarzel::chart
