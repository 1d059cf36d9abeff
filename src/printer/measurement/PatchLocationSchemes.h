#pragma once

#include "colour/Patch.h"

// The places (page from 1, row and column from 0) of a chart's patch list for
// the instrument families; they follow the chart generator's placement patch
// for patch, so the measuring views find every printed patch.
class PatchLocationSchemes
{
public:
    // Down each column of the whole chart (totalRows rows), the rows cut into
    // pages of rowsPerPage rows: the hand-held and table instruments.
    static void assignLocationsColumnMajor(KcCT::PatchList_t& patches, int totalRows, int columns,
                                           int rowsPerPage, int pages);
    // Down each column within each page of rows x columns: the table's
    // compatibility mode and the strip readers.
    static void assignLocationsPerPage(KcCT::PatchList_t& patches, int rows, int columns, int pages);
    // One column through page 1, page 2 and so on before the next column: the
    // dial instruments.
    static void assignLocationsColumnsAcrossPages(KcCT::PatchList_t& patches, int rows, int columns,
                                                  int pages);
};
