// Times what the dial-instrument page does with one column's reading on a
// 1617-patch chart: the set is reversed (read upwards), its screen colours
// and the column's target colours are built, the order is checked, every
// reading is placed on its patch and the patches' screen colours are renewed
// for the grid. Prints the mean and the slowest column; the aim is 20 ms.
#include "printer/measurement/MeasurementFixtures.h"

#include "colour/ReferenceProfiles.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurement/MeasurementOrder.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace MeasurementFixtures;

namespace {

struct Column
{
    int page;
    int column;
    QList<int> patches; // top to bottom
};

QList<Column> columnsOf(TestChartInfo& chart)
{
    QList<Column> columns;
    const KcCT::PatchList_t& patches = chart.currentPatches();
    for (int page = 1; page <= chart.pageCount(); ++page) {
        for (int c = 0; c < chart.numberPatchColumns(); ++c) {
            Column column{page, c, {}};
            for (int i = 0; i < patches.size(); ++i) {
                const KcCT::PatchLocation& l = patches.at(i).location();
                if (l.page() == page && l.column() == c)
                    column.patches.append(i);
            }
            std::sort(column.patches.begin(), column.patches.end(), [&](int a, int b) {
                return patches.at(a).location().row() < patches.at(b).location().row();
            });
            if (!column.patches.isEmpty())
                columns.append(column);
        }
    }
    return columns;
}

QColor screenColour(KcCT::ColorValue* value)
{
    return value ? value->displayRGB(0) : QColor(255, 255, 255, 0);
}

// One column as the page handles it; false when a reading was refused.
bool readColumn(MeasurementModel& model, const Column& column, QList<KcCT::MeasuredColor> set)
{
    std::reverse(set.begin(), set.end());
    KcCT::PatchList_t& patches = model.patchesInMeasuringOrder();
    QList<QColor> targets;
    QList<QColor> measured;
    for (int k = 0; k < column.patches.size(); ++k) {
        KcCT::ColorValue* target = nullptr;
        patches[column.patches[k]].firstTargetColor(target);
        targets.append(screenColour(target));
        KcCT::MeasuredColorValue* reading = nullptr;
        KcCT::ColorValue* spectrum = nullptr;
        if (!set[k].first(reading) || !reading->getColorValue(kKcColorSpaceSpectral, spectrum))
            return false;
        measured.append(screenColour(spectrum));
    }
    const int order = model.verifyPatchOrder(targets, measured);
    if (order != kMeasureOrderForward && order != kMeasureOrderReversed)
        return false;
    for (int k = 0; k < set.size(); ++k) {
        const int row = order == kMeasureOrderForward ? k : set.size() - 1 - k;
        if (model.storeReading(column.page, row, column.column, set[k]) != ReadingResult::Stored)
            return false;
    }
    for (int index : column.patches)
        patches[index].updateDisplayRGB();
    emit model.sgUpdateView();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, home.path().toUtf8());
    QCoreApplication app(argc, argv);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK);

    TestChartInfo chart;
    fillChart(chart, 1617, 33, 25, 11);
    MeasurementModel model(nullptr, &chart);
    model.assignPatchLocations();
    const QList<Column> columns = columnsOf(chart);

    // The instrument's sets, made before the clock runs: top to bottom as
    // printed, handed over bottom first because the dial was drawn upwards.
    QList<QList<KcCT::MeasuredColor>> sets;
    for (const Column& column : columns) {
        QList<KcCT::MeasuredColor> set;
        for (int index : column.patches)
            set.append(reading(index, 2, 1));
        std::reverse(set.begin(), set.end());
        sets.append(set);
    }

    // The page has drawn the grid, with every target's screen colour, before the first press.
    QElapsedTimer grid;
    grid.start();
    for (KcCT::Patch& patch : chart.currentPatches()) {
        KcCT::ColorValue* target = nullptr;
        if (patch.firstTargetColor(target))
            screenColour(target);
    }
    const double gridMs = double(grid.nsecsElapsed()) / 1e6;

    double total = 0.0;
    double slowest = 0.0;
    double first = 0.0;
    int refused = 0;
    for (int i = 0; i < columns.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!readColumn(model, columns[i], sets[i]))
            ++refused;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (i == 0)
            first = ms;
        total += ms;
        slowest = std::max(slowest, ms);
    }
    std::printf("1617 patches on %d pages, %d columns of up to %d readings\n", chart.pageCount(),
                int(columns.size()), chart.numberPatchRows());
    std::printf("grid colours before the first press: %.2f ms\n", gridMs);
    std::printf("per column: first %.2f ms, mean %.2f ms, slowest %.2f ms (aim 20 ms), %d refused\n", first,
                total / columns.size(), slowest, refused);
    return refused == 0 && slowest < 20.0 ? 0 : 1;
}
