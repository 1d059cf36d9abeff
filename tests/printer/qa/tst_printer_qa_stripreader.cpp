// Print QA from the measuring page: the 300-patch strip laid out for the strip reader from its CGATS
// file, printed by the world's press onto a sheet and read by the simulated strip reader; the wedge
// is recognised from its readings, a reference of the press is refused while it lacks wedge colours
// and adopted once whole, and the verification page judges the wedge by the strip's standard.
#include "CorvaneSim.h"
#include "analysis/DataAnalysisView.h"
#include "analysis/QualityStatistics.h"
#include "cxf/CxfWrapper.h"
#include "devices/ScandorDeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "support/KeepStandard.h"
#include "support/MeasuringPageRun.h"
#include "support/PressWedge.h"
#include "support/PressWedgeVerdict.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkFlow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using CorvaneDevice::ScandorDeviceController;
using CorvaneSim::PrintedSheet;
using CorvaneSim::ScandorUnit;
using CorvaneSim::World;
using MeasuringPageRun::keepPicture;
using MeasuringPageRun::settle;
using namespace KcCT;

namespace {

constexpr int kStripWedge = 5;
constexpr int kScandor = 5;

class WithStripReader : public TintorraCustomization
{
public:
    bool supportsNqScandor() const override { return true; }
};

} // namespace

class TestPrinterQAStripReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stripReadOnThePageIsVerified();

private:
    TemporaryHome m_home;
    MeasuringPageRun::StepEnvironment m_environment;
    WithStripReader m_edition;
    KeepStandard m_question;
    CorvaneSim::PrinterModel m_press;
    ScandorUnit* m_unit = nullptr;
};

void TestPrinterQAStripReader::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    Customization::setInstance(&m_edition);
    CxfWrapper::setCalibrationQuestion(&m_question);
    PressWedge::startMeasuringStep(7);
}

void TestPrinterQAStripReader::cleanup()
{
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
}

void TestPrinterQAStripReader::stripReadOnThePageIsVerified()
{
    os::RecordingMessageBoxAnswerer boxes;
    TestChartInfo shared;
    shared.setColorSpace(1);
    PrinterQAInfo record;
    ReferenceQASettingsModel qa(&shared, &record);
    MeasurementModel measuring(nullptr, &shared);
    qa.setMeasurementModel(&measuring);
    connect(&measuring, &MeasurementModel::sgControlWedgeMeasurementDropped, &qa,
            &ReferenceQASettingsModel::onControlWedgeMeasurementDropped);
    QSignalSpy recognised(&measuring, &MeasurementModel::sgControlWedgeMeasurementDropped);

    // Laid out for the strip reader with the layout of its CGATS file.
    qa.setControlWedgeType(kStripWedge, false);
    QCOMPARE(shared.numberPatchRows() * shared.numberPatchColumns(), 300);
    QCOMPARE(shared.measurementDevice(), kScandor);
    ScandorTestChartInfo layout;
    QVERIFY(measuring.scandorTestChartInfo(layout));
    QCOMPARE(layout.NumberOfRows, 25);
    QCOMPARE(layout.ChartSizeX, 132.6f);

    const PrintedSheet sheet = PressWedge::sheet(shared.currentPatches(), m_press);

    MeasurementWidgetForm host(&measuring);
    host.resize(1400, 900);
    host.show();
    MeasurementViewBase* view = host.currentView();
    QCOMPARE(view, host.registry()->view(kScandor));
    m_unit = static_cast<ScandorUnit*>(World::instance().plug(QStringLiteral("NqScandor")));
    m_unit->setModel(false, true);
    settle();
    QCOMPARE(CorvaneDevice::DeviceController::controllerForName("NqScandor")->state(),
             int(ScandorDeviceController::Ready));
    view->form().measureButton->click();
    settle();
    m_unit->insertSheet(sheet, 0, QString());
    settle();
    QCOMPARE(view->form()._messageLabel->text(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    QVERIFY(recognised.count() >= 1);
    QCOMPARE(record.controlWedgeType(), kStripWedge);
    keepPicture(&host, "qa-stripreader-measurement.png");
    QCOMPARE(record.controlWedgePatches().size(), 300);

    // The press's reference: refused while it lacks wedge colours, adopted once whole.
    PressWedgeVerdict verdict(qa, shared, record);
    QCOMPARE(verdict.refusalOfShortReference(m_press, kStripWedge, boxes),
             PressWedgeVerdict::missingColoursText());
    QVERIFY(record.referenceFileName().isEmpty());
    verdict.dropReference(m_press, kStripWedge, QStringLiteral("press.mxf"), 0);
    DataAnalysisView& verification = verdict.verification();
    QCOMPARE(record.referenceFileName(), QStringLiteral("press.mxf"));
    QTRY_VERIFY(verification.isAnalysed());
    QCOMPARE(verification.detailTable()->rowCount(), 300);
    // The strip wedges are judged by the IDEAlliance rows, the media wedges by ISO 12647-7.
    QCOMPARE(verification.statistics().currentStandard(),
             verification.statistics().standard(QualityStatistics::kIdeAlliance));
    // The sheet was read from the press the reference describes: within the instrument's noise.
    QVERIFY(verification.overallPass());
    QCOMPARE(verification.findChild<QLabel*>("_resultsPassFailValLabel")->text(), QStringLiteral("PASS"));
    keepPicture(&verification, "qa-stripreader-verification.png");
}

QTEST_MAIN(TestPrinterQAStripReader)
#include "tst_printer_qa_stripreader.moc"
