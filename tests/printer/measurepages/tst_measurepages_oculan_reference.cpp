// The hand-held spectrophotometer measuring a chart imported from the exchange program's chart XML in
// the reference-chart workflow. Such a chart has a start patch printed where each row begins, which
// the instrument reads with every measurement, and lays its short last row out from the row's end.
// Each generation in each of its modes reads the whole chart and finds every patch in its place.
#include "CorvaneSim.h"
#include "colour/ReferenceProfiles.h"
#include "devices/DeviceCenter.h"
#include "devices/OculanDeviceController.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"
#include "printer/workflow/MeasureReferenceChartWorkflow.h"
#include "records/charts/ChartEnvironment.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "support/MeasuringPageRun.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneSim::OculanUnit;
using CorvaneSim::World;
using MeasuringPageRun::settle;

namespace {

// The two kinds are the instrument's generations. Each value goes to setMeasurementDevice and must
// also select the matching view in the host's registry.
constexpr int kOculan = 0;
constexpr int kOculan2 = 1;
// Index of the 650 band in a spectrum that starts at 380 and steps by 10: (650 - 380) / 10 = 27.
constexpr int kRed = (650 - 380) / 10;
// The chart XML's page: filled by columns of 5 (the chart's rows of 5 patches), 4 of them, 18
// patches, so the chart's last row holds 3 patches at its columns 2 to 4.
constexpr int kChartColumns = 5;
// The XML and the chart swap axes: the page's Columns (4) become the chart's rows and its Rows (5)
// the chart's columns. 18 patches fill three rows of 5 and leave 3 for the fourth.
constexpr int kChartRows = 4;
constexpr int kPatches = 18;

class WithSpectrophotometer : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

// Ink percentages for a zero-based patch index. 37, 59 and 23 share no factor with 100, so none of
// the first three inks repeats within the 18 patches, and neighbours differ strongly. Index 0
// gives 0, 20, 50, 20 and index 1 gives 37, 79, 73, 0.
QVector<double> deviceValues(int index)
{
    return {double((index * 37) % 100), double((index * 59 + 20) % 100), double((index * 23 + 50) % 100),
            index % 3 == 0 ? 20.0 : 0.0};
}

QString chartXml()
{
    QString patches;
    for (int i = 0; i < kPatches; ++i) {
        const QVector<double> v = deviceValues(i);
        // Patch_ID counts from 1, so printedSheet subtracts 1 from the sample id to get back to
        // the same deviceValues index.
        patches += QStringLiteral("      <patchSpec Patch_ID=\"%1\" deviceValues=\"%2 %3 %4 %5\" "
                                  "colorSpace=\"CMYK\"/>\n")
                       .arg(i + 1)
                       .arg(v[0])
                       .arg(v[1])
                       .arg(v[2])
                       .arg(v[3]);
    }
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<root colorSpace=\"CMYK\" targetName=\"Press check\">\n"
               "  <patchSpec patchHeight=\"8\" patchWidth=\"7\" intendedInstrument=\"Pexal\"/>\n"
               "  <pages>\n"
               "    <targetPage totalPatches=\"%1\" Priority=\"Column\" Rows=\"%2\" Columns=\"%3\" "
               "index=\"1\">\n%4    </targetPage>\n"
               "  </pages>\n"
               "</root>\n")
        .arg(kPatches)
        .arg(kChartColumns)
        .arg(kChartRows)
        .arg(patches);
}

// The red of the patch's stored spectrum in the first condition it holds (M0, M1 or M2: the red
// band is the same in each).
double storedRed(const KcCT::Patch& patch)
{
    for (int condition : {KcCT::kIlluminationM0, KcCT::kIlluminationM1, KcCT::kIlluminationM2}) {
        KcCT::MeasuredColorValue* measured = nullptr;
        KcCT::ColorValue* spectral = nullptr;
        if (patch.measuredColor(condition, measured) &&
            measured->getColorValue(kKcColorSpaceSpectral, spectral))
            return spectral->coordinates().at(kRed);
    }
    // No reflectance is negative, so a patch without a spectrum misses the 0.02 tolerance of the
    // final comparison instead of passing as black.
    return -1;
}

// The page's measuring modes. The test clicks a button for SingleScans and Spots; for DualScans it
// clicks none and relies on the mode the page comes up in.
enum class Reading
{
    SingleScans,
    DualScans,
    Spots
};

} // namespace

// Lets Reading be a column of the test data. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Reading)

class TestMeasurePagesOculanReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyPatchInItsPlace_data();
    void everyPatchInItsPlace();

private:
    // The printed chart: each row as it lies on the paper, its patches from the first it holds.
    CorvaneSim::PrintedSheet printedSheet() const;
    int firstColumn(int row) const;
    OculanBaseMeasurementView* view() const;
    void readAllRows(Reading reading);
    void readAllSpots();

    TemporaryHome m_home;
    // initTestCase registers the addresses of m_environment and m_edition, so they are members and
    // not locals of that method.
    MeasuringPageRun::StepEnvironment m_environment;
    WithSpectrophotometer m_edition;
    QTemporaryDir m_folder;
    MeasureReferenceChartWorkflow* m_workflow = nullptr;
    std::unique_ptr<MeasurementWidgetForm> m_host;
    // Not owned: the simulated world hands it out in plug, and cleanup clears it so that the next
    // case cannot use the old unit.
    OculanUnit* m_unit = nullptr;
};

void TestMeasurePagesOculanReference::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    Customization::setInstance(&m_edition);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    WorkflowEnvironment::registerWithServices();
    MeasurePrintChartWorkflow::registerMaker();
    World::instance().setTimeScale(0);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    // A tolerance that refuses a row read one place off.
    WorkflowSettings::instance()->setMeasurementTolerance(0.5);
}

void TestMeasurePagesOculanReference::cleanup()
{
    // A case that failed before plugging leaves m_unit null. The unit is unplugged and the events
    // settled while the page still exists, so the notice is handled before the host is destroyed.
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
    m_host.reset();
    m_unit = nullptr;
}

// First column of a zero-based row that holds a patch on page 1; a negative patch index marks an
// empty place. The last row gives 2, since its columns 0 and 1 are empty. A row with no patch at
// all gives 0.
int TestMeasurePagesOculanReference::firstColumn(int row) const
{
    for (int column = 0; column < kChartColumns; ++column)
        if (m_workflow->model()->patchIndexAt(1, row, column) >= 0)
            return column;
    return 0;
}

// Builds the paper from the imported model, so it can run only after importFile. Each row is
// packed from its first patch: the last row's list has 3 entries, and entry 0 is chart column 2.
// Whoever addresses the sheet must therefore subtract firstColumn.
CorvaneSim::PrintedSheet TestMeasurePagesOculanReference::printedSheet() const
{
    CorvaneSim::PrintedSheet::Page page(kChartRows);
    CorvaneSim::PrinterModel printer;
    for (int row = 0; row < kChartRows; ++row)
        for (int column = firstColumn(row); column < kChartColumns; ++column) {
            const int index = m_workflow->model()->patchIndexAt(1, row, column);
            // The place comes from the model but the colour from the patch's sample id, which ties
            // each printed colour to its XML entry. Percentages become fractions for the printer
            // model, 37 to 0.37.
            const QVector<double> v =
                deviceValues(m_workflow->model()->patchesInMeasuringOrder()[index].location().sampleId() - 1);
            page[row].append(printer.cmyk(v[0] / 100, v[1] / 100, v[2] / 100, v[3] / 100));
        }
    return CorvaneSim::PrintedSheet::fromSpectra({page});
}

OculanBaseMeasurementView* TestMeasurePagesOculanReference::view() const
{
    // The cast holds because everyPatchInItsPlace first checks that the current view is the one
    // registered for the Oculan kind.
    return static_cast<OculanBaseMeasurementView*>(m_host->currentView());
}

void TestMeasurePagesOculanReference::readAllRows(Reading reading)
{
    for (int row = 0; row < kChartRows; ++row) {
        // The scene counts rows from 1, the unit from 0. The check also proves that the page moved
        // on by itself after the previous row. On a mismatch QCOMPARE leaves just this helper; the
        // case is then already marked failed.
        QCOMPARE(view()->scene()->currentRow(), row + 1);
        m_unit->scanRow(row, QStringLiteral("forward"));
        settle();
        // The second pass runs over the same row in the other direction. The page's row is checked
        // again only after both passes, at the next turn of the loop.
        if (reading == Reading::DualScans) {
            m_unit->scanRow(row, QStringLiteral("backward"));
            settle();
        }
    }
}

void TestMeasurePagesOculanReference::readAllSpots()
{
    for (int spot = 0; spot < kPatches; ++spot) {
        const int row = view()->scene()->currentRow() - 1;
        const int column = view()->scene()->currentColumn() - 1;
        // The page chooses the next patch and the unit follows it. Column 3 of the last row is
        // zero-based 2, which is spot 0 on the packed sheet.
        m_unit->spot(row, column - firstColumn(row));
        m_unit->pressButton();
        settle();
    }
}

void TestMeasurePagesOculanReference::everyPatchInItsPlace_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<Reading>("reading");
    QTest::newRow("first generation, single scans") << kOculan << "B" << Reading::SingleScans;
    QTest::newRow("first generation, spots") << kOculan << "B" << Reading::Spots;
    QTest::newRow("second generation, dual scans") << kOculan2 << "E" << Reading::DualScans;
    QTest::newRow("second generation, single scans") << kOculan2 << "E" << Reading::SingleScans;
    QTest::newRow("second generation, spots") << kOculan2 << "E" << Reading::Spots;
}

void TestMeasurePagesOculanReference::everyPatchInItsPlace()
{
    QFETCH(int, kind);
    QFETCH(QString, revision);
    QFETCH(Reading, reading);
    World::instance().reset(11);
    WorkflowModel::setWorkflowType(eWorkflowType::MeasureReferenceChart, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    WorkFlow::switchTo(eWorkflowType::MeasureReferenceChart);
    m_workflow = MeasureReferenceChartWorkflow::current();
    QVERIFY(m_workflow);
    const QString path = m_folder.filePath(QStringLiteral("chart.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The same path is rewritten for every data row; WriteOnly truncates the earlier content, and
    // closing flushes it before the import reads it.
    file.write(chartXml().toUtf8());
    file.close();
    QCOMPARE(m_workflow->importFile(path), int(MeasureReferenceChartWorkflow::Imported));
    QVERIFY(m_workflow->isQuorletImport());
    // Confirms the layout the test is about: with 3 patches laid from the end of 5 places, the
    // last row starts at 5 - 3 = 2. With a start of 0 the column offset would go untested.
    QCOMPARE(firstColumn(kChartRows - 1), 2);
    // Set before the host is built, so that the host opens with this kind's view, as checked
    // below.
    m_workflow->chart().setMeasurementDevice(kind);
    const CorvaneSim::PrintedSheet sheet = printedSheet();

    m_host = std::make_unique<MeasurementWidgetForm>(m_workflow->model());
    m_host->setChartIndex(1);
    m_host->resize(1400, 900);
    m_host->show();
    QCOMPARE(m_host->currentView(), m_host->registry()->view(kind));
    m_unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    m_unit->setRevision(revision);
    settle();
    // The unit must lie on the white tile while the calibration runs, and the click needs settling
    // before the unit is lifted and put on sheet page 0.
    m_unit->placeOnTile();
    view()->form().calibrateBtn->click();
    settle();
    m_unit->placeOnTile(false);
    m_unit->placeOnSheet(sheet, 0);
    // The sheet built above holds just the chart's own patches, so the start patch is switched on
    // in the unit, before the first measurement.
    m_unit->setStartPatchReading(true);
    const Ui::MeasurementForm& form = view()->form();
    if (reading == Reading::SingleScans)
        form.singleScan->click();
    else if (reading == Reading::Spots)
        form.spotMode->click();
    settle();
    QCOMPARE(form.stackedWidget->currentWidget(), form.measurementPage);

    if (reading == Reading::Spots)
        readAllSpots();
    else
        readAllRows(reading);
    // A full set of measurements does not yet prove their places; the loop below does. On failure
    // the page's own message is printed.
    QVERIFY2(m_workflow->model()->hasAllMeasurements(), qPrintable(form._messageLabel->text()));
    QCOMPARE(form._messageLabel->text(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    for (KcCT::Patch& patch : m_workflow->model()->patchesInMeasuringOrder()) {
        const KcCT::PatchLocation& at = patch.location();
        // Undoes the packing of the sheet: the patch at row 3, column 4 is compared with entry 4 -
        // 2 = 2 of that row. A row stored one place off would meet a different printed colour
        // here.
        const double printed = sheet.patch(0, at.row(), at.column() - firstColumn(at.row()))->at(kRed);
        const double stored = storedRed(patch);
        QVERIFY2(qAbs(stored - printed) < 0.02,
                 qPrintable(QStringLiteral("row %1 column %2").arg(at.row()).arg(at.column())));
    }
}

QTEST_MAIN(TestMeasurePagesOculanReference)
#include "tst_measurepages_oculan_reference.moc"
