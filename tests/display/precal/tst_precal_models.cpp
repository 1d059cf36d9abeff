// The arithmetic of manual pre-calibration apart from the pages: the clip test, the contrast,
// brightness and white point indicators, the primaries' matrix, and where an indicator's signs and
// thumb go. Primaries and whites are those of sRGB (IEC 61966-2-1) at a white of 100 cd/m2.
#include "display/pages/QualityIndicatorRGB.h"
#include "display/pages/QualityIndicatorV.h"
#include "display/pages/QualityIndicator_IndicatorV.h"
#include "display/pages/QualityLevel.h"
#include "display/precal/DisplayMeasurePreCalBrightnessModel.h"
#include "display/precal/DisplayWhitePointModel.h"
#include "display/precal/PreCalBrightnessModel.h"
#include "display/precal/PreCalContrastModel.h"
#include "display/precal/PreCalWhitePointModel.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "support/TemporaryHome.h"

#include <QtTest>

namespace {

// Builds patches and readings from plain numbers, feeds them to the pre-calibration models and
// compares the answers with values worked out by hand. The helpers in this namespace turn XYZ
// triples, or a white and a grey, into the measured patches the models take. Functions ending in
// _data supply rows, and the function of the same name runs once per row. Models that need the
// display's primaries must be given them through setPatches before they can convert between XYZ
// and RGB. The last tests set levels on real indicator widgets, so they need a running
// QApplication.
constexpr int kEmissive = 5;

// sRGB's columns: the XYZ of full red, green and blue that add up to D65 at Y = 100.
const QList<QList<double>> kSrgbPrimaries = {
    {41.24, 21.26, 1.93}, {35.76, 71.52, 11.92}, {18.05, 7.22, 95.05}};

// The list must hold three entries, X, Y and Z in that order. Calling the constructor alone,
// without addColorValue, gives a reading without colour, which whitePointSteps uses as its refused
// reading.
KcCT::MeasuredColorValue emissiveXyz(const QList<double>& xyz)
{
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    value.addColorValue(new KcCT::XYZColorValue(xyz.at(0), xyz.at(1), xyz.at(2)));
    return value;
}

void measure(KcCT::Patch& patch, const QList<double>& xyz)
{
    patch.addMeasurement(kEmissive, new KcCT::XYZColorValue(xyz.at(0), xyz.at(1), xyz.at(2)));
}

// Mixes three XYZ columns by the drive of each channel, as an additive display does: parts.at(c)
// is one primary and amounts.at(c) its share. With sRGB's primaries and amounts 1, 1, 0.5, Y is
// 21.26 + 71.52 + 3.61 = 96.39. Both lists need three entries.
QList<double> sum(const QList<QList<double>>& parts, const QList<double>& amounts)
{
    QList<double> total{0.0, 0.0, 0.0};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 3; ++i) {
            total[i] += parts.at(c).at(i) * amounts.at(c);
        }
    }
    return total;
}

// A template because the brightness and the white point model both offer getPatches and
// setPatches. The list is a copy, so the readings reach the model only through setPatches. A
// failing QVERIFY leaves just this helper: the calling test is marked as failed but runs on with a
// model that has no primaries.
template <class Model> void giveSrgbPrimaries(Model& model)
{
    QList<KcCT::Patch> primaries = model.getPatches();
    for (int c = 0; c < 3; ++c) {
        measure(primaries[c], kSrgbPrimaries.at(c));
    }
    QVERIFY(model.setPatches(primaries));
}

// The pair is ordered white first, grey second, and the models read it by position. In XYZ both
// get D65's proportions, so the given number is the luminance Y. With lab set, the numbers are
// lightnesses instead and the patches carry no XYZ at all.
QList<KcCT::Patch> whiteAndGrey(double white, double grey, bool lab = false)
{
    QList<KcCT::Patch> patches = PreCalContrastModel::getPatches();
    const double values[2] = {white, grey};
    for (int i = 0; i < 2; ++i) {
        if (lab) {
            patches[i].addMeasurement(kEmissive, new KcCT::LabColorValue(values[i], 0.0, 0.0));
        } else {
            measure(patches[i], {values[i] * 0.9505, values[i], values[i] * 1.089});
        }
    }
    return patches;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test has to be declared there to
// run. One object serves all of them, which means the temporary home folder is shared from the
// first test to the last.
class TestPreCalModels : public QObject
{
    Q_OBJECT

private slots:
    void clipTest_data();
    void clipTest();
    void clipTestReadsTheThirdPair();
    void contrastIndicator_data();
    void contrastIndicator();
    void contrastIndicatorWaitsForASteadyWhite();
    void contrastTurnedDownWithinAPair();
    void singularPrimariesAreRefused();
    void primariesRoundTrip();
    void luminanceAtTargetWhite_data();
    void luminanceAtTargetWhite();
    void brightnessIndicator_data();
    void brightnessIndicator();
    void brightnessPageLogsItsPrimaries();
    void whitePointIndicators_data();
    void whitePointIndicators();
    void daylightChromaticity();
    void whitePointPageNeeded_data();
    void whitePointPageNeeded();
    void whitePointSteps_data();
    void whitePointSteps();
    void signs_data();
    void signs();
    void thumbPositions_data();
    void thumbPositions();
    void indicatorsShowOneSignPerBar();
    void hiddenRgbBarKeepsItsThumbHiddenForTheSameLevel();

private:
    // The display log is written below the home folder.
    TemporaryHome m_home;
};

// The limit belongs to the failing side: 95 / 100 = 0.95 fails and 94.9 / 100 = 0.949 passes. A
// white of zero has no ratio and must count as a failure. The lightness row stays below the limit
// with 90 / 96 = 0.9375.
void TestPreCalModels::clipTest_data()
{
    QTest::addColumn<double>("white");
    QTest::addColumn<double>("grey");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("passes");
    QTest::newRow("ratio 0.95 clips") << 100.0 << 95.0 << false << false;
    QTest::newRow("ratio 0.949 passes") << 100.0 << 94.9 << false << true;
    QTest::newRow("grey as white") << 100.0 << 100.0 << false << false;
    QTest::newRow("no white") << 0.0 << 0.0 << false << false;
    QTest::newRow("lightness where there is no XYZ") << 96.0 << 90.0 << true << true;
}

void TestPreCalModels::clipTest()
{
    QFETCH(double, white);
    QFETCH(double, grey);
    QFETCH(bool, lab);
    QFETCH(bool, passes);
    const QList<KcCT::Patch> pair = whiteAndGrey(white, grey, lab);
    QList<KcCT::Patch> six = PreCalContrastModel::getClipTestPatches();
    // Only the third pair gets readings. The first four patches stay as the model hands them out,
    // so the verdict has to come from indexes 4 and 5 alone.
    six[4] = pair.at(0);
    six[5] = pair.at(1);
    QCOMPARE(PreCalContrastModel::checkContrastClip(six), passes);
}

void TestPreCalModels::clipTestReadsTheThirdPair()
{
    // The pairs are arranged to contradict each other: two at a ratio of 0.80 would pass, the last
    // at 0.99 must fail. The reversed order below must pass, so neither an average nor the first
    // pair can give the right answer twice.
    QList<KcCT::Patch> six =
        whiteAndGrey(100.0, 80.0) + whiteAndGrey(100.0, 80.0) + whiteAndGrey(100.0, 99.0);
    QVERIFY(!PreCalContrastModel::checkContrastClip(six));
    six = whiteAndGrey(100.0, 99.0) + whiteAndGrey(100.0, 99.0) + whiteAndGrey(100.0, 80.0);
    QVERIFY(PreCalContrastModel::checkContrastClip(six));
    // A third pair without readings fails the test.
    QVERIFY(!PreCalContrastModel::checkContrastClip(whiteAndGrey(100.0, 80.0) + whiteAndGrey(100.0, 80.0) +
                                                    PreCalContrastModel::getPatches()));
}

// Zero is the grey of the brightest white, here 98. Above it the rows are scaled by the gap to
// white: 99 gives (99 - 98) / (100 - 98) = 0.5, and 100 gives 1. Below it the scale is gentler: 95
// gives -0.25, where the upper scale would give -1.5. A grey of 70 gives -1, the bottom of the
// bar.
void TestPreCalModels::contrastIndicator_data()
{
    QTest::addColumn<double>("grey");
    QTest::addColumn<double>("indicator");
    // The brightest white 100 was measured with a grey of 98.
    QTest::newRow("grey clipped into white") << 100.0 << 1.0;
    QTest::newRow("grey where it was") << 98.0 << 0.0;
    QTest::newRow("grey fallen 3 below") << 95.0 << -0.25;
    QTest::newRow("grey half-way") << 99.0 << 0.5;
    QTest::newRow("far too little contrast") << 70.0 << -1.0;
}

void TestPreCalModels::contrastIndicator()
{
    QFETCH(double, grey);
    QFETCH(double, indicator);
    PreCalContrastModel model;
    // Starts outside the range of -1 to 1, so a call that answers true without writing the
    // indicator is caught.
    double value = 5.0;
    // The first pair after construction only sets the baseline and gives no indicator. The second
    // has the same white, so its grey is judged against the 98 stored here.
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(100.0, 98.0)));
    QVERIFY(model.calcContrastIndicator(value, whiteAndGrey(100.0, grey)));
    QVERIFY2(std::abs(value - indicator) < 1e-9, qPrintable(QString::number(value)));
}

void TestPreCalModels::contrastIndicatorWaitsForASteadyWhite()
{
    PreCalContrastModel model;
    double value = 0.0;
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(100.0, 90.0)));
    // A white brighter by more than 0.1 is a new baseline, not a reading to judge.
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(100.2, 90.0)));
    QCOMPARE(model.maxWhite(), 100.2);
    // 100.25 is only 0.05 above the stored white, within the tolerance of 0.1. The pair is judged,
    // and the baseline stays at 100.2 instead of creeping upward with small variations.
    QVERIFY(model.calcContrastIndicator(value, whiteAndGrey(100.25, 90.0)));
    QCOMPARE(model.maxWhite(), 100.2);
    // Without the reset, a white of 50 would be below the baseline of 100.2 and be judged against
    // it. After the reset the pair is a first one again: it answers false and becomes the new
    // baseline.
    model.reset();
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(50.0, 45.0)));
    // Readings without luminances give nothing and keep the baseline.
    QVERIFY(!model.calcContrastIndicator(value, PreCalContrastModel::getPatches()));
    QCOMPARE(model.maxWhite(), 50.0);
}

// The control turned down between the white and the grey of a pair whose white is the brightest
// yet: the grey read after the turn is not the one at that white, and the readings that follow
// still call for more contrast. A brighter white with a brighter grey moves the reference up.
void TestPreCalModels::contrastTurnedDownWithinAPair()
{
    PreCalContrastModel model;
    double value = 0.0;
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(100.0, 99.9)));
    QVERIFY(model.calcContrastIndicator(value, whiteAndGrey(100.0, 99.9)));
    // Here a grey equal to its own reference must not read as on target, unlike the 98 in
    // contrastIndicator_data. At 99.9 against a white of 100 it is all but clipped, so the
    // indicator still has to ask for less contrast.
    QVERIFY(value > 0.1);
    // The two halves of the baseline move separately: the white rises to 100.2, while the grey of
    // 80 is lower than the stored 99.9 and leaves it alone. Were 80 taken as the reference, the
    // next pair's grey of 80 would look unchanged and the call for more contrast would be lost.
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(100.2, 80.0)));
    QCOMPARE(model.maxWhite(), 100.2);
    QCOMPARE(model.grayAtMaxWhite(), 99.9);
    QVERIFY(model.calcContrastIndicator(value, whiteAndGrey(85.0, 80.0)));
    QVERIFY2(value < -0.1, qPrintable(QString::number(value)));
    QVERIFY(!model.calcContrastIndicator(value, whiteAndGrey(101.0, 100.9)));
    QCOMPARE(model.grayAtMaxWhite(), 100.9);
}

void TestPreCalModels::singularPrimariesAreRefused()
{
    std::array<double, 9> inverse{};
    // Two equal rows make the determinant zero whichever way the nine numbers are laid out. The
    // diagonal matrix below likewise reads the same by rows and by columns, so this test does not
    // pin the layout.
    QVERIFY(!PreCalBaseModel::invertMatrix({1, 2, 3, 1, 2, 3, 0, 1, 0}, inverse));
    QVERIFY(!PreCalBaseModel::invertMatrix({0, 0, 0, 0, 0, 0, 0, 0, 0}, inverse));
    QVERIFY(PreCalBaseModel::invertMatrix({2, 0, 0, 0, 4, 0, 0, 0, 5}, inverse));
    QCOMPARE(inverse, (std::array<double, 9>{0.5, 0, 0, 0, 0.25, 0, 0, 0, 0.2}));
    DisplayProfileOptionsInfo options;
    PreCalBrightnessModel model(&options);
    QList<KcCT::Patch> primaries = model.getPatches();
    // All three primaries get the readings of red, so their columns are multiples of one another
    // and the matrix has no inverse. The answer of setPatches is left unchecked: what counts is
    // that rgbFromXYZ refuses.
    for (KcCT::Patch& patch : primaries) {
        measure(patch, kSrgbPrimaries.at(0));
    }
    model.setPatches(primaries);
    QList<double> rgb;
    QVERIFY(!model.rgbFromXYZ({95.05, 100.0, 108.9}, rgb));
    // Primaries not measured yet.
    PreCalBrightnessModel unmeasured(&options);
    unmeasured.getPatches();
    QVERIFY(!unmeasured.rgbFromXYZ({95.05, 100.0, 108.9}, rgb));
}

void TestPreCalModels::primariesRoundTrip()
{
    DisplayProfileOptionsInfo options;
    PreCalBrightnessModel model(&options);
    giveSrgbPrimaries(model);
    QList<double> rgb;
    // The mix is made by sum(), independently of the model's own matrix, so a transposed matrix
    // cannot cancel itself out. The amounts differ per channel, which also shows up swapped
    // channels.
    QVERIFY(model.rgbFromXYZ(sum(kSrgbPrimaries, {0.2, 0.5, 0.9}), rgb));
    for (int c = 0; c < 3; ++c) {
        QVERIFY(std::abs(rgb.at(c) - QList<double>{0.2, 0.5, 0.9}.at(c)) < 1e-9);
    }
    QList<double> xyz;
    QVERIFY(model.calcXYZfromRGB({1.0, 1.0, 1.0}, xyz));
    QVERIFY(std::abs(xyz.at(1) - 100.0) < 1e-9);
}

// The scarcest channel decides. The target is the white of the primaries, so it needs red, green
// and blue in equal shares: at 1, 1, 0.5 only 0.5 of each can be used, which gives 50 although the
// measured Y is 96.39.
void TestPreCalModels::luminanceAtTargetWhite_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("luminance");
    // The white of the primaries themselves: the display reaches its own white's Y.
    QTest::newRow("target at the display's white")
        << 0.3127 << 0.3290 << QList<double>{0.8, 0.8, 0.8} << 80.0;
    // Blue at half drive caps the D65 mix at half of its luminance.
    QTest::newRow("blue held back") << 0.3127 << 0.3290 << QList<double>{1.0, 1.0, 0.5} << 50.0;
}

void TestPreCalModels::luminanceAtTargetWhite()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QList<double>, amounts);
    QFETCH(double, luminance);
    DisplayProfileOptionsInfo options;
    options.setWhitePointType(WhitePointXy);
    options.setWhitePointYxy(1.0, x, y);
    PreCalBrightnessModel model(&options);
    giveSrgbPrimaries(model);
    double reached = 0.0;
    QVERIFY(model.calcLuminanceAtTargetWhite(emissiveXyz(sum(kSrgbPrimaries, amounts)), reached));
    // The tolerance allows for the target's chromaticity being rounded to four decimals, which
    // makes its shares of the primaries only nearly equal.
    QVERIFY2(std::abs(reached - luminance) < 0.05, qPrintable(QString::number(reached)));
    // A native white has no target to reach.
    options.setWhitePointType(WhitePointNative);
    // The type is changed after the model was built, so the model has to follow the options object
    // it was given and not a white point type remembered from construction.
    QVERIFY(!model.calcLuminanceAtTargetWhite(emissiveXyz(sum(kSrgbPrimaries, amounts)), reached));
}

// The rows follow (current - 120) x 0.05: 100 gives -1, 140 gives 1 and 122 gives 0.1. That last
// value is the edge of the single bar's dead band, which signs_data counts as on target.
void TestPreCalModels::brightnessIndicator_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("indicator");
    QTest::newRow("20 below") << 100.0 << -1.0;
    QTest::newRow("20 above") << 140.0 << 1.0;
    QTest::newRow("2 above shows the check mark") << 122.0 << 0.1;
}

void TestPreCalModels::brightnessIndicator()
{
    QFETCH(double, current);
    QFETCH(double, indicator);
    QVERIFY(std::abs(PreCalBrightnessModel::brightnessIndicator(current, 120.0) - indicator) < 1e-12);
}

// Once blue is read, the display log holds the three primaries between two rulers.
void TestPreCalModels::brightnessPageLogsItsPrimaries()
{
    DisplayProfileOptionsInfo options;
    PreCalBrightnessModel brightness(&options);
    DisplayMeasurePreCalBrightnessModel page(&options, &brightness);
    page.onPageShown();
    for (const QList<double>& primary : kSrgbPrimaries)
        QCOMPARE(page.addMeasurement(emissiveXyz(primary)), PreCalPageModel::Reading::Continue);

    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A QStringList is searched for an entry the expression matches as a whole, so the leading
    // wildcard is needed to take in whatever the logger writes before the level. The two spaces
    // after INFO are part of the line format.
    const int header = lines.indexOf(QRegularExpression(".*INFO  \\*{13}Brightness Primaries Patches\\*{15}$"));
    QVERIFY(header >= 0);
    lines = lines.mid(header + 1, 4);
    // A log that ends early makes mid() return fewer lines. This check stops the test before the
    // loop reads past the end of the list.
    QCOMPARE(lines.size(), 4);
    const QStringList expected = {"0 -> 41.24\t21.26\t1.93", "1 -> 35.76\t71.52\t11.92", "2 -> 18.05\t7.22\t95.05",
                                  QString(53, QLatin1Char('*'))};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(lines.at(i).endsWith(QStringLiteral("INFO  ") + expected.at(i)), qPrintable(lines.at(i)));
}

void TestPreCalModels::whitePointIndicators_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QList<int>>("signs");
    // -1: the gain should go up, 1: down, 0: on target.
    QTest::newRow("on target") << QList<double>{1.0, 1.0, 1.0} << QList<int>{0, 0, 0};
    QTest::newRow("too much red") << QList<double>{1.05, 1.0, 1.0} << QList<int>{1, 0, 0};
    QTest::newRow("too little blue") << QList<double>{1.0, 1.0, 0.9} << QList<int>{0, 0, -1};
    // Red and blue at 0.95 are below full drive and still count as too high, because green is
    // lower yet. The channels are judged by their balance, not against 1.0; a mix dimmed evenly
    // would have no arrow to follow.
    QTest::newRow("green low, red and blue high") << QList<double>{0.95, 0.85, 0.95} << QList<int>{1, -1, 1};
}

void TestPreCalModels::whitePointIndicators()
{
    QFETCH(QList<double>, amounts);
    QFETCH(QList<int>, signs);
    DisplayProfileOptionsInfo options;
    options.setWhitePointType(WhitePointXy);
    options.setWhitePointYxy(1.0, 0.3127, 0.3290);
    PreCalWhitePointModel model(&options);
    giveSrgbPrimaries(model);
    QList<double> indicators;
    double temperature = 0.0;
    QVERIFY(model.getColorTemperatureAndRGBIndicators(emissiveXyz(sum(kSrgbPrimaries, amounts)), indicators,
                                                      temperature));
    QCOMPARE(indicators.size(), 3);
    for (int c = 0; c < 3; ++c) {
        const double level = indicators.at(c);
        // The edges of the band belong to the on-target side, as in QualityLevel::signFor. Levels
        // are reduced to signs because the rows state only the direction of the advice, not its
        // size.
        const int sign = level > PreCalWhitePointModel::kDeadBand    ? 1
                         : level < -PreCalWhitePointModel::kDeadBand ? -1
                                                                     : 0;
        QVERIFY2(sign == signs.at(c), qPrintable(QStringLiteral("channel %1: %2").arg(c).arg(level)));
    }
    if (signs == QList<int>{0, 0, 0}) {
        // D65's correlated colour temperature (CIE 15).
        QVERIFY2(std::abs(temperature - 6504.0) < 10.0, qPrintable(QString::number(temperature)));
    }
}

// The rows require a reason to show the page, either pre-calibration or a failed automatic
// control, and in addition a target other than native and gain controls to turn. Missing any of
// these hides it.
void TestPreCalModels::whitePointPageNeeded_data()
{
    QTest::addColumn<bool>("preCal");
    QTest::addColumn<bool>("adcFailed");
    QTest::addColumn<int>("whitePoint");
    QTest::addColumn<bool>("gains");
    QTest::addColumn<bool>("needed");
    QTest::newRow("pre-calibration with gains") << true << false << int(WhitePointXy) << true << true;
    QTest::newRow("after a failed automatic control") << false << true << int(WhitePointXy) << true << true;
    QTest::newRow("neither") << false << false << int(WhitePointXy) << true << false;
    QTest::newRow("native white") << true << false << int(WhitePointNative) << true << false;
    QTest::newRow("no gain controls") << true << false << int(WhitePointXy) << false << false;
}

void TestPreCalModels::whitePointPageNeeded()
{
    QFETCH(bool, preCal);
    QFETCH(bool, adcFailed);
    QFETCH(int, whitePoint);
    QFETCH(bool, gains);
    QFETCH(bool, needed);
    DisplayProfileOptionsInfo options;
    options.setUsePreCalibration(preCal);
    options.setDdcCalibrationFailed(adcFailed);
    options.setWhitePointType(whitePoint);
    options.setRgbGainControl(gains);
    options.setDisplayIndex(2);
    PreCalWhitePointModel arithmetic(&options);
    DisplayWhitePointModel model(&options, &arithmetic);
    QCOMPARE(model.isPageNeeded(), needed);
    QCOMPARE(model.showsPage(), needed);
    QCOMPARE(model.displayIndex(), 2);
}

void TestPreCalModels::daylightChromaticity()
{
    QPointF xy;
    QVERIFY(PreCalWhitePointModel::daylightChromaticity(6504.0, xy));
    // CIE D65: x 0.3127, y 0.3290.
    QVERIFY2(std::abs(xy.x() - 0.3127) < 0.0005 && std::abs(xy.y() - 0.3290) < 0.0005,
             qPrintable(QStringLiteral("%1 %2").arg(xy.x()).arg(xy.y())));
    // Outside the daylight range the engine has none.
    QVERIFY(!PreCalWhitePointModel::daylightChromaticity(3000.0, xy));
    // A temperature of zero must be refused like any other outside the daylight range. daylightYxy
    // reports the same refusal with an empty pointer, so its callers have to test it before use.
    QVERIFY(!PreCalWhitePointModel::daylightChromaticity(0.0, xy));
    QVERIFY(!PreCalWhitePointModel::daylightYxy(3000.0));
    const std::unique_ptr<KcCT::YxyColorValue> d65 = PreCalWhitePointModel::daylightYxy(6504.0);
    QVERIFY(d65);
    QVERIFY(std::abs(d65->x() - 0.3127) < 0.0005 && std::abs(d65->y() - 0.3290) < 0.0005);
}

void TestPreCalModels::whitePointSteps_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<bool>("nearLocus");
    QTest::addColumn<int>("storedLuminance");
    // The luminance is stored as a whole number with the fraction dropped: 79.9 becomes 79, where
    // rounding would give 80.
    QTest::newRow("the target's own daylight white") << 0.3127 << 0.3290 << 79.9 << true << 79;
    // 0.025 across the daylight locus near D65: too far for its temperature to mean anything.
    QTest::newRow("off the daylight locus") << 0.2960 << 0.3476 << 80.0 << false << 80;
}

// Red, green and blue are measured once, Next comes with blue, then every white is evaluated.
void TestPreCalModels::whitePointSteps()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, luminance);
    QFETCH(bool, nearLocus);
    QFETCH(int, storedLuminance);
    DisplayProfileOptionsInfo options;
    options.setUsePreCalibration(true);
    options.setRgbGainControl(true);
    options.setWhitePointType(WhitePointXy);
    options.setWhitePointYxy(1.0, 0.3127, 0.3290);
    PreCalWhitePointModel arithmetic(&options);
    DisplayWhitePointModel model(&options, &arithmetic);
    // The spies have to be connected before onPageShown, which already sends the target
    // temperature; a later spy would miss it.
    QSignalSpy next(&model, &DisplayWhitePointModel::sgEnableNextButton);
    QSignalSpy targetCCT(&model, &DisplayWhitePointModel::sgUpdateTargetCCT);
    QSignalSpy currentCCT(&model, &DisplayWhitePointModel::sgUpdateCurrentCCT);
    QSignalSpy currentX(&model, &DisplayWhitePointModel::sgUpdateCurrentX);
    QSignalSpy currentY(&model, &DisplayWhitePointModel::sgUpdateCurrentY);
    QSignalSpy indicators(&model, &DisplayWhitePointModel::sgUpdateRGBIndicators);
    model.onPageShown();
    QCOMPARE(targetCCT.count(), 1);
    QCOMPARE(targetCCT.first().at(0).toString(), QStringLiteral("6504 K"));
    // A reading without colour is refused and measures nothing.
    QVERIFY(!model.processMeasurement(KcCT::MeasuredColorValue(kEmissive, nullptr)));
    QCOMPARE(model.step(), 0);
    const QList<QColor> primaries{Qt::red, Qt::green, Qt::blue};
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(model.currentPatchColor(), primaries.at(c));
        // Checked ahead of each primary, so Next must still be off after red and after green and
        // can come only with blue.
        QCOMPARE(next.count(), 0);
        QVERIFY(model.processMeasurement(emissiveXyz(kSrgbPrimaries.at(c))));
    }
    QCOMPARE(next.count(), 1);
    QCOMPARE(model.step(), 3);
    QCOMPARE(model.currentPatchColor(), QColor(Qt::white));
    QVERIFY(currentCCT.isEmpty());
    // Turns chromaticity and luminance into XYZ: X = x / y x Y and Z = (1 - x - y) / y x Y. For
    // 0.3127, 0.3290 and 79.9 that is about 75.9, 79.9 and 87.0.
    const QList<double> white{x / y * luminance, luminance, (1.0 - x - y) / y * luminance};
    // Two rounds show that the model stays at step 3 and evaluates white again and again, sending
    // one temperature per reading. Next must not be announced a second time.
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(model.processMeasurement(emissiveXyz(white)));
        QCOMPARE(model.step(), 3);
        QCOMPARE(currentCCT.count(), round);
    }
    QCOMPARE(next.count(), 1);
    QCOMPARE(currentCCT.last().at(0).toString(),
             nearLocus ? targetCCT.first().at(0).toString() : QStringLiteral("N/A"));
    QCOMPARE(currentX.last().at(0).toString(), QStringLiteral("x: %1").arg(x, 0, 'f', 3));
    QCOMPARE(currentY.last().at(0).toString(), QStringLiteral("y: %1").arg(y, 0, 'f', 3));
    if (nearLocus) {
        for (int c = 0; c < 3; ++c) {
            QVERIFY(std::abs(indicators.last().at(c).toDouble()) <= PreCalWhitePointModel::kDeadBand);
        }
    }
    QCOMPARE(options.measuredWhiteLuminance(), storedLuminance);
}

// A level exactly on the edge of the band is still Ok. Positive means too much and asks to turn
// down, negative asks to turn up. The channel band is the narrower one: 0.03 is already too much
// there but would be fine on a single bar.
void TestPreCalModels::signs_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("band");
    QTest::addColumn<int>("sign");
    using QualityLevel::Sign;
    QTest::newRow("single bar edge above") << 0.1 << QualityLevel::kSingleBarDeadBand << int(Sign::Ok);
    QTest::newRow("single bar edge below") << -0.1 << QualityLevel::kSingleBarDeadBand << int(Sign::Ok);
    QTest::newRow("single bar above") << 0.1001 << QualityLevel::kSingleBarDeadBand << int(Sign::TurnDown);
    QTest::newRow("single bar below") << -0.1001 << QualityLevel::kSingleBarDeadBand << int(Sign::TurnUp);
    QTest::newRow("channel edge") << 0.02 << QualityLevel::kRgbDeadBand << int(Sign::Ok);
    QTest::newRow("channel above") << 0.03 << QualityLevel::kRgbDeadBand << int(Sign::TurnDown);
    QTest::newRow("channel below") << -0.5 << QualityLevel::kRgbDeadBand << int(Sign::TurnUp);
}

void TestPreCalModels::signs()
{
    QFETCH(double, level);
    QFETCH(double, band);
    QFETCH(int, sign);
    QCOMPARE(int(QualityLevel::signFor(level, band)), sign);
}

// A thumb of 5 in a bar of 129 can travel 124, and level 1 is at the top: (1 - level) / 2 x 124
// gives 62 for 0 and 31 for 0.5. Levels beyond 1 or -1 are held at the ends, so the thumb never
// leaves the bar.
void TestPreCalModels::thumbPositions_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("top");
    QTest::newRow("top") << 1.0 << 0;
    QTest::newRow("middle") << 0.0 << 62;
    QTest::newRow("bottom") << -1.0 << 124;
    QTest::newRow("beyond the top") << 2.5 << 0;
    QTest::newRow("beyond the bottom") << -3.0 << 124;
    QTest::newRow("truncated toward zero") << 0.5 << 31;
}

void TestPreCalModels::thumbPositions()
{
    QFETCH(double, level);
    QFETCH(int, top);
    QCOMPARE(QualityLevel::thumbTop(level, 129, 5), top);
}

void TestPreCalModels::indicatorsShowOneSignPerBar()
{
    QualityIndicatorRGB rgb;
    QCOMPARE(rgb.bar(QualityIndicatorRGB::Red)->size(), QSize(21, 129));
    QCOMPARE(rgb.shownSign(QualityIndicatorRGB::Red), QualityIndicatorRGB::Sign::None);
    rgb.setRQualityLevel(0.03);
    rgb.setGQualityLevel(-0.5);
    rgb.setBQualityLevel(0.0);
    QCOMPARE(rgb.shownSign(QualityIndicatorRGB::Red), QualityIndicatorRGB::Sign::Down);
    QCOMPARE(rgb.shownSign(QualityIndicatorRGB::Green), QualityIndicatorRGB::Sign::Up);
    QCOMPARE(rgb.shownSign(QualityIndicatorRGB::Blue), QualityIndicatorRGB::Sign::Ok);
    QualityIndicatorV single;
    single.setQualityLevel(0.1);
    QVERIFY(single.isOkShown() && !single.isUpShown() && !single.isDownShown());
    single.setQualityLevel(2.5);
    QVERIFY(single.isDownShown() && !single.isOkShown());
    // The sign and the thumb both come from 2.5, but the bar keeps the level limited to 1.0, so
    // bar()->level() does not return what was set.
    QCOMPARE(single.bar()->level(), 1.0);
    QCOMPARE(single.bar()->thumbTop(), 0);
}

void TestPreCalModels::hiddenRgbBarKeepsItsThumbHiddenForTheSameLevel()
{
    QualityIndicatorRGB rgb;
    rgb.setRQualityLevel(0.4);
    QVERIFY(rgb.bar(QualityIndicatorRGB::Red)->isThumbShown());
    rgb.hide();
    // Hiding the thumb does not forget the level, so setting 0.4 again counts as no change and
    // leaves it hidden. Only a different level, 0.5 below, brings it back; a caller that hides the
    // bars cannot count on a repeated reading to show them.
    rgb.setRQualityLevel(0.4);
    QVERIFY(!rgb.bar(QualityIndicatorRGB::Red)->isThumbShown());
    rgb.setRQualityLevel(0.5);
    QVERIFY(rgb.bar(QualityIndicatorRGB::Red)->isThumbShown());
}

// Supplies main() with the application object the indicator widgets need. The moc file is included
// after it because a class with Q_OBJECT is defined in this source file, and its meta-object code
// needs that definition.
QTEST_MAIN(TestPreCalModels)
#include "tst_precal_models.moc"
