// A printed sheet made from the suite's own chart: the page images the chart
// generator saved (TIFF, RGB or separated CMYK) and the generator's patch map
// (page, row, column, rectangle in millimetres), read by the world's printer.
#pragma once

#include "CorvaneSim.h"
#include "engine/TestChartWrapper.h"

#include <QRectF>
#include <QStringList>
#include <QVector>

#include <optional>

namespace ChartSheet {

using PatchPlace = CorvaneSim::PatchPlace;

// The patch map of a chart the wrapper has laid out.
inline QVector<PatchPlace> patchMap(TestChartWrapper& wrapper)
{
    QVector<PatchPlace> map;
    for (const TestChartWrapper::PatchPlace& p : wrapper.patchPlaces())
        map.append({p.page, p.row, p.column, p.rect});
    return map;
}

// Reflectance (380-730 nm, 36 values) of device values through the world's default printer.
inline CorvaneSim::PrintedSheet::Patch reflectance(double c, double m, double y, double k)
{
    return CorvaneSim::PrinterModel().cmyk(c, m, y, k);
}

// The sheet of saved pages (in page order) and the chart's patch map through the printer (the default
// CMYK printer unless given); nothing for a page that cannot be read.
inline std::optional<CorvaneSim::PrintedSheet> fromPages(const QStringList& pages,
                                                         const QVector<PatchPlace>& map,
                                                         const CorvaneSim::PrinterModel& printer = {})
{
    QString error;
    return CorvaneSim::PrintedSheet::fromPages(pages, map, printer, error);
}

} // namespace ChartSheet
