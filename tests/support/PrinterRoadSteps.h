// The steps the printer road tests take through the main window: Next, and the measuring page's view.
#pragma once

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/chartpages/TestChartView.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"
#include "shell/MainFrame.h"
#include "support/PrintedDialChart.h"
#include "support/PrinterMainWindow.h"

#include <QDir>

#include <QPushButton>
#include <QtTest>

#include <optional>

namespace PrinterRoadSteps {

// The simulated world at once and seeded, the profiles going to the hot folder only, one CMYK PostScript
// queue, and the window opened on it.
inline void openOnTheSimulatedWorld(PrinterMainWindow& parts, int seed, const QString& hotFolder,
                                    const QString& queue)
{
    CorvaneSim::World::instance().setTimeScale(0);
    CorvaneSim::World::instance().reset(seed);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    QVERIFY(QDir().mkpath(hotFolder));
    useOnlyHotFolder(hotFolder);
    os::PrinterList::injectPrinters(cmykPostScriptQueue(queue));
    parts.open();
    QVERIFY(parts.chart);
    QVERIFY2(parts.window->failedWirings().isEmpty(), qPrintable(parts.window->failedWirings().join('\n')));
}

// The other side of openOnTheSimulatedWorld: the test's instrument unplugged and settled, the window
// closed and the queue taken away again.
inline void closeOnTheSimulatedWorld(PrinterMainWindow& parts, CorvaneSim::Unit* unit)
{
    if (unit)
        unit->unplug();
    CorvaneSim::World::instance().settle();
    parts.close();
    os::PrinterList::injectPrinters({});
}

// The window's Next, which must be there and enabled.
inline void next(MainFrame& window)
{
    auto* button = window.findChild<QPushButton*>(QStringLiteral("_nextButton"));
    QVERIFY(button && button->isEnabled());
    button->click();
}

// The measuring page's current view, when the window shows that page with a view of that kind.
template <class View> View* measuringView(MainFrame& window)
{
    auto* host = qobject_cast<MeasurementWidgetForm*>(window.currentPage());
    return host ? qobject_cast<View*>(host->currentView()) : nullptr;
}

// The second-generation spectrophotometer of that revision plugged in, as the instruments' panel plugs it,
// and calibrated on its tile through the measuring page's Calibrate.
inline CorvaneSim::OculanUnit* plugCalibratedOculan(OculanBaseMeasurementView& view, const QString& revision)
{
    auto* unit = static_cast<CorvaneSim::OculanUnit*>(CorvaneSim::World::instance().plug(QStringLiteral("Oculan")));
    unit->setRevision(revision);
    CorvaneSim::World::instance().settle();
    unit->placeOnTile();
    view.form().calibrateBtn->click();
    CorvaneSim::World::instance().settle();
    unit->placeOnTile(false);
    return unit;
}

// Every row of every page of the printed sheet slid over, once in each of the directions given.
inline void scanEveryRow(CorvaneSim::OculanUnit& unit, const CorvaneSim::PrintedSheet& sheet, int pages,
                         MeasurementModel& model, const QStringList& directions)
{
    for (int page = 1; page <= pages; ++page) {
        unit.placeOnSheet(sheet, page - 1);
        for (int row = 0; row < model.rowsOnPage(page); ++row) {
            for (const QString& direction : directions) {
                unit.scanRow(row, direction);
                CorvaneSim::World::instance().settle();
            }
        }
    }
}

// On the chart page, the chart laid out for that instrument and queue; its pages, saved under name in
// folder, are the sheet the printer prints. Nothing when the window shows another page.
inline std::optional<CorvaneSim::PrintedSheet> printedChart(MainFrame& window, TestChartWrapper& generator,
                                                            int instrument, const QString& queue,
                                                            const QString& folder, const QString& name,
                                                            const CorvaneSim::PrinterModel& printer = {})
{
    auto* chartPage = qobject_cast<TestChartView*>(window.currentPage());
    if (!chartPage)
        return std::nullopt;
    chartPage->model()->setMeasurementDevice(instrument);
    chartPage->model()->setPrinterName(queue);
    return PrintedDialChart::savedSheet(generator, folder, name, printer);
}

} // namespace PrinterRoadSteps
