// Fills a detail table of 1617 patch pairs (CMYK targets, 36-value spectra on both sides) with every
// column group shown, reads every cell once as a view would, and prints the time, the colour
// differences computed per formula and the time of one statistics update. Median of five runs.
#include "BenchData.h"

#include "analysis/AbstractDeltaEDataMapper.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/DeltaHDataMapper.h"
#include "analysis/MeasurementDetailControl.h"
#include "analysis/MeasurementDetailModel.h"
#include "analysis/QualityStatistics.h"
#include "colour/CmykColorValue.h"
#include "colour/SpectralColorValue.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace KcCT;
using bench::dataSet;
using bench::kPatches;
using bench::kRuns;
using bench::median;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const PatchList_t a = dataSet(0.0);
    // Only the varying part of each spectrum is scaled by 0.97, so a peak of 0.90 in a becomes
    // 0.8745 in b and the pairs have real differences to compute.
    const PatchList_t b = dataSet(0.03);
    std::vector<double> fills;
    std::vector<double> statistics;
    int computed2000 = 0;
    int computed76 = 0;
    int cells = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Model and control are made anew in each run, so no run starts with values left by the
        // one before; making them is not timed.
        DataAnalysisModel analysis(nullptr, nullptr, nullptr);
        MeasurementDetailControl control;
        QElapsedTimer timer;
        timer.start();
        control.setMeasurements({a, b});
        control.showDeltaE(kDeltaE2000, true, &analysis);
        control.showDeltaH(true, &analysis);
        control.setDeviceColorMode(1);
        control.showDeviceColor(true);
        control.showXYZ(true);
        control.showYxy(true);
        control.showLab(true);
        control.showSpectral(true);
        MeasurementDetailModel* model = control.detailModel();
        // The sum makes use of every value read, and a total of exactly zero is reported below as
        // a table without values.
        double sum = 0.0;
        cells = model->rowCount() * model->columnCount();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                sum += model->index(row, column).data().toDouble();
        fills.push_back(timer.nsecsElapsed() / 1e6);
        // Overwritten in each run, so the printed count is that of the last run, not a total of
        // five.
        computed2000 = static_cast<AbstractDeltaEDataMapper*>(model->getDeltaE(kDeltaE2000))->computations();
        QualityStatistics standards;
        // Choosing the standard stays outside the timed part.
        standards.selectPrinterQAStandard(0);
        timer.restart();
        standards.update(model);
        statistics.push_back(timer.nsecsElapsed() / 1e6);
        if (sum == 0.0)
            std::printf("no values\n");
        // The same CIEDE2000 counter read again: if it is higher than computed2000, the statistics
        // update computed differences itself instead of using those already there.
        computed76 = static_cast<AbstractDeltaEDataMapper*>(model->getDeltaE(kDeltaE2000))->computations();
    }
    std::printf("fill: %d pairs, %d cells (every column group) in %.1f ms (median of %d)\n", kPatches, cells,
                median(fills), kRuns);
    std::printf("CIEDE2000 differences computed: %d for %d rows (%d after the statistics)\n", computed2000,
                kPatches, computed76);
    std::printf("statistics update (IDEAlliance, 13 rows): %.1f ms\n", median(statistics));
    // The exit code is a speed limit on the fill alone: a median of 500 ms or more gives 1, while
    // the statistics time is only printed.
    return median(fills) < 500.0 ? 0 : 1;
}
