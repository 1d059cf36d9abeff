// One column's reading through the printer measuring page on a 1617-patch chart: the simulated dial
// instrument slides down a column, the page reverses the strip, checks its order against the
// targets, stores it on its patches and moves the grid's marker, and the chart view repaints.
// Prints the time of each column and their mean and maximum. Run by hand: bench_measurepages_column
#include "colour/ReferenceProfiles.h"
#include "devices/DeviceCenter.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "records/charts/ChartEnvironment.h"
#include "support/PrintedDialChart.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

class StepEnvironment : public ChartEnvironment
{
public:
    int workflowStep() const override { return 8; }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    StepEnvironment environment;
    ChartEnvironment::setCurrent(&environment);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CorvaneSim::World::instance().setTimeScale(0);
    CorvaneSim::World::instance().reset(3);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);

    TestChartWrapper wrapper;
    TestChartInfo chart;
    MeasurementModel model(&wrapper, &chart);
    QTemporaryDir pages;
    const auto sheet = PrintedDialChart::print(wrapper, chart, model, 1617, pages.path());
    if (!sheet) {
        std::fprintf(stderr, "cannot print the 1617-patch chart\n");
        return 1;
    }
    MeasurementWidgetForm host(&model);
    host.setChartIndex(1);
    host.resize(1400, 900);
    host.show();
    auto* view = static_cast<TavikMeasurementView*>(host.currentView());
    CorvaneSim::DialUnit* dial = PrintedDialChart::plugCalibrateAndTurn(*sheet);
    QApplication::processEvents();

    // The first column is reported apart: it is the first to meet the engine's caches, though the
    // page made the screen transform of measured spectra when it opened.
    QVector<double> times;
    const int columns = chart.columnsOnPage(1);
    for (int i = 0; i < columns - 1; ++i) {
        QElapsedTimer clock;
        clock.start();
        dial->scanColumn(view->scene()->currentColumn() - 1, QStringLiteral("down"));
        CorvaneSim::World::instance().settle();
        const double handled = clock.nsecsElapsed() / 1e6;
        view->form()._colorChartView->viewport()->repaint();
        times.append(clock.nsecsElapsed() / 1e6);
        std::printf("column %2d: %.2f ms (reading handled in %.2f ms, grid repainted after)\n", i + 1,
                    times.last(), handled);
    }
    const QVector<double> warm = times.mid(1);
    double sum = 0;
    for (double t : warm)
        sum += t;
    std::printf(
        "%d patches, columns of %d: first column %.2f ms; the next %d: mean %.2f ms, max %.2f ms (aim: "
        "under 20 ms)\n",
        chart.patchCount(), chart.patchesInLastRow(1, 0), times.first(), int(warm.size()), sum / warm.size(),
        *std::max_element(warm.begin(), warm.end()));
    ChartEnvironment::setCurrent(nullptr);
    return 0;
}
