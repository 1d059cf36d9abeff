// The base product's quality roads, walked from the advanced selector like its user walks them.
// "uniformity": the display profiled first, then the display section's Uniformity: the display and
// the 3x3 grid picked, every cell of the full-screen grid measured at its three grey levels with the
// instrument laid by hand on the cell's mark and its button pressed, and the results page's tiles read.
#include "BaseQualityRoads.h"

#include "RoadSteps.h"
#include "Roads.h"
#include "assets/WorkspaceUtilities.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QSpinBox>

#include <algorithm>
#include <cstdio>

using namespace road;

namespace {

constexpr int uniformityCells = 9;

bool chooseUniformityGrid(MainFrame& window)
{
    auto* displays = window.currentPage()->findChild<MultipleDisplaySelectorWidget*>();
    if (!displays || displays->displayCount() < 1)
        return fail(QStringLiteral("no display to pick on the uniformity page"));
    if (!click(displays->displayButton(0), QStringLiteral("the first display")))
        return false;
    auto* grids = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbGridType"));
    if (!grids || grids->count() == 0)
        return fail(QStringLiteral("no grid size to choose"));
    grids->setCurrentIndex(0);
    emit grids->activated(0);
    std::printf("uniformity road: %s chosen\n", qPrintable(grids->currentText()));
    return waitFor([&window] { return stepDone(window, eWorkflowStep::DisplayUniformity); }, stepTimeoutMs) ||
           fail(QStringLiteral("the display choice did not complete the step"));
}

// The measuring window above the full-screen uniformity grid.
MonitorCalibrationIndicatorWindow* uniformityWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->parentWidget() &&
            widget->parentWidget()->inherits("DisplayUniformityPageView"))
            if (auto* indicator = qobject_cast<MonitorCalibrationIndicatorWindow*>(widget))
                return indicator;
    return nullptr;
}

// Where the page's placement mark is, in screen coordinates: the centre of its coloured pixels, the
// only ones on the grey page with its white texts.
bool findTheMark(QWidget& page, QPoint& centre)
{
    const QImage shown = page.grab().toImage();
    QRect mark;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            const int saturation = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                                   std::min({pixel.red(), pixel.green(), pixel.blue()});
            if (saturation > 60)
                mark |= QRect(x, y, 1, 1);
        }
    centre = page.mapToGlobal(mark.center() * page.width() / std::max(1, shown.width()));
    return !mark.isEmpty();
}

// The instrument laid by hand with its aperture on the page's placement mark.
bool layOnTheMark(QWidget& page)
{
    QPoint centre;
    if (!findTheMark(page, centre))
        return fail(QStringLiteral("the page shows no mark to lay the instrument on"));
    QWidget* panel = topLevel("InstrumentPanel");
    auto* x = panel ? panel->findChild<QSpinBox*>(QStringLiteral("screenXSpin")) : nullptr;
    auto* y = panel ? panel->findChild<QSpinBox*>(QStringLiteral("screenYSpin")) : nullptr;
    if (!x || !y)
        return fail(QStringLiteral("the panel cannot lay the instrument on a point of the display"));
    x->setValue(centre.x());
    y->setValue(centre.y());
    return click(button(panel, QStringLiteral("displayPointButton")),
                 QStringLiteral("On the display at (x, y)"));
}

// With the cell lit, the user presses the instrument's button for each of its grey levels until the
// page offers Next again or closes.
bool readTheCell(QWidget* page, QAbstractButton* go)
{
    QPointer<QWidget> shown = page;
    QPointer<QAbstractButton> next = go;
    const auto cellDone = [&shown, &next] {
        return !shown || !shown->isVisible() || (next && next->isEnabled());
    };
    for (int press = 0; !cellDone(); ++press) {
        if (press > 3)
            return fail(QStringLiteral("the cell takes more readings than it has grey levels"));
        const QString before = panelText("unitTable");
        if (!click(button(topLevel("InstrumentPanel"), QStringLiteral("buttonButton")),
                   QStringLiteral("Press the button")))
            return false;
        if (!waitFor([&] { return cellDone() || panelText("unitTable") != before; }, measuringTimeoutMs))
            return fail(QStringLiteral("the button gave no reading (%1)").arg(before));
    }
    return true;
}

// The user lays the instrument on the cell the page marks and presses Next, then the instrument's
// button for the cell's grey levels; the page marks the next cell, until it closes.
bool measureTheCells(int& measured)
{
    MonitorCalibrationIndicatorWindow* indicator = nullptr;
    if (!waitFor([&indicator] { return (indicator = uniformityWindow()) != nullptr; }, stepTimeoutMs) ||
        !QTest::qWaitForWindowExposed(indicator))
        return fail(QStringLiteral("no uniformity measuring window"));
    QPointer<QAbstractButton> go = indicator->nextButton();
    QPointer<QWidget> page = indicator->parentWidget();
    measured = 0;
    while (page && page->isVisible()) {
        if (measured == uniformityCells)
            return fail(QStringLiteral("the page asks for more cells than the grid holds"));
        if (!waitFor([&go] { return go && go->isEnabled(); }, stepTimeoutMs) || !layOnTheMark(*page) ||
            !click(go, QStringLiteral("Next for cell %1").arg(measured + 1)) || !readTheCell(page, go))
            return false;
        ++measured;
    }
    std::printf("uniformity road: %d cells measured\n", measured);
    return true;
}

// The newest uniformity file of the 3x3 grid in the workspace.
QString uniformityFile()
{
    QDirIterator files(WorkspaceUtilities::displayUniformityMeasurementsPath() + QStringLiteral("/3_3"),
                       {QStringLiteral("*.duxf")}, QDir::Files);
    return files.hasNext() ? files.next() : QString();
}

// The tiles of the results page's grid, each as its lines of text.
QList<QStringList> resultTiles(DisplayUniformityResultsView& results)
{
    QList<QStringList> tiles;
    auto* area = results.findChild<QWidget*>(QStringLiteral("_measurementGridWidget"));
    if (!area)
        return tiles;
    for (QWidget* grid : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        for (QFrame* tile : grid->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
            QStringList lines;
            for (QLabel* label : tile->findChildren<QLabel*>())
                lines << label->text();
            tiles << lines;
        }
    return tiles;
}

bool readTheResults(MainFrame& window)
{
    if (!next(window))
        return false;
    auto* results = qobject_cast<DisplayUniformityResultsView*>(window.currentPage());
    if (!results)
        return fail(QStringLiteral("Next did not lead to the uniformity results (step %1)")
                        .arg(WorkflowModel::stepName(window.currentPageStep())));
    QList<QStringList> tiles;
    if (!waitFor([&] { return (tiles = resultTiles(*results)).size() == uniformityCells; }, stepTimeoutMs))
        return fail(
            QStringLiteral("the results show %1 tiles, not %2").arg(tiles.size()).arg(uniformityCells));
    // Every tile shows its luminance; all but the centre, the reference, their difference to it.
    const int reference = (uniformityCells - 1) / 2;
    for (int index = 0; index < tiles.size(); ++index) {
        const QStringList& tile = tiles.at(index);
        std::printf("uniformity road: tile %d: %s\n", index, qPrintable(tile.join(QLatin1Char(' '))));
        const int luminance = tile.indexOf(QStringLiteral("Luminance:"));
        const bool measured =
            luminance >= 0 && luminance + 1 < tile.size() && tile.at(luminance + 1).toInt() > 0;
        if (!measured || tile.contains(QStringLiteral("Luminance % ∆:")) != (index != reference))
            return fail(QStringLiteral("tile %1 does not show its luminance and difference").arg(index));
    }
    QTest::qWait(500);
    picture(QStringLiteral("base-uniformity-results.png"), &window);
    return true;
}

} // namespace

bool walkUniformityRoad(MainFrame& window)
{
    if (!clickNamed(window, "_easyModeButton", QStringLiteral("Basic")) ||
        !clickNamed(window, "_displayProfilingButton", QStringLiteral("Display Profiling")) ||
        !profileTheDisplayFromFirstStep(window, "uniformity"))
        return false;
    window.onHomeButtonClicked();
    if (!clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) ||
        !clickNamed(window, "btnDisplayUniformity", QStringLiteral("the display section's Uniformity")) ||
        !chooseUniformityGrid(window) || !next(window))
        return false;
    if (window.currentPageStep() != eWorkflowStep::DisplayUniformityMeasurement)
        return fail(QStringLiteral("Next did not lead to the uniformity measurement (step %1)")
                        .arg(WorkflowModel::stepName(window.currentPageStep())));
    int measured = 0;
    if (!click(button(window.currentPage(), QStringLiteral("btnStartMeasurement")),
               QStringLiteral("the uniformity measurement's Start")) ||
        !measureTheCells(measured))
        return false;
    if (measured != uniformityCells)
        return fail(QStringLiteral("%1 cells measured of %2").arg(measured).arg(uniformityCells));
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::DisplayUniformityMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the uniformity set was not saved"));
    const QString saved = uniformityFile();
    if (saved.isEmpty())
        return fail(QStringLiteral("no uniformity file in the workspace"));
    std::printf("uniformity road: saved %s\n", qPrintable(QFileInfo(saved).fileName()));
    return readTheResults(window);
}
