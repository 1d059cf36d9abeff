// Black generation, its preset curves and the monotone curve interpolation,
// and ink limits, through the engine's C interface.
#include "KcBlackGeneration.h"
#include "KcStatus.h"
#include "printer/BlackGeneration.h"

#include <QtTest>

#include <cstdlib>
#include <vector>

namespace {

// A black curve as two parallel arrays: K[i] is the black at position L[i]. L never falls along
// the curve and grows toward the dark end, so the last point holds the curve's greatest black.
// Both vectors must have the same length, since interpolate() passes only K's size to the engine.
struct Curve
{
    std::vector<double> K;
    std::vector<double> L;
};

// The engine allocates both arrays and the caller frees them, so they are copied into vectors
// first. After a refusal the pointers may still be null and n still -1; clamping n to 0 then gives
// an empty curve, and free() accepts null.
Curve presetCurve(double blackStart, double maxBlack, int preset, int* status)
{
    double* k = nullptr;
    double* l = nullptr;
    int n = -1;
    KcBlackGenerationGetPresetBlackCurve(blackStart, maxBlack, preset, &k, &l, &n, status);
    Curve curve{std::vector<double>(k, k + std::max(n, 0)), std::vector<double>(l, l + std::max(n, 0))};
    std::free(k);
    std::free(l);
    return curve;
}

std::vector<double> interpolate(const Curve& c, const std::vector<double>& positions, int* status)
{
    // Prefilled with -1, which lies outside the 0 to 100 range of black, so a result the engine
    // never wrote stands out in the checks.
    std::vector<double> results(positions.size(), -1.0);
    *status = KcBlackGenerationGetCurveInterpolation(c.K.data(), c.L.data(), int(c.K.size()),
                                                     positions.data(), results.data(), int(positions.size()));
    return results;
}

std::vector<double> settingsPagePositions()
{
    std::vector<double> positions;
    for (int j = 0; j < 200; ++j) {
        // Integer division: the positions run 0, 0, 1, 1 and so on up to 99, 99. Each comes twice
        // and 100 is never reached, which the checks on the page's curve depend on.
        positions.push_back(j / 2);
    }
    return positions;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot it is named after. The tests share no state: each makes its own curves and
// handles, so they can run alone or be reordered.
class TestBlackGeneration : public QObject
{
    Q_OBJECT

private slots:
    void presetCurves_data();
    void presetCurves();
    void presetsGrowHeavier();
    void presetRefusals_data();
    void presetRefusals();
    void interpolationIsMonotoneThroughThePoints();
    void interpolationReproducesLinesAndFlatRuns();
    void interpolationRefusals();
    void createAndReadBack();
    void createFromPresetAlone();
    void createRefusals_data();
    void createRefusals();
    void blackType();
    void maximumBlackReachesFullBlack();
    void inkLimits_data();
    void inkLimits();
};

void TestBlackGeneration::presetCurves_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("maxBlack");
    QTest::addColumn<int>("preset");
    QTest::newRow("default") << 30.0 << 100.0 << 4;
    QTest::newRow("lightest") << 10.0 << 80.0 << 0;
    QTest::newRow("heaviest") << 50.0 << 95.0 << 7;
    QTest::newRow("custom answers the default shape") << 30.0 << 100.0 << 8;
    // Here the second point falls on the first, both at L 0 with K 0, so L may repeat within a
    // curve.
    QTest::newRow("black start 0") << 0.0 << 100.0 << 1;
}

// What the settings page reads back from a curve: black start is the L of
// the second point, maximum black the K of the last.
void TestBlackGeneration::presetCurves()
{
    QFETCH(double, start);
    QFETCH(double, maxBlack);
    QFETCH(int, preset);
    // Starts at a value no check accepts, so a call that leaves the status unwritten fails instead
    // of passing as 0.
    int status = -1;
    const Curve c = presetCurve(start, maxBlack, preset, &status);
    QCOMPARE(status, 0);
    // QVERIFY returns from the test when it fails, so this also guards the indexing of the second
    // point below.
    QVERIFY(c.K.size() >= 4);
    QCOMPARE(c.K.front(), 0.0);
    QCOMPARE(c.L.front(), 0.0);
    // K is 0 at both of the first two points, so no black is laid down before the black start: in
    // the default row K stays 0 from L 0 to 30, then climbs to 100 at L 100.
    QCOMPARE(c.K[1], 0.0);
    QCOMPARE(c.L[1], start);
    QCOMPARE(c.K.back(), maxBlack);
    QCOMPARE(c.L.back(), 100.0);
    for (std::size_t i = 1; i < c.K.size(); ++i) {
        QVERIFY(c.L[i] >= c.L[i - 1]);
        QVERIFY(c.K[i] >= c.K[i - 1]);
    }
    if (preset == 8) {
        // Preset 8 stands for a custom curve and has no shape of its own, so it must answer with
        // the K values of preset 4.
        const Curve standard = presetCurve(start, maxBlack, 4, &status);
        QCOMPARE(c.K, standard.K);
    }
}

void TestBlackGeneration::presetsGrowHeavier()
{
    // Halfway between the black start of 30 and the end at 100, where the presets' shapes can
    // differ; at the end points they all agree.
    const std::vector<double> mid{65.0};
    double previous = -1.0;
    // Stops before preset 8, whose curve equals preset 4's and would break the strict growth.
    for (int preset = 0; preset < 8; ++preset) {
        int status = -1;
        const auto k = interpolate(presetCurve(30.0, 100.0, preset, &status), mid, &status);
        QCOMPARE(status, 0);
        QVERIFY2(k[0] > previous, qPrintable(QString::number(preset)));
        previous = k[0];
    }
}

void TestBlackGeneration::presetRefusals_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("maxBlack");
    QTest::addColumn<int>("preset");
    // Refused here, although KcBlackGenerationCreate takes -1 to mean that the caller brings its
    // own points.
    QTest::newRow("preset -1") << 30.0 << 100.0 << -1;
    QTest::newRow("preset 9") << 30.0 << 100.0 << 9;
    QTest::newRow("start above 100") << 130.0 << 100.0 << 4;
    QTest::newRow("negative maximum") << 30.0 << -5.0 << 4;
}

void TestBlackGeneration::presetRefusals()
{
    QFETCH(double, start);
    QFETCH(double, maxBlack);
    QFETCH(int, preset);
    int status = -1;
    const Curve c = presetCurve(start, maxBlack, preset, &status);
    QCOMPARE(status, int(PR_OUT_OF_RANGE));
    QVERIFY(c.K.empty());
}

void TestBlackGeneration::interpolationIsMonotoneThroughThePoints()
{
    // Steep then flat data, where an ordinary cubic spline overshoots.
    const Curve c{{0, 0, 5, 90, 100, 100}, {0, 30, 40, 50, 60, 100}};
    int status = -1;
    // Asking at the points' own positions must give back their K values: the curve passes through
    // its points and does not merely approximate them.
    const auto atPoints = interpolate(c, c.L, &status);
    QCOMPARE(status, 0);
    for (std::size_t i = 0; i < c.K.size(); ++i) {
        QCOMPARE(atPoints[i], c.K[i]);
    }
    std::vector<double> fine;
    for (int i = 0; i <= 1000; ++i) {
        fine.push_back(i / 10.0);
    }
    const auto values = interpolate(c, fine, &status);
    for (std::size_t i = 1; i < values.size(); ++i) {
        // The small allowance is for floating-point rounding between neighbours on the flat
        // stretches; a real dip would be far larger.
        QVERIFY(values[i] >= values[i - 1] - 1e-12);
        QVERIFY(values[i] >= 0.0 && values[i] <= 100.0);
    }
    // Outside the points the curve keeps its end values.
    const auto outside = interpolate(c, {-10.0, 150.0}, &status);
    QCOMPARE(outside[0], 0.0);
    QCOMPARE(outside[1], 100.0);
}

void TestBlackGeneration::interpolationReproducesLinesAndFlatRuns()
{
    int status = -1;
    const Curve line{{10, 30, 50, 70}, {0, 20, 40, 60}};
    const auto onLine = interpolate(line, {5.0, 33.0, 59.0}, &status);
    QCOMPARE(status, 0);
    // The points lie on K = L + 10, so 5 gives 15, 33 gives 43 and 59 gives 69, each between two
    // points, where a curve that bends would miss.
    QVERIFY(qAbs(onLine[0] - 15.0) < 1e-12);
    QVERIFY(qAbs(onLine[1] - 43.0) < 1e-12);
    QVERIFY(qAbs(onLine[2] - 69.0) < 1e-12);

    // The settings page's 200 positions over a preset whose black start is
    // 0, so the first two points coincide.
    const Curve preset = presetCurve(0.0, 100.0, 3, &status);
    // The coinciding points span no width, so a slope taken across them would divide by zero; the
    // statuses and values below show that the pair is handled.
    const auto page = interpolate(preset, settingsPagePositions(), &status);
    QCOMPARE(status, 0);
    QCOMPARE(page[0], 0.0);
    // The last position is 99, not 100, so its black must still be short of the curve's maximum,
    // yet already past the fifth point's.
    QVERIFY(page[199] > preset.K[4] && page[199] < 100.0);
    for (std::size_t j = 1; j < page.size(); ++j) {
        QVERIFY(page[j] >= page[j - 1]);
    }
    // A flat stretch stays flat.
    const Curve flat{{0, 0, 40, 40}, {0, 30, 60, 100}};
    const auto flatValues = interpolate(flat, {10.0, 20.0, 70.0, 90.0}, &status);
    QCOMPARE(flatValues[0], 0.0);
    QCOMPARE(flatValues[1], 0.0);
    QCOMPARE(flatValues[2], 40.0);
    QCOMPARE(flatValues[3], 40.0);
}

void TestBlackGeneration::interpolationRefusals()
{
    const double k[] = {0, 100};
    const double l[] = {0, 100};
    const double positions[] = {50};
    double results[] = {-1};
    QCOMPARE(KcBlackGenerationGetCurveInterpolation(k, l, 0, positions, results, 1), int(PR_BAD_PARAMETER));
    QCOMPARE(KcBlackGenerationGetCurveInterpolation(nullptr, l, 2, positions, results, 1),
             int(PR_INVALID_PTR));
    QCOMPARE(KcBlackGenerationGetCurveInterpolation(k, l, 2, positions, nullptr, 1), int(PR_INVALID_PTR));
    // The refused calls that were given this buffer must have left it untouched.
    QCOMPARE(results[0], -1.0);
    QCOMPARE(KcBlackGenerationGetCurveInterpolation(k, l, 2, positions, results, 1), 0);
    QCOMPARE(results[0], 50.0);
}

void TestBlackGeneration::createAndReadBack()
{
    const double k[] = {0, 0, 20, 60, 90};
    const double l[] = {0, 25, 50, 75, 100};
    int status = -1;
    // The two flags differ, so exchanging them on the way in or out would show. Type -1 marks a
    // curve given by its points, and it is read back unchanged.
    KcBlackGenerationRef bg = KcBlackGenerationCreate(true, false, 35.0, k, l, 5, -1, &status);
    QCOMPARE(status, 0);
    QVERIFY(bg);
    QCOMPARE(KcBlackGenerationGetUseMaximumBlack(bg, &status), true);
    QCOMPARE(KcBlackGenerationGetIsIntelligentBlackEnabled(bg, &status), false);
    QCOMPARE(KcBlackGenerationGetBlackWidth(bg, &status), 35.0);
    QCOMPARE(KcBlackGenerationGetCurveType(bg, &status), -1);
    QCOMPARE(KcBlackGenerationGetBlackType(bg, &status), 0);
    QCOMPARE(KcBlackGenerationGetCurveNumberOfPoints(bg, &status), 5);
    double kOut[5] = {};
    double lOut[5] = {};
    // Room for four of five points is refused outright with a status, so callers should size their
    // buffers from KcBlackGenerationGetCurveNumberOfPoints.
    KcBlackGenerationGetCurvePoints(bg, kOut, lOut, 4, &status);
    QCOMPARE(status, int(PR_BUFFER_TOO_SMALL));
    KcBlackGenerationGetCurvePoints(bg, kOut, lOut, 5, &status);
    QCOMPARE(status, 0);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(kOut[i], k[i]);
        QCOMPARE(lOut[i], l[i]);
    }
    KcBlackGenerationRelease(bg);
}

void TestBlackGeneration::createFromPresetAlone()
{
    int status = -1;
    KcBlackGenerationRef bg = KcBlackGenerationCreate(false, true, 50.0, nullptr, nullptr, 0, 6, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcBlackGenerationGetCurveType(bg, &status), 6);
    // With no points given, the preset is drawn with black start 30 and maximum black 100;
    // changing those defaults in the engine breaks this comparison.
    const Curve expected = presetCurve(30.0, 100.0, 6, &status);
    const int n = KcBlackGenerationGetCurveNumberOfPoints(bg, &status);
    QCOMPARE(n, int(expected.K.size()));
    std::vector<double> k(static_cast<std::size_t>(n));
    std::vector<double> l(static_cast<std::size_t>(n));
    KcBlackGenerationGetCurvePoints(bg, k.data(), l.data(), n, &status);
    QCOMPARE(k, expected.K);
    QCOMPARE(l, expected.L);
    KcBlackGenerationRelease(bg);
}

void TestBlackGeneration::createRefusals_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("status");
    QTest::newRow("width above 100") << 120.0 << 50.0 << 2 << -1 << int(PR_OUT_OF_RANGE);
    QTest::newRow("K above 100") << 50.0 << 150.0 << 2 << -1 << int(PR_OUT_OF_RANGE);
    // An unknown preset is refused even when valid points come with it.
    QTest::newRow("preset 9") << 50.0 << 50.0 << 2 << 9 << int(PR_OUT_OF_RANGE);
    // The arrays passed are not null, but a count of 0 means no points, and without a preset there
    // is nothing to build a curve from.
    QTest::newRow("no points, no preset") << 50.0 << 50.0 << 0 << -1 << int(PR_BAD_PARAMETER);
}

void TestBlackGeneration::createRefusals()
{
    QFETCH(double, width);
    QFETCH(double, k);
    QFETCH(int, n);
    QFETCH(int, preset);
    QFETCH(int, status);
    const double ks[] = {0.0, k};
    const double ls[] = {0.0, 100.0};
    int actual = -1;
    QVERIFY(!KcBlackGenerationCreate(false, false, width, ks, ls, n, preset, &actual));
    QCOMPARE(actual, status);
}

void TestBlackGeneration::blackType()
{
    int status = -1;
    KcBlackGenerationRef bg = KcBlackGenerationCreate(false, false, 50.0, nullptr, nullptr, 0, 4, &status);
    KcBlackGenerationSetBlackType(bg, 2, &status);
    QCOMPARE(status, 0);
    // A refused type must leave the earlier one in place, so 2 is still read back afterwards.
    KcBlackGenerationSetBlackType(bg, 3, &status);
    QCOMPARE(status, int(PR_WRONG_BLACK_TYPE));
    QCOMPARE(KcBlackGenerationGetBlackType(bg, &status), 2);
    KcBlackGenerationRelease(bg);
    KcBlackGenerationGetBlackType(nullptr, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
}

// Maximum black stretches a curve that ends at 60 % so that the darkest tone
// takes full black and every tone keeps its share of it.
void TestBlackGeneration::maximumBlackReachesFullBlack()
{
    using quarzel::printer::BlackGeneration;
    const std::vector<BlackGeneration::Point> curve{{0, 0}, {0, 30}, {30, 65}, {60, 100}};
    auto plain = quarzel::core::Ref<BlackGeneration>::adopt(new BlackGeneration(false, false, 50, curve, -1));
    auto maximum =
        quarzel::core::Ref<BlackGeneration>::adopt(new BlackGeneration(true, false, 50, curve, -1));
    // Without the stretch the curve's own last value stands.
    QCOMPARE(plain->blackAt(100.0), 60.0);
    QCOMPARE(maximum->blackAt(100.0), 100.0);
    // The stretch multiplies by 100 / 60, so the 30 given at L 65 becomes 50.
    QVERIFY(qAbs(maximum->blackAt(65.0) - 50.0) < 1e-9);
    // Position 20 lies before the black start of 30, and scaling a black of 0 leaves it 0: the
    // stretch doesn't move the start.
    QCOMPARE(maximum->blackAt(20.0), 0.0);
    maximum->setSeparation(BlackGeneration::Automatic);
    const auto copy = maximum->copy();
    // The separation is set after construction and is no constructor argument, so copy() has to
    // carry it over separately.
    QCOMPARE(copy->separation(), int(BlackGeneration::Automatic));
    // An answer of 60 would mean that the stretch was lost in the copy.
    QCOMPARE(copy->blackAt(100.0), 100.0);
}

// The upper limit is 100 % per ink: 400 for the four of CMYK, 300 for RGB and 600 for the six of
// CMYK+2. Each is tested at the limit and one above it; 99 is refused as too low.
void TestBlackGeneration::inkLimits_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("status");
    QTest::newRow("CMYK 300") << 9 << 300 << 0;
    QTest::newRow("CMYK 400") << 9 << 400 << 0;
    QTest::newRow("CMYK 401") << 9 << 401 << int(PR_OUT_OF_RANGE);
    QTest::newRow("CMYK 99") << 9 << 99 << int(PR_OUT_OF_RANGE);
    QTest::newRow("RGB 300") << 5 << 300 << 0;
    QTest::newRow("RGB 301") << 5 << 301 << int(PR_OUT_OF_RANGE);
    QTest::newRow("CMYK+2 600") << 14 << 600 << 0;
    QTest::newRow("CMYK+2 601") << 14 << 601 << int(PR_OUT_OF_RANGE);
    // 100 would be in range for an ink space, so this refusal comes from the colour space alone.
    QTest::newRow("Lab has no inks") << 1 << 100 << int(PR_COLORSPACE_NOTSUPPORTED);
}

void TestBlackGeneration::inkLimits()
{
    QFETCH(int, colorSpace);
    QFETCH(int, percent);
    QFETCH(int, status);
    int actual = -1;
    KcInkLimitRef limit = KcInkLimitCreate(colorSpace, percent, &actual);
    QCOMPARE(actual, status);
    // A handle comes back exactly when the status is 0, so callers may test either one.
    QCOMPARE(limit != nullptr, status == 0);
    if (limit) {
        QCOMPARE(KcInkLimitGetInkValue(limit, &actual), percent);
        QCOMPARE(actual, 0);
    }
    // Also reached with a null limit in the refused rows, so the release function has to accept
    // null.
    KcInkLimitRelease(limit);
}

QTEST_GUILESS_MAIN(TestBlackGeneration)
#include "tst_quarzel_blackgeneration.moc"
