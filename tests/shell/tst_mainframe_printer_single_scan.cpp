// The base product's advanced printer profiling read in single scan through the main window: the chart
// laid out for the second-generation spectrophotometer, its rows slid over once each in "Single scan",
// and the profile built from the condition the chart was read in, its CxF data holding that condition
// only.
#include "CorvaneSim.h"
#include "support/KeepStandard.h"
#include "support/MainWindowTestSetup.h"
#include "support/PrinterMainWindow.h"
#include "support/PrinterRoadSteps.h"
#include "support/TemporaryHome.h"

#include "colour/MeasuredColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"
#include "printer/patchsets/page/PatchSetView.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "services/Customization.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <lcms2.h>

#include <optional>

using CorvaneSim::OculanUnit;
using CorvaneSim::World;

namespace {

constexpr int kOculan2 = 1;
// Used at both ends of the test: the slider is set to 400, and the CxF data read back from the
// finished profile must hold 400 patches again.
constexpr int kPatches = 400;
// The window is opened with this queue and the chart is printed to it, so both calls have to
// receive the same name.
const QString kCmykQueue = QStringLiteral("ProofCMYK");

void settle()
{
    World::instance().settle();
}

} // namespace

// One long journey through the main window. initTestCase opens the window on the simulated world;
// the test slot then picks the patch count, prints the chart, hands the sheet to readInSingleScan,
// steps on to the profile page and ends in buildTheProfile. The stages share m_parts, m_unit and
// m_hotFolder, and each starts on the page the one before it left open, so they cannot be
// reordered or run alone.
class TestMainFramePrinterSingleScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void singleScanChartBuildsItsProfile();

private:
    void readInSingleScan(const CorvaneSim::PrintedSheet& sheet);
    void buildTheProfile();
    // Usable only once initTestCase has filled m_parts.
    MainFrame* window() const { return m_parts.window.get(); }

    // Declared first and so destroyed last: the temporary folder, with the hot folder's path
    // inside it, outlives the window parts.
    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    QString m_hotFolder;
    PrinterMainWindow m_parts;
    // Stays null until readInSingleScan plugs the instrument in; cleanupTestCase passes it on
    // either way.
    OculanUnit* m_unit = nullptr;
};

void TestMainFramePrinterSingleScan::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(Customization::chooseProduct(Customization::Product::Base));
    prepareMainWindowTest(&m_keepStandard);
    m_hotFolder = m_home.filePath(QStringLiteral("hot"));
    PrinterRoadSteps::openOnTheSimulatedWorld(m_parts, 11, m_hotFolder, kCmykQueue);
}

void TestMainFramePrinterSingleScan::cleanupTestCase()
{
    PrinterRoadSteps::closeOnTheSimulatedWorld(m_parts, m_unit);
}

// The instrument calibrated on its tile, "Single scan" chosen, each row slid over forward once.
void TestMainFramePrinterSingleScan::readInSingleScan(const CorvaneSim::PrintedSheet& sheet)
{
    auto* view = PrinterRoadSteps::measuringView<OculanBaseMeasurementView>(*window());
    QVERIFY(view);
    m_unit = PrinterRoadSteps::plugCalibratedOculan(*view, QStringLiteral("E"));
    QRadioButton* single = view->form().singleScan;
    QVERIFY(single->isVisible());
    QCOMPARE(single->text(), QStringLiteral("Single scan (M0)"));
    // A radio button answers clicks on its indicator and label only, so the centre of a widely
    // stretched one could miss. Four pixels in at half height hits the left end; a button 20 high
    // is clicked at (4, 10).
    QTest::mouseClick(single, Qt::LeftButton, Qt::NoModifier, QPoint(4, single->height() / 2));
    settle();
    QVERIFY(single->isChecked());
    auto* model = qobject_cast<MeasurementModel*>(m_parts.factory->measurementModel());
    PrinterRoadSteps::scanEveryRow(*m_unit, sheet, view->pageCount(), *model, {QStringLiteral("forward")});
    QVERIFY(model->hasAllMeasurements());
    auto* message = view->findChild<QLabel*>(QStringLiteral("_messageLabel"));
    QVERIFY(message && message->text().startsWith(QStringLiteral("Measurement completed successfully.")));
}

// Create, with the CxF data included: the profile comes, and its CxF data hold the chart's readings of
// the one condition it was read in.
void TestMainFramePrinterSingleScan::buildTheProfile()
{
    auto* page = qobject_cast<PrinterIccProfileView*>(window()->currentPage());
    QVERIFY(page);
    auto* model = qobject_cast<PrinterIccProfileModel*>(
        window()->wiringObject(QStringLiteral("PrinterIccProfileModel")));
    QVERIFY(model);
    auto* cxf = page->findChild<QCheckBox*>(QStringLiteral("_enableCxfChk"));
    // A click toggles the box, so one that is already ticked is left alone. Without the box the
    // test goes on, and the check for CxF text further down decides.
    if (cxf && !cxf->isChecked())
        cxf->click();
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    QVERIFY(create && create->isEnabled());
    os::RecordingMessageBoxAnswerer answers;
    // The spy has to listen before the click. wait() counts only a signal that arrives while it is
    // waiting, here for up to three minutes.
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    create->click();
    QVERIFY(finished.wait(180000));
    QStringList said;
    for (const os::MessageBoxRequest& box : answers.requests())
        said << box.text;
    // The signal's first argument tells whether the build succeeded; if not, the texts of the
    // message boxes shown meanwhile become the failure message.
    QVERIFY2(finished.first().at(0).toBool(), qPrintable(said.join(QLatin1Char('\n'))));
    const QStringList made =
        QDir(m_hotFolder).entryList({QStringLiteral("*.icm"), QStringLiteral("*.icc")}, QDir::Files);
    // Exactly one profile may lie in the hot folder, so a second file there fails the test just as
    // none does.
    QCOMPARE(made.size(), 1);
    const QString path = QDir(m_hotFolder).filePath(made.first());
    cmsHPROFILE profile = cmsOpenProfileFromFile(QFile::encodeName(path), "r");
    QVERIFY(profile);
    QCOMPARE(cmsGetColorSpace(profile), cmsSigCmykData);
    cmsCloseProfile(profile);

    // Read from the file on disk, not from the model, so the check covers what was really written
    // into the profile.
    const QString text = CxfWrapper::instance()->getCxfDataFromProfile(path);
    QVERIFY(!text.isEmpty());
    TestChartInfo back;
    Cxf3MeasurementFile1_1 file(nullptr);
    QVERIFY(file.readString(text));
    QVERIFY(file.load(back, int(eWorkflowType::PrinterProfilePro)));
    QCOMPARE(back.allPatches().size(), kPatches);
    // The whole list is compared: a patch carrying {0, 1} fails just as an empty list does.
    for (const KcCT::Patch& patch : back.allPatches())
        QCOMPARE(patch.measurementConditions(), QList<int>{0});
}

void TestMainFramePrinterSingleScan::singleScanChartBuildsItsProfile()
{
    auto* profiling = window()->findChild<QPushButton*>(QStringLiteral("btnPrinterProfiling"));
    QVERIFY(profiling);
    // Cleared first, so that the PrinterProfilePro found after the click can only come from the
    // click.
    WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceCMYK);
    profiling->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::PrinterProfilePro);
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::PatchSet);
    auto* patchSet = qobject_cast<PatchSetView*>(window()->currentPage());
    QVERIFY(patchSet);
    auto* patches = patchSet->findChild<GlintStyleSliderWidget*>(QStringLiteral("_numberPatchesGss"));
    QVERIFY(patches);
    patches->setData(float(kPatches));
    emit patches->dataChanged(patches->value());
    QCOMPARE(m_parts.chart->coreCount(), kPatches);

    PrinterRoadSteps::next(*window());
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::TestChart);
    // The chart page lays the chart out for the spectrophotometer; its saved pages are the printed sheet.
    const std::optional<CorvaneSim::PrintedSheet> sheet = PrinterRoadSteps::printedChart(
        *window(), *m_parts.wrapper, kOculan2, kCmykQueue, m_home.path(), QStringLiteral("single-scan"));
    // The sheet is optional and is dereferenced below, so an empty one must stop the test here.
    QVERIFY(sheet);
    PrinterRoadSteps::next(*window());
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::Measurement);
    readInSingleScan(*sheet);
    // A failed QVERIFY leaves only the helper it stands in, so the caller has to ask before it
    // goes on.
    if (QTest::currentTestFailed())
        return;

    // Presses Next at most four times and stops early on the profile page; if that page is still
    // not reached, the comparison after the loop fails instead of the test looping forever.
    for (int step = 0; step < 4 && window()->currentPageStep() != eWorkflowStep::IccProfile; ++step) {
        PrinterRoadSteps::next(*window());
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::IccProfile);
    buildTheProfile();
}

// Supplies main() with its application object. The moc include after it is needed because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestMainFramePrinterSingleScan)
#include "tst_mainframe_printer_single_scan.moc"
