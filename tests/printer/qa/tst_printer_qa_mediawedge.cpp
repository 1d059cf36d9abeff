// Print QA of the media wedge from its choice to the verdict: the wedge page picks it, its chart page
// offers only its instruments and saves its chart file, the wedge is laid out for the hand-held
// spectrophotometer, printed by the world's press onto a sheet and scanned row by row on the measuring
// page; the readings are recognised as the wedge, a reference of the press is refused while it lacks
// wedge colours and adopted once whole, and the verification page judges it by ISO 12647-7.
#include "CorvaneSim.h"
#include "analysis/DataAnalysisView.h"
#include "analysis/QualityStatistics.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/printing/SaveTestChart.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "printer/qa/views/ControlWedgeView.h"
#include "printer/qa/views/PatchWedgeView.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "support/KeepStandard.h"
#include "support/MeasuringPageRun.h"
#include "support/OculanOnSheet.h"
#include "support/PressWedge.h"
#include "support/PressWedgeVerdict.h"
#include "support/TemporaryHome.h"
#include "ui_TestChartForm.h"
#include "widgets/ProductImages.h"
#include "workflow/WorkFlow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using CorvaneSim::OculanUnit;
using CorvaneSim::PrintedSheet;
using CorvaneSim::World;
using MeasuringPageRun::keepPicture;
using MeasuringPageRun::settle;
using namespace KcCT;

namespace {

constexpr int kMediaWedge = 8;
constexpr int kOculan = 0;

class WithSpectrophotometer : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A CMYK chart definition, as the print QA's shared one.
struct CmykChart : TestChartInfo
{
    CmykChart() { setColorSpace(1); }
};

// The print QA's models joined as the main window joins them: a measured wedge reaches the QA record.
struct QAModels
{
    TestChartWrapper wrapper;
    CmykChart shared;
    PrinterQAInfo record;
    ReferenceQASettingsModel qa{&shared, &record};
    TestChartModel chartModel{&wrapper, CxfWrapper::instance(), &shared};
    MeasurementModel measuring{&wrapper, &shared};

    QAModels()
    {
        qa.setMeasurementModel(&measuring);
        QObject::connect(&measuring, &MeasurementModel::sgControlWedgeMeasurementDropped, &qa,
                         &ReferenceQASettingsModel::onControlWedgeMeasurementDropped);
    }
};

} // namespace

class TestPrinterQAMediaWedge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mediaWedgeScannedOnThePageIsVerified();
    void aNewPrintIsVerifiedOnlyFromItsOwnReadings();

private:
    TemporaryHome m_home;
    MeasuringPageRun::StepEnvironment m_environment;
    WithSpectrophotometer m_edition;
    KeepStandard m_question;
    CorvaneSim::PrinterModel m_press;
    OculanUnit* m_unit = nullptr;
};

void TestPrinterQAMediaWedge::initTestCase()
{
    ProductImages::registerResources();
    ChartEnvironment::setCurrent(&m_environment);
    Customization::setInstance(&m_edition);
    CxfWrapper::setCalibrationQuestion(&m_question);
    PressWedge::startMeasuringStep(5);
}

void TestPrinterQAMediaWedge::cleanup()
{
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
}

void TestPrinterQAMediaWedge::mediaWedgeScannedOnThePageIsVerified()
{
    os::RecordingMessageBoxAnswerer boxes;
    TestChartWrapper wrapper;
    TestChartInfo shared;
    shared.setColorSpace(1);
    PrinterQAInfo record;
    ReferenceQASettingsModel qa(&shared, &record);
    TestChartModel chartModel(&wrapper, CxfWrapper::instance(), &shared);
    MeasurementModel measuring(&wrapper, &shared);
    qa.setMeasurementModel(&measuring);
    connect(&measuring, &MeasurementModel::sgControlWedgeMeasurementDropped, &qa,
            &ReferenceQASettingsModel::onControlWedgeMeasurementDropped);

    // The wedge page picks the media wedge.
    PatchWedgeView wedgePage(&qa, &chartModel);
    wedgePage.fillControlWedgeComboBox();
    auto* wedges = wedgePage.findChild<QComboBox*>(QStringLiteral("_controlWedgeComboBox"));
    wedgePage.on__controlWedgeComboBox_activated(
        wedges->findText(ControlWedgeTables::controlWedgeNames().value(kMediaWedge)));
    QCOMPARE(qa.getControlWedgeType(), kMediaWedge);
    QCOMPARE(qa.wedgeChartInfo().currentPatches().size(), 72);

    // Its chart page offers only the wedge's instruments and saves its ready-made chart.
    ControlWedgeView chartPage(&chartModel, &qa);
    chartPage.resize(1000, 700);
    chartPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chartPage));
    QCOMPARE(itemTexts(chartPage.form()->deviceTypeComboBox),
             (QStringList{QStringLiteral("Oculan"), QStringLiteral("Oculan 2"), QStringLiteral("Tablix"),
                          QStringLiteral("Tablix 2"), QStringLiteral("Tablix (Compatibility Mode)")}));
    const QString saved = QDir(m_home.path()).filePath(QStringLiteral("media wedge.tif"));
    SaveTestChart::setSaveDialog([saved](const QString&, const QString&, const QString&) { return saved; });
    chartPage.form()->_btnSaveAs->click();
    SaveTestChart::setSaveDialog({});
    QVERIFY(QFileInfo(saved).size() > 0);
    chartPage.hide();

    // Laid out for the hand-held spectrophotometer: three rows of 24 on one page.
    QCOMPARE(shared.measurementDevice(), kOculan);
    QCOMPARE(shared.numberPatchRows(), 3);
    QCOMPARE(shared.numberPatchColumns(), 24);
    const PrintedSheet sheet = PressWedge::sheet(shared.currentPatches(), m_press);
    QCOMPARE(sheet.pageCount(), 1);
    QCOMPARE(sheet.rows(0), 3);

    // Printed by the press and scanned row by row on the measuring page.
    MeasurementWidgetForm host(&measuring);
    host.resize(1400, 900);
    host.show();
    MeasurementViewBase* view = host.currentView();
    QCOMPARE(view, host.registry()->view(kOculan));
    m_unit = OculanOnSheet::calibrated(view, sheet);
    QVERIFY(m_unit);
    OculanOnSheet::scanRows(m_unit, sheet.rows(0));
    QCOMPARE(view->form()._messageLabel->text(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    keepPicture(&host, "qa-mediawedge-measurement.png");

    // The readings are recognised as the media wedge.
    QCOMPARE(record.controlWedgeType(), kMediaWedge);
    QCOMPARE(record.controlWedgePatches().size(), 72);

    // The press's reference: refused while it lacks wedge colours, adopted once whole.
    PressWedgeVerdict verdict(qa, shared, record);
    QCOMPARE(verdict.refusalOfShortReference(m_press, kMediaWedge, boxes),
             PressWedgeVerdict::missingColoursText());
    QVERIFY(record.referenceFileName().isEmpty());
    verdict.dropReference(m_press, kMediaWedge, QStringLiteral("press.mxf"), 0);
    DataAnalysisView& verification = verdict.verification();
    QCOMPARE(record.referenceFileName(), QStringLiteral("press.mxf"));
    QTRY_VERIFY(verification.isAnalysed());
    QCOMPARE(verification.detailTable()->rowCount(), 72);

    // Judged by ISO 12647-7, whose limits for the outer gamut, the maximum and the primaries' hue
    // differ from the IDEAlliance ones.
    QCOMPARE(verification.statistics().currentStandard(),
             verification.statistics().standard(QualityStatistics::kIso12647));
    QCOMPARE(verification.findChild<QLabel*>("_deltaETolLbl")->text(), QStringLiteral("3"));
    QCOMPARE(verification.findChild<QLabel*>("_avgDeltaEOuterGamutTolLbl")->text(), QStringLiteral("4"));
    QCOMPARE(verification.findChild<QLabel*>("_avgDeltaEMaxTolLbl")->text(), QStringLiteral("6"));
    QCOMPARE(verification.findChild<QLabel*>("_avgDeltaHPrimariesTolLbl")->text(), QStringLiteral("2.5"));
    // The sheet was read from the press the reference describes: within the instrument's noise.
    QVERIFY(verification.overallPass());
    QCOMPARE(verification.findChild<QLabel*>("_resultsPassFailValLabel")->text(), QStringLiteral("PASS"));
    keepPicture(&verification, "qa-mediawedge-verification.png");
}

// The wedge verified once, then saved again for a new print: the readings of the first print are no
// longer the sheet's, so the measuring page, the QA record and the report forget them, Next is held
// back until the new print is read, and the report verifies the new print's readings.
void TestPrinterQAMediaWedge::aNewPrintIsVerifiedOnlyFromItsOwnReadings()
{
    os::RecordingMessageBoxAnswerer boxes;
    QAModels models;
    TestChartInfo& shared = models.shared;
    PrinterQAInfo& record = models.record;
    ReferenceQASettingsModel& qa = models.qa;
    MeasurementModel& measuring = models.measuring;
    TestChartModel& chartModel = models.chartModel;
    PatchWedgeView wedgePage(&qa, &chartModel);
    wedgePage.fillControlWedgeComboBox();
    wedgePage.on__controlWedgeComboBox_activated(
        wedgePage.findChild<QComboBox*>(QStringLiteral("_controlWedgeComboBox"))
            ->findText(ControlWedgeTables::controlWedgeNames().value(kMediaWedge)));
    ControlWedgeView chartPage(&chartModel, &qa);
    chartPage.resize(1000, 700);
    const auto saveTheWedge = [&chartPage, this](const QString& name) {
        const QString saved = QDir(m_home.path()).filePath(name);
        SaveTestChart::setSaveDialog(
            [saved](const QString&, const QString&, const QString&) { return saved; });
        chartPage.show();
        chartPage.form()->_btnSaveAs->click();
        SaveTestChart::setSaveDialog({});
        chartPage.hide();
        return QFileInfo(saved).size() > 0;
    };
    QVERIFY(saveTheWedge(QStringLiteral("approved.tif")));
    MeasurementWidgetForm host(&measuring);
    host.resize(1400, 900);
    host.show();
    MeasurementViewBase* view = host.currentView();
    const PrintedSheet approved = PressWedge::sheet(shared.currentPatches(), m_press);
    m_unit = OculanOnSheet::calibrated(view, approved);
    QVERIFY(m_unit);
    OculanOnSheet::scanRows(m_unit, approved.rows(0));
    QVERIFY(host.forwardRefusal().isEmpty());
    PressWedgeVerdict verdict(qa, shared, record);
    DataAnalysisView& verification = verdict.verification();
    connect(&qa, &ReferenceQASettingsModel::sgWedgeReadingsForgotten, &verification,
            &DataAnalysisView::onPrintMeasurementForgotten);
    verdict.dropReference(m_press, kMediaWedge, QStringLiteral("press.mxf"), 0);
    QTRY_VERIFY(verification.isAnalysed());
    auto* measured = verification.findChild<QLabel*>(QStringLiteral("_measurementCompleteLbl"));
    QCOMPARE(measured->text(), QStringLiteral("Completed"));

    // The new print: nothing of the first one's readings stays.
    QSignalSpy steps(&qa, &ReferenceQASettingsModel::sgWorkflowStepSetGreen);
    QVERIFY(saveTheWedge(QStringLiteral("production.tif")));
    QVERIFY(steps.contains({QVariant::fromValue(eWorkflowStep::Measurement), false}));
    QVERIFY(measuring.hasUnmeasuredPatches());
    QVERIFY(record.controlWedgePatches().isEmpty());
    QVERIFY(!verification.isAnalysed());
    QCOMPARE(measured->text(), QStringLiteral("Not measured"));
    QVERIFY(!host.forwardRefusal().isEmpty());

    // Read row by row, the new print goes on only once every row is in, and is verified again.
    const PrintedSheet production = PressWedge::sheet(shared.currentPatches(), m_press);
    // The page tells the person at the instrument which row it reads next, and when it reads none (what
    // follows is the count of readings it turned away).
    const auto awaited = [view] {
        return view->property("awaitedStrip").toString().section(QLatin1Char('|'), 0, 2);
    };
    QCOMPARE(awaited(), QStringLiteral("Oculan|0|0"));
    m_unit->placeOnSheet(production, 0);
    OculanOnSheet::scanRows(m_unit, 1);
    QCOMPARE(awaited(), QStringLiteral("Oculan|0|1"));
    QVERIFY(!host.forwardRefusal().isEmpty());
    QVERIFY(!verification.isAnalysed());
    for (int row = 1; row < production.rows(0); ++row) {
        m_unit->scanRow(row, QStringLiteral("forward"));
        World::instance().settle();
    }
    QVERIFY(host.forwardRefusal().isEmpty());
    QCOMPARE(awaited(), QStringLiteral("Oculan"));
    QCOMPARE(record.controlWedgePatches().size(), 72);
    QTRY_VERIFY(verification.isAnalysed());
    QCOMPARE(measured->text(), QStringLiteral("Completed"));
}

QTEST_MAIN(TestPrinterQAMediaWedge)
#include "tst_printer_qa_mediawedge.moc"
