// Charts for the measurement model tests: CMYK patches with targets and the
// spectra the simulated printer prints for them.
#pragma once

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "records/charts/TestChartInfo.h"
#include "support/ChartSheet.h"

namespace MeasurementFixtures {

// Device values of patch i of n: a walk through the CMYK cube, paper first.
inline QVector<double> deviceValues(int i)
{
    if (i == 0)
        return {0, 0, 0, 0};
    return {double((i * 37) % 101), double((i * 53) % 101), double((i * 71) % 101), double((i * 13) % 61)};
}

inline QVector<double> printed(int i)
{
    const QVector<double> v = deviceValues(i);
    return ChartSheet::reflectance(v[0] / 100.0, v[1] / 100.0, v[2] / 100.0, v[3] / 100.0);
}

inline void fillChart(TestChartInfo& chart, int n, int rows, int columns, int device)
{
    chart.setColorSpace(1);
    chart.setMeasurementDevice(device);
    chart.setNumberPatchRows(rows);
    chart.setNumberPatchColumns(columns);
    KcCT::PatchList_t patches;
    for (int i = 0; i < n; ++i) {
        KcCT::Patch patch;
        patch.setIndex(i);
        patch.setTargetColor(KcCT::CmykColorValue(deviceValues(i)));
        patches.append(patch);
    }
    chart.setCorePatches(patches);
    chart.setNumberPatchPages(chart.pageCount());
}

// One reading of patch i under the condition, in the standard given.
inline KcCT::MeasuredColor reading(int i, int condition, int standard)
{
    KcCT::MeasuredColor colour;
    auto* measurement = new KcCT::MeasuredColorValue(condition, nullptr);
    measurement->addColorValue(new KcCT::SpectralColorValue(printed(i), standard));
    colour.addMeasuredColorValue(measurement);
    return colour;
}

inline void measureAll(TestChartInfo& chart, const QList<int>& conditions, int standard)
{
    KcCT::PatchList_t& patches = chart.currentPatches();
    for (int i = 0; i < patches.size(); ++i) {
        for (int condition : conditions)
            patches[i].addMeasurement(condition, new KcCT::SpectralColorValue(printed(i), standard));
    }
}

} // namespace MeasurementFixtures
