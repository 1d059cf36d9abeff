/*
 * Checks how measurement sets get into DataAnalysisModel, how two sets are paired, and what is
 * reported from them. Most loading tests build a small chart in memory, write it with the
 * program's own writers into a temporary directory, load it back as set A or B, and compare names,
 * sizes and measurement conditions. The later tests skip the files and hand patch lists directly
 * to the matching, the detail table or the quality report. The workflow is shared state:
 * initTestCase selects it and installs the calibration answer, and init sets its type and colour
 * space again before each test.
 */
#include "AnalysisFixtures.h"

#include "support/KeepStandard.h"

#include "CorvaneSim.h"
#include "KcProfile.h"
#include "cgats/CGATSPalvixCustomFile.h"
#include "cgats/IDEAllianceOptionsInfo.h"
#include "colour/RgbColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/Cxf3MeasurementOnlyFile1_1.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"
#include "cxf/CxfWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <cmath>
#include <random>

using namespace KcCT;

namespace {

// Builds a 36-value ramp that differs for each patch and condition, so mixed-up readings would
// show. Patch 2 under condition 2 ends at 0.05 + 0.04 + 0.035 + 0.02 = 0.145, and patch 0 under
// condition 0 starts at 0.05, so the values stay within a plausible reflectance range.
QVector<double> spectrumOf(int patch, int condition)
{
    QVector<double> values;
    for (int i = 0; i < 36; ++i)
        values << 0.05 + 0.02 * patch + 0.001 * i + 0.01 * condition;
    return values;
}

// A chart of three patches measured M0 and M2 by a KcDI instrument, CMYK or RGB.
void fillChart(TestChartInfo& chart, bool rgb = false)
{
    // Colour space 0 goes with RGB patches and 1 with CMYK; it has to agree with the flag passed
    // to chartPatch below.
    chart.setColorSpace(rgb ? 0 : 1);
    PatchList_t patches;
    for (int i = 0; i < 3; ++i) {
        Patch patch = fixtures::chartPatch(i, rgb);
        for (int condition : {0, 2})
            patch.addMeasurement(condition, new SpectralColorValue(spectrumOf(i, condition), 3));
        patches.append(patch);
    }
    // Three columns by one row hold exactly the three patches appended above.
    chart.setNumberPatchColumns(3);
    chart.setNumberPatchRows(1);
    chart.setCorePatches(patches);
    // The first value, 3, is what cxfFilesLoad expects back from referenceCalibration() after the
    // file round trip.
    chart.setMeasurementCalibration(3, 6);
}

// The 36-value reflectance of device values through a printer, with a relative variation drawn from
// the generator, as an instrument reads a printed sheet.
QVector<double> measured(const CorvaneSim::PrinterModel& printer, const QVector<double>& cmyk,
                         std::mt19937& noise)
{
    std::normal_distribution<double> variation(0.0, 0.002);
    // Device values arrive as percentages while the printer model takes fractions, so 40 becomes
    // 0.4.
    QVector<double> r = printer.cmyk(cmyk[0] / 100, cmyk[1] / 100, cmyk[2] / 100, cmyk[3] / 100);
    // The variation is relative: a reflectance of 0.5 with a draw of 0.002 becomes 0.501, so dark
    // samples move less than light ones in absolute terms.
    for (double& v : r)
        v *= 1.0 + variation(noise);
    return r;
}

// Gives the L*, a*, b* of a reflectance without going through the table or its converters. The
// comparison test relies on this for expected values of its own.
QVector<double> labOf(const QVector<double>& reflectance)
{
    LabColorValue lab;
    SpectralColorValue(reflectance, 1).convertTo(lab, 1, 0);
    return lab.coordinates();
}

} // namespace

class TestAnalysisDatasets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cxfFilesLoad_data();
    void cxfFilesLoad();
    void profileWithEmbeddedMeasurements();
    void profileWithoutMeasurementsKeepsTheSet();
    void cgatsSets();
    void setBOfAnotherColourSetupRefused();
    void conditionChoiceReachesConverter();
    void matchDataSetsPairsReorderedSubset();
    void matchDataSetsWithoutTargets();
    void comparisonReportsPrinterShift();
    void qualityReportOfTheQARun();

private:
    QString path(const QString& name) const { return m_home.filePath(name); }
    QTemporaryDir m_home;
    // CxfWrapper is given a pointer to this object, so it is a member: it has to outlive every
    // test that loads a CxF file.
    KeepStandard m_question;
};

void TestAnalysisDatasets::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The directories are redirected before the workflow is switched, so whatever that step looks
    // up under them is already in the temporary home.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    WorkFlow::switchTo(eWorkflowType::DataAnalysis);
    // The sets here differ in condition on purpose; the resolve dialog would wait for a user.
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    CxfWrapper::setCalibrationQuestion(&m_question);
}

// Runs before each test and each data row, so a test that leaves another workflow type or colour
// space behind does not affect the next one.
void TestAnalysisDatasets::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
}

void TestAnalysisDatasets::cxfFilesLoad_data()
{
    QTest::addColumn<bool>("measurementsOnly");
    QTest::newRow(".mxf") << false;
    QTest::newRow(".cmxf") << true;
}

void TestAnalysisDatasets::cxfFilesLoad()
{
    QFETCH(bool, measurementsOnly);
    TestChartInfo chart;
    fillChart(chart);
    const QString file = path(measurementsOnly ? QStringLiteral("chart.cmxf") : QStringLiteral("chart.mxf"));
    // Both writers are held through the base class, so the same setFilePath and saveAndWrite calls
    // produce either format.
    std::unique_ptr<Cxf3MeasurementFile1_1> writer(measurementsOnly ? new Cxf3MeasurementOnlyFile1_1(nullptr)
                                                                    : new Cxf3MeasurementFile1_1(nullptr));
    writer->setFilePath(file);
    QVERIFY(writer->saveAndWrite(chart, {}));
    TestChartInfo shared;
    DataAnalysisModel model(&shared, nullptr, nullptr);
    // The spy exists before the load, because the update signal is sent while loading.
    QSignalSpy updates(&model, &DataAnalysisModel::sgUpdateDataSetB);
    QVERIFY(measurementsOnly ? model.loadCxfMeasurementOnlyFile(file, kDataSetB)
                             : model.loadCxfMeasurementFile(file, kDataSetB));
    QCOMPARE(model.getDataSetB().size(), 3);
    QCOMPARE(model.getDataSetBName(), file);
    // The file holds M0 and M2 readings. M2 is selected without being asked for, and both remain
    // on offer as choices.
    QCOMPARE(model.getSelectedMeasurementCondition(kDataSetB), kIlluminationM2);
    IlluminationModeList choices;
    QVERIFY(model.getIlluminationChoices(kDataSetB, choices));
    QCOMPARE(choices, (IlluminationModeList{kIlluminationM0, kIlluminationM2}));
    QCOMPARE(model.referenceCalibration(), 3);
    QVERIFY(!updates.isEmpty());
    // Loading set B must not fill set A.
    QVERIFY(model.getDataSetA().isEmpty());
}

void TestAnalysisDatasets::profileWithEmbeddedMeasurements()
{
    TestChartInfo chart;
    fillChart(chart);
    const QString mxf = path(QStringLiteral("embedded.mxf"));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(mxf);
    QVERIFY(writer.saveAndWrite(chart, {}));
    QString text;
    // The profile is to carry the CxF document itself, so the written file is read back as text
    // instead of being loaded as a chart.
    QVERIFY(CxfVersions::readCxfText(mxf, text));
    const QString profile = path(QStringLiteral("measured.icc"));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // The profile has to be on disk first, because the engine opens its editable copy from this
    // path.
    QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(profile).constData()));
    cmsCloseProfile(srgb);
    int status = 0;
    KcUniStringRef target = CxfText::toEngine(profile);
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(target, &status);
    KcUniStringRef data = CxfText::toEngine(text);
    // This changes only the open profile; saving to the same path below puts the measurements into
    // the file that loadProfile reads.
    KcEditableICCProfileSetCxfData(editable, data, &status);
    KcEditableICCProfileSaveToPath(editable, target, &status);
    KcEditableICCProfileRelease(editable);
    // The strings are released last, since target is still needed for the save.
    CxfText::release({data, target});
    QCOMPARE(status, 0);
    DataAnalysisModel model(&chart, nullptr, nullptr);
    QVERIFY(model.loadProfile(profile, kDataSetA));
    QCOMPARE(model.getDataSetA().size(), 3);
    QCOMPARE(model.getDataSetAName(), profile);
}

void TestAnalysisDatasets::profileWithoutMeasurementsKeepsTheSet()
{
    const QString profile = path(QStringLiteral("plain.icc"));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(profile).constData()));
    cmsCloseProfile(srgb);
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    // getDataSetA() returns a reference, so the earlier set can be planted directly, without
    // loading a file.
    model.getDataSetA() = {fixtures::labPatch({0, 0, 0, 0}, 50, 0, 0)};
    model.setDataSetAName(QStringLiteral("earlier.mxf"));
    QSignalSpy updates(&model, &DataAnalysisModel::sgUpdateDataSetA);
    // Without measurement data there is nothing to load: the earlier set and its name stay.
    QVERIFY(!model.loadProfile(profile, kDataSetA));
    QCOMPARE(model.getDataSetA().size(), 1);
    QCOMPARE(model.getDataSetAName(), QStringLiteral("earlier.mxf"));
    // A refused load sends no update, so listeners are not told to refresh a set that has not
    // changed.
    QCOMPARE(updates.count(), 0);
}

void TestAnalysisDatasets::cgatsSets()
{
    TestChartInfo chart;
    fillChart(chart);
    CGATSPalvixCustomFile writer;
    CGATSOptionsInfo options;
    options.WriteLab = true;
    writer.setOptions(options);
    const QString base = path(QStringLiteral("chart.txt"));
    QVERIFY(writer.saveMeasurementCondition(base, chart, kIlluminationM2));
    // The writer saves one file per condition. The path comes from the same naming function, so
    // the test does not repeat the naming rule.
    const QString file = CGATSFile::conditionFilePath(base, kIlluminationM2);
    TestChartInfo shared;
    DataAnalysisModel model(&shared, nullptr, nullptr);
    QVERIFY(model.loadCgatsFile(file, kDataSetA));
    QCOMPARE(model.getDataSetA().size(), 3);
    QCOMPARE(model.getDataSetAName(), file);
    QCOMPARE(model.getSelectedMeasurementCondition(kDataSetA), kIlluminationM2);
    // A copy whose lines end in carriage returns only is read through its upgraded copy.
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray text = original.readAll();
    // The order matters. Pairs are reduced to one carriage return first and lone line feeds
    // follow; the other way round "\r\n" would become "\r\r" and add an empty line after each row.
    text.replace("\r\n", "\r").replace('\n', '\r');
    const QString crOnly = path(QStringLiteral("cr-only.txt"));
    QFile copy(crOnly);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(text);
    // Closing flushes the copy, so the model reads the complete text.
    copy.close();
    QVERIFY(model.loadCgatsFile(crOnly, kDataSetB));
    QCOMPARE(model.getDataSetB().size(), 3);
    // The set takes the name of the file actually read, which is the upgraded copy and not the
    // path passed in.
    QVERIFY(model.getDataSetBName() != crOnly);
}

void TestAnalysisDatasets::setBOfAnotherColourSetupRefused()
{
    TestChartInfo cmyk;
    fillChart(cmyk);
    TestChartInfo rgb;
    fillChart(rgb, true);
    CGATSPalvixCustomFile writer;
    QVERIFY(writer.saveMeasurementCondition(path(QStringLiteral("cmyk.txt")), cmyk, kIlluminationM2));
    QVERIFY(writer.saveMeasurementCondition(path(QStringLiteral("rgb.txt")), rgb, kIlluminationM2));
    TestChartInfo shared;
    DataAnalysisModel model(&shared, nullptr, nullptr);
    // Stands in for the user and keeps each message box request. It is created before the loads so
    // that the refusal cannot wait for a click.
    os::RecordingMessageBoxAnswerer boxes;
    QVERIFY(
        model.loadCgatsFile(CGATSFile::conditionFilePath(path(QStringLiteral("cmyk.txt")), 2), kDataSetA));
    QVERIFY(
        !model.loadCgatsFile(CGATSFile::conditionFilePath(path(QStringLiteral("rgb.txt")), 2), kDataSetB));
    QVERIFY(model.getDataSetB().isEmpty());
    // The count covers both loads: the CMYK set raised no box and the RGB set raised one.
    QCOMPARE(boxes.requests().size(), 1);
    QVERIFY(boxes.captions().first().contains(QStringLiteral("uses a different color setup")));
}

void TestAnalysisDatasets::conditionChoiceReachesConverter()
{
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    model.setSelectedMeasurementCondition(kDataSetB, kIlluminationM1);
    QCOMPARE(model.getLabConverter(kDataSetB).measurementCondition(), kIlluminationM1);
    // Choosing a condition for set B leaves the converter of set A on M2.
    QCOMPARE(model.getLabConverter(kDataSetA).measurementCondition(), kIlluminationM2);
    // A value that names neither set reads as M0, and the next line compares addresses to show
    // that it gets set A's own converter.
    QCOMPARE(model.getSelectedMeasurementCondition(DataSetType(3)), kIlluminationM0);
    QCOMPARE(&model.getLabConverter(DataSetType(3)), &model.getLabConverter(kDataSetA));
    model.setMeasurementConditionChoices(kDataSetA, {kIlluminationM1});
    // Clearing the set resets the selected condition to unknown, yet asking for its choices still
    // succeeds.
    model.clearDataSetA();
    IlluminationModeList choices;
    QVERIFY(model.getIlluminationChoices(kDataSetA, choices));
    QCOMPARE(model.getSelectedMeasurementCondition(kDataSetA), kIlluminationUnknown);
}

// Pairing goes by device values. Set A has six patches at 0, 10 ... 50 and set B has three at
// 40.05, 10.05 and 30.05. Both lists are changed in place: A shrinks to the three partners, in B's
// order, and takes over B's chart locations.
void TestAnalysisDatasets::matchDataSetsPairsReorderedSubset()
{
    PatchList_t a;
    for (int i = 0; i < 6; ++i)
        a.append(fixtures::labPatch({10.0 * i, 0, 0, 0}, 50 + i, 0, 0));
    PatchList_t b;
    for (int i : {4, 1, 3}) {
        // The offset of 0.05 is small against the step of 10, so each patch has one near partner.
        // The lightness values lie 20 apart, so they cannot be what pairs them.
        Patch p = fixtures::labPatch({10.0 * i + 0.05, 0, 0, 0}, 70 + i, 0, 0);
        p.location().setRow(i);
        p.location().setColumn(7);
        b.append(p);
    }
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    QVERIFY(model.matchDataSets(a, b));
    QCOMPARE(a.size(), 3);
    QCOMPARE(b.size(), 3);
    const QList<int> order{4, 1, 3};
    for (int k = 0; k < 3; ++k) {
        ColorValue* target = nullptr;
        QVERIFY(a[k].firstTargetColor(target));
        // The target is 40 and not 40.05, which shows that the patch kept in A is A's own and not
        // a copy of B's.
        QCOMPARE(target->coordinates().first(), 10.0 * order.at(k));
        QCOMPARE(a[k].location().row(), b[k].location().row());
        QCOMPARE(a[k].location().column(), 7);
    }
}

// Without device values there is nothing to pair by. The call fails and both lists keep their
// length, so a caller still has its data.
void TestAnalysisDatasets::matchDataSetsWithoutTargets()
{
    PatchList_t a{Patch(), Patch()};
    PatchList_t b{Patch()};
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    QVERIFY(!model.matchDataSets(a, b));
    QCOMPARE(a.size(), 2);
    QCOMPARE(b.size(), 1);
}

// Compares the table's ∆E with values computed straight from the noise-free printer models. Three
// levels each of C, M and Y and two of K give 3 × 3 × 3 × 2 = 54 patches. The table sees noisy
// readings, so agreement is checked within a tolerance.
void TestAnalysisDatasets::comparisonReportsPrinterShift()
{
    // One chart printed twice; the second printer's paper carries three times the brightener.
    CorvaneSim::PrinterModel first;
    CorvaneSim::PrinterModel second;
    second.brightener = 0.15;
    // A fixed seed makes the readings repeatable. Both sheets draw in turn from this one
    // generator, so their noise differs, as two separate readings would.
    std::mt19937 noise(7);
    PatchList_t a;
    PatchList_t b;
    QVector<double> expected;
    for (int c : {0, 40, 100})
        for (int m : {0, 40, 100})
            for (int y : {0, 40, 100})
                for (int k : {0, 60}) {
                    const QVector<double> cmyk{double(c), double(m), double(y), double(k)};
                    a.append(fixtures::spectralPatch(cmyk, measured(first, cmyk, noise)));
                    b.append(fixtures::spectralPatch(cmyk, measured(second, cmyk, noise)));
                    const QVector<double> la = labOf(first.cmyk(c / 100.0, m / 100.0, y / 100.0, k / 100.0));
                    const QVector<double> lb = labOf(second.cmyk(c / 100.0, m / 100.0, y / 100.0, k / 100.0));
                    expected.append(std::sqrt(std::pow(la[0] - lb[0], 2) + std::pow(la[1] - lb[1], 2) +
                                              std::pow(la[2] - lb[2], 2)));
                }
    fixtures::DetailTable table;
    QVERIFY(table.build(a, b));
    // Columns 0 and 1 are always present, so the first group switched on, ∆E here, is read from
    // column 2.
    table.control.showDeltaE(kDeltaE76, true, &table.analysis);
    double reportedMean = 0.0;
    double expectedMean = 0.0;
    for (int row = 0; row < expected.size(); ++row) {
        // Row numbers follow the order in which the loops appended the patches, which lets
        // expected be indexed by row.
        QVERIFY2(std::fabs(table.cell(row, 2) - expected.at(row)) < 0.4,
                 qPrintable(QStringLiteral("row %1: %2 against %3")
                                .arg(row)
                                .arg(table.cell(row, 2))
                                .arg(expected.at(row))));
        reportedMean += table.cell(row, 2) / expected.size();
        expectedMean += expected.at(row) / expected.size();
    }
    // Row 0 is bare paper, where the brightener acts without ink. This keeps the test from passing
    // on two printers that hardly differ.
    QVERIFY(expected.first() > 2.0);
    // The mean has a tighter limit than the single rows, 0.15 against 0.4, because random
    // variation partly cancels over 54 patches.
    QVERIFY(std::fabs(reportedMean - expectedMean) < 0.15);
}

void TestAnalysisDatasets::qualityReportOfTheQARun()
{
    const QString file = path(QStringLiteral("quality.xml"));
    // The compare tool's model holds no QA run to report.
    DataAnalysisModel compare(nullptr, nullptr, nullptr);
    QVERIFY(!compare.writeIDEAllianceReport(file, IDEAllianceOptionsInfo()));
    // A refused report must not leave an empty or partial file behind.
    QVERIFY(!QFile::exists(file));

    PrinterQAInfo qa;
    // One wedge patch and one reference patch share the same device values, so the report has
    // exactly one difference to state.
    qa.setControlWedgePatches({fixtures::labPatch({100, 0, 0, 0}, 50, 3, 4)});
    qa.setReferencePatches({fixtures::labPatch({100, 0, 0, 0}, 50, 0, 0)});
    TestChartInfo chart;
    DataAnalysisModel verification(&chart, &qa, nullptr);
    IDEAllianceOptionsInfo options;
    options.CompanyName = QStringLiteral("Press & Co");
    QVERIFY(verification.writeIDEAllianceReport(file, options));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    // The company name ends up in the Printer attribute, where its ampersand has to be escaped for
    // the XML to stay well formed.
    QVERIFY(xml.contains("Printer=\"Press &amp; Co\""));
    // CIE 1976: (50, 0, 0) against (50, 3, 4) is exactly 5.
    QVERIFY(xml.contains("DeltaE=\"5\""));
}

QTEST_MAIN(TestAnalysisDatasets)
#include "tst_analysis_datasets.moc"
