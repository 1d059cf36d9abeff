// The base product's quality roads, walked from the advanced selector like its user walks them.
// "uniformity": the display profiled first, then the display section's Uniformity: the display and
// the 3x3 grid picked, every cell of the full-screen grid measured at its three grey levels with the
// instrument laid by hand on the cell's mark and its button pressed, and the results page's tiles read.
// "printqa": on a machine without a print server, the printer section's Quality for CMYK: the control
// wedge picked, its chart saved and so laid on the simulated sheet, read by a spectrophotometer
// plugged in for it; the approved print's measurement saved as the reference, a production print
// laid and read the same way, the reference loaded (in a session after a wrong file), and the verification
// under the wedge's standard read on the report page and saved as a report.
#include "BaseQualityRoads.h"

#include "RoadFileDialogs.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "analysis/DataAnalysisView.h"
#include "assets/WorkspaceUtilities.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFrame>
#include <QRadioButton>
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
    // The cells are read with the dial instrument, whatever else earlier roads plugged in.
    if (!chooseUnit(QStringLiteral("Tintorra")))
        return false;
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

namespace {

// The wedge the user checks the print with, and its patches.
const QString printQAWedge = QStringLiteral("IDEAlliance ISO 12647-7 2009 Color Control Wedge");
constexpr int wedgePatches = 54;
constexpr int wedgeRows = 2;

// How often the panel's log says that, the mark of each new sheet or reading.
int logged(const QString& notice)
{
    return panelText("logView").count(notice);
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
                        .arg(names.typed().join(QStringLiteral(", ")), panelText("logView")));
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
    if (!next(window))
        return false;
    QRadioButton* single = nullptr;
    for (QRadioButton* mode : window.currentPage()->findChildren<QRadioButton*>())
        if (mode->text().startsWith(QStringLiteral("Single scan")))
            single = mode;
    if (single && !single->isChecked() && !click(single, QStringLiteral("Single scan")))
        return false;
    const auto read = [&window, slides] {
        return logged(QStringLiteral("slid forward over row")) >= slides + wedgeRows &&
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

// The reference step: the reference measurement loaded with the page's Load, after a wrong file when
// one is given.
bool chooseTheReference(MainFrame& window, const QString& reference, const QString& wrong)
{
    if (!next(window))
        return false;
    std::printf("printqa road: %s\n", qPrintable(pageSeen(window)));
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
    QTest::qWait(500);
    picture(QStringLiteral("base-print-qa-report.png"), &window);
    return saveTheReport(*report, reference);
}

// The printer section's Quality with the wedge chosen and laid out for the spectrophotometer, which
// the user plugs in on the layout page.
bool openPrintQA(MainFrame& window)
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
    if (!plugIn(QStringLiteral("Spectrophotometer, second generation")))
        return false;
    auto* devices = window.currentPage()->findChild<QComboBox*>(QStringLiteral("deviceTypeComboBox"));
    if (!waitFor([devices] { return devices && devices->currentText().startsWith(QStringLiteral("Oculan")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the wedge is not laid out for the spectrophotometer (%1)")
                        .arg(devices ? devices->currentText() : QString()));
    return true;
}

} // namespace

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
