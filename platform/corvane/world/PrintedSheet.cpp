// A printed chart given straight as reflectance spectra, for readings of the units.
#include "CorvaneSim.h"

namespace CorvaneSim {

PrintedSheet PrintedSheet::fromSpectra(const QVector<Page>& pages)
{
    PrintedSheet sheet;
    sheet.m_pages = pages;
    return sheet;
}

int PrintedSheet::rows(int page) const
{
    return page >= 0 && page < m_pages.size() ? m_pages[page].size() : 0;
}

int PrintedSheet::columns(int page, int row) const
{
    return row >= 0 && row < rows(page) ? m_pages[page][row].size() : 0;
}

const PrintedSheet::Patch* PrintedSheet::patch(int page, int row, int column) const
{
    if (column < 0 || column >= columns(page, row))
        return nullptr;
    return &m_pages[page][row][column];
}

} // namespace CorvaneSim
