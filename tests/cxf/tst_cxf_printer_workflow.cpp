// Printer-workflow, brightener and print-QA texts of the CxF wrapper, the
// profile-settings and lighting texts, device patches from CxF colours and
// the display options text.
#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfWrapper.h"
#include "cxf/ProfileBuildEngine.h"

#include "ComboDialogAnswer.h"
#include "CxfCoreOrder.h"
#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplayParams.h"
#include "KcPrinterParams.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/Logger.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Indexes of the two measurement conditions, as taken by addMeasurement and measuredColor. The
// spectra built here differ between the two, so a mix-up of the conditions shows in a comparison.
constexpr int kM0 = 0;
constexpr int kM2 = 2;
constexpr int kSpectral = 12;
// The standard that the spectra are built in and that charts declare where no question is
// expected. Other tests use 2 and 3 as differing standards, and 0 stands for an unknown one.
constexpr int kKcGA = 1;
// The records and the wrapper take the workflow as an int, while WorkflowModel takes the enum
// value itself.
constexpr int kObcWorkflow = int(eWorkflowType::PrinterProfileOBC);

// Gives each patch and condition its own 36-band curve. For patch 3 the first band is 0.1 + 0.03 +
// 0.05 = 0.18 under M0 and 0.13 under M2; from the ninth band on the two conditions agree. The
// steps are far wider than the tolerance of near(), so a swapped patch, band or condition is
// noticed.
QVector<double> spectrumOf(int patch, int condition)
{
    QVector<double> values;
    for (int i = 0; i < 36; ++i) {
        values << 0.1 + 0.01 * patch + 0.002 * i + (condition == kM0 && i < 8 ? 0.05 : 0.0);
    }
    return values;
}

// CMYK patches measured under the conditions, spectra in the KcGA standard.
KcCT::PatchList_t patchesWith(int count, const QList<int>& conditions, double black = 0)
{
    // Cyan rises by 10 per patch, so patch 3 has the target 30, 5, 20 and the given black. Callers
    // tell lists apart by their count and black value. An empty condition list gives patches with
    // targets but no measurements.
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::CmykColorValue(QVector<double>{10.0 * i, 5, 20, black}));
        for (int condition : conditions) {
            patch.addMeasurement(condition, new KcCT::SpectralColorValue(spectrumOf(i, condition), kKcGA));
        }
        patches << patch;
    }
    return patches;
}

// Spectral coordinates of one condition. The result is empty both when the condition was not
// measured and when it has no spectral value, so callers use isEmpty() as the sign of a missing
// measurement.
QVector<double> measuredIn(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(condition, measured) || !measured->getColorValue(kSpectral, value)) {
        return {};
    }
    return value->coordinates();
}

// A patch may have several targets; without an index the first one is taken. An index the patch
// does not have gives an empty vector, which near() then refuses.
QVector<double> targetOf(const KcCT::Patch& patch, unsigned index = 0)
{
    KcCT::ColorValue* value = nullptr;
    return patch.targetColorAt(index, value) ? value->coordinates() : QVector<double>();
}

// Two empty vectors do not count as near. Otherwise a measurement lost on both sides would pass as
// a successful round trip.
bool near(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() != b.size() || a.isEmpty()) {
        return false;
    }
    for (int i = 0; i < a.size(); ++i) {
        // Values go through text and come back slightly rounded, so exact equality is not asked
        // for. The limit stays well below the 0.002 between neighbouring bands of spectrumOf().
        if (qAbs(a[i] - b[i]) > 1e-4) {
            return false;
        }
    }
    return true;
}

// Answers the calibration question as scripted, counting the questions.
class ScriptedQuestion : public CalibrationQuestion
{
public:
    // The count and the request are recorded before the answer is decided, so a refused question
    // is counted too. On refusal the output arguments are left untouched, which lets a test see
    // whether the caller changed its own values.
    bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) override
    {
        ++asked;
        lastRequest = request;
        if (!accept) {
            return false;
        }
        declared = answerDeclared;
        importAs = answerImportAs;
        return true;
    }
    // The object is shared by all tests, so a test that changes the script puts these defaults
    // back. Tests compare the count with its value before the call, never with zero.
    bool accept = true;
    int answerDeclared = 0;
    int answerImportAs = -1;
    int asked = 0;
    CalibrationQuestionRequest lastRequest;
};

} // namespace

// The tests build records from synthetic patches, write them to CxF text through the CxfWrapper
// singleton and read the text into other records, which often start with different contents so
// that a replaced, appended or untouched list can be told apart. Refused input is checked for
// leaving the caller's records as they were. The calibration question, the workflow type, the
// profile folder and the environment are process-wide: initTestCase sets them before the first
// test, and question_ carries its script from one test to the next.
class TestCxfPrinterWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printerWorkflowRoundTrip_data();
    void printerWorkflowRoundTrip();
    void printerWorkflowRefusals();
    void settingsAndLightingTexts();
    void obcDataRoundTrip();
    void obcDataRefusals_data();
    void obcDataRefusals();
    void obcDataCancelledQuestion();
    void printerQARoundTrip();
    void colorsToDevice();
    void measurementsFromCxfFile();
    void measurementDataTypeQuestion();
    void chosenCalibrationStandard();
    void displayOptionsText();
    void otherKindOfParametersRefused_data();
    void otherKindOfParametersRefused();

private:
    ProfileBuildEngine& engine() { return *QuarzelSDKWrapper::instance()->profileBuildEngine(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    void writeFile(const QString& name, const QByteArray& text);

    QTemporaryDir dir_;
    ScriptedQuestion question_;
};

void TestCxfPrinterWorkflow::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // temporary folder.
    QVERIFY(dir_.isValid());
    // Set before anything else is called, so that paths derived from these variables lead into the
    // temporary folder and not into the home of the user running the test.
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Only the address is handed over, so question_ has to outlive its registration. As a member
    // of the test object it does, and cleanupTestCase takes it out again.
    CxfWrapper::setCalibrationQuestion(&question_);
    // Matches the charts of these tests, which use colour space 1 and are read with kObcWorkflow.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
}

void TestCxfPrinterWorkflow::cleanupTestCase()
{
    CxfWrapper::setCalibrationQuestion(nullptr);
}

// The file is closed when it goes out of scope, so the text is on disk once the helper returns and
// can be read by path.
void TestCxfPrinterWorkflow::writeFile(const QString& name, const QByteArray& text)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The rows vary what the chart has measured and whether grey patches are written. The last row
// shows that a chart with no measurements at all is still written, unlike one measured only in
// part.
void TestCxfPrinterWorkflow::printerWorkflowRoundTrip_data()
{
    QTest::addColumn<QList<int>>("conditions");
    QTest::addColumn<bool>("greys");
    QTest::newRow("M0 and M2 with the grey chart") << QList<int>{kM0, kM2} << true;
    QTest::newRow("M0 and M2 without the grey chart") << QList<int>{kM0, kM2} << false;
    QTest::newRow("M2 only") << QList<int>{kM2} << false;
    QTest::newRow("targets only") << QList<int>{} << false;
}

void TestCxfPrinterWorkflow::printerWorkflowRoundTrip()
{
    QFETCH(QList<int>, conditions);
    QFETCH(bool, greys);
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(patchesWith(6, conditions));
    chart.setMeasurementCalibration(kKcGA, kObcWorkflow);
    OBCInfo obc;
    if (greys) {
        // Four patches with black 40, against the two with black 60 that the reading record starts
        // with. The count after reading tells which list is there.
        obc.setGrayPatches(patchesWith(4, {kM0, kM2}, 40));
        obc.setN8Index(2);
    }
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setColorSpace(1);
    settings.setSaturation(70.0);
    settings.setInkLimit(310.0);
    const KcCT::ViewingIlluminant light(6500.0);
    const QString text = CxfWrapper::instance()->serializePrinterWorkflowToCxf(
        engine(), chart, obc, settings, light, {{QStringLiteral("Step"), QStringLiteral("9")}});
    QVERIFY(!text.isEmpty());
    // schemaFault returns an empty string for a valid text. Comparing the strings makes a failing
    // test print the fault itself.
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());

    TestChartInfo back;
    // Starts at 3, a standard the text never declares, so that either expected result, kKcGA or 0,
    // must have been set by the reader.
    back.setMeasurementCalibration(3, kObcWorkflow);
    // A text without grey patches leaves the record's own.
    OBCInfo obcBack;
    obcBack.setGrayPatches(patchesWith(2, {kM0, kM2}, 60));
    ProfileSettingsInfo settingsBack;
    settingsBack.setDefaults(true);
    KcCT::ViewingIlluminant lightBack;
    QMap<QString, QString> attributes;
    QVERIFY(CxfWrapper::instance()->deserializePrinterWorkflowFromCxf(
        engine(), text, back, obcBack, settingsBack, lightBack, kObcWorkflow, attributes));
    const KcCT::PatchList_t patches = back.corePatches();
    QCOMPARE(patches.size(), 6);
    QVERIFY(near(targetOf(patches.at(3)), targetOf(chart.corePatches().at(3))));
    for (int condition : {kM0, kM2}) {
        // Checks both directions: a measured condition must come back, and one that was not
        // measured must not appear. In the row with M2 only, M0 has to be empty.
        QCOMPARE(measuredIn(patches.at(3), condition).isEmpty(), !conditions.contains(condition));
        if (conditions.contains(condition)) {
            QVERIFY(
                near(measuredIn(patches.at(3), condition), measuredIn(chart.corePatches().at(3), condition)));
        }
    }
    // A text without M2 measurements leaves the chart's standard unknown.
    QCOMPARE(back.measurementCalibration(), conditions.contains(kM2) ? kKcGA : 0);
    // Four patches replace the record's two; they are not added to make six. Without greys in the
    // text the two stay.
    QCOMPARE(obcBack.getGrayPatches().size(), greys ? 4 : 2);
    if (greys) {
        QVERIFY(near(measuredIn(obcBack.getGrayPatches().at(1), kM0),
                     measuredIn(obc.getGrayPatches().at(1), kM0)));
        QCOMPARE(obcBack.n8Index(), 2);
    }
    QCOMPARE(attributes.value(QStringLiteral("Step")), QStringLiteral("9"));
    QCOMPARE(settingsBack.getSaturation(), 70.0);
    QCOMPARE(settingsBack.getInkLimit(), 310.0);
    QCOMPARE(lightBack.daylightTemperature(), 6500.0);
}

void TestCxfPrinterWorkflow::printerWorkflowRefusals()
{
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setColorSpace(1);
    OBCInfo obc;
    const KcCT::ViewingIlluminant light(6500.0);
    // Measured, but one patch without M2: no text at all.
    TestChartInfo chart;
    chart.setColorSpace(1);
    KcCT::PatchList_t patches = patchesWith(3, {kM0, kM2});
    // Appends a fourth patch that has M0 only, so the list is measured but not completely under
    // M2.
    patches << patchesWith(1, {kM0});
    chart.setCorePatches(patches);
    // Makes sure that the refusal below comes from the incomplete measurements. A chart counted as
    // unmeasured would be written with its targets only.
    QVERIFY(chart.hasMeasurements());
    QVERIFY(CxfWrapper::instance()
                ->serializePrinterWorkflowToCxf(engine(), chart, obc, settings, light, {})
                .isEmpty());

    // Text that is no CxF3 changes nothing.
    TestChartInfo kept;
    kept.setColorSpace(1);
    kept.setCorePatches(patchesWith(2, {kM2}));
    // Neither 0 nor kKcGA, so a reader that reset the standard or put in the usual one before
    // failing would be noticed.
    kept.setMeasurementCalibration(2, kObcWorkflow);
    QMap<QString, QString> attributes{{QStringLiteral("Kept"), QStringLiteral("1")}};
    KcCT::ViewingIlluminant lighting(6500.0);
    QVERIFY(!CxfWrapper::instance()->deserializePrinterWorkflowFromCxf(
        engine(), QStringLiteral("<notcxf/>"), kept, obc, settings, lighting, kObcWorkflow, attributes));
    QCOMPARE(kept.corePatches().size(), 2);
    QCOMPARE(kept.measurementCalibration(), 2);
    QCOMPARE(attributes.value(QStringLiteral("Kept")), QStringLiteral("1"));
}

void TestCxfPrinterWorkflow::settingsAndLightingTexts()
{
    // CMYK+2: the extra inks' generation travels with the other settings.
    PlusNColorInfo inks;
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setExtraInkInfo(&inks, false);
    settings.setColorSpace(3);
    settings.setBlackWidth(40);
    // The two inks get different values, curve type 1 against 3 and gamut flag false against true,
    // so swapped ink numbers show up on reading.
    settings.setExtraInkCurveType(1, 1);
    settings.setExtraInkCurveType(2, 3);
    settings.setExtraInkNeutralAmount(2, 20.0);
    settings.setExtraInkHueLikeness(1, 70.0);
    settings.setExtraInkPreserveGamut(1, false);
    settings.setExtraInkPreserveGamut(2, true);
    CxfWrapper* wrapper = CxfWrapper::instance();
    const QString text = wrapper->serializeProfileSettingsToCxf(engine(), settings);
    QVERIFY(!text.isEmpty());
    PlusNColorInfo backInks;
    ProfileSettingsInfo back;
    back.setDefaults(true);
    back.setExtraInkInfo(&backInks, false);
    QVERIFY(wrapper->deSerializeProfileSettingsFromCxf(engine(), text, back, true));
    QCOMPARE(back.getColorSpace(), 3);
    QCOMPARE(back.getBlackWidth(), 40);
    QCOMPARE(back.getExtraInkCurveType(1), 1);
    QCOMPARE(back.getExtraInkCurveType(2), 3);
    QCOMPARE(back.getExtraInkNeutralAmount(2), 20.0);
    QCOMPARE(back.getExtraInkHueLikeness(1), 70.0);
    QVERIFY(back.getExtraInkPreserveGamut(2));
    QVERIFY(!back.getExtraInkPreserveGamut(1));

    // The lighting text always carries colour space 5.
    const QString lightText = wrapper->serializeLightingToCxf(engine(), KcCT::ViewingIlluminant(5000.0));
    QVERIFY(!lightText.isEmpty());
    // The parameters are read raw here because the colour space is not visible in a
    // ViewingIlluminant. The caller owns the returned reference and releases it.
    KcProfileParamsRef params = wrapper->unmarshalProfileParamsFromCxf(lightText);
    QVERIFY(params);
    int status = 0;
    QCOMPARE(KcProfilePrinterParamsGetColorSpace(params, &status), 5);
    KcProfilePrinterParamsRelease(params);
    KcCT::ViewingIlluminant light;
    QVERIFY(wrapper->deSerializeLightingFromCxf(engine(), lightText, light));
    QCOMPARE(light.daylightTemperature(), 5000.0);
    // A CxF element without content and an empty text are both refused with a plain false.
    QVERIFY(!wrapper->deSerializeLightingFromCxf(engine(), QStringLiteral("<cc:CxF/>"), light));
    QVERIFY(!wrapper->deSerializeProfileSettingsFromCxf(engine(), QString(), back, true));
}

void TestCxfPrinterWorkflow::obcDataRoundTrip()
{
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(patchesWith(5, {kM0, kM2}));
    chart.setMeasurementCalibration(kKcGA, kObcWorkflow);
    const KcCT::PatchList_t greys = patchesWith(3, {kM0, kM2}, 50);
    // The N8 index travels as an ordinary attribute here, since this call takes no OBCInfo that
    // could hold it.
    const QMap<QString, QString> attributes{{QStringLiteral("TitleString"), QStringLiteral("Satin")},
                                            {QStringLiteral("N8Index"), QStringLiteral("1")}};
    CxfWrapper* wrapper = CxfWrapper::instance();
    const QString text = wrapper->serializeOBCDataToCxf(chart, greys, attributes);
    QVERIFY(!text.isEmpty());
    QCOMPARE(cxfcore::schemaFault(text.toUtf8()), QString());

    // The list starts with one unmeasured patch to show that the reader appends. Its 1 patch and
    // the 5 from the text make 6, so index 3 after reading is the chart's patch 2.
    KcCT::PatchList_t measured = patchesWith(1, {});
    KcCT::PatchList_t greyBack;
    QMap<QString, QString> attributesBack;
    int standard = -1;
    // The chart declares kKcGA, which the reader accepts without asking, so the count must not
    // move. It is taken just before the call because earlier tests may have added to it.
    const int asked = question_.asked;
    QVERIFY(wrapper->deSerializeOBCDataFromCxf(text, measured, greyBack, attributesBack, standard, false, 8));
    QCOMPARE(question_.asked, asked);
    QCOMPARE(measured.size(), 6);
    QCOMPARE(greyBack.size(), 3);
    QVERIFY(near(measuredIn(measured.at(3), kM0), measuredIn(chart.corePatches().at(2), kM0)));
    QVERIFY(near(measuredIn(measured.at(3), kM2), measuredIn(chart.corePatches().at(2), kM2)));
    QVERIFY(near(targetOf(greyBack.at(2)), targetOf(greys.at(2))));
    QVERIFY(near(measuredIn(greyBack.at(2), kM0), measuredIn(greys.at(2), kM0)));
    QCOMPARE(attributesBack.value(QStringLiteral("TitleString")), QStringLiteral("Satin"));
    // The start value of -1 shows that the reader filled this in from the text.
    QCOMPARE(standard, kKcGA);
}

// Each row breaks one condition only and keeps the rest acceptable, so a refusal can be traced to
// its cause. The grey patches are always measured under both conditions; the missing M0 of the
// last row is in the chart.
void TestCxfPrinterWorkflow::obcDataRefusals_data()
{
    QTest::addColumn<int>("measured");
    QTest::addColumn<QList<int>>("conditions");
    QTest::addColumn<int>("greys");
    QTest::newRow("no measured patches") << 0 << QList<int>{kM0, kM2} << 3;
    QTest::newRow("no grey patches") << 4 << QList<int>{kM0, kM2} << 0;
    QTest::newRow("a patch without M0") << 4 << QList<int>{kM2} << 3;
}

void TestCxfPrinterWorkflow::obcDataRefusals()
{
    QFETCH(int, measured);
    QFETCH(QList<int>, conditions);
    QFETCH(int, greys);
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(patchesWith(measured, conditions));
    // A refusal is reported as an empty text. A count of 0 from the rows makes patchesWith return
    // an empty list, for the chart and for the greys alike.
    QVERIFY(
        CxfWrapper::instance()->serializeOBCDataToCxf(chart, patchesWith(greys, {kM0, kM2}), {}).isEmpty());
}

void TestCxfPrinterWorkflow::obcDataCancelledQuestion()
{
    // Measurements declared in another standard lead to the question;
    // cancelling it reaches the caller and adds nothing.
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(patchesWith(2, {kM0, kM2}));
    chart.setMeasurementCalibration(2, kObcWorkflow);
    CxfWrapper* wrapper = CxfWrapper::instance();
    const QString text = wrapper->serializeOBCDataToCxf(chart, patchesWith(2, {kM0, kM2}), {});
    QVERIFY(!text.isEmpty());
    KcCT::PatchList_t measured;
    KcCT::PatchList_t greys;
    QMap<QString, QString> attributes;
    int standard = -1;
    question_.accept = false;
    bool cancelled = false;
    // Cancelling is passed on as an exception, not as a false result, so that the caller can tell
    // the user's choice from an unreadable text. The last call of this test shows the other case,
    // which returns false.
    try {
        wrapper->deSerializeOBCDataFromCxf(text, measured, greys, attributes, standard, false, 8);
    } catch (const CalibrationCanceled&) {
        cancelled = true;
    }
    // Put back before the checks, because a failing QVERIFY leaves the function at once and the
    // next tests would then find a question that refuses.
    question_.accept = true;
    QVERIFY(cancelled);
    QVERIFY(measured.isEmpty());
    QVERIFY(greys.isEmpty());
    QVERIFY(!wrapper->deSerializeOBCDataFromCxf(QStringLiteral("<x/>"), measured, greys, attributes, standard,
                                                false, 8));
    QVERIFY(measured.isEmpty());
}

void TestCxfPrinterWorkflow::printerQARoundTrip()
{
    PrinterQAInfo qa;
    qa.setControlWedgePatches(patchesWith(4, {kM2}));
    CxfWrapper* wrapper = CxfWrapper::instance();
    // Written before the reference patches are set below; the order matters, as the same record
    // gives both texts.
    const QString wedgeOnly =
        wrapper->serializePrinterQAWorkflowToCxf(qa, {{QStringLiteral("A"), QStringLiteral("1")}});
    QVERIFY(!wedgeOnly.isEmpty());
    QCOMPARE(cxfcore::schemaFault(wedgeOnly.toUtf8()), QString());
    qa.setReferencePatches(patchesWith(6, {kM2}, 30));
    const QString both = wrapper->serializePrinterQAWorkflowToCxf(qa, {});
    QVERIFY(!both.isEmpty());

    // Without reference patches the record's own reference list stays.
    PrinterQAInfo back;
    // Two patches, a count that neither text contains, so the record's own list can be recognised
    // after reading.
    back.setReferencePatches(patchesWith(2, {kM2}));
    QMap<QString, QString> attributes;
    QVERIFY(wrapper->deSerializePrinterQAWorkflowFromCxf(wedgeOnly, back, attributes));
    QCOMPARE(back.controlWedgePatches().size(), 4);
    QCOMPARE(back.referencePatches().size(), 2);
    QCOMPARE(attributes.value(QStringLiteral("A")), QStringLiteral("1"));
    QVERIFY(near(measuredIn(back.controlWedgePatches().at(3), kM2),
                 measuredIn(qa.controlWedgePatches().at(3), kM2)));
    QVERIFY(wrapper->deSerializePrinterQAWorkflowFromCxf(both, back, attributes));
    // The reader replaces the list: 6 patches, not 2 + 6. The same goes for the control wedge,
    // which is read twice and still has 4 patches at the end. The reader of the OBC data appends
    // instead.
    QCOMPARE(back.referencePatches().size(), 6);
    QVERIFY(near(targetOf(back.referencePatches().at(5)), targetOf(qa.referencePatches().at(5))));
    QVERIFY(!wrapper->deSerializePrinterQAWorkflowFromCxf(QStringLiteral("<x/>"), back, attributes));
    QCOMPARE(back.controlWedgePatches().size(), 4);
}

void TestCxfPrinterWorkflow::colorsToDevice()
{
    // An XYZ colour is left out; a Lab colour gets Lab and device targets, a
    // spectrum the spectrum, its Lab value and the device value.
    KcCT::XYZColorValue xyz(40, 42, 30);
    KcCT::LabColorValue lab(50, 10, -10);
    KcCT::SpectralColorValue spectrum(spectrumOf(3, kM2), kKcGA);
    // The vector holds plain references, and the three colour objects they come from stay in scope
    // past the call.
    const QVector<KcColorRef> colors{xyz.kcUpdate(), lab.kcUpdate(), spectrum.kcUpdate()};
    KcCT::PatchList_t patches;
    const QString cmyk = KcCT::ReferenceProfiles::cmykProfilePath();
    QVERIFY(CxfWrapper::instance()->colorsToDeviceFromKcColorRef(colors, cmyk, patches));
    // Three colours give two patches, so the indexes shift: patch 0 is the Lab colour and patch 1
    // the spectrum.
    QCOMPARE(patches.size(), 2);
    QCOMPARE(patches.at(0).targets().size(), 2);
    QCOMPARE(patches.at(1).targets().size(), 3);
    KcCT::ColorValue* device = nullptr;
    // The targets of the spectral patch have a fixed order: spectrum at 0, Lab at 1, device value
    // at 2. The device value has four coordinates because the profile is a CMYK one.
    QVERIFY(patches.at(1).targetColorAt(2, device));
    QCOMPARE(device->coordinates().size(), 4);
    KcCT::ColorValue* labOfSpectrum = nullptr;
    QVERIFY(patches.at(1).targetColorAt(1, labOfSpectrum));
    // This 1 is the Lab space of a colour value. It is not the chart colour space 1, which these
    // tests use with CMYK patches.
    QCOMPARE(labOfSpectrum->colorSpace(), 1);
}

void TestCxfPrinterWorkflow::measurementsFromCxfFile()
{
    // One spectral group and one L*a*b*-only group, as another tool writes
    // them; an XYZ-only file gives nothing.
    const QByteArray head =
        "<?xml version=\"1.0\"?><cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
        "<cc:Resources><cc:ObjectCollection>";
    // The tail holds the colour specification with the Id CS. The objects placed between head and
    // tail refer to it by that name, so the two have to be changed together.
    const QByteArray tail =
        "</cc:ObjectCollection><cc:ColorSpecificationCollection><cc:ColorSpecification Id=\"CS\">"
        "<cc:TristimulusSpec><cc:Illuminant>D50</cc:Illuminant><cc:Observer>2_Degree</cc:Observer>"
        "<cc:Method>E308</cc:Method></cc:TristimulusSpec><cc:MeasurementSpec>"
        "<cc:MeasurementType>Spectrum_Reflectance</cc:MeasurementType><cc:GeometryChoice><cc:SingleAngle>"
        "<cc:IlluminationAngle>45</cc:IlluminationAngle><cc:MeasurementAngle>0</cc:MeasurementAngle>"
        "</cc:SingleAngle></cc:GeometryChoice></cc:MeasurementSpec></cc:ColorSpecification>"
        "</cc:ColorSpecificationCollection></cc:Resources></cc:CxF>";
    QByteArray spectral;
    // 36 values separated by blanks, from 0.2 up to 0.55, for a spectrum that starts at 380.
    for (int i = 0; i < 36; ++i) {
        spectral += QByteArray::number(0.2 + 0.01 * i) + ' ';
    }
    writeFile(
        QStringLiteral("two.cxf"),
        head +
            "<cc:Object ObjectType=\"Spectra\" Name=\"s1\" Id=\"a\"><cc:ColorValues>"
            "<cc:ReflectanceSpectrum ColorSpecification=\"CS\" StartWL=\"380\">" +
            spectral +
            "</cc:ReflectanceSpectrum></cc:ColorValues></cc:Object>"
            "<cc:Object ObjectType=\"Labs\" Name=\"l1\" Id=\"b\"><cc:ColorValues><cc:ColorCIELab "
            "ColorSpecification=\"CS\">"
            "<cc:L>60</cc:L><cc:A>5</cc:A><cc:B>5</cc:B></cc:ColorCIELab></cc:ColorValues></cc:Object>"
            "<cc:Object ObjectType=\"Labs\" Name=\"l2\" Id=\"c\"><cc:ColorValues><cc:ColorCIELab "
            "ColorSpecification=\"CS\">"
            "<cc:L>30</cc:L><cc:A>0</cc:A><cc:B>-5</cc:B></cc:ColorCIELab></cc:ColorValues></cc:Object>" +
            tail);
    writeFile(QStringLiteral("xyz.cxf"),
              head +
                  "<cc:Object ObjectType=\"X\" Name=\"x\" Id=\"a\"><cc:ColorValues>"
                  "<cc:ColorCIEXYZ ColorSpecification=\"CS\"><cc:X>40</cc:X><cc:Y>42</cc:Y><cc:Z>30</cc:Z>"
                  "</cc:ColorCIEXYZ></cc:ColorValues></cc:Object>" +
                  tail);
    const QString cmyk = KcCT::ReferenceProfiles::cmykProfilePath();
    CxfWrapper* wrapper = CxfWrapper::instance();
    KcCT::PatchList_t patches;
    QVERIFY(wrapper->readMeasurementsFromCxfFile(cmyk, path(QStringLiteral("two.cxf")), patches));
    // Both groups are taken in file order: the spectrum first with three targets, then the two Lab
    // colours with two targets each.
    QCOMPARE(patches.size(), 3);
    QCOMPARE(patches.at(0).targets().size(), 3);
    QCOMPARE(patches.at(2).targets().size(), 2);
    // An existing file without usable colours and a missing file give the same false result. The
    // list already filled is passed in again, and its 3 patches must survive both failures.
    QVERIFY(!wrapper->readMeasurementsFromCxfFile(cmyk, path(QStringLiteral("xyz.cxf")), patches));
    QVERIFY(!wrapper->readMeasurementsFromCxfFile(cmyk, path(QStringLiteral("missing.cxf")), patches));
    QCOMPARE(patches.size(), 3);
}

void TestCxfPrinterWorkflow::measurementDataTypeQuestion()
{
    QStringList shown;
    const QStringList groups{QStringLiteral("Measurement_spec"), QStringLiteral("Measurement")};
    QString selected = QStringLiteral("before");
    // The answer has to be arranged first, since the call below returns only after its dialog has
    // been closed. The entries found in the dialog end up in shown.
    answerComboDialog(shown, 0, true);
    QVERIFY(CxfWrapper::instance()->selectMeasurementDataType(groups, selected));
    // Underscores are shown as blanks, but the selection returns the group name as it was passed
    // in, so the caller can look it up again.
    QCOMPARE(shown, (QStringList{QStringLiteral("Measurement spec"), QStringLiteral("Measurement")}));
    QCOMPARE(selected, QStringLiteral("Measurement_spec"));
    selected = QStringLiteral("before");
    // The same entry is offered but the dialog is rejected, so the earlier text in selected must
    // stay.
    answerComboDialog(shown, 0, false);
    QVERIFY(!CxfWrapper::instance()->selectMeasurementDataType(groups, selected));
    QCOMPARE(selected, QStringLiteral("before"));
}

void TestCxfPrinterWorkflow::chosenCalibrationStandard()
{
    // A declared standard is taken as it is; without one the user declares.
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setCorePatches(patchesWith(2, {kM2}));
    chart.setMeasurementCalibration(3, kObcWorkflow);
    const QString declared = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 3);
    // The same chart is written a second time with standard 0, so the two texts differ only in the
    // declaration.
    chart.setMeasurementCalibration(0, kObcWorkflow);
    const QString undeclared = CxfWrapper::instance()->serializeTestChartInfoToCxf(chart, 3);
    CxfFile file;
    QVERIFY(file.openText(declared));
    int standard = -1;
    const int asked = question_.asked;
    QVERIFY(file.chooseCalibrationStandard(QStringLiteral("Which?"), standard));
    QCOMPARE(standard, 3);
    QCOMPARE(question_.asked, asked);
    CxfFile other;
    QVERIFY(other.openText(undeclared));
    // The variable still holds 3 from the first file, so the 2 expected below can only come from
    // the scripted answer.
    question_.answerDeclared = 2;
    QVERIFY(other.chooseCalibrationStandard(QStringLiteral("Which?"), standard));
    QCOMPARE(standard, 2);
    QCOMPARE(question_.lastRequest.prompt, QStringLiteral("Which?"));
    // The unknown standard is not offered, as choosing it would leave the question unanswered.
    QVERIFY(!question_.lastRequest.choices.contains(0));
    question_.accept = false;
    standard = -1;
    // The same open file asks again: an answer given once is not kept as its declared standard. A
    // refusal returns false and leaves the caller's -1 in place.
    QVERIFY(!other.chooseCalibrationStandard(QStringLiteral("Which?"), standard));
    QCOMPARE(standard, -1);
    question_.accept = true;
    question_.answerDeclared = 0;
}

void TestCxfPrinterWorkflow::displayOptionsText()
{
    // The parameters are built with the flag off, whatever it was.
    DisplayProfileOptionsInfo options;
    options.setHardwareCalibrated(true);
    // Starts as true, so the later check fails as well if the builder is never called.
    bool flagWhileBuilt = true;
    const QString text = CxfWrapper::instance()->serializeDisplayProfileOptionsToCxf(options, [&] {
        flagWhileBuilt = options.hardwareCalibrated();
        int status = 0;
        return KcProfileDisplayParamsCreate(&status);
    });
    QVERIFY(!text.isEmpty());
    QVERIFY(!flagWhileBuilt);
    QVERIFY(options.hardwareCalibrated());
    // The reader hands over a new reference, which the caller has to release.
    KcProfileParamsRef params = CxfWrapper::instance()->deSerializeDisplayProfileParamsFromCxf(text);
    QVERIFY(params);
    KcProfileDisplayParamsRelease(params);
    // A builder that returns null gives an empty text, and the flag is switched back on this path
    // too.
    QVERIFY(CxfWrapper::instance()
                ->serializeDisplayProfileOptionsToCxf(options, [] { return nullptr; })
                .isEmpty());
    QVERIFY(options.hardwareCalibrated());
}

namespace {

// Names the reader that a row exercises. The data table carries it as an int, a type that needs no
// metatype declaration of its own, and the test casts it back.
enum class ParamsReader
{
    ProfileSettings,
    Lighting,
    DisplayOptions
};

} // namespace

void TestCxfPrinterWorkflow::otherKindOfParametersRefused_data()
{
    QTest::addColumn<bool>("displayText");
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("refusal");
    // The sentences are compared word for word with what the reader returns and are searched for
    // in the log, so a change of wording in the wrapper has to be made here as well.
    const QString display =
        QStringLiteral("The file holds display profile settings, which cannot be used here.");
    const QString printer =
        QStringLiteral("The file holds printer profile settings, which cannot be used here.");
    QTest::newRow("display settings as profile settings")
        << true << int(ParamsReader::ProfileSettings) << display;
    QTest::newRow("display settings as lighting") << true << int(ParamsReader::Lighting) << display;
    QTest::newRow("printer settings as display options")
        << false << int(ParamsReader::DisplayOptions) << printer;
}

// Parameters of the kind a reader does not take are released and refused with a sentence naming
// what the text holds, in the log and for the page; the reader's record is left as it was.
void TestCxfPrinterWorkflow::otherKindOfParametersRefused()
{
    QFETCH(bool, displayText);
    QFETCH(int, reader);
    QFETCH(QString, refusal);
    CxfWrapper* wrapper = CxfWrapper::instance();
    int status = 0;
    // Both kinds share one reference type, which is why a text of the wrong kind can reach a
    // reader at all and has to be told apart there.
    KcProfileParamsRef made =
        displayText ? KcProfileDisplayParamsCreate(&status) : KcProfilePrinterParamsCreate(&status);
    const QString text = wrapper->marshalProfileParamsToCxf(made);
    // The text no longer depends on the parameters once it is written, so they are released before
    // it is read.
    KcProfileParamsRelease(made);
    QVERIFY(!text.isEmpty());

    QString said;
    switch (ParamsReader(reader)) {
    case ParamsReader::ProfileSettings: {
        ProfileSettingsInfo settings;
        settings.setDefaults(true);
        // A known value set before the call; after the refusal it must still be 40. The lighting
        // case does the same with 5000.
        settings.setBlackWidth(40);
        QVERIFY(!wrapper->deSerializeProfileSettingsFromCxf(engine(), text, settings, true, &said));
        QCOMPARE(settings.getBlackWidth(), 40);
        break;
    }
    case ParamsReader::Lighting: {
        KcCT::ViewingIlluminant light(5000.0);
        QVERIFY(!wrapper->deSerializeLightingFromCxf(engine(), text, light, &said));
        QCOMPARE(light.daylightTemperature(), 5000.0);
        break;
    }
    case ParamsReader::DisplayOptions:
        // This reader returns a reference instead of filling a record, so a null result is the
        // whole sign of refusal and there is no record to compare.
        QVERIFY(!wrapper->deSerializeDisplayProfileParamsFromCxf(text, &said));
        break;
    }
    QCOMPARE(said, refusal);
    // The log is read back from the file of the main logger. There the sentence follows a fixed
    // prefix, while the text handed to the page is the sentence alone.
    QFile log(loggerForFile(Customization::mainLogFileName())->filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(
        QString::fromUtf8(log.readAll()).contains(QStringLiteral("Profile parameters refused: ") + refusal));
}

// Supplies main() with the application object that the dialog test needs. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestCxfPrinterWorkflow)
#include "tst_cxf_printer_workflow.moc"
