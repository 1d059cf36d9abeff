// Measurement and workflow files of the suite: what is saved reads back.
#include "CxfCoreOrder.h"
#include "cxf/CalibrationQuestion.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/Cxf3MeasurementOnlyFile1_1.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"
#include "cxf/CxfWrapper.h"
#include "cxf/IMeasureChartWorkflow.h"

#include "KcCxf3.h"
#include "KcUniString.h"
#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QVector<double> spectrumOf(int patch, int condition)
{
    QVector<double> values;
    for (int i = 0; i < 36; ++i) {
        values << 0.05 + 0.02 * patch + 0.001 * i + 0.01 * condition;
    }
    return values;
}

// A CMYK chart of three patches measured M0 and M2 by a KcDI instrument.
void fillChart(TestChartInfo& chart, bool gapInM0 = false)
{
    chart.setColorSpace(1);
    chart.setTitle(QStringLiteral("Proof 3"));
    chart.setMeasurementDevice(2);
    KcCT::PatchList_t patches;
    for (int i = 0; i < 3; ++i) {
        KcCT::Patch patch;
        patch.setIndex(i);
        patch.setTargetColor(KcCT::CmykColorValue(QVector<double>{10.0 * i, 20, 30, 5}));
        patch.location().setPage(1);
        patch.location().setRow(1);
        patch.location().setColumn(i + 1);
        for (int condition : {0, 2}) {
            if (condition == 0 && gapInM0 && i == 1) {
                continue;
            }
            patch.addMeasurement(condition, new KcCT::SpectralColorValue(spectrumOf(i, condition), 3));
        }
        patches.append(patch);
    }
    chart.setCorePatches(patches);
    chart.setMeasurementCalibration(3, 6);
}

QString standardOf(KcStreamHandle doc, const QString& group)
{
    KcUniStringRef name = CxfText::toEngine(group);
    int status = 0;
    KcUniStringRef standard = KcCxf3GetCalibrationStandard(doc, name, &status);
    const QString text = CxfText::fromEngine(standard);
    CxfText::release({standard, name});
    return text;
}

class ScriptedQuestion : public CalibrationQuestion
{
public:
    bool ask(const CalibrationQuestionRequest&, int& declared, int& importAs) override
    {
        ++asked;
        declared = answerDeclared;
        importAs = answerImportAs;
        return true;
    }
    int asked = 0;
    int answerDeclared = 3;
    int answerImportAs = 3;
};

// A measure-chart workflow as its files see it: a column of grey patches over the chart it measures,
// and its layout as its own attribute.
class GridWorkflow : public IMeasureChartWorkflow
{
public:
    TestChartInfo& measuredChart() override { return chart; }
    bool writeCustomAttributes(QMap<QString, QString>& attributes) override
    {
        attributes.insert(QStringLiteral("NumberPatchRows"), QString::number(rows));
        return !refuses;
    }
    void rebuildPatchGrid() override
    {
        ++rebuilt;
        KcCT::PatchList_t patches;
        for (int i = 0; i < rows; ++i) {
            KcCT::Patch patch;
            patch.setIndex(i);
            patch.setTargetColor(KcCT::RgbColorValue(150, 150, 150));
            patch.location().setRow(i);
            patches.append(patch);
        }
        chart.setCorePatches(patches);
    }
    TestChartInfo chart;
    int rows = 3;
    bool refuses = false;
    int rebuilt = 0;
};

} // namespace

class TestCxfMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void measurementRoundTrip_data();
    void measurementRoundTrip();
    void patchWithoutConditionFailsSave();
    void sizeMismatchRefused();
    void workflowBeforeMeasuring();
    void chartTextRoundTrip_data();
    void chartTextRoundTrip();
    void chartTextRefusals();
    void patchSetFiles();
    void version10MeasurementLoads();
    void profileAnchorTakesTheDeclaredStandard_data();
    void profileAnchorTakesTheDeclaredStandard();
    void chartSavedAsCxf_data();
    void chartSavedAsCxf();
    void version10RefusesWorkflows();
    void measurementOnlyFiles();
    void measurementOnlySave_data();
    void measurementOnlySave();
    void measurementOnlyTargets_data();
    void measurementOnlyTargets();

private:
    QString path(const QString& name) const { return home_.filePath(name); }
    QTemporaryDir home_;
};

void TestCxfMeasurement::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
}

void TestCxfMeasurement::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
}

void TestCxfMeasurement::measurementRoundTrip_data()
{
    QTest::addColumn<int>("importAs");
    QTest::newRow("kept as KcDI") << 3;
    QTest::newRow("converted to KcGA") << 1;
}

void TestCxfMeasurement::measurementRoundTrip()
{
    QFETCH(int, importAs);
    TestChartInfo chart;
    fillChart(chart);
    const QString file = path(QStringLiteral("chart-%1.mxf").arg(importAs));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    QVERIFY(writer.saveAndWrite(chart, {{"Operator", "Ana"}}));
    QCOMPARE(standardOf(writer.document(), QStringLiteral("M0_Measurement")), QStringLiteral("KcDI"));
    QCOMPARE(standardOf(writer.document(), QStringLiteral("M2_Measurement")), QStringLiteral("KcDI"));
    QString text;
    QVERIFY(CxfVersions::readCxfText(file, text));
    QCOMPARE(CxfVersions::getCxfTextVersion(text), 3);
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());

    // A fresh file object with no workflow asks for the standard once, for
    // the first condition only.
    ScriptedQuestion question;
    question.answerImportAs = importAs;
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    Cxf3MeasurementFile1_1 reader(nullptr);
    reader.setFilePath(file);
    TestChartInfo loaded;
    const bool read = reader.load(loaded, 6);
    CxfWrapper::setCalibrationQuestion(before);
    QVERIFY(read);
    QCOMPARE(question.asked, 1);
    KcCT::PatchList_t& patches = loaded.allPatches();
    QCOMPARE(patches.size(), 3);
    QCOMPARE(loaded.measurementCalibration(), importAs);
    QCOMPARE(loaded.targetCalibration(), importAs);
    QCOMPARE(loaded.title(), QStringLiteral("Proof 3"));
    QMap<QString, QString> attributes;
    reader.attributes(attributes);
    QCOMPARE(attributes.value("Operator"), QStringLiteral("Ana"));
    for (int i = 0; i < 3; ++i) {
        KcCT::ColorValue* target = nullptr;
        QVERIFY(patches[i].targetColor(9, target));
        QCOMPARE(target->coordinates(), (QVector<double>{10.0 * i, 20, 30, 5}));
        QCOMPARE(patches[i].location().column(), i + 1);
        for (int condition : {0, 2}) {
            KcCT::MeasuredColorValue* measured = nullptr;
            QVERIFY(patches[i].measuredColor(condition, measured));
            KcCT::ColorValue* value = nullptr;
            QVERIFY(measured->getColorValue(12, value));
            auto* spectrum = static_cast<KcCT::SpectralColorValue*>(value);
            QCOMPARE(spectrum->calibrationStandard(), importAs);
            if (importAs == 3) {
                QCOMPARE(spectrum->coordinates(), spectrumOf(i, condition));
            } else {
                QVERIFY(spectrum->coordinates() != spectrumOf(i, condition));
            }
        }
    }
}

void TestCxfMeasurement::patchWithoutConditionFailsSave()
{
    // The second patch lacks M0: the file would hold a shorter M0 set than
    // the chart, so the save fails and nothing is written.
    TestChartInfo chart;
    fillChart(chart, true);
    const QString file = path(QStringLiteral("gap.mxf"));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    QVERIFY(!writer.saveAndWrite(chart, {}));
    QVERIFY(!QFile::exists(file));
}

void TestCxfMeasurement::sizeMismatchRefused()
{
    TestChartInfo chart;
    fillChart(chart);
    const QString file = path(QStringLiteral("mismatch.mxf"));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    QMap<QString, QString> attributes;
    QVERIFY(writer.saveWorkflow(chart, attributes));
    // One more measurement than patches in the M2 set.
    KcCT::PatchList_t extra;
    extra.append(KcCT::Patch());
    extra.first().addMeasurement(2, new KcCT::SpectralColorValue(spectrumOf(9, 2), 3));
    QVector<KcColorRef> handles;
    QVERIFY(Cxf3MeasurementFile1_1::conditionColorHandles(extra, 2, {12}, handles));
    KcUniStringRef group = CxfText::toEngine(QStringLiteral("M2_Measurement"));
    KcUniStringRef id = CxfText::toEngine(QStringLiteral("M2_Measurement_spec"));
    int status = 0;
    QVERIFY(KcCxf3AddMeasuredColors(writer.document(), group, id, handles.data(), 1, nullptr, &status));
    CxfText::release({group, id});
    QVERIFY(writer.write());

    Cxf3MeasurementFile1_1 reader(nullptr);
    reader.setFilePath(file);
    TestChartInfo target;
    target.setTitle(QStringLiteral("untouched"));
    QVERIFY(!reader.load(target, 6));
    QCOMPARE(target.title(), QStringLiteral("untouched"));
    QVERIFY(target.allPatches().isEmpty());
}

void TestCxfMeasurement::workflowBeforeMeasuring()
{
    TestChartInfo chart;
    chart.setColorSpace(1);
    const QString file = path(QStringLiteral("empty.pwxf"));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    QMap<QString, QString> attributes{{"WorkflowType", "PrinterProfilePro"}};
    QVERIFY(writer.saveWorkflow(chart, attributes));
    Cxf3MeasurementFile1_1 reader(nullptr);
    reader.setFilePath(file);
    QVERIFY(reader.read());
    int count = 0;
    QStringList groups;
    QVERIFY(reader.getObjectTypes(groups));
    QCOMPARE(groups, (QStringList{"TargetNotYetDefined", "MeasurementNotYetDefined"}));
    KcColorRef* colors = nullptr;
    QVERIFY(reader.getColorObjects(QStringLiteral("MeasurementNotYetDefined"), 1, colors, count));
    QCOMPARE(count, 1);
    KcReleaseChart(colors, count);
    QMap<QString, QString> read;
    QVERIFY(reader.getCustomAttributes(read));
    QCOMPARE(read.value("WorkflowType"), QStringLiteral("PrinterProfilePro"));
}

void TestCxfMeasurement::chartTextRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withM0");
    QTest::addColumn<QString>("measuredGroup");
    QTest::newRow("patch set") << 1 << true << "";
    QTest::newRow("measurement with M0 and M2") << 3 << true << "UVMeasurement";
    QTest::newRow("measurement with M2 only") << 3 << false << "Measurement";
}

void TestCxfMeasurement::chartTextRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(bool, withM0);
    QFETCH(QString, measuredGroup);
    TestChartInfo chart;
    fillChart(chart);
    if (!withM0) {
        KcCT::PatchList_t patches = chart.corePatches();
        for (KcCT::Patch& patch : patches) {
            patch.clearMeasurements();
            patch.addMeasurement(2, new KcCT::SpectralColorValue(spectrumOf(0, 2), 3));
        }
        chart.setCorePatches(patches);
    }
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, kind);
    QVERIFY(!text.isEmpty());
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());
    KcStreamHandle doc = CxfWrapper::instance()->openCxfStreamFromText(text);
    QVERIFY(doc);
    if (!measuredGroup.isEmpty()) {
        QCOMPARE(standardOf(doc, measuredGroup), QStringLiteral("KcDI"));
    }
    CxfWrapper::instance()->closeCxfStream(doc);

    TestChartInfo read;
    read.setMeasurementCalibration(-1, 6);
    QVERIFY(CxfWrapper::instance()->deSerializeTestChartInfoFromCxf(text, read, 6, 6));
    QCOMPARE(read.title(), QStringLiteral("Proof 3"));
    QCOMPARE(read.allPatches().size(), 3);
    KcCT::ColorValue* target = nullptr;
    QVERIFY(read.allPatches()[2].targetColor(9, target));
    QCOMPARE(target->coordinates(), (QVector<double>{20, 20, 30, 5}));
    // The standard reads back from the group it was written to.
    QCOMPARE(read.measurementCalibration(), measuredGroup.isEmpty() ? -1 : 3);
    QCOMPARE(CxfWrapper::instance()->deSerializePatchSetInfoFromCxf(text, QStringLiteral("TitleString")),
             QStringLiteral("Proof 3"));
}

void TestCxfMeasurement::chartTextRefusals()
{
    TestChartInfo empty;
    QVERIFY(CxfWrapper::instance()->serializeTestChartInfoToCxf(empty, 1).isEmpty());
    TestChartInfo chart;
    fillChart(chart);
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 2);
    QVERIFY(
        CxfWrapper::instance()->deSerializePatchSetInfoFromCxf(text, QStringLiteral("NoSuchKey")).isEmpty());
    QVERIFY(CxfWrapper::instance()
                ->deSerializePatchSetInfoFromCxf(QStringLiteral("CGATS.17"), "TitleString")
                .isEmpty());
    TestChartInfo untouched;
    untouched.setTitle(QStringLiteral("kept"));
    QVERIFY(
        !CxfWrapper::instance()->deSerializeTestChartInfoFromCxf(QStringLiteral("<x/>"), untouched, 6, 6));
    QCOMPARE(untouched.title(), QStringLiteral("kept"));
    // A measurement text whose later patch lacks the chosen M2 measurement.
    KcCT::PatchList_t patches = chart.corePatches();
    patches[2].clearMeasurements();
    patches[0].clearMeasurements();
    patches[0].addMeasurement(2, new KcCT::SpectralColorValue(spectrumOf(0, 2), 3));
    chart.setCorePatches(patches);
    QVERIFY(CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 3).isEmpty());
}

void TestCxfMeasurement::patchSetFiles()
{
    // A patch set saved through the wrapper is an unstamped text: version
    // 1.0, read by the version 1.0 class with its targets under "Target".
    TestChartInfo chart;
    fillChart(chart);
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 1);
    QCOMPARE(CxfVersions::getCxfTextVersion(text), 2);
    Cxf3PatchSetFile file(nullptr);
    file.setFileText(text);
    TestChartInfo read;
    QVERIFY(file.load(read));
    QCOMPARE(read.allPatches().size(), 3);
    QCOMPARE(read.title(), QStringLiteral("Proof 3"));
    QString value = QStringLiteral("kept");
    QVERIFY(!file.attribute(QStringLiteral("NoSuchKey"), value));
    QCOMPARE(value, QStringLiteral("kept"));
    QVERIFY(!file.save());

    // Version 1.1 group-wise: a chart of another colour space is refused
    // and the chart keeps its patches.
    Cxf3MeasurementFile1_1 writer(nullptr);
    QVERIFY(writer.saveChart(chart));
    Cxf3MeasurementFile1_1 reader(nullptr);
    QVERIFY(reader.readString(writer.writeToString()));
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceRGB);
    TestChartInfo rgb;
    rgb.setCorePatches(KcCT::PatchList_t{KcCT::Patch()});
    QVERIFY(!reader.loadChart(rgb));
    QCOMPARE(rgb.corePatches().size(), 1);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    TestChartInfo cmyk;
    QVERIFY(reader.loadChart(cmyk));
    QCOMPARE(cmyk.corePatches().size(), 3);
    QVERIFY(cmyk.secondaryPatches().isEmpty());
}

void TestCxfMeasurement::version10MeasurementLoads()
{
    // A measurement text of another application of the engine: version
    // 1.0, read through the wrapper as a UV pair with its standard.
    TestChartInfo chart;
    fillChart(chart);
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 3);
    QCOMPARE(CxfVersions::getCxfTextVersion(text), 2);
    ScriptedQuestion question;
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    Cxf3MeasurementFile file(nullptr);
    file.setFileText(text);
    file.setName(QStringLiteral("press run"));
    TestChartInfo read;
    const bool loaded = file.load(read, 6);
    CxfWrapper::setCalibrationQuestion(before);
    QVERIFY(loaded);
    QCOMPARE(question.asked, 1);
    QCOMPARE(read.title(), QStringLiteral("press run"));
    QCOMPARE(read.measurementCalibration(), 3);
    const KcCT::PatchList_t& patches = read.allPatches();
    QCOMPARE(patches.size(), 3);
    for (int condition : {0, 2}) {
        KcCT::MeasuredColorValue* measured = nullptr;
        QVERIFY(patches[1].measuredColor(condition, measured));
        KcCT::ColorValue* value = nullptr;
        QVERIFY(measured->getColorValue(12, value));
        QCOMPARE(value->coordinates(), spectrumOf(1, condition));
    }
    int condition = -1;
    QVERIFY(file.measurementCondition(condition));
    QCOMPARE(condition, 2);
}

void TestCxfMeasurement::profileAnchorTakesTheDeclaredStandard_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("declared");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    QTest::newRow("1.1 declared KcDI") << 3 << 3 << true << 0 << "anchor-3.mxf";
    QTest::newRow("1.1 declared OSDI") << 3 << 2 << true << 0 << "anchor-2.mxf";
    QTest::newRow("1.1 unknown standard refused") << 3 << 0 << false << -1 << "untouched";
    QTest::newRow("1.0 declared KcDI") << 2 << 3 << true << 2 << "Proof 3";
}

void TestCxfMeasurement::profileAnchorTakesTheDeclaredStandard()
{
    // The anchor data of a profile is compared in the standard it declares: no question, nothing
    // converted, and the attributes of the chart it was measured on come with it.
    QFETCH(int, version);
    QFETCH(int, declared);
    QFETCH(bool, loaded);
    QFETCH(int, selected);
    QFETCH(QString, title);
    TestChartInfo chart;
    fillChart(chart);
    chart.setMeasurementCalibration(declared, 6);
    chart.setSelectedMeasurementCondition(0);
    std::unique_ptr<Cxf3MeasurementFile> file;
    if (version == 3) {
        const QString name = path(QStringLiteral("anchor-%1.mxf").arg(declared));
        Cxf3MeasurementFile1_1 writer(nullptr);
        writer.setFilePath(name);
        QVERIFY(writer.saveAndWrite(chart, {}));
        file = std::make_unique<Cxf3MeasurementFile1_1>(nullptr);
        file->setFilePath(name);
    } else {
        const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 3);
        QCOMPARE(CxfVersions::getCxfTextVersion(text), 2);
        file = std::make_unique<Cxf3MeasurementFile>(nullptr);
        file->setFileText(text);
    }
    ScriptedQuestion question;
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    TestChartInfo anchor;
    anchor.setTitle(QStringLiteral("untouched"));
    const bool result = file->loadAnchor(anchor);
    CxfWrapper::setCalibrationQuestion(before);

    QCOMPARE(question.asked, 0);
    QCOMPARE(result, loaded);
    QCOMPARE(anchor.title(), title);
    if (!loaded) {
        return;
    }
    QCOMPARE(anchor.targetCalibration(), declared);
    QCOMPARE(anchor.measurementCalibration(), declared);
    QCOMPARE(anchor.selectedMeasurementCondition(), selected);
    int standard = -1;
    QVERIFY(file->calibrationStandard(standard));
    QCOMPARE(standard, declared);
    if (version == 3) {
        const KcCT::PatchList_t& patches = anchor.corePatches();
        QCOMPARE(patches.size(), 3);
        KcCT::MeasuredColorValue* measured = nullptr;
        QVERIFY(patches[1].measuredColor(2, measured));
        KcCT::ColorValue* value = nullptr;
        QVERIFY(measured->getColorValue(12, value));
        QCOMPARE(value->coordinates(), spectrumOf(1, 2));
    }
}

void TestCxfMeasurement::chartSavedAsCxf_data()
{
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("measured chart") << true << "run.cxf" << true;
    QTest::newRow("chart without measurements") << false << "blank.cxf" << false;
    QTest::newRow("folder that does not exist") << true << "missing/run.cxf" << false;
}

void TestCxfMeasurement::chartSavedAsCxf()
{
    QFETCH(bool, measured);
    QFETCH(QString, name);
    QFETCH(bool, saved);
    TestChartInfo chart;
    fillChart(chart);
    if (!measured) {
        KcCT::PatchList_t patches = chart.corePatches();
        for (KcCT::Patch& patch : patches) {
            patch.clearMeasurements();
        }
        chart.setCorePatches(patches);
    }
    const int type = int(WorkflowModel::workflowType());
    WorkflowSettings::instance()->setLastMeasurements(type, QStringLiteral("before"));
    Cxf3MeasurementFile file(nullptr);
    file.setFilePath(path(name));
    QCOMPARE(file.saveTestChart(chart), saved);
    QCOMPARE(QFile::exists(path(name)), saved);
    QCOMPARE(WorkflowSettings::instance()->lastMeasurements(type),
             saved ? path(name) : QStringLiteral("before"));
    if (saved) {
        QFile written(path(name));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());
        // The measurement text of a chart measured M0 and M2 keeps them as a UV pair.
        QVERIFY(text.contains(QLatin1String("UVMeasurement")));
        TestChartInfo read;
        QVERIFY(CxfWrapper::instance()->deSerializeTestChartInfoFromCxf(text, read, 6, 6));
        QCOMPARE(read.title(), QStringLiteral("Proof 3"));
    }
}

void TestCxfMeasurement::version10RefusesWorkflows()
{
    TestChartInfo chart;
    fillChart(chart);
    QMap<QString, QString> attributes{{"WorkflowType", "PrinterProfilePro"}};
    Cxf3MeasurementFile file(nullptr);
    file.setFilePath(path(QStringLiteral("old.pwxf")));
    QVERIFY(!file.saveWorkflow(chart, attributes));
    QVERIFY(!QFile::exists(path(QStringLiteral("old.pwxf"))));
    QVERIFY(!file.loadWorkflow(chart, 6, attributes));
    QCOMPARE(attributes, (QMap<QString, QString>{{"WorkflowType", "PrinterProfilePro"}}));
}

// Version 1.0 has no measurement-only kind: neither factory makes one for it.
void TestCxfMeasurement::measurementOnlyFiles()
{
    // Saving a workflow file records the running workflow's settings.
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    QVERIFY(!createMeasurementOnlyFile(path(QStringLiteral("old.mxf")), 2));
    TestChartInfo chart;
    fillChart(chart);
    Cxf3MeasurementFile old(nullptr);
    old.setFilePath(path(QStringLiteral("old.cxf")));
    QVERIFY(old.saveTestChart(chart));
    int version = -1;
    QVERIFY(!openMeasurementOnlyFile(path(QStringLiteral("old.cxf")), version));
    QCOMPARE(version, 2);

    const QString file = path(QStringLiteral("Run 1.mxf"));
    std::unique_ptr<Cxf3MeasurementFile> writer(createMeasurementFile(file, false, 3));
    QVERIFY(dynamic_cast<Cxf3MeasurementOnlyFile1_1*>(writer.get()));
    QCOMPARE(writer->filePath(), file);
    QMap<QString, QString> attributes{{"WorkflowType", "PrinterProfilePro"}};
    QVERIFY(writer->saveWorkflow(chart, attributes));
    std::unique_ptr<Cxf3MeasurementOnlyFile1_1> reader(openMeasurementOnlyFile(file, version));
    QCOMPARE(version, 3);
    QVERIFY(reader);
    QCOMPARE(reader->name(), QStringLiteral("Run 1"));
    QCOMPARE(reader->filePath(), file);
    // Taking only the chart definition leaves the measurements unread.
    reader->setLoadsMeasurements(false);
    TestChartInfo untouched;
    QVERIFY(reader->loadMeasurements(untouched, 6));
    QVERIFY(untouched.allPatches().isEmpty());
}

void TestCxfMeasurement::measurementOnlySave_data()
{
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("measured M0 and M2") << true << false << QStringList{"M0_Measurement", "M2_Measurement"};
    QTest::newRow("before measuring") << false << false << QStringList{"MeasurementNotYetDefined"};
    QTest::newRow("workflow refuses its attributes") << true << true << QStringList{};
}

// The file keeps the caller's and the workflow's attributes and the measurements, no targets; a
// workflow that refuses its attributes gets no file.
void TestCxfMeasurement::measurementOnlySave()
{
    QFETCH(bool, measured);
    QFETCH(bool, refuses);
    QFETCH(QStringList, groups);
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    GridWorkflow workflow;
    workflow.refuses = refuses;
    if (measured) {
        fillChart(workflow.measuredChart());
    } else {
        workflow.rebuildPatchGrid();
    }
    const QString file = path(QStringLiteral("%1.cmxf").arg(QTest::currentDataTag()));
    std::unique_ptr<Cxf3MeasurementOnlyFile1_1> writer(createMeasurementOnlyFile(file, 3));
    QCOMPARE(writer->saveWorkflow(workflow, {{"WorkflowType", "MeasureChart"}}), !refuses);
    QCOMPARE(QFile::exists(file), !refuses);
    if (refuses) {
        return;
    }
    int version = 0;
    std::unique_ptr<Cxf3MeasurementOnlyFile1_1> reader(openMeasurementOnlyFile(file, version));
    QCOMPARE(version, 3);
    QVERIFY(reader->read());
    QStringList found;
    QVERIFY(reader->getObjectTypes(found));
    QCOMPARE(found, groups);
    QMap<QString, QString> attributes;
    QVERIFY(reader->getCustomAttributes(attributes));
    QCOMPARE(attributes.value("WorkflowType"), QStringLiteral("MeasureChart"));
    QCOMPARE(attributes.value("NumberPatchRows"), QStringLiteral("3"));
}

void TestCxfMeasurement::measurementOnlyTargets_data()
{
    QTest::addColumn<bool>("withWorkflow");
    QTest::newRow("the workflow's grid") << true;
    QTest::newRow("no measure-chart workflow") << false;
}

// The targets of a measurement-only file are the measure-chart workflow's grid, and the file's
// measurements go onto its patches; without that workflow they become patches of their own.
void TestCxfMeasurement::measurementOnlyTargets()
{
    QFETCH(bool, withWorkflow);
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    GridWorkflow measuring;
    fillChart(measuring.measuredChart());
    const QString file = path(QStringLiteral("targets.cmxf"));
    std::unique_ptr<Cxf3MeasurementOnlyFile1_1> writer(createMeasurementOnlyFile(file, 3));
    QVERIFY(writer->saveWorkflow(measuring, {}));

    GridWorkflow grid;
    int version = 0;
    std::unique_ptr<Cxf3MeasurementOnlyFile1_1> reader(openMeasurementOnlyFile(file, version));
    reader->setMeasureChartWorkflow(withWorkflow ? &grid : nullptr);
    QVERIFY(reader->read());
    TestChartInfo chart;
    QVERIFY(reader->readTargets(chart));
    QCOMPARE(grid.rebuilt, withWorkflow ? 1 : 0);
    QCOMPARE(chart.allPatches().size(), withWorkflow ? 3 : 0);
    ScriptedQuestion question;
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    const bool loaded = reader->loadMeasurements(chart, 6);
    CxfWrapper::setCalibrationQuestion(before);
    QVERIFY(loaded);
    const KcCT::PatchList_t& patches = chart.allPatches();
    QCOMPARE(patches.size(), 3);
    for (int i = 0; i < 3; ++i) {
        KcCT::ColorValue* target = nullptr;
        QCOMPARE(patches[i].firstTargetColor(target), withWorkflow);
        if (withWorkflow) {
            QCOMPARE(target->coordinates(), (QVector<double>{150, 150, 150}));
        }
        KcCT::MeasuredColorValue* measured = nullptr;
        KcCT::ColorValue* value = nullptr;
        QVERIFY(patches[i].measuredColor(2, measured) && measured->getColorValue(12, value));
        QCOMPARE(value->coordinates(), spectrumOf(i, 2));
    }
}

QTEST_MAIN(TestCxfMeasurement)
#include "tst_cxf_measurement.moc"
