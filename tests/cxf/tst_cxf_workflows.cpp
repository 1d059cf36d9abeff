// Print-QA workflow files and optical-brightener parameter files.
#include "CxfCoreOrder.h"
#include "ProfileWithCxf.h"
#include "cxf/Cxf3ControlWedgeMeasurementFile.h"
#include "cxf/Cxf3OBCParametersFile.h"
#include "cxf/CxfVersions.h"
#include "cxf/IAnalysisConditionSelection.h"

#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds 36 values that tell patch and condition apart: a patch adds 0.03 and a condition 0.02.
// Value 5 of patch 2 under condition 1 is 0.1 + 0.06 + 0.01 + 0.02 = 0.19. For conditions 0 to 2
// no two patch and condition pairs give the same spectrum, so a mixed-up patch or condition fails
// the comparison.
QVector<double> spectrumOf(int patch, int condition)
{
    QVector<double> values;
    for (int i = 0; i < 36; ++i) {
        values << 0.1 + 0.03 * patch + 0.002 * i + 0.02 * condition;
    }
    return values;
}

// Patches with CMYK targets measured under the conditions; a condition
// given as an XYZ-only measurement is not a reflective one.
KcCT::PatchList_t measuredPatches(int count, const QList<int>& conditions, double cyan = 0)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        // The cyan start value separates patch sets: with 50 the patches get 50, 51 and so on,
        // which qaWorkflowRoundTrip uses to recognise a reference patch.
        patch.setTargetColor(KcCT::CmykColorValue(QVector<double>{cyan + i, 10, 20, 30}));
        for (int condition : conditions) {
            patch.addMeasurement(condition, new KcCT::SpectralColorValue(spectrumOf(i, condition), 1));
        }
        patches << patch;
    }
    return patches;
}

// Looks up the measurement for the condition, then its value under type number 12. An empty vector
// means that either one is absent, so callers can test for a missing condition with isEmpty. The
// second lookup runs only after the first has set the pointer.
QVector<double> spectrumIn(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(condition, measured) || !measured->getColorValue(12, value)) {
        return {};
    }
    return value->coordinates();
}

// The QA record as a version 1.1 print-QA workflow file, with an empty reference chart.
bool writeQAWorkflow(PrinterQAInfo& qa, const QString& file)
{
    TestChartInfo referenceChart;
    TestChartInfo printerChart;
    printerChart.setColorSpace(1);
    // Version 3 is the number the factory takes for format 1.1; the tests use 2 for format 1.0.
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> writer(createControlWedgeMeasurementFile(file, 3));
    return writer->saveWorkflow(qa, {}, referenceChart, printerChart);
}

// Writes down the conditions handed to the data analysis, as "data set:condition" in order.
class RecordedConditions : public IAnalysisConditionSelection
{
public:
    void selectAnalysisCondition(int dataSet, KcCT::eIlluminationMode condition) override
    {
        // Data set 2 with condition 1 is noted as "2:1". Appending keeps the order of the calls,
        // which the test compares as well.
        selections << QStringLiteral("%1:%2").arg(dataSet).arg(int(condition));
    }
    QStringList selections;
};

} // namespace

// Each test writes its file with one object and reads it with another, so what comes back can only
// have come through the file. The files share one temporary folder and are kept apart by name.
class TestCxfWorkflows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void qaWorkflowRoundTrip();
    void qaWorkflowWithoutPatches();
    void qaWorkflowSelectsAnalysisConditions_data();
    void qaWorkflowSelectsAnalysisConditions();
    void obcParametersRoundTrip_data();
    void obcParametersRoundTrip();
    void obcParametersNeedM0AndM2();
    void obcParametersFromProfile_data();
    void obcParametersFromProfile();

private:
    QString writeObcFile(const QString& name, int version);
    QString path(const QString& name) const { return home_.filePath(name); }
    QTemporaryDir home_;
};

void TestCxfWorkflows::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
}

void TestCxfWorkflows::init()
{
    // Qt Test calls this before every test function and data row, so the brightener workflow set
    // by the OBC tests does not carry over into a print-QA test.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
}

void TestCxfWorkflows::qaWorkflowRoundTrip()
{
    PrinterQAInfo qa;
    // The wedge's later patches carry M1 as well: only the first patch's
    // conditions are written.
    KcCT::PatchList_t wedge = measuredPatches(3, {2});
    // Only the second patch gets M1; the check on wedgeRead[1] below relies on that measurement
    // being dropped.
    wedge[1].addMeasurement(1, new KcCT::SpectralColorValue(spectrumOf(1, 1), 1));
    // A reference measured as XYZ alone is not written as a measurement.
    KcCT::PatchList_t reference = measuredPatches(2, {0, 2}, 50);
    // Condition 5 is added beside the spectral M0 and M2, so the patch itself is still written and
    // only this measurement must be missing after the load.
    reference[0].addMeasurement(5, new KcCT::XYZColorValue(1, 2, 3));
    qa.setControlWedgePatches(wedge);
    qa.setReferencePatches(reference);
    qa.setReferenceFileName(QStringLiteral("ref.mxf"));
    TestChartInfo referenceChart;
    referenceChart.setTitle(QStringLiteral("Wedge reference"));
    TestChartInfo printerChart;
    printerChart.setColorSpace(1);
    printerChart.setMeasurementCalibration(1, 13);
    const QString file = path(QStringLiteral("qa.cwxf"));
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> writer(createControlWedgeMeasurementFile(file, 3));
    QVERIFY(writer->saveWorkflow(qa, {{"WorkflowType", "PrinterQA"}}, referenceChart, printerChart));
    QString written;
    QVERIFY(CxfVersions::readCxfText(file, written));
    // An empty text from schemaFault means that it found nothing to object to in the written
    // document.
    QCOMPARE(cxfcore::schemaFault(written.toUtf8()), QString());

    PrinterQAInfo loaded;
    QMap<QString, QString> attributes;
    TestChartInfo loadedReference;
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> reader(createControlWedgeMeasurementFile(file, 3));
    QVERIFY(reader->loadWorkflow(loaded, attributes, loadedReference));
    QCOMPARE(attributes.value("WorkflowType"), QStringLiteral("PrinterQA"));
    QCOMPARE(loaded.referenceFileName(), QStringLiteral("ref.mxf"));
    QCOMPARE(loadedReference.title(), QStringLiteral("Wedge reference"));
    const KcCT::PatchList_t wedgeRead = loaded.controlWedgePatches();
    QCOMPARE(wedgeRead.size(), 3);
    QCOMPARE(spectrumIn(wedgeRead[2], 2), spectrumOf(2, 2));
    QVERIFY(spectrumIn(wedgeRead[1], 1).isEmpty());
    // The wedge was written with M2 alone, so its analysis condition must come out as 2.
    QCOMPARE(Cxf3ControlWedgeMeasurementFile1_1::analysisCondition(wedgeRead), 2);
    const KcCT::PatchList_t referenceRead = loaded.referencePatches();
    QCOMPARE(referenceRead.size(), 2);
    QCOMPARE(spectrumIn(referenceRead[1], 0), spectrumOf(1, 0));
    KcCT::MeasuredColorValue* emissive = nullptr;
    QVERIFY(!referenceRead[0].measuredColor(5, emissive));
    KcCT::ColorValue* target = nullptr;
    QVERIFY(referenceRead[1].targetColor(9, target));
    // The second reference patch was made with cyan 50 + 1, so 51 shows that the patch order and
    // the target colours survived.
    QCOMPARE(target->coordinates().first(), 51.0);
}

void TestCxfWorkflows::qaWorkflowWithoutPatches()
{
    PrinterQAInfo qa;
    const QString file = path(QStringLiteral("empty.cwxf"));
    QVERIFY(writeQAWorkflow(qa, file));
    TestChartInfo referenceChart;
    PrinterQAInfo loaded;
    // The record starts with one patch, so the empty list afterwards proves that the load replaces
    // the old patches and does not merely add nothing.
    loaded.setControlWedgePatches(measuredPatches(1, {2}));
    QMap<QString, QString> attributes;
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> reader(createControlWedgeMeasurementFile(file, 3));
    QVERIFY(reader->loadWorkflow(loaded, attributes, referenceChart));
    QVERIFY(loaded.controlWedgePatches().isEmpty());
    QVERIFY(loaded.referencePatches().isEmpty());
    // Version 1.0 files are no QA workflows.
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> old(createControlWedgeMeasurementFile(file, 2));
    // The same file is opened through the version 2 class, so the refusal comes from the class and
    // not from a different file.
    QVERIFY(!old->loadWorkflow(loaded, attributes, referenceChart));
}

void TestCxfWorkflows::qaWorkflowSelectsAnalysisConditions_data()
{
    QTest::addColumn<QList<int>>("wedgeConditions");
    QTest::addColumn<QList<int>>("referenceConditions");
    QTest::addColumn<QStringList>("selected");
    // The wedge is data set B (2), the reference data set A (1); each is read in the condition of
    // its first patch's first measurement as read back, M0 before M1 before M2.
    QTest::newRow("wedge M1, reference M0 then M2")
        << QList<int>{1} << QList<int>{0, 2} << QStringList{"2:1", "1:0"};
    QTest::newRow("wedge M2, reference M1") << QList<int>{2} << QList<int>{1} << QStringList{"2:2", "1:1"};
    // The empty condition list leaves the patches without spectra, and the test adds XYZ to them.
    // Those are not written, so no condition is selected for data set 1 and only the wedge's "2:1"
    // remains.
    QTest::newRow("reference measured as XYZ alone") << QList<int>{1} << QList<int>{} << QStringList{"2:1"};
}

void TestCxfWorkflows::qaWorkflowSelectsAnalysisConditions()
{
    QFETCH(QList<int>, wedgeConditions);
    QFETCH(QList<int>, referenceConditions);
    QFETCH(QStringList, selected);
    PrinterQAInfo qa;
    qa.setControlWedgePatches(measuredPatches(3, wedgeConditions));
    KcCT::PatchList_t reference = measuredPatches(2, referenceConditions, 50);
    for (KcCT::Patch& patch : reference) {
        // Only the row without reference conditions gets the XYZ measurement; in the other rows it
        // would only repeat what qaWorkflowRoundTrip covers.
        if (referenceConditions.isEmpty()) {
            patch.addMeasurement(5, new KcCT::XYZColorValue(1, 2, 3));
        }
    }
    qa.setReferencePatches(reference);
    const QString file = path(QStringLiteral("conditions.cwxf"));
    QVERIFY(writeQAWorkflow(qa, file));
    TestChartInfo referenceChart;

    RecordedConditions analysis;
    PrinterQAInfo loaded;
    QMap<QString, QString> attributes;
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> reader(createControlWedgeMeasurementFile(file, 3));
    // The receiver is set before the load because the conditions are reported while loading. It is
    // declared before the reader and so outlives it.
    reader->setAnalysisConditions(&analysis);
    QVERIFY(reader->loadWorkflow(loaded, attributes, referenceChart));
    QCOMPARE(analysis.selections, selected);
    // Without anyone to take them the load goes on all the same.
    std::unique_ptr<Cxf3ControlWedgeMeasurementFile> alone(createControlWedgeMeasurementFile(file, 3));
    QVERIFY(alone->loadWorkflow(loaded, attributes, referenceChart));
    QCOMPARE(loaded.controlWedgePatches().size(), 3);
}

void TestCxfWorkflows::obcParametersRoundTrip_data()
{
    QTest::addColumn<int>("version");
    // Versions 2 and 3 stand for formats 1.0 and 1.1. obcParametersFromProfile_data uses these
    // rows too, so a new version added here is tested in both places.
    QTest::newRow("1.0: one brightener text") << 2;
    QTest::newRow("1.1") << 3;
}

void TestCxfWorkflows::obcParametersRoundTrip()
{
    QFETCH(int, version);
    const QString file = writeObcFile(QStringLiteral("paper.oxf"), version);
    QVERIFY(!file.isEmpty());
    QString written;
    QVERIFY(CxfVersions::readCxfText(file, written));
    QCOMPARE(cxfcore::schemaFault(written.toUtf8()), QString());

    TestChartInfo loadedChart;
    OBCInfo loaded;
    // Starting at -1 makes the comparison with the version depend on openOBCParametersFile writing
    // its answer.
    int found = -1;
    std::unique_ptr<Cxf3OBCParametersFile> reader(openOBCParametersFile(file, found));
    QCOMPARE(found, version);
    // The 8 is the second number that writeObcFile gave to setMeasurementCalibration; the first
    // one, 1, is expected back from the chart.
    QVERIFY(reader->load(loadedChart, loaded, 8));
    QCOMPARE(loadedChart.measurementCalibration(), 1);
    QCOMPARE(loadedChart.allPatches().size(), 4);
    // The last of the four patches under M0 starts at 0.1 + 0.09 = 0.19, a value that no earlier
    // patch starts with.
    QCOMPARE(spectrumIn(loadedChart.allPatches()[3], 0), spectrumOf(3, 0));
    QCOMPARE(loaded.title(), QStringLiteral("Satin 240"));
    QCOMPARE(loaded.n8Index(), 2);
    const KcCT::PatchList_t grays = loaded.getGrayPatches();
    QCOMPARE(grays.size(), 2);
    // The second grey patch under M2 starts at 0.1 + 0.03 + 0.04 = 0.17. Grey patches carry both
    // conditions, like the chart's own.
    QCOMPARE(spectrumIn(grays[1], 2), spectrumOf(1, 2));
}

// A measured CMYK chart with M0 and M2, its grey patches and settings, written
// as an OBC parameters file of the version; its path, or empty on failure.
QString TestCxfWorkflows::writeObcFile(const QString& name, int version)
{
    // Classifying a file reports an unreadable one through the running
    // workflow.
    WorkFlow::switchTo(eWorkflowType::PrinterProfileOBC);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, ColorSpaceCMYK);
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(measuredPatches(4, {0, 2}));
    chart.setMeasurementCalibration(1, 8);
    OBCInfo obc;
    obc.setTitle(QStringLiteral("Satin 240"));
    obc.setN8Index(2);
    obc.setGrayPatches(measuredPatches(2, {0, 2}, 5));
    const QString file = path(name);
    std::unique_ptr<Cxf3OBCParametersFile> writer(createOBCParametersFile(file, version));
    // Without a writer for the version the save is skipped and the empty path tells the caller of
    // the failure.
    return writer && writer->saveOBCFile(chart, obc) ? file : QString();
}

void TestCxfWorkflows::obcParametersFromProfile_data()
{
    obcParametersRoundTrip_data();
}

// A profile's embedded brightener data is read by the class of its own
// version, from the text alone.
void TestCxfWorkflows::obcParametersFromProfile()
{
    QFETCH(int, version);
    QString text;
    QVERIFY(CxfVersions::readCxfText(writeObcFile(QStringLiteral("embedded.oxf"), version), text));
    // The text is embedded in a profile whose base name, "Satin paper", differs from the OBC
    // file's name, so the name checked below must come from the profile.
    const QString profile = profilewithcxf::make(path(QStringLiteral("Satin paper.icc")), text);
    QVERIFY(!profile.isEmpty());
    int found = -1;
    std::unique_ptr<Cxf3OBCParametersFile> reader(openOBCParametersFileFromProfile(profile, found));
    QCOMPARE(found, version);
    QVERIFY(reader);
    QCOMPARE(reader->name(), QStringLiteral("Satin paper"));
    // The data came from inside a profile, so there is no OBC file path to report.
    QVERIFY(reader->filePath().isEmpty());
    TestChartInfo chart;
    OBCInfo obc;
    QVERIFY(reader->load(chart, obc, 8));
    QCOMPARE(spectrumIn(chart.allPatches()[3], 2), spectrumOf(3, 2));
    QCOMPARE(obc.getGrayPatches().size(), 2);
    QCOMPARE(obc.title(), QStringLiteral("Satin 240"));

    const QString plain = profilewithcxf::make(path(QStringLiteral("plain.icc")), QString());
    // The first call left the version here; the reset lets the last check prove that a profile
    // without CxF data leaves the number untouched.
    found = -1;
    QVERIFY(!openOBCParametersFileFromProfile(plain, found));
    QCOMPARE(found, -1);
}

void TestCxfWorkflows::obcParametersNeedM0AndM2()
{
    // init has just selected print QA, so the brightener workflow has to be set here.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, ColorSpaceCMYK);
    TestChartInfo chart;
    chart.setColorSpace(1);
    // The chart has M2 alone while the grey patches below have M0 and M2, so the missing M0 of the
    // chart is what makes the load fail.
    chart.setCorePatches(measuredPatches(2, {2}));
    chart.setMeasurementCalibration(1, 8);
    OBCInfo obc;
    obc.setGrayPatches(measuredPatches(2, {0, 2}));
    const QString file = path(QStringLiteral("m2only.oxf"));
    std::unique_ptr<Cxf3OBCParametersFile> writer(createOBCParametersFile(file, 3));
    // Saving accepts the incomplete chart; the requirement is enforced when the file is loaded.
    QVERIFY(writer->saveOBCFile(chart, obc));
    TestChartInfo loadedChart;
    // The titles serve as markers: if the refused load had filled either record even partly,
    // "kept" could be overwritten.
    loadedChart.setTitle(QStringLiteral("kept"));
    OBCInfo loaded;
    loaded.setTitle(QStringLiteral("kept"));
    std::unique_ptr<Cxf3OBCParametersFile> reader(createOBCParametersFile(file, 3));
    QVERIFY(!reader->load(loadedChart, loaded, 8));
    QCOMPARE(loadedChart.title(), QStringLiteral("kept"));
    QCOMPARE(loaded.title(), QStringLiteral("kept"));
}

QTEST_MAIN(TestCxfWorkflows)
#include "tst_cxf_workflows.moc"
