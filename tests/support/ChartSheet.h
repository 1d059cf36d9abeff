// A printed sheet made from the suite's own chart: the page images the chart
// generator saved (TIFF, RGB or separated CMYK) and the patch map of the
// chart definition (page, row, column, rectangle in millimetres). The device
// values under each patch centre go through a small spectral printer model, so
// the instruments read what the pages hold.
#pragma once

#include "CorvaneSim.h"
#include "chart/Placement.h"
#include "engine/TestChartWrapper.h"
#include "printer/charts/TestChartInfo.h"

#include <QFile>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ChartSheet {

struct PatchPlace
{
    int page = 0; // from 1
    int row = 0;
    int column = 0;
    QRectF rect; // millimetres from the paper's top left corner
};

// The patch map of a chart the wrapper has laid out.
inline QVector<PatchPlace> patchMap(TestChartWrapper& wrapper, TestChartInfo& chart)
{
    const int layout = TestChartWrapper::engineInstrumentLayout(chart);
    const int rows = wrapper.numberPatchRows();
    const int columns = wrapper.numberPatchColumns();
    const int n = chart.currentPatches().size();
    const double w = wrapper.patchWidthAbsolute() * 10.0;
    const double h = wrapper.patchHeightAbsolute() * 10.0;
    const double tight = chart.tightMarginsEnabled() ? 3.0 : -1.0;
    const double left = tight > 0 ? tight : chart.printMarginLeft();
    const bool stripReader = layout == 9 || layout == 10;
    const double x0 = left + (stripReader ? 14.0 : wrapper.headerEdgeAbsolute() * 10.0);
    const double y0 = stripReader ? 50.0 : (tight > 0 ? tight : chart.printMarginTop());
    QVector<PatchPlace> map;
    for (const auto& p : quarzel::chart::placePatches(layout, n, rows, columns))
        map.append({p.page, p.row, p.column, QRectF(x0 + p.column * w, y0 + p.row * h, w, h)});
    return map;
}

// Reflectance (380-730 nm, 36 values) of device values: paper with a blue
// brightener lift, cyan, magenta, yellow and black transmittances, 15 % dot
// gain at mid tone, Yule-Nielsen factor 1.8.
inline CorvaneSim::PrintedSheet::Patch reflectance(double c, double m, double y, double k)
{
    auto band = [](double nm, double centre, double width) {
        return std::exp(-std::pow((nm - centre) / width, 2));
    };
    CorvaneSim::PrintedSheet::Patch out(36);
    const double inks[4] = {c, m, y, k};
    for (int i = 0; i < 36; ++i) {
        const double nm = 380.0 + 10.0 * i;
        const double paper = 0.86 + 0.05 * band(nm, 445, 25);
        const double t[4] = {1.0 - 0.85 * band(nm, 640, 70), 1.0 - 0.85 * band(nm, 540, 45),
                             1.0 - 0.9 * band(nm, 430, 45), 0.04};
        double r = std::pow(paper, 1.0 / 1.8);
        for (int ink = 0; ink < 4; ++ink) {
            const double a = std::clamp(inks[ink], 0.0, 1.0);
            const double covered = std::min(1.0, a + 0.6 * a * (1.0 - a));
            r *= 1.0 - covered + covered * std::pow(t[ink], 1.0 / 1.8);
        }
        out[i] = std::pow(r, 1.8);
    }
    return out;
}

// The sheet of saved pages (in page order) and the chart's patch map; nothing
// for a page that cannot be read.
inline std::optional<CorvaneSim::PrintedSheet> fromPages(const QStringList& pages,
                                                         const QVector<PatchPlace>& map)
{
    QVector<CorvaneSim::PrintedSheet::Page> sheet;
    for (int page = 1; page <= pages.size(); ++page) {
        TIFF* tif = TIFFOpen(QFile::encodeName(pages[page - 1]).constData(), "r");
        if (!tif)
            return std::nullopt;
        uint16_t samples = 0;
        float resolution = 300;
        TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetField(tif, TIFFTAG_XRESOLUTION, &resolution);
        uint32_t height = 0;
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
        QVector<QVector<unsigned char>> lines{static_cast<int>(height)};
        for (uint32_t y = 0; y < height; ++y) {
            lines[int(y)].resize(int(TIFFScanlineSize(tif)));
            TIFFReadScanline(tif, lines[int(y)].data(), y);
        }
        TIFFClose(tif);
        CorvaneSim::PrintedSheet::Page rows;
        for (const PatchPlace& p : map) {
            if (p.page != page)
                continue;
            const int x = int(p.rect.center().x() / 25.4 * resolution);
            const int y = int(p.rect.center().y() / 25.4 * resolution);
            if (y < 0 || y >= lines.size() || (x + 1) * samples > lines[y].size())
                return std::nullopt;
            const unsigned char* v = lines[y].constData() + x * samples;
            const auto patch = samples == 4
                                   ? reflectance(v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0)
                                   : reflectance(1 - v[0] / 255.0, 1 - v[1] / 255.0, 1 - v[2] / 255.0, 0);
            while (rows.size() <= p.row)
                rows.append(QVector<CorvaneSim::PrintedSheet::Patch>());
            while (rows[p.row].size() <= p.column)
                rows[p.row].append(CorvaneSim::PrintedSheet::Patch(36, 0.0));
            rows[p.row][p.column] = patch;
        }
        sheet.append(rows);
    }
    return CorvaneSim::PrintedSheet::fromSpectra(sheet);
}

} // namespace ChartSheet
