// The advanced printer profile road through the main window: the patch-set page generates the chart,
// the test chart page lays it out for the product's dial instrument, prints it to a PostScript queue and
// saves its pages as TIFF, the saved pages are measured column by column with the dial view, the
// lighting step passes, on the settings step the user edits the black curve with the mouse, and the
// profile built from the measurements is judged with lcms2 against the printer model and its neutral
// black against the curve shown, beside a profile of the preset curve built from the same measurements.
#include "CorvaneSim.h"
#include "support/BlackCurveMouse.h"
#include "support/ColorimetricTables.h"
#include "support/EngineBlackCurve.h"
#include "support/KeepStandard.h"
#include "support/MainWindowTestSetup.h"
#include "support/PrintedDialChart.h"
#include "support/PrinterMainWindow.h"
#include "support/PrinterProfileBuilds.h"
#include "support/PrinterProfileJudge.h"
#include "support/PrinterRoadSteps.h"
#include "support/TemporaryHome.h"
#include "support/WindowPicture.h"

#include "assets/StringsFactory.h"
#include "colour/ColorValue.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/chartpages/TestChartView.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/page/PatchSetView.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/TestChartPrint.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/profilepage/RecordHolder.h"
#include "printer/profilesettings/PrinterProfileSettingsView.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <lcms2.h>

#include <memory>
#include <optional>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

const QString kCmykQueue = QStringLiteral("ProofCMYK");

void settle()
{
    World::instance().settle();
}

// The largest ink sum of the chart's CMYK targets, in percent.
double largestInkSum(const KcCT::PatchList_t& patches)
{
    double largest = 0;
    for (const KcCT::Patch& patch : patches) {
        KcCT::ColorValue* target = nullptr;
        if (!patch.firstTargetColor(target) || !target)
            continue;
        double sum = 0;
        for (double value : target->coordinates())
            sum += value;
        largest = std::max(largest, sum);
    }
    return largest;
}

} // namespace

class TestMainFramePrinterProRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void advancedPrinterProfileFromStartToEnd();
    void theRunAfterALeftChartStartsUnread();

private:
    void generate(int patches, float inkLimit);
    void measureChart(const CorvaneSim::PrintedSheet& sheet);
    void checkDialLayout(int patches);
    void editBlackCurve();
    void buildAndJudgeProfile();
    QString buildUneditedProfile();
    void checkNeutralBlack(const QString& edited, const QString& unedited);
    void next();
    TavikMeasurementView* measuringView() const;
    MainFrame* window() const { return m_parts.window.get(); }

    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    QString m_hotFolder;
    PrinterMainWindow m_parts;
    DialUnit* m_dial = nullptr;
    BlackCoordinates m_presetCurve;
    int m_presetType = -1;
    BlackCoordinates m_editedCurve;
};

void TestMainFramePrinterProRun::initTestCase()
{
    QVERIFY(m_home.isValid());
    prepareMainWindowTest(&m_keepStandard);
    // The program's own assembly of the printer pieces, with the profile settings page the user edits.
    ProfileSettingsPageSet::registerModels();
    m_hotFolder = m_home.filePath(QStringLiteral("hot"));
    PrinterRoadSteps::openOnTheSimulatedWorld(m_parts, 6, m_hotFolder, kCmykQueue);
}

void TestMainFramePrinterProRun::cleanupTestCase()
{
    PrinterRoadSteps::closeOnTheSimulatedWorld(m_parts, m_dial);
}

void TestMainFramePrinterProRun::next()
{
    PrinterRoadSteps::next(*window());
}

TavikMeasurementView* TestMainFramePrinterProRun::measuringView() const
{
    return PrinterRoadSteps::measuringView<TavikMeasurementView>(*window());
}

// The user's moves on the patch-set page: the ink limit, then the number of patches.
void TestMainFramePrinterProRun::generate(int patches, float inkLimit)
{
    auto* page = qobject_cast<PatchSetView*>(window()->currentPage());
    QVERIFY(page);
    for (const auto& [name, value] :
         {std::pair{"_inkLimitingGss", inkLimit}, {"_numberPatchesGss", float(patches)}}) {
        auto* slider = page->findChild<GlintStyleSliderWidget*>(QLatin1String(name));
        QVERIFY(slider);
        slider->setData(value);
        QCOMPARE(slider->value(), value);
        emit slider->dataChanged(value);
    }
}

// The dial instrument reads strips: every patch of the set has one place on the pages, no column longer
// than its page's rows, and on each page only the last column may run short.
void TestMainFramePrinterProRun::checkDialLayout(int patches)
{
    TestChartInfo* chart = m_parts.chart;
    QCOMPARE(chart->patchCount(), patches);
    const int pages = chart->pageCount();
    QVERIFY(pages >= 1);
    int placed = 0;
    for (int page = 1; page <= pages; ++page) {
        const int rows = chart->rowsOnPage(page);
        QVERIFY(rows > 0);
        QVERIFY(chart->columnsOnPage(page) > 0);
        const int columns = chart->columnsOnPage(page);
        for (int column = 0; column < columns; ++column) {
            const int inColumn = chart->patchesInLastRow(page, column);
            QVERIFY(inColumn >= 0 && inColumn <= rows);
            if (column < columns - 1)
                QCOMPARE(inColumn, rows);
            placed += inColumn;
        }
    }
    QCOMPARE(placed, patches);
}

void TestMainFramePrinterProRun::measureChart(const CorvaneSim::PrintedSheet& sheet)
{
    TavikMeasurementView* view = measuringView();
    QVERIFY(view);
    const int pages = view->pageCount();
    QVERIFY(pages >= 1);
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(view->currentPage(), page);
        m_dial->placeOnSheet(sheet, page - 1);
        for (int column = 1; column <= m_parts.chart->columnsOnPage(page); ++column) {
            if (m_parts.chart->patchesInLastRow(page, column - 1) <= 0)
                continue;
            m_dial->scanColumn(column - 1, QStringLiteral("down"));
            settle();
        }
    }
}

void TestMainFramePrinterProRun::advancedPrinterProfileFromStartToEnd()
{
    // The advanced selector's printer profiling button, on a CMYK printer.
    WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceCMYK);
    auto* profiling = window()->findChild<QPushButton*>(QStringLiteral("btnPrinterProfiling"));
    QVERIFY(profiling);
    profiling->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::PrinterProfilePro);
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::PatchSet);

    // A variable set under a lower ink limit, then the full chart the profile is made from.
    generate(800, 260);
    QCOMPARE(m_parts.chart->coreCount(), 800);
    QVERIFY2(largestInkSum(m_parts.chart->corePatches()) <= 260.5,
             qPrintable(QString::number(largestInkSum(m_parts.chart->corePatches()))));
    generate(1617, 300);
    QCOMPARE(m_parts.chart->coreCount(), 1617);
    keepWindowPicture(window(), "printer-patch-set-page.png");

    // The test chart page: the chart laid out for the dial instrument and printed to the queue.
    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::TestChart);
    auto* chartPage = qobject_cast<TestChartView*>(window()->currentPage());
    QVERIFY(chartPage);
    chartPage->model()->setMeasurementDevice(PrintedDialChart::kOwnInstrument);
    checkDialLayout(1617);
    chartPage->model()->setPrinterName(kCmykQueue);
    const QString job = m_home.filePath(QStringLiteral("chart.ps"));
    chartPage->chartPrinter()->cmykImage()->setSpoolCopy(job, true);
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter&) { return true; });
    auto* print = chartPage->findChild<QPushButton*>(QStringLiteral("_btnPrint"));
    QVERIFY(print && print->isEnabled());
    print->click();
    os::PrintDialogs::setAnswerer({});
    QFile spooled(job);
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    QCOMPARE(spooled.readAll().count("%%Page: "), chartPage->model()->pageCount());
    keepWindowPicture(window(), "printer-test-chart-page.png");
    // Its pages saved as TIFF are the sheet the instrument measures.
    const std::optional<CorvaneSim::PrintedSheet> sheet =
        PrintedDialChart::savedSheet(*m_parts.wrapper, m_home.path());
    QVERIFY(sheet);

    // The measuring page with the dial view.
    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::Measurement);
    QVERIFY(measuringView());
    m_dial = PrintedDialChart::plugCalibrateAndTurn(*sheet);
    measureChart(*sheet);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(qobject_cast<MeasurementModel*>(m_parts.factory->measurementModel())->hasAllMeasurements());

    // Lighting passes through to the profile page; on the profile settings the user edits the black curve.
    for (int step = 0; step < 4 && window()->currentPageStep() != eWorkflowStep::IccProfile; ++step) {
        if (window()->currentPageStep() == eWorkflowStep::ProfileSettings)
            editBlackCurve();
        if (QTest::currentTestFailed())
            return;
        next();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::IccProfile);
    QVERIFY(!m_editedCurve.isEmpty());
    buildAndJudgeProfile();
    if (QTest::currentTestFailed())
        return;

    // The free-standing editor beside the road, with a few patches typed in.
    window()->onHomeButtonClicked();
    auto* editor = window()->findChild<QPushButton*>(QStringLiteral("btnPatchSetEditor"));
    QVERIFY(editor);
    editor->click();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::PatchSetEditor);
    QWidget* editorPage = window()->currentPage();
    QCOMPARE(editorPage->objectName(), QStringLiteral("PatchSetEditorView"));
    for (int patch = 0; patch < 3; ++patch)
        QVERIFY(QMetaObject::invokeMethod(editorPage, "on__btnAddPatch_clicked"));
    keepWindowPicture(window(), "patch-set-editor-page.png");
}

// On the curve tab the user holds black back in the shadows, dragging two of the preset's points down.
// The simulated press's C, M and Y reach a neutral of about L* 23 on their own, so intelligent black
// leaves the black of the greys above that to the curve, the preset's as the user's.
void TestMainFramePrinterProRun::editBlackCurve()
{
    auto* page = window()->findChild<PrinterProfileSettingsView*>();
    QVERIFY(page && page->isVisible());
    auto* curveTab = page->findChild<QPushButton*>(QStringLiteral("_curveButton"));
    QVERIFY(curveTab && curveTab->isVisible());
    curveTab->click();
    QVERIFY(page->curvePlot()->isVisible());
    page->curvePlot()->replot();
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    QVERIFY(settings);
    const BlackCoordinates preset = settings->getBlackCoordinates();
    QCOMPARE(preset.size(), 6);
    m_presetCurve = preset;
    m_presetType = settings->getBlackCurveType();
    const BlackCurveMouse mouse(page->curvePlot());
    mouse.drag(mouse.canvasPoint(preset[3].L, preset[3].K), mouse.canvasPoint(65, 20));
    mouse.drag(mouse.canvasPoint(preset[4].L, preset[4].K), mouse.canvasPoint(82, 36));
    m_editedCurve = settings->getBlackCoordinates();
    const QPoint middle = mouse.plotPoint(mouse.canvasPoint(65, 20));
    const QPoint shadow = mouse.plotPoint(mouse.canvasPoint(82, 36));
    QCOMPARE(m_editedCurve.size(), 6);
    QCOMPARE(m_editedCurve[2], preset[2]);
    QCOMPARE(m_editedCurve[3], (BlackCoordinate{double(middle.y()), double(middle.x())}));
    QCOMPARE(m_editedCurve[4], (BlackCoordinate{double(shadow.y()), double(shadow.x())}));
    QCOMPARE(settings->getBlackCurveType(), 8);
}

// The profile the preset curve makes of the same measurements, built as the program builds profiles;
// the record is left with the user's curve. Empty when the build failed.
QString TestMainFramePrinterProRun::buildUneditedProfile()
{
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    auto* lighting =
        dynamic_cast<RecordHolder<LightingInfo>*>(m_parts.factory->record(ModelFactory::Record::Lighting));
    if (!settings || !lighting)
        return {};
    const int editedType = settings->getBlackCurveType();
    settings->setBlackCurveType(m_presetType);
    settings->setBlackCoordinates(m_presetCurve);
    const QString path = buildPrinterProfile(m_parts.chart, settings, &lighting->record,
                                             m_home.filePath(QStringLiteral("unedited.icc")));
    settings->setBlackCurveType(editedType);
    settings->setBlackCoordinates(m_editedCurve);
    return path;
}

// The neutral greys' black is the curve's at their tones, the tone axis running from the paper to full
// black with the rest of the ink limit spread over C, M and Y: the user's curve in the profile built on
// the road, the preset's in the one built without the edit, and the edit moves the greys' black by what
// it moves the curve.
void TestMainFramePrinterProRun::checkNeutralBlack(const QString& edited, const QString& unedited)
{
    const ColorimetricTables withEdit(edited);
    const ColorimetricTables withPreset(unedited);
    QVERIFY(withEdit.isValid() && withPreset.isValid());
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    const double cmy = std::clamp((settings->getInkLimit() - 100.0) / 3.0, 0.0, 100.0);
    const auto tone = [cmy](const ColorimetricTables& tables, double L) {
        const double span = 100.0 - tables.lab({cmy, cmy, cmy, 100.0}).L;
        return std::clamp((100.0 - L) / span * 100.0, 0.0, 100.0);
    };
    for (double L : {70.0, 60.0, 50.0, 40.0, 30.0}) {
        const double shown = engineBlackCurve(m_editedCurve, {tone(withEdit, L)}).front();
        const double shownPreset = engineBlackCurve(m_presetCurve, {tone(withPreset, L)}).front();
        const double built = withEdit(L, 0, 0)[3];
        const double builtPreset = withPreset(L, 0, 0)[3];
        qInfo("Neutral grey L* %.0f: K %.2f (unedited %.2f), the curve shows %.2f (preset %.2f)", L, built,
              builtPreset, shown, shownPreset);
        // The shadows are where the user held black back.
        QVERIFY(L > 50.0 || shownPreset - shown > 5.0);
        QVERIFY2(std::abs(built - shown) < 2.0,
                 qPrintable(QStringLiteral("L* %1: K %2, curve %3").arg(L).arg(built).arg(shown)));
        QVERIFY2(
            std::abs(builtPreset - shownPreset) < 2.0,
            qPrintable(
                QStringLiteral("L* %1: unedited K %2, preset %3").arg(L).arg(builtPreset).arg(shownPreset)));
        QVERIFY2(std::abs((built - builtPreset) - (shown - shownPreset)) < 3.0,
                 qPrintable(QStringLiteral("L* %1: the edit moves K by %2, the curve by %3")
                                .arg(L)
                                .arg(built - builtPreset)
                                .arg(shown - shownPreset)));
    }
}

void TestMainFramePrinterProRun::buildAndJudgeProfile()
{
    auto* page = qobject_cast<PrinterIccProfileView*>(window()->currentPage());
    QVERIFY(page);
    auto* model = qobject_cast<PrinterIccProfileModel*>(
        window()->wiringObject(QStringLiteral("PrinterIccProfileModel")));
    QVERIFY(model);
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    QVERIFY(settings);
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    QVERIFY(create && create->isEnabled());
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    create->click();
    QVERIFY(finished.wait(180000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    const QStringList made =
        QDir(m_hotFolder).entryList({QStringLiteral("*.icm"), QStringLiteral("*.icc")}, QDir::Files);
    QCOMPARE(made.size(), 1);
    const QString path = QDir(m_hotFolder).filePath(made.first());
    const double inkLimit = settings->getInkLimit();
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    QCOMPARE(cmsGetColorSpace(profile), cmsSigCmykData);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0);
    QVERIFY(forward);
    const PrinterProfileJudge::Errors errors =
        PrinterProfileJudge::errorsAgainstPrinter(forward, inkLimit, 1000, 2026);
    qInfo("Profile of the 1617-patch chart against the printer model, dE00 on %d fresh device values: "
          "mean %.2f, 95th percentile %.2f",
          errors.count, errors.mean, errors.p95);
    cmsDeleteTransform(forward);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    QVERIFY2(errors.mean < 2.0 && errors.p95 < 4.0,
             qPrintable(QStringLiteral("mean %1 p95 %2").arg(errors.mean).arg(errors.p95)));
    const QString unedited = buildUneditedProfile();
    QVERIFY(!unedited.isEmpty());
    checkNeutralBlack(path, unedited);
}

// A 400-patch chart read in part with the instrument, Home answered with yes: the next profiling's
// measuring page starts unread, says nothing of a completed measurement and leaves its step undone.
void TestMainFramePrinterProRun::theRunAfterALeftChartStartsUnread()
{
    window()->selectWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    auto* model = qobject_cast<MeasurementModel*>(m_parts.factory->measurementModel());
    QVERIFY(model);
    const std::optional<CorvaneSim::PrintedSheet> sheet =
        PrintedDialChart::print(*m_parts.wrapper, *m_parts.chart, *model, 400, m_home.path());
    QVERIFY(sheet);
    window()->onWorkflowButtonPressed(eWorkflowStep::Measurement);
    QVERIFY(measuringView());
    if (m_dial)
        m_dial->placeOnSheet(*sheet, 0);
    else
        m_dial = PrintedDialChart::plugCalibrateAndTurn(*sheet);
    settle();
    m_dial->scanColumn(0, QStringLiteral("down"));
    settle();
    QVERIFY(m_parts.chart->hasAnyMeasurement());
    QVERIFY(m_parts.chart->hasUnmeasuredPatches());
    os::RecordingMessageBoxAnswerer answers;
    answers.planAnswer(QMessageBox::Yes);
    window()->onHomeRequested();
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    window()->selectWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    window()->onWorkflowButtonPressed(eWorkflowStep::Measurement);
    settle();
    TavikMeasurementView* view = measuringView();
    QVERIFY(view);
    QStringList said;
    for (const QLabel* label : view->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("completed"), Qt::CaseInsensitive))
            said << label->text();
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    QVERIFY(!m_parts.chart->hasAnyMeasurement());
    QVERIFY(!window()->workflowView()->isStepDone(eWorkflowStep::Measurement));
}

QTEST_MAIN(TestMainFramePrinterProRun)
#include "tst_mainframe_printer_pro_run.moc"
