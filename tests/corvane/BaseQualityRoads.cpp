// The base product's quality roads, walked from the advanced selector like its user walks them.
// "uniformity": the display profiled first, then the display section's Uniformity: the display and
// the 3x3 grid picked, every cell of the full-screen grid measured at its three grey levels, the
// simulated operator laying the instrument on the cell's mark and pressing its button as the page
// asks, the saved set checked to hold each cell's three greys, and the results page's tiles read.
// "uniformity-leave": the uniformity run left once its first cell is read, by Home, by the step bar's
// first step and last by closing the main window: each stops the run and takes its full-screen windows
// down, Home and the step bar after asking, the closed window ending the program.
// "printqa": on a machine without a print server, the printer section's Quality for CMYK: the control
// wedge picked, its chart saved and so laid on the simulated sheet, read by a spectrophotometer
// plugged in for it; the approved print's measurement saved as the reference, a production print
// laid and read the same way, the reference loaded (in a session after a wrong file), and the verification
// under the wedge's standard read on the report page and saved as a report.
#include "BaseQualityRoads.h"

#include "BaseRoads.h"
#include "CorvaneSim.h"
#include "LeaveDisplayRun.h"
#include "RoadFileDialogs.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "analysis/DataAnalysisView.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "colour/XYZColorValue.h"
#include "cxf/Cxf3UniformityFile.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/core/UniformityReadings.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace road;

namespace {

constexpr int uniformityCells = 9;
// White, grey and dark grey, each read once a cell.
constexpr int uniformityLevels = 3;

bool chooseUniformityGrid(MainFrame& window)
{
    auto* displays = window.currentPage()->findChild<MultipleDisplaySelectorWidget*>();
    if (!displays || displays->displayCount() < 1)
        return fail(QStringLiteral("no display to pick on the uniformity page"));
    if (!click(displays->displayButton(0), QStringLiteral("the first display")))
        return false;
    if (!choose(window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbGridType")),
                QStringLiteral("3x3 Grid"), QStringLiteral("grid size")))
        return false;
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

// Whether an instrument lies with its aperture on the point the page marks with its ring.
bool instrumentOnTheMark(const QWidget& page)
{
    const QVariant mark = page.property("markedScreenPoint");
    if (!mark.isValid())
        return false;
    const std::vector<CorvaneSim::Unit*> units = CorvaneSim::World::instance().units();
    return std::any_of(units.begin(), units.end(), [&mark](const CorvaneSim::Unit* unit) {
        return unit->placedOnScreen() && unit->screenPoint() == mark.toPoint();
    });
}

// The page says before each cell how many readings it takes; the dial reads on its own button.
bool instructionCountsTheReadings(MonitorCalibrationIndicatorWindow& indicator)
{
    for (const QLabel* label : indicator.findChildren<QLabel*>()) {
        if (label->text().contains(
                QStringLiteral("press the device's button once for each of the %1 grey levels")
                    .arg(uniformityLevels)))
            return true;
    }
    return fail(QStringLiteral("the uniformity page does not say how many readings a cell takes"));
}

// The operator, following the program's instructions, lays the instrument on the cell the page
// marks; the user presses Next, and the operator presses the instrument's button for each reading
// the page asks, until the page marks the next cell or closes, or the cells asked for are read.
bool measureTheCells(int& measured, int cellsAskedFor = uniformityCells)
{
    QWidget* panel = topLevel("InstrumentPanel");
    auto* follow = panel ? panel->findChild<QCheckBox*>(QStringLiteral("operatorCheck")) : nullptr;
    if (!follow || !follow->isChecked())
        return fail(QStringLiteral("\"Follow the program's instructions\" is not ticked"));
    MonitorCalibrationIndicatorWindow* indicator = nullptr;
    if (!waitFor([&indicator] { return (indicator = uniformityWindow()) != nullptr; }, stepTimeoutMs) ||
        !QTest::qWaitForWindowExposed(indicator, stepTimeoutMs))
        return fail(QStringLiteral("no uniformity measuring window"));
    QPointer<QAbstractButton> go = indicator->nextButton();
    QPointer<QWidget> page = indicator->parentWidget();
    // The cells are read with the dial instrument, whatever else earlier roads plugged in.
    if (!chooseUnit(QStringLiteral("Tintorra")))
        return false;
    measured = 0;
    while (page && page->isVisible() && measured < cellsAskedFor) {
        if (measured == uniformityCells)
            return fail(QStringLiteral("the page asks for more cells than the grid holds"));
        if (!waitFor([&] { return !page || (go && go->isEnabled() && instrumentOnTheMark(*page)); },
                     stepTimeoutMs))
            return fail(QStringLiteral("the operator did not lay the instrument on cell %1's mark (%2; %3)")
                            .arg(measured + 1)
                            .arg(panelText("unitTable"), panelLog.right(300)));
        if (measured == 0)
            settledPicture(QStringLiteral("base-uniformity-page.png"));
        if (!page || !instructionCountsTheReadings(*indicator) ||
            !click(go, QStringLiteral("Next for cell %1").arg(measured + 1)))
            return false;
        const auto cellDone = [&] { return !page || !page->isVisible() || (go && go->isEnabled()); };
        if (!waitFor(cellDone, measuringTimeoutMs))
            return fail(QStringLiteral("cell %1 was not read: %2").arg(measured + 1).arg(panelLog));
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

// Each cell of the saved set was read at the grey the page showed: white brighter than grey, grey
// brighter than dark grey.
bool levelsOfEveryCellDiffer(const QString& saved)
{
    int version = 0;
    std::unique_ptr<Cxf3UniformityFile> file;
    try {
        file.reset(openUniformityFile(saved, version));
    } catch (const Exception& error) {
        return fail(
            QStringLiteral("the uniformity file cannot be read: %1").arg(QString::fromUtf8(error.what())));
    }
    DisplayUniformityInfo record;
    if (!file || !file->loadAssetFile(saved, record))
        return fail(QStringLiteral("the uniformity file cannot be read"));
    for (int index = 0; index < record.cells().size(); ++index) {
        QList<double> luminances;
        for (int level :
             {DisplayUniformityInfo::White, DisplayUniformityInfo::Grey, DisplayUniformityInfo::DarkGrey}) {
            KcCT::MeasuredColorValue* measurement = nullptr;
            KcCT::XYZColorValue* xyz = nullptr;
            if (!UniformityReadings::emissiveMeasurement(record.cells().at(index), level, measurement) ||
                !UniformityReadings::xyz(*measurement, xyz))
                return fail(QStringLiteral("cell %1 has no reading at grey level %2").arg(index).arg(level));
            luminances << xyz->Y();
        }
        std::printf("uniformity road: cell %d Y %.1f %.1f %.1f\n", index, luminances.at(0), luminances.at(1),
                    luminances.at(2));
        if (!(luminances.at(0) > luminances.at(1) && luminances.at(1) > luminances.at(2)))
            return fail(QStringLiteral("cell %1 was not read at the greys the page showed").arg(index));
    }
    return true;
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
    return levelsOfEveryCellDiffer(saved) && readTheResults(window);
}

namespace {

// The uniformity workflow opened from the landing page, or from its first step where the step bar led
// back, its grid chosen and its run begun, until the first cell is read: a reading the run would lose.
bool beginTheUniformityRun(MainFrame& window, bool fromLanding)
{
    if (fromLanding &&
        (!clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) ||
         !clickNamed(window, "btnDisplayUniformity", QStringLiteral("the display section's Uniformity"))))
        return false;
    if (!chooseUniformityGrid(window) || !next(window))
        return false;
    if (window.currentPageStep() != eWorkflowStep::DisplayUniformityMeasurement)
        return fail(QStringLiteral("Next did not lead to the uniformity measurement (step %1)")
                        .arg(WorkflowModel::stepName(window.currentPageStep())));
    noteTheTableBeforeTheRun();
    int measured = 0;
    if (!click(button(window.currentPage(), QStringLiteral("btnStartMeasurement")),
               QStringLiteral("the uniformity measurement's Start")) ||
        !measureTheCells(measured, 1))
        return false;
    return measured == 1 || fail(QStringLiteral("the uniformity run ended before its first cell was read"));
}

} // namespace

bool walkUniformityLeaveRoad(MainFrame& window)
{
    if (!profileTheDisplay(window, "uniformity-leave"))
        return false;
    window.onHomeButtonClicked();
    return leaveTheRunEveryWay(
        window, [&window](bool fromLanding) { return beginTheUniformityRun(window, fromLanding); });
}

namespace {

// The wedge the user checks the print with, and its patches.
const QString printQAWedge = QStringLiteral("IDEAlliance ISO 12647-7 2009 Color Control Wedge");
constexpr int wedgePatches = 54;
constexpr int wedgeRows = 2;

// How often the panel's log says that, the mark of each new sheet or reading.
int logged(const QString& notice)
{
    return panelLog.count(notice);
}

// The wedge's chart saved as the user names it: the saved chart is printed and lies under the
// instruments as a new sheet.
bool saveTheWedge(MainFrame& window, const QString& name)
{
    FileNameTyper names;
    names.plan(QDir(qEnvironmentVariable("HOME")).filePath(name + QStringLiteral(".pdf")));
    overwriteConfirmed = true;
    const int sheets = logged(QStringLiteral("Sheet under the instruments"));
    if (!click(button(window.currentPage(), QStringLiteral("_btnSaveAs")), QStringLiteral("Save as...")))
        return false;
    if (!waitFor([sheets] { return logged(QStringLiteral("Sheet under the instruments")) > sheets; },
                 stepTimeoutMs))
        return fail(QStringLiteral("the saved wedge did not become a sheet (%1): %2")
                        .arg(names.typed().join(QStringLiteral(", ")), panelLog));
    std::printf("printqa road: %s, %s\n", qPrintable(names.typed().join(QStringLiteral(", "))),
                qPrintable(panelText("sheetLabel")));
    return true;
}

// The print's wedge, saved from the layout page, is read on the measuring page in one pass over each
// row: the operator lays the spectrophotometer on the sheet and slides it over the wedge's rows.
bool printAndMeasure(MainFrame& window, const QString& print)
{
    if (!saveTheWedge(window, print))
        return false;
    const int slides = logged(QStringLiteral("slid forward over row"));
    const int readings = logged(QStringLiteral("Measure answered 0"));
    if (!next(window))
        return false;
    QRadioButton* single = nullptr;
    for (QRadioButton* mode : window.currentPage()->findChildren<QRadioButton*>())
        if (mode->text().startsWith(QStringLiteral("Single scan")))
            single = mode;
    // The page opens in dual scan, where the operator readies the instrument and starts on the first row;
    // the user switches to single scan once that first slide is under way, and the operator reads the
    // wedge as the page now asks.
    if (single && !single->isChecked()) {
        if (!waitFor([slides] { return logged(QStringLiteral("slid forward over row")) > slides; },
                     measuringTimeoutMs))
            return failWaiting(window, QStringLiteral("the first slide in dual scan"));
        if (!click(single, QStringLiteral("Single scan")))
            return false;
        std::printf("printqa road: single scan chosen after the first slide in dual scan\n");
    }
    // The new print's measuring page starts unread and holds Next back until its rows are read.
    if (stepDone(window, eWorkflowStep::Measurement))
        return fail(QStringLiteral("the %1 print's measuring page is done before it was read").arg(print));
    if (!earlyNextRefused(window, eWorkflowStep::Measurement))
        return false;
    // The slide over the last row is logged before its reading comes: the user waits for each row's
    // reading.
    const auto read = [&window, slides, readings] {
        return logged(QStringLiteral("slid forward over row")) >= slides + wedgeRows &&
               logged(QStringLiteral("Measure answered 0")) >= readings + wedgeRows &&
               stepDone(window, eWorkflowStep::Measurement);
    };
    if (!waitFor(read, measuringTimeoutMs))
        return fail(QStringLiteral("the %1 print's wedge was not measured (%2; %3)")
                        .arg(print, pageSeen(window), panelText("unitTable")));
    std::printf("printqa road: the %s print's wedge measured\n", qPrintable(print));
    return true;
}

// The print's measurement saved with the page's Save as the user names it: the approved print's is the
// reference the production prints are verified against.
bool saveTheMeasurement(MainFrame& window, const QString& reference)
{
    FileNameTyper names;
    names.plan(reference);
    if (!clickNamed(window, "_saveButton", QStringLiteral("Page Data Save")))
        return false;
    if (!waitFor([&reference] { return QFileInfo(reference).isFile(); }, stepTimeoutMs))
        return fail(QStringLiteral("the measurement was not saved (%1)").arg(names.typed().join(", ")));
    std::printf("printqa road: %s\n", qPrintable(names.typed().join(QStringLiteral(", "))));
    return true;
}

// The user first loads a file that is no measurement of the wedge: the page refuses it with a box and
// the step stays undone.
bool refuseTheWrongFile(MainFrame& window, const QString& wrong)
{
    FileNameTyper names;
    names.plan(wrong);
    const int boxes = boxesAsked.size();
    if (!clickNamed(window, "_importButton", QStringLiteral("Page Data Load")))
        return false;
    if (!waitFor([boxes] { return boxesAsked.size() > boxes; }, stepTimeoutMs))
        return fail(QStringLiteral("the wrong reference %1 was taken without a word").arg(wrong));
    QTest::qWait(500);
    if (stepDone(window, eWorkflowStep::PrinterQAReference))
        return fail(QStringLiteral("the wrong reference %1 completed the step").arg(wrong));
    std::printf("printqa road: the wrong reference refused (%s)\n", qPrintable(boxesAsked.last()));
    return true;
}

// The reference page is titled by the chosen wedge and names that wedge's test method, on every visit.
bool referencePageNamesTheWedge(MainFrame& window)
{
    QWidget* page = window.currentPage();
    auto* title = page ? page->findChild<QLabel*>(QStringLiteral("_referenceQATitleLabel")) : nullptr;
    auto* method = page ? page->findChild<QLabel*>(QStringLiteral("lblAnalysisCriteria")) : nullptr;
    if (!title || !method)
        return fail(QStringLiteral("the reference page shows no title or method (%1)").arg(pageSeen(window)));
    std::printf("printqa road: the reference page reads \"%s\", method \"%s\"\n", qPrintable(title->text()),
                qPrintable(method->text()));
    if (title->text() != printQAWedge || method->text() != QLatin1String("IDEAlliance"))
        return fail(QStringLiteral("the reference page is not the chosen wedge's"));
    return true;
}

// The reference step: the reference measurement loaded with the page's Load, after a wrong file when
// one is given.
bool chooseTheReference(MainFrame& window, const QString& reference, const QString& wrong)
{
    if (!next(window))
        return false;
    std::printf("printqa road: %s\n", qPrintable(pageSeen(window)));
    if (!referencePageNamesTheWedge(window))
        return false;
    if (!wrong.isEmpty() && !refuseTheWrongFile(window, wrong))
        return false;
    FileNameTyper names;
    names.plan(reference);
    if (!clickNamed(window, "_importButton", QStringLiteral("Page Data Load")))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::PrinterQAReference); }, stepTimeoutMs))
        return fail(QStringLiteral("the reference was not accepted (%1; %2)")
                        .arg(names.typed().join(", "), pageSeen(window)));
    std::printf("printqa road: reference %s\n", qPrintable(names.typed().join(QStringLiteral(", "))));
    settledPicture(QStringLiteral("base-print-qa-reference.png"), &window);
    return true;
}

// The print's verification as a user reads it: passed, naming the wedge and the reference it was
// verified against, with one row per patch of the wedge.
bool saveTheReport(DataAnalysisView& report, const QString& reference)
{
    QString html;
    if (!saveReport(report, "printqa", html))
        return false;
    const int rows = html.count(QStringLiteral("<td class=\"wr\">"));
    std::printf("printqa road: the report lists %d patch rows\n", rows);
    if (!html.contains(QStringLiteral("Verification Print")) || !html.contains(QStringLiteral("Passed.")) ||
        !html.contains(QStringLiteral("</html>")))
        return fail(QStringLiteral("the report is not the passed verification of the print"));
    if (!html.contains(QFileInfo(reference).fileName()) || html.contains(QStringLiteral("[Unknown]")))
        return fail(QStringLiteral("the report does not name the wedge and the reference it verified"));
    if (rows != wedgePatches)
        return fail(
            QStringLiteral("the report lists %1 patches of the wedge's %2").arg(rows).arg(wedgePatches));
    return true;
}

// The report page compares the wedge's patches with the reference under the wedge's standard; its
// result shows, and the verification report is saved as the user names it.
bool readTheReport(MainFrame& window, const QString& reference)
{
    if (!next(window))
        return false;
    auto* report = window.currentPage() ? window.currentPage()->findChild<DataAnalysisView*>() : nullptr;
    if (!report)
        report = qobject_cast<DataAnalysisView*>(window.currentPage());
    if (!report || !waitFor([report] { return report->isAnalysed(); }, stepTimeoutMs))
        return fail(QStringLiteral("the report page shows no analysis (%1)").arg(pageSeen(window)));
    QLabel* result = nullptr;
    for (QLabel* label : report->findChildren<QLabel*>(QStringLiteral("_resultsPassFailValLabel")))
        if (label->isVisible())
            result = label;
    if (!result || result->text() != QStringLiteral("PASS"))
        return fail(QStringLiteral("the production print does not pass against the approved one (%1)")
                        .arg(result ? result->text() : QStringLiteral("no result")));
    std::printf("printqa road: the verification shows %s\n", qPrintable(result->text()));
    picture(QStringLiteral("base-print-qa-report.png"), &window);
    return saveTheReport(*report, reference);
}

// The printer section's Quality with the wedge chosen and laid out for the spectrophotometer, which
// the user plugs in on the layout page unless it is plugged in already.
bool openPrintQA(MainFrame& window, bool plug = true)
{
    if (!clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) ||
        !choose(shownList(window, "cbColorSpace"), QStringLiteral("CMYK"), QStringLiteral("device")) ||
        !clickNamed(window, "btnPrinterQA", QStringLiteral("the printer section's Quality")))
        return false;
    std::printf("printqa road: %s\n", qPrintable(pageSeen(window)));
    if (!choose(window.currentPage()->findChild<QComboBox*>(QStringLiteral("_controlWedgeComboBox")),
                printQAWedge, QStringLiteral("control wedge")) ||
        !next(window))
        return false;
    std::printf("printqa road: %s\n", qPrintable(pageSeen(window)));
    if (plug && !plugIn(QStringLiteral("Spectrophotometer, second generation")))
        return false;
    auto* devices = window.currentPage()->findChild<QComboBox*>(QStringLiteral("deviceTypeComboBox"));
    if (!waitFor([devices] { return devices && devices->currentText().startsWith(QStringLiteral("Oculan")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the wedge is not laid out for the spectrophotometer (%1)")
                        .arg(devices ? devices->currentText() : QString()));
    return true;
}

// The print's wedge left by Home while the operator reads its first row, the question whether to leave
// confirmed: the program lives on while that reading comes back to a page that is gone, and the wedge,
// printed again, is read whole.
bool leaveTheWedgeWhileReading(MainFrame& window)
{
    if (!saveTheWedge(window, QStringLiteral("left")))
        return false;
    const int slides = logged(QStringLiteral("slid forward over row"));
    if (!next(window))
        return false;
    if (!waitFor([slides] { return logged(QStringLiteral("slid forward over row")) > slides; },
                 measuringTimeoutMs))
        return failWaiting(window, QStringLiteral("the first slide over the wedge"));
    const int slid = logged(QStringLiteral("slid "));
    confirmedQuestion = QStringLiteral("Leave this workflow?");
    // The window holds its buttons while a row is read: the user presses Home again until it is taken,
    // never while the question whether to leave is up.
    auto* home = qobject_cast<QWidget*>(window.wiringObject(QStringLiteral("homeButton")));
    const bool left = waitFor(
        [home] {
            if (WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage)
                return true;
            if (home && home->isVisible() && home->isEnabled() && !QApplication::activeModalWidget())
                QTest::mouseClick(home, Qt::LeftButton);
            return false;
        },
        measuringTimeoutMs);
    confirmedQuestion.clear();
    if (!left)
        return failWaiting(window, QStringLiteral("Home while the wedge was read"));
    // Each slide's reading is answered once; the scan's start is answered as "BeginMeasure".
    if (!waitFor([slid] { return logged(QStringLiteral(" Measure answered")) >= slid; }, measuringTimeoutMs))
        return fail(QStringLiteral("the wedge's reading begun did not come back"));
    window.grab();
    std::printf("printqa road: Home while the wedge was read\n");
    return openPrintQA(window, false) && printAndMeasure(window, QStringLiteral("again"));
}

} // namespace

bool walkPrintQALeaveRoad(MainFrame& window)
{
    return openPrintQA(window) && leaveTheWedgeWhileReading(window);
}

bool saveReport(DataAnalysisView& report, const char* roadName, QString& html)
{
    const QString path =
        QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("%1-report.html").arg(roadName));
    FileNameTyper names;
    names.plan(path);
    if (!click(button(&report, QStringLiteral("btnSaveReport")), QStringLiteral("Save report...")))
        return false;
    if (!waitFor([&path] { return QFileInfo(path).isFile() && QFileInfo(path).size() > 0; }, stepTimeoutMs))
        return fail(QStringLiteral("no report was written (%1)").arg(names.typed().join(", ")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the report cannot be read"));
    html = QString::fromUtf8(file.readAll());
    std::printf("%s road: %s\n", roadName, qPrintable(names.typed().join(QStringLiteral(", "))));
    return true;
}

bool measureTwoPrints(MainFrame& window, const QString& approved, const QString& production)
{
    return openPrintQA(window) && printAndMeasure(window, QStringLiteral("approved")) &&
           saveTheMeasurement(window, approved) &&
           clickNamed(window, "_backButton", QStringLiteral("Previous")) &&
           printAndMeasure(window, QStringLiteral("production")) && saveTheMeasurement(window, production);
}

bool walkPrintQARoad(MainFrame& window, const QString& wrongReference)
{
    const QString reference = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("reference.mxf"));
    if (!openPrintQA(window) || !printAndMeasure(window, QStringLiteral("approved")) ||
        !saveTheMeasurement(window, reference))
        return false;
    // The production print: back to the layout page, the wedge printed again and read.
    if (!clickNamed(window, "_backButton", QStringLiteral("Previous")) ||
        !printAndMeasure(window, QStringLiteral("production")))
        return false;
    return chooseTheReference(window, reference, wrongReference) && readTheReport(window, reference);
}
