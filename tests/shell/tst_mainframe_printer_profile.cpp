// The printer profile step inside the main window: the two-chart kind's
// step 14 shows the printer profile page over the factory's chart, whose
// build locks the window while it runs and ends with the profile in the
// hot folder.
#include "ChartSheet.h"
#include "KeepStandard.h"
#include "MainWindowTestSetup.h"
#include "PrinterMainWindow.h"
#include "TemporaryHome.h"

#include "assets/StringsFactory.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"
#include "printer/blackcurve/BlackCurvePicker.h"
#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/profilesettings/PrinterProfileSettingsView.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "widgets/KcGlossyButton.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A measured chart of the spectral printer model: a four-level grid of the
// inks as the first chart, its mid tones again as the second.
void measureChart(TestChartInfo& chart)
{
    KcCT::PatchList_t core;
    KcCT::PatchList_t secondary;
    for (int i = 0; i < 256; ++i) {
        const QVector<double> cmyk{100.0 / 3 * (i / 64), 100.0 / 3 * (i / 16 % 4), 100.0 / 3 * (i / 4 % 4),
                                   100.0 / 3 * (i % 4)};
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::CmykColorValue(cmyk));
        const auto spectrum =
            ChartSheet::reflectance(cmyk[0] / 100, cmyk[1] / 100, cmyk[2] / 100, cmyk[3] / 100);
        patch.addMeasurement(2, new KcCT::SpectralColorValue(spectrum, 1));
        (i % 5 == 0 ? secondary : core).append(patch);
    }
    chart.setColorSpace(1);
    chart.setSelectedMeasurementCondition(2);
    chart.setCorePatches(core);
    chart.setSecondaryPatches(secondary);
}

// Advanced printer profiling entered in the window and its measuring page shown, with the first `read`
// patches of its chart read (every patch for -1). False when the chart has too few patches.
// The chart counts as printed when its print step is done.
bool readOnTheMeasuringPage(PrinterMainWindow& parts, int read,
                            eWorkflowType type = eWorkflowType::PrinterProfilePro, bool printed = false)
{
    parts.window->selectWorkflowType(type, ColorSpaceCMYK);
    parts.window->workflowView()->onWorkflowStepSetGreen(eWorkflowStep::EasyModePrinterSelect, printed);
    parts.window->onWorkflowButtonPressed(eWorkflowStep::Measurement);
    KcCT::PatchList_t& list = parts.chart->currentPatches();
    if (list.size() <= 3)
        return false;
    const int count = read < 0 ? list.size() : read;
    for (int i = 0; i < count; ++i)
        list[i].addMeasurement(2, new KcCT::LabColorValue(50, 0, 0));
    return true;
}

} // namespace

class TestMainFramePrinterProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileStepBuildsTheProfile();
    void printQAReferenceMarksItsStep();
    void everyAdvancedProfilingStartsFromTheDefaults();
    void homeAsksBeforeAPartlyReadChartIsLost_data();
    void homeAsksBeforeAPartlyReadChartIsLost();
    void homeAsksWhileAPrintedWedgeIsUnread_data();
    void homeAsksWhileAPrintedWedgeIsUnread();
    void aPrintedChartNotYetReadHoldsNextAndAsksAtHome_data();
    void aPrintedChartNotYetReadHoldsNextAndAsksAtHome();
    void theRunAfterALeftChartMeasuresAfresh();
    void aProfilingAfterOtherPrinterRoadsLaysOutTheSameChart_data();
    void aProfilingAfterOtherPrinterRoadsLaysOutTheSameChart();

private:
    TemporaryHome m_home;
    KeepStandard m_keepStandard;
};

void TestMainFramePrinterProfile::initTestCase()
{
    QVERIFY(m_home.isValid());
    prepareMainWindowTest(&m_keepStandard);
    PrinterProfilePageSet::registerModels();
}

void TestMainFramePrinterProfile::profileStepBuildsTheProfile()
{
    const QString hot = m_home.filePath(QStringLiteral("hot"));
    QVERIFY(QDir().mkpath(hot));
    WorkflowSettings* prefs = WorkflowSettings::instance();
    prefs->setSaveToSystemFolder(false);
    prefs->setHotFolders({StringsFactory::instance()->none, hot});
    prefs->setLastHotFolderSelected(hot);
    ModelFactory factory(nullptr, nullptr);
    auto* chart = qobject_cast<TestChartInfo*>(factory.record(ModelFactory::Record::ChartDefinition));
    QVERIFY(chart);
    MainFrame window(&factory);
    window.show();
    QVERIFY2(window.failedWirings().isEmpty(), qPrintable(window.failedWirings().join('\n')));
    window.selectWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK);
    measureChart(*chart);
    window.onWorkflowButtonPressed(eWorkflowStep::IccProfile);
    auto* page = qobject_cast<PrinterIccProfileView*>(window.currentPage());
    QVERIFY(page);
    QCOMPARE(window.wiringObject(QStringLiteral("PrinterIccProfileModel"))->parent(), page);
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    QVERIFY(create && create->isEnabled());

    os::RecordingMessageBoxAnswerer answers;
    auto* model =
        qobject_cast<IccProfileModel*>(window.wiringObject(QStringLiteral("PrinterIccProfileModel")));
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    create->click();
    // The window stays locked while the worker builds.
    QVERIFY(!window.workflowView()->isEnabled());
    QVERIFY(finished.wait(600000));
    QCOMPARE(finished.first().at(2).toInt(), 0);
    QVERIFY(window.workflowView()->isEnabled());
    const QStringList made = QDir(hot).entryList({QStringLiteral("*.icm")}, QDir::Files);
    QCOMPARE(made.size(), 1);
    QCOMPARE(model->profilePath(), QDir(hot).filePath(made.first()));
}

// The print-QA reference settings are shared by the QA pages; the window wires them like a page, so a
// reference found marks its step done on the step bar.
void TestMainFramePrinterProfile::printQAReferenceMarksItsStep()
{
    PrinterQAModels::registerModels();
    ModelFactory factory(nullptr, nullptr);
    MainFrame window(&factory);
    QObject* reference = window.wiringObject(QStringLiteral("ReferenceQASettingsModel"));
    QVERIFY(reference);
    QVERIFY(QMetaObject::invokeMethod(reference, "sgWorkflowStepSetGreen", Qt::DirectConnection,
                                      Q_ARG(eWorkflowStep, eWorkflowStep::PrinterQAReference),
                                      Q_ARG(bool, true)));
    QVERIFY(window.workflowView()->isStepDone(eWorkflowStep::PrinterQAReference));
}

// Advanced printer profiling walked twice in one session: each run opens on the same generated chart,
// and the black-curve point picked in the run before is no longer picked.
void TestMainFramePrinterProfile::everyAdvancedProfilingStartsFromTheDefaults()
{
    ProfileSettingsPageSet::registerModels();
    PrinterMainWindow parts;
    parts.open();
    MainFrame& window = *parts.window;
    QList<int> patches;
    for (int run = 0; run < 2; ++run) {
        window.selectWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
        patches << parts.chart->patchCount();
        window.onWorkflowButtonPressed(eWorkflowStep::ProfileSettings);
        auto* settings = qobject_cast<PrinterProfileSettingsView*>(
            window.wiringObject(QStringLiteral("PrinterProfileSettingsView")));
        QVERIFY(settings);
        QCOMPARE(settings->curvePlot()->selectedPoint(), -1);
        settings->curvePicker()->onSelectKLPoint(3);
        window.onHomeRequested();
    }
    parts.close();
    QVERIFY2(patches.first() > 0, "the first profiling opens without a chart");
    QCOMPARE(patches.last(), patches.first());
}

void TestMainFramePrinterProfile::homeAsksBeforeAPartlyReadChartIsLost_data()
{
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<bool>("printed");
    const eWorkflowType pro = eWorkflowType::PrinterProfilePro;
    const eWorkflowType colour = eWorkflowType::TavikPrinterProfile;
    QTest::newRow("nothing read") << 0 << false << pro << false;
    QTest::newRow("a few patches read") << 3 << true << pro << false;
    QTest::newRow("every patch read") << -1 << false << pro << false;
    // The colour print road's chart is printed for this run: from then on it is being read.
    QTest::newRow("colour print, printed, nothing read") << 0 << true << colour << true;
    QTest::newRow("colour print, printed, every patch read") << -1 << false << colour << true;
    QTest::newRow("colour print, not printed") << 0 << false << colour << false;
}

// Home on the measuring page of a chart read in part asks first: the readings go with the workflow.
void TestMainFramePrinterProfile::homeAsksBeforeAPartlyReadChartIsLost()
{
    QFETCH(int, read);
    QFETCH(bool, asked);
    QFETCH(eWorkflowType, type);
    QFETCH(bool, printed);
    PrinterMainWindow parts;
    parts.open();
    MainFrame& window = *parts.window;
    QVERIFY(readOnTheMeasuringPage(parts, read, type, printed));
    os::RecordingMessageBoxAnswerer answers;
    answers.planAnswer(QMessageBox::No);
    window.onHomeRequested();
    const QStringList texts = [&answers] {
        QStringList list;
        for (const os::MessageBoxRequest& request : answers.requests())
            list << request.text;
        return list;
    }();
    const bool stayed = WorkflowModel::workflowStep() == eWorkflowStep::Measurement;
    parts.close();
    QCOMPARE(texts.filter(QStringLiteral("leave"), Qt::CaseInsensitive).size(), asked ? 1 : 0);
    QCOMPARE(stayed, asked);
}

// Home in print QA after a new print of the wedge, before it is read: the question comes on each of
// its pages, No keeps the page, and once left the next run has no print of its own to lose.
void TestMainFramePrinterProfile::homeAsksWhileAPrintedWedgeIsUnread_data()
{
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<bool>("printed");
    QTest::newRow("wedge layout, printed") << eWorkflowStep::TestChart << true;
    QTest::newRow("measuring, printed") << eWorkflowStep::Measurement << true;
    QTest::newRow("measuring, not printed") << eWorkflowStep::Measurement << false;
}

void TestMainFramePrinterProfile::homeAsksWhileAPrintedWedgeIsUnread()
{
    QFETCH(eWorkflowStep, step);
    QFETCH(bool, printed);
    PrinterQAModels::registerModels();
    PrinterMainWindow parts;
    parts.open();
    MainFrame& window = *parts.window;
    window.selectWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    window.onWorkflowButtonPressed(step);
    auto* qa = qobject_cast<ReferenceQASettingsModel*>(
        window.wiringObject(QStringLiteral("ReferenceQASettingsModel")));
    QVERIFY(qa);
    // What the layout page's Print and Save do once the wedge is out.
    if (printed)
        qa->forgetWedgeReadings();
    os::RecordingMessageBoxAnswerer answers;
    answers.planAnswer(QMessageBox::No);
    window.onHomeRequested();
    const int askedFirst = answers.requests().size();
    const eWorkflowStep stayedOn = WorkflowModel::workflowStep();
    answers.planAnswer(QMessageBox::Yes);
    window.onHomeRequested();
    const bool left = WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage;
    window.selectWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    window.onWorkflowButtonPressed(step);
    window.onHomeRequested();
    const int askedInAll = answers.requests().size();
    parts.close();
    QCOMPARE(askedFirst, printed ? 1 : 0);
    QCOMPARE(stayedOn == step, printed);
    QVERIFY(left);
    QCOMPARE(askedInAll, askedFirst * 2);
}

void TestMainFramePrinterProfile::aPrintedChartNotYetReadHoldsNextAndAsksAtHome_data()
{
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<int>("read");
    const eWorkflowType pro = eWorkflowType::PrinterProfilePro;
    const eWorkflowType obc = eWorkflowType::PrinterProfileOBC;
    QTest::newRow("profiling, printed, nothing read") << pro << true << 0;
    QTest::newRow("profiling, printed, every patch read") << pro << true << -1;
    QTest::newRow("profiling, not printed") << pro << false << 0;
    QTest::newRow("OBC, printed, nothing read") << obc << true << 0;
    QTest::newRow("OBC, not printed") << obc << false << 0;
}

// A chart printed in this run and not read whole: Next on its measuring page says why it does not lead
// on, and Home asks first, as print QA does of its printed wedge; No keeps the page.
void TestMainFramePrinterProfile::aPrintedChartNotYetReadHoldsNextAndAsksAtHome()
{
    QFETCH(eWorkflowType, type);
    QFETCH(bool, printed);
    QFETCH(int, read);
    PrinterMainWindow parts;
    parts.open();
    MainFrame& window = *parts.window;
    window.selectWorkflowType(type, ColorSpaceCMYK);
    window.onWorkflowButtonPressed(eWorkflowStep::TestChart);
    auto* charts = qobject_cast<TestChartModel*>(window.wiringObject(QStringLiteral("TestChartModel")));
    QVERIFY(charts);
    // What the chart page's Print does once the chart is out.
    if (printed)
        charts->markChartPrinted();
    window.onWorkflowButtonPressed(eWorkflowStep::Measurement);
    KcCT::PatchList_t& list = parts.chart->currentPatches();
    QVERIFY(list.size() > 3);
    for (int i = 0; i < (read < 0 ? list.size() : read); ++i)
        list[i].addMeasurement(2, new KcCT::LabColorValue(50, 0, 0));
    const bool held = printed && read == 0;
    os::RecordingMessageBoxAnswerer answers;
    answers.planAnswer(QMessageBox::No);
    window.workflowView()->nextStep();
    const int saidAtNext = answers.requests().size();
    const bool stayedAtNext = WorkflowModel::workflowStep() == eWorkflowStep::Measurement;
    window.onWorkflowButtonPressed(eWorkflowStep::Measurement);
    window.onHomeRequested();
    const QStringList asked = [&answers] {
        QStringList texts;
        for (const auto& request : answers.requests())
            texts << request.text;
        return texts;
    }();
    const bool stayedAtHome = WorkflowModel::workflowStep() == eWorkflowStep::Measurement;
    if (stayedAtHome) {
        answers.planAnswer(QMessageBox::Yes);
        window.onHomeRequested();
    }
    const bool left = WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage;
    // Once left, no print of this run waits: the landing page asks nothing.
    const int askedBefore = answers.requests().size();
    window.onHomeRequested();
    const int askedAtLanding = answers.requests().size() - askedBefore;
    parts.close();
    QCOMPARE(saidAtNext, held ? 1 : 0);
    QCOMPARE(stayedAtNext, held);
    QCOMPARE(asked.size(), held ? 2 : 0);
    if (held)
        QVERIFY2(asked.last().contains(QStringLiteral("Leave this workflow?")), qPrintable(asked.last()));
    QCOMPARE(stayedAtHome, held);
    QVERIFY(left);
    QCOMPARE(askedAtLanding, 0);
}

// Home answered with yes while a chart is read in part: the next profiling's measuring page starts
// unread, with no word of a completed measurement and no done mark on its step.
void TestMainFramePrinterProfile::theRunAfterALeftChartMeasuresAfresh()
{
    PrinterMainWindow parts;
    parts.open();
    MainFrame& window = *parts.window;
    QVERIFY(readOnTheMeasuringPage(parts, 3));
    os::RecordingMessageBoxAnswerer answers;
    answers.planAnswer(QMessageBox::Yes);
    window.onHomeRequested();
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    window.selectWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    window.onWorkflowButtonPressed(eWorkflowStep::Measurement);
    QCoreApplication::processEvents();
    QWidget* page = window.currentPage();
    QVERIFY(page);
    QStringList said;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("completed"), Qt::CaseInsensitive))
            said << label->text();
    const bool read = parts.chart->hasAnyMeasurement();
    const bool done = window.workflowView()->isStepDone(eWorkflowStep::Measurement);
    parts.close();
    QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    QVERIFY(!read);
    QVERIFY(!done);
}

void TestMainFramePrinterProfile::aProfilingAfterOtherPrinterRoadsLaysOutTheSameChart_data()
{
    using W = eWorkflowType;
    QTest::addColumn<QList<W>>("roads");
    QTest::newRow("OBC") << QList<W>{W::PrinterProfileOBC};
    QTest::newRow("OBC and print QA") << QList<W>{W::PrinterProfileOBC, W::PrinterQA};
    QTest::newRow("OBC, print QA and linearization")
        << QList<W>{W::PrinterProfileOBC, W::PrinterQA, W::PrinterProfileLinearization};
}

// Advanced printer profiling entered again after other printer roads of a session, each shown its chart
// and left at Home: its chart is laid out for the same instrument on as many pages, and its step says so.
void TestMainFramePrinterProfile::aProfilingAfterOtherPrinterRoadsLaysOutTheSameChart()
{
    QFETCH(QList<eWorkflowType>, roads);
    PrinterMainWindow parts;
    parts.open();
    MainFrame& window = *parts.window;
    auto* badge = window.findChild<KcGlossyButton*>(QStringLiteral("_testChartButton"));
    QVERIFY(badge);
    const auto enterProfiling = [&] {
        window.selectWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
        window.onWorkflowButtonPressed(eWorkflowStep::TestChart);
    };
    enterProfiling();
    const int device = parts.chart->measurementDevice();
    const int pages = parts.chart->numberPatchPages();
    QVERIFY(pages > 0);
    QTRY_COMPARE(badge->metaInfo(), QString::number(pages));
    window.onHomeRequested();
    for (eWorkflowType road : roads) {
        window.selectWorkflowType(road, ColorSpaceCMYK);
        window.onWorkflowButtonPressed(eWorkflowStep::TestChart);
        window.onHomeRequested();
    }
    enterProfiling();
    QCOMPARE(parts.chart->measurementDevice(), device);
    QCOMPARE(parts.chart->numberPatchPages(), pages);
    QTRY_COMPARE(badge->metaInfo(), QString::number(pages));
    window.onHomeRequested();
    parts.close();
}

QTEST_MAIN(TestMainFramePrinterProfile)
#include "tst_mainframe_printer_profile.moc"
