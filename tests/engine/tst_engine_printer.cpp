// The wrapper's printer side over the engine: OBC-corrected copies of a
// measured chart, optimisation patches from the reference profiles and the
// colour space of a spot-colour profile, with the failures the main log tells.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"

#include "base/Exception.h"
#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowTypes.h"

#include "KcPrinterParams.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The data tables carry viewing lights and whole patch lists as column values. addColumn() and
// QFETCH move such values through Qt's metatype system, so both types have to be declared here, at
// global scope and ahead of the functions that use them as columns.
Q_DECLARE_METATYPE(KcCT::ViewingIlluminant)
Q_DECLARE_METATYPE(KcCT::PatchList_t)

namespace {

// The numbers are the keys under which a patch files its measurements: addMeasurement() stores
// under them and measuredColor() looks them up, so a chart and the checks on it must use the same
// ones.
constexpr int kM0 = 0;
constexpr int kM1 = 1;
constexpr int kM2 = 2;
// Bands start at 380 nm in steps of 10 nm, so 36 of them end at 380 + 10 * 35 = 730 nm.
constexpr int kBands = 36;

QString referenceProfile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// Reads the log from disk again on every call, so a count taken after a wrapper call sees the
// lines that call wrote. Lines end in CR LF, and the empty piece behind the last line end is
// dropped.
QStringList mainLogLines()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    // A log that cannot be opened, for instance because nothing was written yet, counts as empty,
    // so a count taken before the first message is 0.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Counts the lines that contain `text`, not its occurrences. The log keeps growing over the rows
// and functions of a run, so callers compare the count before and after a call instead of
// expecting an absolute number.
int logCount(const QString& text)
{
    return mainLogLines().filter(text).size();
}

// A flat spectrum at `level` with a brightener's blue glow of `glow` at 440 nm.
QVector<double> spectrum(double level, double glow)
{
    QVector<double> s(kBands);
    for (int i = 0; i < kBands; ++i) {
        // Band 6 lies at 440 nm, where the exponential is 1 and the glow counts in full: level 0.9
        // with glow 0.12 gives 1.02. One band to either side the factor is exp(-(10/15)^2), about
        // 0.64, which leaves about 0.977.
        s[i] = level + glow * std::exp(-std::pow((380.0 + 10.0 * i - 440.0) / 15.0, 2.0));
    }
    return s;
}

// Builds a patch whose single target is pure black ink matching its lightness: level 0.9 becomes K
// 10 and level 0.25 becomes K 75. `conditions` decides both which measurements exist and the order
// in which they are added.
KcCT::Patch measuredPatch(double level, double glow, const QVector<int>& conditions)
{
    KcCT::Patch patch;
    patch.addTargetColor(KcCT::CmykColorValue(QVector<double>{0.0, 0.0, 0.0, 100.0 - 100.0 * level}));
    for (int condition : conditions) {
        // M2 is the reading without ultraviolet light, so a brightener does not glow in it. M0 and
        // M2 of a patch therefore differ by the glow alone, which is the difference an optical
        // brightener correction works from; M0 and M1 come out equal here.
        const double g = condition == kM2 ? 0.0 : glow;
        patch.addMeasurement(condition, new KcCT::SpectralColorValue(spectrum(level, g), 1));
    }
    return patch;
}

// 76 grey patches with two measurements each, M2 before M0 as the grey chart
// is made.
KcCT::PatchList_t grayChart()
{
    KcCT::PatchList_t grays;
    for (int i = 0; i < 76; ++i) {
        // Levels climb evenly from 0.2 at index 0 to 0.2 + 0.008 * 75 = 0.8 at index 75, all with
        // the same small glow.
        grays.append(measuredPatch(0.2 + 0.008 * i, 0.03, {kM2, kM0}));
    }
    return grays;
}

// The glow shrinks with the level, from 0.12 to 0.02. All three conditions are present, so a case
// can take one away and know that nothing else is missing.
KcCT::PatchList_t measuredChart()
{
    return {measuredPatch(0.9, 0.12, {kM0, kM1, kM2}), measuredPatch(0.5, 0.05, {kM0, kM1, kM2}),
            measuredPatch(0.25, 0.02, {kM0, kM1, kM2})};
}

// Looks the value up in two steps, first the measurement of the condition, then its spectral form.
// Either step can fail, and both failures give an empty vector, so check the size before indexing
// the bands of a patch that may lack the measurement.
QVector<double> spectralValues(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::ColorValue* value = nullptr;
    // The order matters: `measurement` is null until measuredColor() succeeds, and the short
    // circuit keeps it from being used before that.
    if (!patch.measuredColor(condition, measurement) ||
        !measurement->getColorValue(kKcColorSpaceSpectral, value)) {
        return {};
    }
    return value->coordinates();
}

} // namespace

// Qt Test runs initTestCase() first and then the slots in the order they are declared, calling
// each function once per row of its _data partner. The functions share the wrapper instance, the
// main log and the temporary folder, so state left by one is visible to the next.
class TestEnginePrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void obcCorrectedCopies();
    void obcRefusals_data();
    void obcRefusals();
    void optimizationPatches_data();
    void optimizationPatches();
    void optimizedProfileKeepsTheChosenVersion_data();
    void optimizedProfileKeepsTheChosenVersion();
    void spotColorProfileColorSpace_data();
    void spotColorProfileColorSpace();
    void parametersOfTheViewingLightAlone_data();
    void parametersOfTheViewingLightAlone();
    void obcProfileParameters_data();
    void obcProfileParameters();

private:
    QTemporaryDir home;
    // Choice of grey patches passed to the correction as pointer and count. An entry of -1 chooses
    // nothing; one among real indices is accepted, while a list of nothing but -1 is refused, as
    // obcRefusals() shows.
    const QVector<int> indices{7, 9, -1, 12};
};

// Points the home, data and config folders into the temporary directory before the first wrapper
// call, so that files placed by these variables land there and disappear with it. The _data
// functions run later, which is why they can already use `home`.
void TestEnginePrinter::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
}

// Runs the correction on a complete chart and compares each result with the patch at the same
// index of the input, so the order of the output counts as well as its size.
void TestEnginePrinter::obcCorrectedCopies()
{
    const KcCT::PatchList_t chart = measuredChart();
    KcCT::PatchList_t corrected;
    QVERIFY(QuarzelSDKWrapper::instance()->getOBCCorrectedMeasurements(
        chart, grayChart(), indices.constData(), indices.size(), corrected));
    QCOMPARE(corrected.size(), chart.size());
    for (int i = 0; i < chart.size(); ++i) {
        // Copies with their targets and only the corrected M2.
        QCOMPARE(corrected.at(i).measurementConditions(), QList<int>{kM2});
        KcCT::ColorValue* target = nullptr;
        // The target is asked for in CMYK, the space measuredPatch() gave it, which shows that the
        // copy kept its target although its measurements were replaced.
        QVERIFY(corrected.at(i).targetColor(kKcColorSpaceCMYK, target));
        const QVector<double> m0 = spectralValues(chart.at(i), kM0);
        const QVector<double> m2 = spectralValues(chart.at(i), kM2);
        const QVector<double> c = spectralValues(corrected.at(i), kM2);
        QCOMPARE(c.size(), kBands);
        for (int b = 0; b < kBands; ++b) {
            // The correction may put back some of the glow missing from M2 but not more than M0
            // holds. For the first patch at 440 nm the result must lie between 0.9 and 1.02. Far
            // from the glow both limits meet at the plain level, so the small tolerance is needed
            // to absorb rounding.
            QVERIFY(c[b] >= m2[b] - 1e-12 && c[b] <= m0[b] + 1e-12);
        }
        // The caller's patches keep all three measurements.
        QCOMPARE(chart.at(i).measurementConditions().size(), 3);
    }
}

void TestEnginePrinter::obcRefusals_data()
{
    // Each row carries one fault, so the logged text tells which check refused. A brokenPatch of
    // -1 leaves the chart whole, and missingCondition is then not looked at.
    QTest::addColumn<int>("brokenPatch");
    QTest::addColumn<int>("missingCondition");
    QTest::addColumn<bool>("grayWithOneMeasurement");
    QTest::addColumn<bool>("noGrayChosen");
    QTest::addColumn<QString>("text");
    const QString prefix = QStringLiteral("QuarzelSDKWrapper::getOBCCorrectedMeasurements(): ");
    QTest::newRow("third patch lacks M2")
        << 2 << kM2 << false << false << prefix + QStringLiteral("Error extracting M2 measurements.");
    QTest::newRow("first patch lacks M0")
        << 0 << kM0 << false << false << prefix + QStringLiteral("Error extracting M0 measurements.");
    QTest::newRow("grey patch with one measurement")
        << -1 << -1 << true << false << prefix + QStringLiteral("Error combining gray measurements.");
    // Here the chart and the grey patches are complete, so the wrapper's own checks pass and the
    // refusal comes from the engine with its error code.
    QTest::newRow("engine refuses: no grey chosen")
        << -1 << -1 << false << true
        << prefix + QStringLiteral("KcOpticalBrightenerSpectralValuesCreate() failed. Error Code: 27");
}

void TestEnginePrinter::obcRefusals()
{
    QFETCH(int, brokenPatch);
    QFETCH(int, missingCondition);
    QFETCH(bool, grayWithOneMeasurement);
    QFETCH(bool, noGrayChosen);
    QFETCH(QString, text);
    KcCT::PatchList_t chart = measuredChart();
    if (brokenPatch >= 0) {
        QVector<int> kept{kM0, kM1, kM2};
        // Swaps in a patch that lacks just the one condition: the first row gives index 2 only M0
        // and M1, the second gives index 0 only M1 and M2.
        kept.removeAll(missingCondition);
        chart[brokenPatch] = measuredPatch(0.4, 0.05, kept);
    }
    KcCT::PatchList_t grays = grayChart();
    if (grayWithOneMeasurement) {
        // Index 30 is not among the chosen 7, 9 and 12. The refusal therefore shows that every
        // grey patch needs its pair of measurements, not just the chosen ones.
        grays[30] = measuredPatch(0.4, 0.05, {kM2});
    }
    const QVector<int> chosen = noGrayChosen ? QVector<int>{-1, -1, -1, -1} : indices;
    // The output list starts with one recognisable patch. A refused call must leave it alone, so
    // the size and the single M2 measurement are compared afterwards.
    KcCT::PatchList_t out{measuredPatch(0.7, 0.0, {kM2})};
    const int before = logCount(text);
    QVERIFY(!QuarzelSDKWrapper::instance()->getOBCCorrectedMeasurements(chart, grays, chosen.constData(),
                                                                        chosen.size(), out));
    // Exactly one new line is expected; a message logged twice fails as surely as a missing one.
    QCOMPARE(logCount(text), before + 1);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().measurementConditions(), QList<int>{kM2});
}

void TestEnginePrinter::optimizationPatches_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("space");
    // An empty `failure` marks a row that must succeed. In the failing rows `space` is a filler,
    // because the function returns before comparing it.
    QTest::addColumn<QString>("failure");
    const QString prefix = QStringLiteral("QuarzelSDKWrapper::generateOptimizationPatchesFromProfile(): "
                                          "KcOptimizedTargetCreateFromProfile() failed. ");
    QTest::newRow("CMYK") << referenceProfile("CMYK-Profile.icc") << 40 << int(kKcColorSpaceCMYK)
                          << QString();
    QTest::newRow("CMYK+2") << referenceProfile("CMYK_2-Profile.icc") << 30 << int(kKcColorSpaceCMYKPlus2)
                            << QString();
    QTest::newRow("count 0") << referenceProfile("CMYK-Profile.icc") << 0 << 0 << prefix + "Error=27.";
    QTest::newRow("missing profile") << home.filePath("none.icc") << 10 << 0 << prefix + "Error=36.";
}

void TestEnginePrinter::optimizationPatches()
{
    QFETCH(QString, profile);
    QFETCH(int, count);
    QFETCH(int, space);
    QFETCH(QString, failure);
    KcCT::PatchList_t patches{measuredPatch(0.7, 0.0, {kM2})};
    // An empty text would match every log line, so the count is taken only when there is a message
    // to look for.
    const int before = failure.isEmpty() ? 0 : logCount(failure);
    const bool ok = QuarzelSDKWrapper::instance()->generateOptimizationPatchesFromProfile(
        EngineString(profile), count, patches);
    if (!failure.isEmpty()) {
        QVERIFY(!ok);
        QCOMPARE(logCount(failure), before + 1);
        QCOMPARE(patches.size(), 1);
        return;
    }
    QVERIFY(ok);
    // New patches are appended behind what the list already holds: the CMYK row asks for 40 and
    // ends with 41. The loop below starts at 1 to pass over the patch put in beforehand.
    QCOMPARE(patches.size(), 1 + count);
    for (int i = 1; i < patches.size(); ++i) {
        KcCT::ColorValue* target = nullptr;
        QVERIFY(patches.at(i).firstTargetColor(target));
        QCOMPARE(target->colorSpace(), space);
    }
}

void TestEnginePrinter::optimizedProfileKeepsTheChosenVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("written");
    QTest::newRow("version 2") << 2 << "0x2";
    QTest::newRow("version 4") << 4 << "0x4";
}

// The optimization writes the ICC version the save page shows, as the profile builds do.
void TestEnginePrinter::optimizedProfileKeepsTheChosenVersion()
{
    QFETCH(int, version);
    QFETCH(QString, written);
    ProfileSettingsInfo settings;
    settings.setProfileVersion(version);
    TestChartInfo chart;
    chart.setColorSpace(1);
    // Each version writes a file of its own, so the second row cannot pass by reading what the
    // first one left.
    const QString optimized = home.filePath(QStringLiteral("optimized-%1.icc").arg(version));
    // Greys darker than the profile's paper, read without a brightener.
    const KcCT::PatchList_t greys{measuredPatch(0.6, 0.0, {kM0}), measuredPatch(0.4, 0.0, {kM0}),
                                  measuredPatch(0.2, 0.0, {kM0})};
    // Starts at a value other than 0, so the later comparison proves that the call set the status.
    int status = -1;
    QVERIFY(QuarzelSDKWrapper::instance()->optimizePrinterProfile(
        optimized, referenceProfile("CMYK-Profile.icc"), settings, chart, greys, nullptr, kM0,
        int(eWorkflowType::PrinterProfileOptimization), &status));
    QCOMPARE(status, 0);
    // Only the beginning is compared because the major version comes first in the string and the
    // digits behind it hold the minor version, which may vary.
    QVERIFY2(QuarzelSDKWrapper::instance()->getProfileVersionString(optimized).startsWith(written),
             qPrintable(QuarzelSDKWrapper::instance()->getProfileVersionString(optimized)));
}

void TestEnginePrinter::spotColorProfileColorSpace_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("expected");
    // Rows that throw do not use `expected`. An empty path is no error: it gives -1, while a path
    // to a file that does not exist throws.
    QTest::addColumn<bool>("throws");
    QTest::newRow("empty path") << QString() << -1 << false;
    QTest::newRow("RGB") << referenceProfile("sRGB-Profile.icc") << 0 << false;
    QTest::newRow("CMYK") << referenceProfile("CMYK-Profile.icc") << 1 << false;
    QTest::newRow("CMYK+3") << referenceProfile("CMYK_3-Profile.icc") << 4 << false;
    QTest::newRow("Lab: no spot-colour space") << referenceProfile("Lab-Profile.icm") << 0 << true;
    QTest::newRow("missing file") << home.filePath("none.icc") << 0 << true;
}

void TestEnginePrinter::spotColorProfileColorSpace()
{
    QFETCH(QString, profile);
    QFETCH(int, expected);
    QFETCH(bool, throws);
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    if (throws) {
        try {
            wrapper->getSpotColorProfileColorSpace(profile);
            // QFAIL records the failure and returns from the function, so a call that fails to
            // throw does not slip through to the end as a pass.
            QFAIL("no exception");
        } catch (const Exception& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY(message.contains(QStringLiteral(
                "QuarzelSDKWrapper::generateSpotColorCorrection(): unknown profile colorspace.")));
            // The path closes the message in square brackets, so the user can tell which profile
            // was meant.
            QVERIFY(message.endsWith(QStringLiteral("[%1]").arg(profile)));
        }
        return;
    }
    QCOMPARE(wrapper->getSpotColorProfileColorSpace(profile), expected);
}

void TestEnginePrinter::parametersOfTheViewingLightAlone_data()
{
    // The type of the literal selects the constructor: 3 picks a standard light by number, 5000.0
    // a daylight by its temperature. Dropping the decimal point would ask for standard light
    // number 5000.
    QTest::addColumn<KcCT::ViewingIlluminant>("light");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("readsBack");
    QTest::newRow("D65") << KcCT::ViewingIlluminant(3) << true << true;
    QTest::newRow("F3") << KcCT::ViewingIlluminant(12) << true << true;
    QTest::newRow("daylight 5000 K") << KcCT::ViewingIlluminant(5000.0) << true << true;
    QTest::newRow("daylight -1 K") << KcCT::ViewingIlluminant(-1.0) << false << false;
    // Tungsten goes to the engine but is not read back as a viewing light.
    QTest::newRow("tungsten") << KcCT::ViewingIlluminant(6) << true << false;
}

void TestEnginePrinter::parametersOfTheViewingLightAlone()
{
    QFETCH(KcCT::ViewingIlluminant, light);
    QFETCH(bool, made);
    QFETCH(bool, readsBack);
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    const int refusals = logCount(QStringLiteral("Error calling createViewingEnvRef()"));
    KcProfileParamsRef params = wrapper->createPrinterParamsWithViewIlluminant(light);
    QCOMPARE(params != nullptr, made);
    // A refused light adds one line to the log and an accepted one adds none, so both directions
    // are checked by the same comparison.
    QCOMPARE(logCount(QStringLiteral("Error calling createViewingEnvRef()")), refusals + (made ? 0 : 1));
    if (!made) {
        return;
    }
    int status = 0;
    // The parameters hold the viewing light and neither of the other two settings, which is the
    // state the defaults further down depend on.
    QVERIFY(KcProfilePrinterParamsHasViewIlluminant(params, &status));
    QVERIFY(!KcProfilePrinterParamsHasInkLimit(params, &status));
    QVERIFY(!KcProfilePrinterParamsHasBlackGeneration(params, &status));
    // Without ink limit and black generation the settings take the lowest
    // ink limit and an empty black curve.
    ProfileSettingsInfo settings;
    QVERIFY(wrapper->populatePrinterProfileSettingsWithProfileParams(params, settings, true));
    QCOMPARE(settings.getInkLimit(), 120.0);
    QVERIFY(settings.getBlackCoordinates().isEmpty());
    // Type 1 occurs in no row, so it shows whether the read wrote to `back`. For tungsten the call
    // returns false and `back` must still be type 1, not 6.
    const KcCT::ViewingIlluminant kept(1);
    KcCT::ViewingIlluminant back = kept;
    QCOMPARE(wrapper->readViewIlluminantFromProfile(params, back), readsBack);
    // The reference from createPrinterParamsWithViewIlluminant() is released here by its user. A
    // refused light returned earlier with null and has nothing to release.
    KcProfilePrinterParamsRelease(params);
    const KcCT::ViewingIlluminant& expected = readsBack ? light : kept;
    QCOMPARE(back.standardType(), expected.standardType());
    QCOMPARE(back.daylightTemperature(), expected.daylightTemperature());
}

namespace {

// A patch of the chart or grey chart whose measurement of `condition` holds
// only XYZ, so it has no spectral or L*a*b* value to give the engine.
KcCT::Patch withXyzOnly(int condition, const QVector<int>& others)
{
    KcCT::Patch patch = measuredPatch(0.5, 0.05, others);
    // The measurement exists under its condition, so looking it up succeeds and the failure comes
    // one step later, when a colour value is asked of it. That separates the "colorValue failed"
    // messages from the "lookup failed" ones.
    patch.addMeasurement(condition, new KcCT::XYZColorValue(20.0, 21.0, 18.0));
    return patch;
}

} // namespace

void TestEnginePrinter::obcProfileParameters_data()
{
    QTest::addColumn<KcCT::PatchList_t>("grays");
    QTest::addColumn<KcCT::PatchList_t>("chart");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("attached");
    // Four grey patches are enough for the rows below, which put their fault at index 0, 1, 2 or
    // 3.
    const KcCT::PatchList_t grays = grayChart().mid(0, 4);
    const QString prefix = QStringLiteral("QuarzelSDKWrapper::createPrinterProfileParams(): ");
    QTest::newRow("M0 and M2 throughout") << grays << measuredChart() << QString() << true;
    // A chart without M2 is not an error: the parameters are still made, but without the
    // brightener part.
    QTest::newRow("chart without M2: grey patches only, not attached")
        << grays << KcCT::PatchList_t{measuredPatch(0.9, 0.1, {kM0}), measuredPatch(0.5, 0.05, {kM0})}
        << QString() << false;
    KcCT::PatchList_t noM0 = grays;
    noM0[1] = measuredPatch(0.6, 0.03, {kM2});
    QTest::newRow("grey without M0") << noM0 << measuredChart() << prefix + "gray M0 lookup failed." << false;
    KcCT::PatchList_t noM2 = grays;
    noM2[2] = measuredPatch(0.6, 0.03, {kM0});
    QTest::newRow("grey without M2") << noM2 << measuredChart() << prefix + "gray M2 lookup failed." << false;
    KcCT::PatchList_t xyzM0 = grays;
    xyzM0[0] = withXyzOnly(kM0, {kM2});
    QTest::newRow("grey M0 in XYZ") << xyzM0 << measuredChart() << prefix + "gray M0 colorValue failed."
                                    << false;
    KcCT::PatchList_t xyzM2 = grays;
    xyzM2[3] = withXyzOnly(kM2, {kM0});
    QTest::newRow("grey M2 in XYZ") << xyzM2 << measuredChart() << prefix + "gray M2 colorValue failed."
                                    << false;
    KcCT::PatchList_t chartM0 = measuredChart();
    chartM0[1] = withXyzOnly(kM0, {kM2});
    // The prefix has to be part of the text. "M0 colorValue failed." alone is also contained in
    // the grey message, and with the prefix directly before it only the chart's message matches.
    QTest::newRow("chart M0 in XYZ") << grays << chartM0 << prefix + "M0 colorValue failed." << false;
    KcCT::PatchList_t chartM2 = measuredChart();
    chartM2[2] = withXyzOnly(kM2, {kM0});
    QTest::newRow("chart M2 in XYZ") << grays << chartM2 << prefix + "M2 colorValue failed." << false;
}

void TestEnginePrinter::obcProfileParameters()
{
    QFETCH(KcCT::PatchList_t, grays);
    QFETCH(KcCT::PatchList_t, chart);
    QFETCH(QString, failure);
    QFETCH(bool, attached);
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    // Set after the defaults, so this value stands whatever setDefaults() chose.
    settings.setColorSpace(1);
    TestChartInfo measured;
    measured.setColorSpace(1);
    measured.setCorePatches(chart);
    measured.currentPatches();
    OBCInfo obc;
    obc.setGrayPatches(grays);
    const int before = failure.isEmpty() ? 0 : logCount(failure);
    KcProfileParamsRef params = QuarzelSDKWrapper::instance()->createPrinterProfileParams(
        settings, KcCT::ViewingIlluminant(1), measured, obc, {});
    if (!failure.isEmpty()) {
        QVERIFY(!params);
        QCOMPARE(logCount(failure), before + 1);
        return;
    }
    QVERIFY(params);
    int status = 0;
    // Parameters come back in both successful rows; whether the brightener part is inside them is
    // the difference between the two.
    QCOMPARE(KcProfilePrinterParamsGetOBCParams(params, &status) != nullptr, attached);
    KcProfilePrinterParamsRelease(params);
}

// Creates the QApplication before the test object. The generated moc code is included below
// because the class with Q_OBJECT lives in this source file and not in a header.
QTEST_MAIN(TestEnginePrinter)
#include "tst_engine_printer.moc"
