// A chart for the product's own dial instrument, generated and laid out by the measurement model,
// its pages saved as images and read back as the printed sheet the simulated instrument slides
// over; and the instrument plugged, calibrated by its button at the white tile and turned to the
// substrate. The measuring page tests and the column benchmark share it.
#pragma once

#include "CorvaneSim.h"
#include "engine/TestChartWrapper.h"
#include "printer/measurement/MeasurementModel.h"
#include "records/charts/TestChartInfo.h"
#include "support/ChartSheet.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace PrintedDialChart {

constexpr int kCmykVariable = 14;
constexpr int kOwnInstrument = 11;

// The pages the chart generator draws for the chart as it stands, saved as images under `name` in
// `folder` and read back as the sheet the printer (the default CMYK printer unless given) prints;
// nothing when a page cannot be saved or read.
inline std::optional<CorvaneSim::PrintedSheet> savedSheet(TestChartWrapper& wrapper, const QString& folder,
                                                          const QString& name = QStringLiteral("chart"),
                                                          const CorvaneSim::PrinterModel& printer = {})
{
    const int pages = wrapper.numberOfPages();
    const QString base = QDir(folder).filePath(name);
    if (pages <= 0 || wrapper.saveBitmapFiles(base, 0) != pages)
        return std::nullopt;
    // A chart of one page is saved without page numbers.
    QStringList files;
    for (int page = 1; page <= pages; ++page)
        files << (pages == 1 ? base + QStringLiteral(".tif")
                             : QStringLiteral("%1_%2_%3.tif").arg(base).arg(page).arg(pages));
    return ChartSheet::fromPages(files, ChartSheet::patchMap(wrapper), printer);
}

inline std::optional<CorvaneSim::PrintedSheet> print(TestChartWrapper& wrapper, TestChartInfo& chart,
                                                     MeasurementModel& model, int patches,
                                                     const QString& folder)
{
    chart.setColorSpace(1);
    chart.setTestChartType(kCmykVariable);
    chart.setInkLimit(300);
    if (wrapper.generatePatchSet(kCmykVariable, 50, patches, chart) <= 0)
        return std::nullopt;
    chart.setMeasurementDevice(kOwnInstrument);
    model.layoutChart();
    // The chart page records the page count when it draws the pages.
    chart.setNumberPatchPages(wrapper.numberOfPages());
    return savedSheet(wrapper, folder);
}

// The instrument as the user readies it: plugged, the dial on the white tile, the button pressed
// for the calibration, the dial on the substrate and the instrument on the sheet's first page.
inline CorvaneSim::DialUnit* plugCalibrateAndTurn(const CorvaneSim::PrintedSheet& sheet)
{
    auto& world = CorvaneSim::World::instance();
    auto* dial = static_cast<CorvaneSim::DialUnit*>(world.plug(QStringLiteral("Tintorra")));
    world.settle();
    dial->turnDial(QStringLiteral("WhiteTile"));
    world.settle();
    dial->pressButton();
    world.settle();
    dial->turnDial(QStringLiteral("Substrate"));
    world.settle();
    dial->placeOnSheet(sheet, 0);
    return dial;
}

} // namespace PrintedDialChart
