// The engine's colour maths against published reference values (CIE 15:2004,
// CIE 13.3, CIE 142 with Sharma, Wu and Dalal 2005, ISO 5-3, IEC 61966-2-1,
// ICC.1:2010), and its C entry points at their boundary.
#include "../core/RefusalLog.h"

#include "KcColor.h"
#include "KcIlluminant.h"
#include "KcMaths.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "QuarzelCieTables.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/ColorDifference.h"
#include "maths/ColorRendering.h"
#include "maths/ColorTemperature.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"
#include "maths/Density.h"
#include "maths/IlluminantSpectra.h"
#include "support/Ciede2000Pairs.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace quarzel::maths;

// A QTest column can hold a type of one's own once it is declared to Qt's meta-type system, and
// the macro has to stand outside any namespace. A new column type, such as another enum of the
// maths library, needs its own line here or addColumn will not compile.
Q_DECLARE_METATYPE(quarzel::maths::StandardIlluminant)
Q_DECLARE_METATYPE(quarzel::maths::Observer)
Q_DECLARE_METATYPE(quarzel::maths::DensityStatus)
Q_DECLARE_METATYPE(quarzel::maths::AdaptationMethod)
Q_DECLARE_METATYPE(std::function<int()>)

namespace {

// Lets a unique_ptr give a colour back through the engine's release call, also when a failing
// QVERIFY returns early from a test. unique_ptr skips its deleter for a null pointer, so a refused
// creation needs no check.
struct ColourRelease
{
    void operator()(_KcColor* c) const { KcColorRelease(c); }
};
using Colour = std::unique_ptr<_KcColor, ColourRelease>;

// The same for illuminants, which have a release call of their own. Two deleter types keep the
// compiler from letting one kind of handle be owned as the other.
struct IlluminantRelease
{
    void operator()(_KcIlluminant* i) const { KcIlluminantRelease(i); }
};
using IlluminantHandle = std::unique_ptr<_KcIlluminant, IlluminantRelease>;

// The number of coordinates is taken from the vector, so one helper makes both three-value colours
// and 36-sample spectra. The status is dropped: it suits input that is expected to be accepted.
Colour makeColour(std::vector<double> v, int space)
{
    int status = -1;
    Colour c(KcColorCreate(v.data(), int(v.size()), space, nullptr, &status));
    return c;
}

// Asks the colour for its number of coordinates first, so the buffer fits a Lab triple as well as
// a spectral curve. The result is a copy and outlives the handle, which the tests use when they
// release colours before comparing.
std::vector<double> coordinatesOf(KcColorRef c)
{
    int status = -1;
    std::vector<double> v(std::size_t(KcColorGetNumberOfCoordinates(c, &status)));
    KcColorGetCoordinates(c, v.data(), &status);
    return v;
}

// A lamp table read as a 10 nm instrument reports it, 380-730 nm.
Spectrum tenNanometreReading(const Spectrum& fine)
{
    // Only the values are filled in; the first wavelength and the step stay as Spectrum sets them
    // by default. The loop's 380 and 10 have to agree with those defaults.
    Spectrum reading;
    // 36 bands of 10 nm, from 380 at i = 0 to 730 at i = 35. Averaging over a band shares a narrow
    // lamp line out, where picking single samples would take it whole or miss it.
    for (int i = 0; i < 36; ++i) {
        reading.values.push_back(fine.bandAverage(380.0 + 10.0 * i, 10.0));
    }
    return reading;
}

// Divides X and Y by the sum of all three. D65 at (95.047, 100, 108.883) sums to 303.93 and gives
// (0.3127, 0.3290). The sum must not be 0, which holds for the illuminant whites passed here,
// whose Y is 100.
Vec2 chromaticity(const Vec3& xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return {xyz[0] / sum, xyz[1] / sum};
}

int statusOfFailingCall(std::function<int()> call)
{
    return call();
}

} // namespace

// Qt Test runs each slot once for every row that its partner ending in _data has filled in. Slots
// starting with c go through the C handles and status codes; the others call the C++ maths
// directly, except the daylight range and the illuminance tests, which also use C calls. The class
// keeps no state between slots.
class TestQuarzelMaths : public QObject
{
    Q_OBJECT

private slots:
    void deltaE2000MatchesSharmaPairs_data();
    void deltaE2000MatchesSharmaPairs();
    void deltaE2000MetricMatchesSmallMoves_data();
    void deltaE2000MetricMatchesSmallMoves();
    void deltaE94AndCmcWeightByTheReference();
    void whitePointsMatchPublishedValues_data();
    void whitePointsMatchPublishedValues();
    void daylightAndPlanckianChromaticities_data();
    void daylightAndPlanckianChromaticities();
    void daylightOutsideItsRangeIsRefused_data();
    void daylightOutsideItsRangeIsRefused();
    void correlatedTemperatureOfStandardWhites_data();
    void correlatedTemperatureOfStandardWhites();
    void fluorescentLampsMatchPublishedColorimetry_data();
    void fluorescentLampsMatchPublishedColorimetry();
    void specialRenderingIndicesMatchPublishedLamps_data();
    void specialRenderingIndicesMatchPublishedLamps();
    void referenceLightsRenderColoursPerfectly_data();
    void referenceLightsRenderColoursPerfectly();
    void densitiesFollowTheFlatSpectrumRules_data();
    void densitiesFollowTheFlatSpectrumRules();
    void adaptationMatchesPublishedMatrixAndMapsWhites_data();
    void adaptationMatchesPublishedMatrixAndMapsWhites();
    void srgbAnchors_data();
    void srgbAnchors();
    void chromaticityAndLightnessAnchors();
    void illuminanceOfAFlatIrradiance();

    void cBoundaryRefusesBadInput_data();
    void cBoundaryRefusesBadInput();
    void cNarrowBandSpectraAsCie15Sums_data();
    void cNarrowBandSpectraAsCie15Sums();
    void cSpectraOfAPerfectReflector_data();
    void cSpectraOfAPerfectReflector();
    void cConversionsAndDifferences();
    void cDisplayMeasurementsToD50Lab();
    void cTemperatureLuxAndRendering();
    void cIlluminantsAndViewingEnvironments();
};

void TestQuarzelMaths::deltaE2000MatchesSharmaPairs_data()
{
    QTest::addColumn<double>("l1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    for (int i = 0; i < 34; ++i) {
        // A row of the table is seven numbers: two Lab colours of three values each, then the
        // published difference.
        const double* p = kCiede2000Pairs[i];
        QTest::addRow("pair %d", i + 1) << p[0] << p[1] << p[2] << p[3] << p[4] << p[5] << p[6];
    }
}

void TestQuarzelMaths::deltaE2000MatchesSharmaPairs()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    const Vec3 first = {l1, a1, b1};
    const Vec3 second = {l2, a2, b2};
    // The published differences have four decimals, hence the 1e-4.
    QVERIFY2(std::fabs(deltaE2000(first, second) - expected) < 1e-4,
             qPrintable(QString::number(deltaE2000(first, second), 'f', 6)));
    // CIEDE2000 weights by the mean lightness, chroma and hue of the pair, so swapping the colours
    // must not change the result. The difference formulas tested further down do not have this
    // symmetry.
    QVERIFY(std::fabs(deltaE2000(second, first) - expected) < 1e-4);
}

void TestQuarzelMaths::deltaE2000MetricMatchesSmallMoves_data()
{
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // The published pairs' colours: neutrals, hues on either side of 0 and
    // of 180 degrees, the blues near 275 degrees where the rotation term
    // is strongest.
    for (int i = 0; i < 34; ++i) {
        // Just the first colour of each pair is taken; the moves away from it are made in the
        // test.
        const double* p = kCiede2000Pairs[i];
        QTest::addRow("pair %d", i + 1) << p[0] << p[1] << p[2];
    }
}

void TestQuarzelMaths::deltaE2000MetricMatchesSmallMoves()
{
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    const Vec3 lab = {l, a, b};
    // The matrix is the local quadratic form of the difference: for a small step d from lab, the
    // square of ΔE is close to dᵀ·q·d.
    const Mat3 q = deltaE2000Metric(lab);
    // The first three moves read the diagonal of the matrix one entry at a time. (0, 1, 1) and (0,
    // 1, -1) differ in their quadratic by four times the a-b entry of a symmetric matrix, so a
    // missing or wrongly signed rotation term shows. The last move brings in the entries that
    // couple lightness.
    const Vec3 moves[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, -1}, {1, -1, 1}};
    // Small enough for the quadratic to hold, large enough that the
    // formula's half-angle hue difference keeps its digits.
    const double h = 1e-3;
    for (const Vec3& d : moves) {
        const double quadratic = d[0] * (q[0][0] * d[0] + q[0][1] * d[1] + q[0][2] * d[2]) +
                                 d[1] * (q[1][0] * d[0] + q[1][1] * d[1] + q[1][2] * d[2]) +
                                 d[2] * (q[2][0] * d[0] + q[2][1] * d[1] + q[2][2] * d[2]);
        // The colour moves by h times d and the difference is divided by h again, so e squared
        // compares directly with the quadratic of the unscaled d. For the move (1, 0, 0) the
        // second colour lies 0.001 higher in L*, and e squared should come out as q[0][0].
        const double e = deltaE2000(lab, {l + h * d[0], a + h * d[1], b + h * d[2]}) / h;
        // The bound is relative, a thousandth of the quadratic, because the metric's entries are
        // far smaller for vivid colours than for neutrals and a fixed bound would be too loose for
        // them.
        QVERIFY2(std::fabs(e * e - quadratic) <= 1e-3 * quadratic,
                 qPrintable(QStringLiteral("move %1 %2 %3: %4 against %5")
                                .arg(d[0])
                                .arg(d[1])
                                .arg(d[2])
                                .arg(e * e, 0, 'g', 9)
                                .arg(quadratic, 0, 'g', 9)));
    }
}

void TestQuarzelMaths::deltaE94AndCmcWeightByTheReference()
{
    const Vec3 grey = {50.0, 0.0, 0.0};
    const Vec3 lighter = {51.0, 0.0, 0.0};
    // Lightness has weight 1 in ΔE94, so one unit of L* is a difference of exactly 1. CMC scales
    // the same step by a weight that depends on the reference's lightness.
    QCOMPARE(deltaE94(grey, lighter, 1.0, 1.0, 1.0), 1.0);
    // S_L of the reference at L* = 50 (ISO 105-J03).
    const double sL = 0.040975 * 50.0 / (1.0 + 0.01765 * 50.0);
    // With these numbers the weight is 2.04875 / 1.8825 = 1.0883, so one unit of L* counts as
    // 0.9189.
    QVERIFY(std::fabs(deltaECmc(grey, lighter, 1.0, 1.0) - 1.0 / sL) < 1e-9);
    // Below L* = 16 the standard fixes S_L.
    QVERIFY(std::fabs(deltaECmc({10.0, 0.0, 0.0}, {11.0, 0.0, 0.0}, 1.0, 1.0) - 1.0 / 0.511) < 1e-9);

    const Vec3 vivid = {50.0, 60.0, 20.0};
    const Vec3 dull = {50.0, 20.0, 5.0};
    // The first colour is the reference and sets the chroma weight. The vivid one has a chroma of
    // 63.2 and a weight of 1 + 0.045 × 63.2 = 3.85, the dull one 20.6 and 1.93, so swapping them
    // must change the result clearly. An implementation that averaged the two would fail here.
    QVERIFY(std::fabs(deltaE94(vivid, dull, 1, 1, 1) - deltaE94(dull, vivid, 1, 1, 1)) > 0.1);
    QVERIFY(std::fabs(deltaECmc(vivid, dull, 2, 1) - deltaECmc(dull, vivid, 2, 1)) > 0.1);
    // Halving the chroma weight of CMC(2:1) against (1:1) lowers the value.
    QVERIFY(deltaECmc(vivid, dull, 1, 2) < deltaECmc(vivid, dull, 1, 1));
}

void TestQuarzelMaths::whitePointsMatchPublishedValues_data()
{
    QTest::addColumn<StandardIlluminant>("illuminant");
    QTest::addColumn<Observer>("observer");
    // These two columns are the white's tristimulus X and Z on a scale with Y = 100, not the
    // chromaticity that the other tests call x and y.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("fullTolerance");
    QTest::addColumn<bool>("smooth");
    // CIE 15:2004 / ASTM E308. The D-series are made from S0, S1, S2 at the
    // nominal temperature, whose D65 differs from CIE's rounded table by
    // 0.05 in Z; illuminant C is held at 10 nm only. The lamps' mercury
    // lines sit in single 5 nm rows (405, 435, 545 nm), which a sum at the
    // data's 10 nm wavelengths takes or leaves whole, so their 10 nm white
    // is not the 5 nm one: only smooth lights are compared at 10 nm.
    QTest::newRow("2° D65") << StandardIlluminant::D65 << Observer::Cie1931 << 95.047 << 108.883 << 0.05
                            << true;
    QTest::newRow("2° D50") << StandardIlluminant::D50 << Observer::Cie1931 << 96.422 << 82.521 << 0.01
                            << true;
    QTest::newRow("2° A") << StandardIlluminant::A << Observer::Cie1931 << 109.850 << 35.585 << 0.015 << true;
    QTest::newRow("2° F2") << StandardIlluminant::F2 << Observer::Cie1931 << 99.187 << 67.395 << 0.01
                           << false;
    QTest::newRow("2° F7") << StandardIlluminant::F7 << Observer::Cie1931 << 95.044 << 108.755 << 0.01
                           << false;
    QTest::newRow("2° F11") << StandardIlluminant::F11 << Observer::Cie1931 << 100.966 << 64.370 << 0.02
                            << false;
    QTest::newRow("2° C") << StandardIlluminant::C << Observer::Cie1931 << 98.074 << 118.232 << 0.2 << true;
    QTest::newRow("10° D65") << StandardIlluminant::D65 << Observer::Cie1964 << 94.811 << 107.304 << 0.03
                             << true;
    QTest::newRow("10° D50") << StandardIlluminant::D50 << Observer::Cie1964 << 96.720 << 81.427 << 0.05
                             << true;
}

void TestQuarzelMaths::whitePointsMatchPublishedValues()
{
    QFETCH(StandardIlluminant, illuminant);
    QFETCH(Observer, observer);
    QFETCH(double, x);
    QFETCH(double, z);
    QFETCH(double, fullTolerance);
    QFETCH(bool, smooth);
    const Spectrum light = standardSpectrum(illuminant);
    const Vec3 full = illuminantWhite(light, observer);
    // The white is scaled to Y = 100 whatever the level of the lamp's table, so X and Z can be
    // compared with the published ones as they stand.
    QCOMPARE(full[1], 100.0);
    QVERIFY2(std::fabs(full[0] - x) < fullTolerance && std::fabs(full[2] - z) < fullTolerance,
             qPrintable(QString("%1 %2").arg(full[0]).arg(full[2])));

    // The engine's 36-value path, 380-730 nm at 10 nm; a perfect reflector
    // is its white and L* = 100, a* = b* = 0 exactly.
    const TristimulusWeights weights(light, observer, defaultGrid(36));
    // Reads as "a smooth light must be within 0.2": for the fluorescent lamps the first half is
    // true and nothing is compared. The wider bound covers the coarser 10 nm sum.
    QVERIFY(!smooth || (std::fabs(weights.white()[0] - x) < 0.2 && std::fabs(weights.white()[2] - z) < 0.2));
    // The weights read this through a bare pointer, so its length has to match the 36 points of
    // the grid above.
    const std::vector<double> perfect(36, 1.0);
    const Vec3 lab = xyzToLab(weights.apply(perfect.data()), weights.white());
    QVERIFY(std::fabs(lab[0] - 100.0) < 1e-12 && std::fabs(lab[1]) < 1e-12 && std::fabs(lab[2]) < 1e-12);
}

void TestQuarzelMaths::daylightAndPlanckianChromaticities_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<bool>("isDaylight");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The temperatures are not the round 6500 and 5000 K of the names: a later value of the
    // radiation constant c2 scales them by 1.4388 / 1.438, which gives 6504 and 5003.
    QTest::newRow("D65 6504 K") << 6504.0 << true << 0.3127 << 0.3291;
    QTest::newRow("D50 5003 K") << 5003.0 << true << 0.3457 << 0.3586;
    QTest::newRow("A 2856 K") << 2856.0 << false << 0.4476 << 0.4074;
}

void TestQuarzelMaths::daylightAndPlanckianChromaticities()
{
    QFETCH(double, kelvin);
    QFETCH(bool, isDaylight);
    QFETCH(double, x);
    QFETCH(double, y);
    // Daylight has a closed formula from temperature to chromaticity, which is checked first and
    // more tightly. The Planckian row has none here and is judged by its spectrum alone.
    if (isDaylight) {
        const auto formula = daylightChromaticity(kelvin);
        QVERIFY(std::fabs(formula[0] - x) < 1e-4 && std::fabs(formula[1] - y) < 1e-4);
    }
    // The qualified name is needed: the C library's time.h can declare a global variable called
    // daylight, and with the using directive above the bare name would be ambiguous.
    const Spectrum light = isDaylight ? quarzel::maths::daylight(kelvin) : planckian(kelvin);
    // Both kinds of spectrum are relative, scaled to 100 at 560 nm.
    QCOMPARE(light.at(560.0), 100.0);
    // This goes the long way, from the spectrum through the observer's sums to a chromaticity. It
    // also depends on the tables, hence five times the tolerance of the formula.
    const Vec2 summed = chromaticity(illuminantWhite(light, Observer::Cie1931));
    QVERIFY2(std::fabs(summed[0] - x) < 5e-4 && std::fabs(summed[1] - y) < 5e-4,
             qPrintable(QString("%1 %2").arg(summed[0]).arg(summed[1])));
}

void TestQuarzelMaths::daylightOutsideItsRangeIsRefused_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<bool>("defined");
    QTest::newRow("-1 K") << -1.0 << false;
    QTest::newRow("3999 K") << 3999.0 << false;
    // Both ends belong to the range: 4000 and 25000 K are accepted, and one kelvin beyond either
    // is refused.
    QTest::newRow("4000 K") << 4000.0 << true;
    QTest::newRow("25000 K") << 25000.0 << true;
    QTest::newRow("25001 K") << 25001.0 << false;
}

void TestQuarzelMaths::daylightOutsideItsRangeIsRefused()
{
    QFETCH(double, kelvin);
    QFETCH(bool, defined);
    int status = -1;
    IlluminantHandle light(KcIlluminantCreateForDaylight(kelvin, &status));
    QCOMPARE(status, defined ? int(PR_SUCCESS) : int(PR_OUT_OF_RANGE));
    // The handle and the status have to agree, a null handle with the error and a live one with
    // success, since callers may test either.
    QCOMPARE(light != nullptr, defined);
}

void TestQuarzelMaths::correlatedTemperatureOfStandardWhites_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("kelvin");
    // The nearest point of the locus summed from the 5 nm CIE 1931 table lies
    // 1.2 K below D50's nominal 5003 K, hence 1.5 K.
    QTest::newRow("D65") << 0.31271 << 0.32902 << 6504.0;
    QTest::newRow("D50") << 0.34567 << 0.35850 << 5003.0;
    QTest::newRow("A") << 0.44757 << 0.40745 << 2856.0;
}

void TestQuarzelMaths::correlatedTemperatureOfStandardWhites()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, kelvin);
    const CorrelatedTemperature found = correlatedTemperatureFromXy({x, y});
    QVERIFY2(std::fabs(found.kelvin - kelvin) < 1.5, qPrintable(QString::number(found.kelvin)));
    // McCamy's cubic is an independent route to the same figure: for D65 it gives about 6504.4 K.
    // It approximates the locus, so it is allowed a little more room than the search itself.
    QVERIFY(std::fabs(mcCamyTemperature({x, y}) - found.kelvin) < 2.0);
    // duv is the signed distance from the Planckian locus. Daylight whites lie slightly off it,
    // D65 by about 0.003, and A lies on it, so the absolute value is bounded.
    QVERIFY(std::fabs(found.duv) < 0.0054);
}

void TestQuarzelMaths::fluorescentLampsMatchPublishedColorimetry_data()
{
    QTest::addColumn<StandardIlluminant>("lamp");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("ra");
    // CIE 15:2004 Table T.8.1: chromaticity, CCT and R_a of F1-F12, which
    // a mistyped row of the lamp table would move.
    const StandardIlluminant lamps[] = {
        StandardIlluminant::F1, StandardIlluminant::F2,  StandardIlluminant::F3,  StandardIlluminant::F4,
        StandardIlluminant::F5, StandardIlluminant::F6,  StandardIlluminant::F7,  StandardIlluminant::F8,
        StandardIlluminant::F9, StandardIlluminant::F10, StandardIlluminant::F11, StandardIlluminant::F12};
    // Each row is x, y, temperature and R_a, matched with the list of lamps by position alone. The
    // loop runs over 12 entries of both, so a lamp moved in one list has to move in the other.
    const double published[12][4] = {
        {0.3131, 0.3371, 6430, 76}, {0.3721, 0.3751, 4230, 64}, {0.4091, 0.3941, 3450, 57},
        {0.4402, 0.4031, 2940, 51}, {0.3138, 0.3452, 6350, 72}, {0.3779, 0.3882, 4150, 59},
        {0.3129, 0.3292, 6500, 90}, {0.3458, 0.3586, 5000, 95}, {0.3741, 0.3727, 4150, 90},
        {0.3458, 0.3588, 5000, 81}, {0.3805, 0.3769, 4000, 83}, {0.4370, 0.4042, 3000, 83},
    };
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("F%d", i + 1) << lamps[i] << published[i][0] << published[i][1] << published[i][2]
                                    << published[i][3];
    }
}

void TestQuarzelMaths::fluorescentLampsMatchPublishedColorimetry()
{
    QFETCH(StandardIlluminant, lamp);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, kelvin);
    QFETCH(double, ra);
    // The lamp at the full resolution of its table; the chromaticity comes first because it tells
    // a wrong row of the table from a fault in the rendering calculation.
    const Spectrum table = standardSpectrum(lamp);
    const Vec2 xy = chromaticity(illuminantWhite(table, Observer::Cie1931));
    QVERIFY2(std::fabs(xy[0] - x) < 1.5e-4 && std::fabs(xy[1] - y) < 1.5e-4,
             qPrintable(QString("%1 %2").arg(xy[0]).arg(xy[1])));
    const ColourRendering fine = colourRendering(table);
    // The published temperatures are rounded to tens of kelvin and R_a to
    // integers.
    QVERIFY2(std::fabs(fine.kelvin - kelvin) < 10.0, qPrintable(QString::number(fine.kelvin)));
    // A published 64 stands for anything from 63.5 to 64.5, and 0.05 is left for differences in
    // the calculation.
    QVERIFY2(std::fabs(fine.general - ra) < 0.55, qPrintable(QString::number(fine.general)));
    // As a 10 nm instrument reads the lamp: the lines are shared between
    // neighbouring bands, and R_a stays within 2.
    const ColourRendering coarse = colourRendering(tenNanometreReading(table));
    QVERIFY2(std::fabs(coarse.general - ra) < 2.0, qPrintable(QString::number(coarse.general)));
}

void TestQuarzelMaths::specialRenderingIndicesMatchPublishedLamps_data()
{
    // 380 to 780 nm at 5 nm is 81 values. They are listed without wavelengths, so one left out
    // would shift all those after it.
    QTest::addColumn<QVector<double>>("lamp");
    // R1 to R14 in order. An index is 100 less 4.6 times the colour shift and has no floor: the
    // -109 of FL3.1 for R9 means a shift of about 45 units, and a result cut off at 0 would fail.
    QTest::addColumn<QVector<double>>("indices");
    // CIE 15:2004 Table T.7, FL3.1 (halophosphate) and FL3.4 (deluxe), 380-780
    // nm at 5 nm, with their published R1-R14 (Table T.8.2): the only check
    // of samples 9 to 14, which R_a leaves out.
    QTest::newRow("FL3.1") << QVector<double>{2.39,   2.93,   3.82,   4.23,   4.97,   86.3,  11.65,  7.09,
                                              7.84,   8.59,   9.44,   196.54, 10.94,  11.38, 11.89,  12.37,
                                              12.81,  13.15,  13.39,  13.56,  13.59,  13.56, 14.07,  13.39,
                                              13.29,  13.25,  13.53,  14.24,  15.74,  18.26, 22.28,  27.97,
                                              35.7,   148.98, 56.55,  68.68,  79.99,  91.47, 101.32, 123.16,
                                              129.53, 115.05, 113.48, 110.08, 104.28, 97.98, 89.6,   80.74,
                                              71.92,  63.5,   55.46,  47.97,  41.39,  35.5,  30.32,  25.79,
                                              21.84,  18.53,  15.67,  13.22,  11.14,  9.4,   8.65,   6.75,
                                              5.69,   4.87,   4.29,   3.54,   3.03,   2.62,  2.28,   1.94,
                                              1.7,    1.5,    1.36,   1.16,   4.91,   0.95,  1.5,    0.89,
                                              0.68}
                           << QVector<double>{42, 69, 89, 39, 41, 52, 66, 13, -109, 29, 19, 21, 47, 93};
    QTest::newRow("FL3.4") << QVector<double>{3.46,   3.86,   4.41,   4.51,   4.86,  71.22, 8.72,   5.36,
                                              5.61,   5.91,   6.42,   192.77, 7.77,  8.37,  9.22,   10.18,
                                              11.18,  12.28,  13.38,  14.54,  15.74, 17.09, 19.6,   21.05,
                                              23.96,  27.77,  32.68,  38.29,  43.76, 47.72, 50.27,  51.78,
                                              52.68,  167.36, 55.29,  56.94,  59.3,  62.15, 65.26,  84.26,
                                              89.22,  75.79,  79.19,  82.8,   85.76, 88.62, 91.12,  93.43,
                                              96.89,  101.45, 103.65, 100.3,  97.89, 96.59, 106.21, 109.97,
                                              117.49, 96.04,  80.15,  70.42,  65.01, 60.15, 56.04,  50.92,
                                              46.26,  42.6,   38.85,  35.09,  31.73, 28.77, 25.76,  23.16,
                                              21.3,   18.55,  17.74,  14.74,  12.93, 13.63, 10.43,  9.67,
                                              8.07}
                           << QVector<double>{91, 89, 79, 88, 88, 82, 88, 89, 76, 69, 88, 63, 91, 87};
}

void TestQuarzelMaths::specialRenderingIndicesMatchPublishedLamps()
{
    QFETCH(QVector<double>, lamp);
    QFETCH(QVector<double>, indices);
    // Checked before the values are used, because a lamp of another length would still make a
    // spectrum, only with the wrong wavelengths.
    QCOMPARE(lamp.size(), 81);
    const ColourRendering rendering =
        colourRendering({380.0, 5.0, std::vector<double>(lamp.begin(), lamp.end())});
    // The published indices are integers, computed with rounding of their own.
    for (int i = 0; i < 14; ++i) {
        // special counts from 0, so entry i is R(i + 1): entry 8 is R9.
        QVERIFY2(std::fabs(rendering.special[std::size_t(i)] - indices[i]) <= 1.0,
                 qPrintable(QString("R%1 = %2").arg(i + 1).arg(rendering.special[std::size_t(i)])));
    }
}

void TestQuarzelMaths::referenceLightsRenderColoursPerfectly_data()
{
    QTest::addColumn<StandardIlluminant>("light");
    // The two rows take the two kinds of reference light: a Planckian radiator below 5000 K for A,
    // and daylight above it for D65.
    QTest::newRow("A") << StandardIlluminant::A;
    QTest::newRow("D65") << StandardIlluminant::D65;
}

void TestQuarzelMaths::referenceLightsRenderColoursPerfectly()
{
    QFETCH(StandardIlluminant, light);
    // The lights are judged against a reference of their own temperature, which is nearly the
    // light itself. What keeps the result from being exactly 100 is the 10 nm reading, so the mean
    // may be off by 0.5 and a single index by 1.
    const ColourRendering rendering = colourRendering(tenNanometreReading(standardSpectrum(light)));
    QVERIFY2(std::fabs(rendering.general - 100.0) < 0.5, qPrintable(QString::number(rendering.general)));
    for (double r : rendering.special) {
        QVERIFY(std::fabs(r - 100.0) < 1.0);
    }
}

void TestQuarzelMaths::densitiesFollowTheFlatSpectrumRules_data()
{
    QTest::addColumn<DensityStatus>("status");
    // True for the statuses that read through separate blue, green and red filters. The others are
    // finished after the flat spectra.
    QTest::addColumn<bool>("threeFilters");
    QTest::newRow("visual") << DensityStatus::Visual << false;
    QTest::newRow("type 1") << DensityStatus::Type1 << false;
    QTest::newRow("type 2") << DensityStatus::Type2 << false;
    QTest::newRow("status A") << DensityStatus::StatusA << true;
    QTest::newRow("status M") << DensityStatus::StatusM << true;
    QTest::newRow("status T") << DensityStatus::StatusT << true;
    QTest::newRow("status E") << DensityStatus::StatusE << true;
}

void TestQuarzelMaths::densitiesFollowTheFlatSpectrumRules()
{
    QFETCH(DensityStatus, status);
    QFETCH(bool, threeFilters);
    // Density is minus the decimal logarithm of the weighted mean reflectance. For a flat spectrum
    // the mean is the reflectance itself whatever the filter, so 1, 0.1 and 0.01 give 0, 1 and 2
    // in each component, and weights that do not add up to the whole show at once.
    for (const auto& [reflectance, expected] : {std::pair{1.0, 0.0}, {0.1, 1.0}, {0.01, 2.0}}) {
        const Spectrum flat{380.0, 10.0, std::vector<double>(36, reflectance)};
        for (double d : density(status, flat)) {
            QVERIFY(std::fabs(d - expected) < 1e-12);
        }
    }
    if (!threeFilters) {
        return;
    }
    // Reflects nothing outside the red, so each filter answers with what little of 600-700 nm it
    // sees.
    Spectrum red{380.0, 10.0, std::vector<double>(36, 0.0)};
    // Index 22 is 380 + 220 = 600 nm and index 32 is 700 nm, both included.
    for (int i = 22; i <= 32; ++i) {
        red.values[std::size_t(i)] = 0.5; // 600-700 nm
    }
    const Vec3 d = density(status, red);
    // The first filter has no weight in this band, so its mean is 0 and its density infinite.
    // Infinity is the expected answer here and not an error, so callers have to be ready for it.
    QVERIFY(std::isinf(d[0]));
    // The last component is the red filter. A filter wholly within the band would read -log10(0.5)
    // = 0.301; up to 0.4 leaves room for a little weight outside it.
    QVERIFY(std::isfinite(d[2]) && d[2] < 0.4);
    // The middle filter sees less than a thousandth of the light here. Taken with the two checks
    // before it, this fixes the order of the components: a result returned red first would fail.
    QVERIFY(d[1] > 3.0);
}

void TestQuarzelMaths::adaptationMatchesPublishedMatrixAndMapsWhites_data()
{
    QTest::addColumn<AdaptationMethod>("method");
    QTest::newRow("Bradford") << AdaptationMethod::Bradford;
    QTest::newRow("CAT02") << AdaptationMethod::Cat02;
    QTest::newRow("Sharp") << AdaptationMethod::Sharp;
    QTest::newRow("CMCCAT2000") << AdaptationMethod::CmcCat2000;
}

void TestQuarzelMaths::adaptationMatchesPublishedMatrixAndMapsWhites()
{
    QFETCH(AdaptationMethod, method);
    const Mat3 m = adaptationMatrix(method, kSrgbD65White, kIccD50White);
    // Holds for any of the methods: the matrix scales cone responses by the ratio of the two
    // whites, so the source white must land on the destination white to within rounding, whichever
    // cone space is used.
    const Vec3 white = m * kSrgbD65White;
    for (int c = 0; c < 3; ++c) {
        QVERIFY(std::fabs(white[c] - kIccD50White[c]) < 1e-9);
    }
    // The published matrix is Bradford's, so just this row compares entries. The plus sign in the
    // last term tests for -0.0502. Applied to the sRGB white (95.05, 100, 108.9), the row gives
    // 99.59 + 2.29 - 5.47 = 96.42, the X of D50.
    if (method == AdaptationMethod::Bradford) {
        // The 'chad' tag of the standard sRGB v4 profile.
        QVERIFY(std::fabs(m[0][0] - 1.0478) < 1e-4 && std::fabs(m[0][1] - 0.0229) < 1e-4 &&
                std::fabs(m[0][2] + 0.0502) < 1e-4);
    }
}

void TestQuarzelMaths::srgbAnchors_data()
{
    // Code values from 0 to 255 go in, and XYZ with white at Y = 100 is expected.
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    // IEC 61966-2-1: the white, the primaries and black.
    QTest::newRow("white") << 255.0 << 255.0 << 255.0 << 95.05 << 100.0 << 108.9;
    // The three primaries add up to the white of the row above: 41.24 + 35.76 + 18.05 = 95.05 in X
    // and 21.26 + 71.52 + 7.22 = 100 in Y. A changed figure in one row should keep these sums.
    QTest::newRow("red") << 255.0 << 0.0 << 0.0 << 41.24 << 21.26 << 1.93;
    QTest::newRow("green") << 0.0 << 255.0 << 0.0 << 35.76 << 71.52 << 11.92;
    QTest::newRow("blue") << 0.0 << 0.0 << 255.0 << 18.05 << 7.22 << 95.05;
    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestQuarzelMaths::srgbAnchors()
{
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    // Full and zero code values test the matrix and the two ends of the transfer curve, but not
    // its shape in between.
    const Vec3 xyz = srgbToXyz({r, g, b});
    QVERIFY(std::fabs(xyz[0] - x) < 0.01 && std::fabs(xyz[1] - y) < 0.01 && std::fabs(xyz[2] - z) < 0.01);
    // The standard's two four-decimal matrices are inverse to within 0.1
    // of a code value.
    const Vec3 back = xyzToSrgb(xyz);
    QVERIFY2(std::fabs(back[0] - r) < 0.1 && std::fabs(back[1] - g) < 0.1 && std::fabs(back[2] - b) < 0.1,
             qPrintable(QString("%1 %2 %3").arg(back[0]).arg(back[1]).arg(back[2])));
}

void TestQuarzelMaths::chromaticityAndLightnessAnchors()
{
    // ISO/CIE 11664-5: D65 in u'v'.
    const Vec2 uv = xyToUvPrime({0.3127, 0.3290});
    // By hand: u' = 4x / (-2x + 12y + 3) = 1.2508 / 6.3226 = 0.1978 and v' = 9y / 6.3226 = 0.4683.
    QVERIFY(std::fabs(uv[0] - 0.1978) < 1e-4 && std::fabs(uv[1] - 0.4683) < 1e-4);
    const Vec2 xy = uvPrimeToXy({0.1978, 0.4683});
    QVERIFY(std::fabs(xy[0] - 0.3127) < 1e-4 && std::fabs(xy[1] - 0.3290) < 1e-4);

    // sRGB red through the D50 PCS (relative colorimetric): Lab (54.29, 80.82, 69.90).
    const Mat3 toD50 = adaptationMatrix(AdaptationMethod::Bradford, kSrgbD65White, kIccD50White);
    // The order matters: sRGB gives XYZ under D65, the matrix moves it to D50, and only then is
    // Lab taken against the D50 white. Without the matrix step the white and the colour would
    // belong to different lights.
    const Vec3 red = xyzToLab(toD50 * srgbToXyz({255.0, 0.0, 0.0}), kIccD50White);
    QVERIFY(std::fabs(red[0] - 54.29) < 0.05 && std::fabs(red[1] - 80.82) < 0.05 &&
            std::fabs(red[2] - 69.90) < 0.05);

    // L* = 50 at Y = 18.42 %, and both sides of the CIE 15 junction at
    // Y/Yn = 216/24389 (L* = 8).
    QVERIFY(std::fabs(xyzToLab({17.763, 18.4187, 15.195}, kIccD50White)[0] - 50.0) < 1e-3);
    // The branch is chosen for each of X, Y and Z by itself. At L* = 7.9 the Y term is (7.9 + 16)
    // / 116 = 0.2060, just under the junction at 6/29 = 0.2069, while a* = 12 lifts the X term to
    // 0.2300 and b* = -7 the Z term to 0.2410, both on the cubic side.
    for (double l : {7.9, 8.0, 8.1, 50.0}) {
        const Vec3 lab = {l, 12.0, -7.0};
        const Vec3 round = xyzToLab(labToXyz(lab, kIccD50White), kIccD50White);
        QVERIFY(std::fabs(round[0] - l) < 1e-9 && std::fabs(round[1] - 12.0) < 1e-9 &&
                std::fabs(round[2] + 7.0) < 1e-9);
    }
    // With both coordinates negative an arc tangent gives -135 degrees, which has to be wrapped to
    // 225. The chroma is the square root of 100 + 100, 14.14.
    const Vec3 lch = labToLch({50.0, -10.0, -10.0});
    QVERIFY(std::fabs(lch[2] - 225.0) < 1e-9 && std::fabs(lch[1] - std::sqrt(200.0)) < 1e-9);
}

void TestQuarzelMaths::illuminanceOfAFlatIrradiance()
{
    // 683 × 0.01 W·m⁻²·nm⁻¹ × 10 nm × Σ ȳ over 380-730 nm.
    const quarzel::cie::SpectralTable& cmf = quarzel::cie::observer1931();
    // Column 1 of the table is ȳ. The sum takes the same 36 wavelengths as the array handed to the
    // engine.
    double ySum = 0.0;
    for (int nm = 380; nm <= 730; nm += 10) {
        ySum += cmf.at(nm, 1);
    }
    // The call takes no count, so the array has to hold the full 36 samples.
    double s[36];
    std::fill(std::begin(s), std::end(s), 0.01);
    int status = -1;
    const double lux = KcGetLUXFromSpectral(s, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    // This uses the engine's own table and so checks the constant and the summation. The plain 730
    // below does not depend on the table and would catch a fault in it: Σ ȳ is about 10.69, and
    // 68.3 × 10.69 = 730.
    QVERIFY(std::fabs(lux - 683.0 * 0.01 * 10.0 * ySum) < 1e-9);
    QVERIFY(std::fabs(lux - 730.0) < 1.0);
}

void TestQuarzelMaths::cBoundaryRefusesBadInput_data()
{
    // Each row carries the call itself, so refusals of quite different functions share one test
    // body.
    QTest::addColumn<std::function<int()>>("call");
    QTest::addColumn<int>("expected");
    // Static because the calls run after this function has returned: the lambdas name these
    // objects without capturing them, and ordinary locals would be gone by then.
    static const std::vector<double> s36(36, 0.5);
    static const Colour lab = makeColour({50.0, 10.0, 10.0}, kKcColorSpaceLab);
    static const Colour xyz = makeColour({40.0, 50.0, 60.0}, kKcColorSpaceXYZ);
    // Wraps a call that takes a status pointer into one that returns the status. It starts at -1,
    // so an entry point that refuses without writing a status is seen as -1 and fails the
    // comparison.
    auto status = [](auto&& call) {
        return std::function<int()>([call] {
            int st = -1;
            call(&st);
            return st;
        });
    };
    QTest::newRow("spectrum of 30 values")
        << status([](int* st) { KcColorRelease(KcConvertSpectralToXyz(s36.data(), nullptr, 1, 30, st)); })
        << int(PR_WRONG_NUM_SPECTRALS);
    // From 380 to 735 in steps of 10 is 35.5 steps, so no number of samples fits the range.
    QTest::newRow("range not a whole number of steps") << status([](int* st) {
        KcColorRelease(KcConvertSpectralToLabWithIlluminant(s36.data(), "D50", 2, 380, 735, 10, st));
    }) << int(PR_WRONG_NUM_SPECTRALS);
    QTest::newRow("unknown illuminant name") << status([](int* st) {
        KcColorRelease(KcConvertSpectralToLabWithIlluminant(s36.data(), "D93", 2, 380, 730, 10, st));
    }) << int(PR_WRONG_ILLUMINANT);
    QTest::newRow("no illuminant name") << status([](int* st) {
        KcColorRelease(KcConvertSpectralToSrgb(s36.data(), nullptr, 2, 380, 730, 10, st));
    }) << int(PR_WRONG_ILLUMINANT);
    QTest::newRow("observer of 5 degrees") << status([](int* st) {
        KcColorRelease(KcConvertSpectralToLabWithIlluminant(s36.data(), "D65", 5, 380, 730, 10, st));
    }) << int(PR_BAD_PARAMETER);
    QTest::newRow("unknown standard type 5")
        << status([](int* st) { KcIlluminantRelease(KcIlluminantCreateForStandard(5, st)); })
        << int(PR_WRONG_ILLUMINANT);
    QTest::newRow("unknown standard type 19")
        << status([](int* st) { KcIlluminantRelease(KcIlluminantCreateForStandard(19, st)); })
        << int(PR_WRONG_ILLUMINANT);
    QTest::newRow("null spectrum") << status([](int* st) {
        KcColorRelease(KcConvertSpectralToXyz(nullptr, nullptr, 1, 36, st));
    }) << int(PR_INVALID_PTR);
    QTest::newRow("null colour for ΔE")
        << status([](int* st) { KcCalculateDeltaE2000(nullptr, lab.get(), 1, 1, 1, st); })
        << int(PR_INVALID_HANDLE);
    QTest::newRow("XYZ colour for ΔE") << status([](int* st) { KcCalculateDeltaE(xyz.get(), lab.get(), st); })
                                       << int(PR_COLORSPACE_MISMATCH);
    // The factors divide the lightness, chroma and hue terms, so a 0 has to be refused before the
    // formula is reached.
    QTest::newRow("zero weighting factor")
        << status([](int* st) { KcCalculateDeltaE94WithLch(lab.get(), lab.get(), 0, 1, 1, st); })
        << int(PR_BAD_PARAMETER);
    QTest::newRow("null illuminant") << status([](int* st) {
        KcColorRelease(KcComputeIlluminantXYZ(nullptr, st));
    }) << int(PR_INVALID_HANDLE);
    // The handle is alive and not null, merely of the wrong kind. The engine has to tell from the
    // object what it is, because the cast hides it from the compiler.
    QTest::newRow("colour handle as illuminant")
        << status([](int* st) { KcIlluminantGetType(reinterpret_cast<KcIlluminantRef>(lab.get()), st); })
        << int(PR_INVALID_HANDLE);
    QTest::newRow("Lab into RGB") << status([](int* st) {
        KcColorRelease(KcConvertColor(lab.get(), kKcColorSpaceRGB, st));
    }) << int(PR_COLORSPACE_NOTSUPPORTED);
    // 0 asks for the general index and 1 to 14 for the single samples, so 15 is the first number
    // past the end.
    QTest::newRow("rendering index 15")
        << status([](int* st) { KcGetCRIFromSpectral(s36.data(), 36, 15, st); }) << int(PR_BAD_PARAMETER);
    // The chromaticity of this green is (0.222, 0.667), far from any glowing body, where a nearest
    // point on the locus would mean nothing as a temperature.
    QTest::newRow("no temperature far off the locus") << status([](int* st) {
        const double green[3] = {20.0, 60.0, 10.0};
        KcGetColorTempFromXYZ(green, st);
    }) << int(PR_OUT_OF_RANGE);
    QTest::newRow("Planckian radiator at 0 K")
        << status([](int* st) { KcIlluminantRelease(KcIlluminantCreateForTungsten(0.0, st)); })
        << int(PR_OUT_OF_RANGE);
    // A positive temperature that still gives no spectrum: at 560 nm Planck's exponent is about
    // 25700, far past what a double can hold, so there is no power left to scale to 100.
    QTest::newRow("Planckian radiator too cold to glow")
        << status([](int* st) { KcIlluminantRelease(KcIlluminantCreateForTungsten(1.0, st)); })
        << int(PR_OUT_OF_RANGE);
    QTest::newRow("custom illuminant of XYZ")
        << status([](int* st) { KcIlluminantRelease(KcIlluminantCreateForCustom(xyz.get(), st)); })
        << int(PR_COLORSPACE_MISMATCH);
    // The measurement is a proper XYZ colour here; it is the luminance argument, given as Lab,
    // that has to cause the refusal.
    QTest::newRow("display white not XYZ") << status([](int* st) {
        KcColorRef measurements[] = {xyz.get()};
        const double chad[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        KcReleaseChart(KcConvertDisplayMeasurmentsToD50Lab(measurements, 1, lab.get(), chad, st), 1);
    }) << int(PR_COLORSPACE_MISMATCH);
}

void TestQuarzelMaths::cBoundaryRefusesBadInput()
{
    QFETCH(std::function<int()>, call);
    QFETCH(int, expected);
    // Has to exist before the call, so that the line reported by the refusal is there to be
    // counted.
    RefusalLog log;
    QCOMPARE(statusOfFailingCall(call), expected);
    // One refusal, one line: an entry point that passes an error on from an inner check must not
    // report it a second time.
    QCOMPARE(log.lines().size(), 1);
}

// Reflectances at 10 nm, 380-730 nm, that are flat but for a few samples:
// a sum on a finer grid with interpolated data spreads such a sample over its
// neighbours and moves them by up to 1 ΔE*ab. The values stated are the CIE 15
// summation (§7.2) at the data's wavelengths with the CIE tables' 10 nm rows
// (D50 and D65 from S0, S1, S2 with M1, M2 rounded to three decimals),
// relative to the white of the same sum. By hand for the 550 nm spike under
// D50/2°: k = 100 / Σ S ȳ = 0.0951913, S(550) = 102.3173, x̄ ȳ z̄(550) =
// 0.4334499, 0.9949501, 0.0087500, white (96.3826, 100, 82.4561), so X =
// 0.05·96.3826 + 0.9·k·S·x̄ = 8.6186, Y = 5 + 0.9·k·S·ȳ = 13.7215, Z = 4.1995.
void TestQuarzelMaths::cNarrowBandSpectraAsCie15Sums_data()
{
    QTest::addColumn<std::vector<double>>("reflectance");
    // The first expectation is for D50 with the 2° observer, this one's partner below for D65 with
    // the 10° observer, so both pairs of tables are covered.
    QTest::addColumn<std::vector<double>>("labD50");
    QTest::addColumn<std::vector<double>>("labD65Ten");
    // Calls the given function for each of the 36 wavelengths, so a row can be written as a rule
    // on nanometres instead of a list of samples.
    auto sampled = [](auto value) {
        std::vector<double> r;
        for (int nm = 380; nm <= 730; nm += 10) {
            r.push_back(value(nm));
        }
        return r;
    };
    // One sample of 0.95 on a floor of 0.05. For 550 nm it is the one at index 17, and the step of
    // 0.9 is the factor in the hand calculation above.
    auto spike = [&](int at) { return sampled([at](int nm) { return nm == at ? 0.95 : 0.05; }); };
    QTest::newRow("spike 450 nm") << spike(450) << std::vector<double>{27.5292, 24.2341, -43.9502}
                                  << std::vector<double>{28.9305, 26.5565, -42.9696};
    QTest::newRow("spike 550 nm") << spike(550) << std::vector<double>{43.8308, -34.3027, 29.0219}
                                  << std::vector<double>{42.7524, -25.0722, 27.4699};
    QTest::newRow("spike 610 nm") << spike(610) << std::vector<double>{36.5134, 32.3205, 16.8426}
                                  << std::vector<double>{35.3287, 29.0325, 14.8172};
    // Three neighbouring samples, 500, 510 and 520 nm, between two steep edges.
    QTest::newRow("band 500-520 nm") << sampled([](int nm) { return nm >= 500 && nm <= 520 ? 0.9 : 0.05; })
                                     << std::vector<double>{48.2774, -85.4157, 18.6124}
                                     << std::vector<double>{51.0501, -90.1000, 29.8464};
    QTest::newRow("blue edge to 440 nm")
        << sampled([](int nm) { return nm <= 440 ? 0.9 : 0.05; })
        << std::vector<double>{27.3538, 41.4528, -60.6763} << std::vector<double>{29.2602, 54.3559, -66.0292};
    // The spike turned over: the light missing from one sample shifts a pale colour, so the errors
    // are not hidden by a dark one.
    QTest::newRow("notch 580 nm") << sampled([](int nm) { return nm == 580 ? 0.05 : 0.8; })
                                  << std::vector<double>{88.8544, -1.1654, -4.8692}
                                  << std::vector<double>{89.2183, -2.5267, -4.2526};
}

void TestQuarzelMaths::cNarrowBandSpectraAsCie15Sums()
{
    QFETCH(std::vector<double>, reflectance);
    // The straight distance between two triples. On Lab values it is ΔE*ab; further down it also
    // serves for XYZ, where it is just a distance.
    auto deltaE = [](const std::vector<double>& a, const std::vector<double>& b) {
        return std::sqrt(std::pow(a[0] - b[0], 2) + std::pow(a[1] - b[1], 2) + std::pow(a[2] - b[2], 2));
    };
    // The order has to match that of the expected values below, since one index runs through both.
    const std::pair<const char*, int> lights[] = {{"D50", 2}, {"D65", 10}};
    QFETCH(std::vector<double>, labD50);
    QFETCH(std::vector<double>, labD65Ten);
    const std::vector<double> expected[] = {labD50, labD65Ten};
    for (int i = 0; i < 2; ++i) {
        int status = -1;
        Colour lab(KcConvertSpectralToLabWithIlluminant(reflectance.data(), lights[i].first, lights[i].second,
                                                        380, 730, 10, &status));
        QCOMPARE(status, int(PR_SUCCESS));
        const std::vector<double> found = coordinatesOf(lab.get());
        // Spreading samples over a finer grid would move these colours by up to 1, so 0.02 tells
        // the two ways of summing apart and still allows for the rounding of the stated values.
        QVERIFY2(deltaE(found, expected[i]) < 0.02,
                 qPrintable(QString("%1 %2 %3").arg(found[0]).arg(found[1]).arg(found[2])));
    }
    // The reflective XYZ of the suite (D50, 2°) takes the same weights.
    if (QByteArray(QTest::currentDataTag()) == "spike 550 nm") {
        int status = -1;
        Colour xyz(KcConvertSpectralToXyz(reflectance.data(), nullptr, 1, 36, &status));
        // Y = 13.7215 is the same result as the L* of 43.83 in this row: 116 × 0.5158 - 16.
        QVERIFY(deltaE(coordinatesOf(xyz.get()), {8.6186, 13.7215, 4.1995}) < 2e-4);
    }
}

void TestQuarzelMaths::cSpectraOfAPerfectReflector_data()
{
    QTest::addColumn<QByteArray>("illuminant");
    QTest::addColumn<int>("degrees");
    // Names as the C calls take them, spelled as strings and not as numbers. Line-rich lamps stand
    // beside smooth lights because the outcome must not depend on the spectrum.
    for (const char* name :
         {"D50", "D65", "Tungsten", "A", "E", "F1", "F2", "F3", "F7", "F8", "F9", "F10", "F11", "F12"}) {
        QTest::addRow("%s 2°", name) << QByteArray(name) << 2;
    }
    QTest::newRow("D65 10°") << QByteArray("D65") << 10;
}

void TestQuarzelMaths::cSpectraOfAPerfectReflector()
{
    QFETCH(QByteArray, illuminant);
    QFETCH(int, degrees);
    // 31 samples, 400 to 700 nm. The conversions get the range and the step but no count, so the
    // array has to hold (700 - 400) / 10 + 1 values.
    const std::vector<double> perfect(31, 1.0);
    int status = -1;
    Colour lab(KcConvertSpectralToLabWithIlluminant(perfect.data(), illuminant.constData(), degrees, 400, 700,
                                                    10, &status));
    QCOMPARE(status, int(PR_SUCCESS));
    const std::vector<double> v = coordinatesOf(lab.get());
    // The white is summed over the same shortened range as the sample, so even a lamp with power
    // outside 400-700 nm gives exactly 100, 0, 0. A white taken from the full range would leave an
    // error here.
    QVERIFY(std::fabs(v[0] - 100.0) < 1e-9 && std::fabs(v[1]) < 1e-9 && std::fabs(v[2]) < 1e-9);
    // Adapted to D65 by Bradford, white paper is sRGB white.
    Colour rgb(
        KcConvertSpectralToSrgb(perfect.data(), illuminant.constData(), degrees, 400, 700, 10, &status));
    QCOMPARE(status, int(PR_SUCCESS));
    // The standard's four-decimal matrix maps D65 to 1 within 2e-4.
    for (double c : coordinatesOf(rgb.get())) {
        // Near white a linear error of 2e-4 is about 0.02 of a code value after the transfer
        // curve, well within the 0.05.
        QVERIFY(std::fabs(c - 255.0) < 0.05);
    }
}

void TestQuarzelMaths::cConversionsAndDifferences()
{
    int status = -1;
    const std::vector<double> perfect(36, 1.0);
    Colour xyz(KcConvertSpectralToXyz(perfect.data(), nullptr, 1, 36, &status));
    QCOMPARE(status, int(PR_SUCCESS));
    const std::vector<double> white = coordinatesOf(xyz.get());
    QCOMPARE(white[1], 100.0);
    // No illuminant is passed, and the result is D50's white. The 10 nm sum puts it at (96.38,
    // 100, 82.46), some hundredths from the 5 nm reference, hence the 0.2.
    QVERIFY(std::fabs(white[0] - 96.422) < 0.2 && std::fabs(white[2] - 82.521) < 0.2);

    const Colour d65 = makeColour({95.047, 100.0, 108.883}, kKcColorSpaceXYZ);
    // A chain in which each result is the next input: XYZ to Yxy, then xy, which drops Y, then
    // u'v'. Each handle has to stay alive until the step after it has run.
    Colour yxy(KcConvertColor(d65.get(), kKcColorSpaceYxy, &status));
    Colour xy(KcConvertColor(yxy.get(), kKcColorSpaceXy, &status));
    Colour uv(KcConvertColor(xy.get(), kKcColorSpaceUvPrime, &status));
    QCOMPARE(status, int(PR_SUCCESS));
    const std::vector<double> uvValues = coordinatesOf(uv.get());
    QVERIFY(std::fabs(uvValues[0] - 0.1978) < 1e-4 && std::fabs(uvValues[1] - 0.4683) < 1e-4);

    // The ICC D50 white is L* = 100 in the PCS; Lab to LCh and back.
    const Colour pcsWhite = makeColour({96.42, 100.0, 82.49}, kKcColorSpaceXYZ);
    // The call takes no white, so the reference for Lab is the fixed D50 of the ICC connection
    // space, and exactly that white must come out as L* = 100.
    Colour pcsLab(KcConvertColor(pcsWhite.get(), kKcColorSpaceLab, &status));
    const std::vector<double> labValues = coordinatesOf(pcsLab.get());
    QVERIFY(std::fabs(labValues[0] - 100.0) < 1e-9 && std::fabs(labValues[1]) < 1e-9);

    const Colour a = makeColour({50.0, 2.6772, -79.7751}, kKcColorSpaceLab);
    const Colour b = makeColour({50.0, 0.0, -82.7485}, kKcColorSpaceLab);
    // A published CIEDE2000 pair, here through handles, to show that the C call passes the
    // coordinates and factors on in the right order.
    QVERIFY(std::fabs(KcCalculateDeltaE2000(a.get(), b.get(), 1, 1, 1, &status) - 2.0425) < 1e-4);
    QCOMPARE(status, int(PR_SUCCESS));
    Colour aLch(KcConvertLabToLch(a.get(), &status));
    // One colour is given as LCh and the other as Lab. The result has to equal that of the C++
    // function on the Lab numbers, so each argument is converted according to its own space.
    QVERIFY(std::fabs(KcCalculateDeltaE94WithLch(aLch.get(), b.get(), 1, 1, 1, &status) -
                      deltaE94({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 1, 1, 1)) < 1e-9);
    QCOMPARE(status, int(PR_SUCCESS));
    // L* is the same in both colours, so the distance is the hypotenuse of 2.6772 and 2.9734,
    // about 4.0011.
    QVERIFY(std::fabs(KcCalculateDeltaE(a.get(), b.get(), &status) - std::hypot(2.6772, 82.7485 - 79.7751)) <
            1e-9);
}

void TestQuarzelMaths::cDisplayMeasurementsToD50Lab()
{
    // A display with a D65 white of 120 cd/m² and the Bradford D65 to D50
    // 'chad' of a v4 profile.
    const Mat3 m = adaptationMatrix(AdaptationMethod::Bradford, kSrgbD65White, kIccD50White);
    // The C call takes the matrix as nine numbers, row by row; written column by column it would
    // be the transposed matrix and the white would no longer come out neutral.
    const double chad[9] = {m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]};
    // Carries the display's white luminance in Y alone; X and Z are left at 0, so the conversion
    // cannot be using them as a white point here.
    const Colour lumi = makeColour({0.0, 120.0, 0.0}, kKcColorSpaceXYZ);
    const Colour white = makeColour({95.047 * 1.2, 120.0, 108.883 * 1.2}, kKcColorSpaceXYZ);
    // A fifth of the white in each component: 24 of 120 cd/m².
    const Colour grey = makeColour({95.047 * 0.24, 24.0, 108.883 * 0.24}, kKcColorSpaceXYZ);
    KcColorRef measurements[] = {white.get(), grey.get()};
    int status = -1;
    KcColorRef* labs = KcConvertDisplayMeasurmentsToD50Lab(measurements, 2, lumi.get(), chad, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    // Coordinates are copied out before the array is released together with its two colours, after
    // which labs must not be touched.
    const std::vector<double> w = coordinatesOf(labs[0]);
    const std::vector<double> g = coordinatesOf(labs[1]);
    KcReleaseChart(labs, 2);
    QVERIFY(std::fabs(w[0] - 100.0) < 0.01 && std::fabs(w[1]) < 0.01 && std::fabs(w[2]) < 0.01);
    // For a Y ratio of 0.2 this is 116 × 0.5848 - 16 = 51.84. It shows that measurements are
    // scaled by the display's own white and not read as a percentage.
    QVERIFY(std::fabs(g[0] - (116.0 * std::cbrt(0.2) - 16.0)) < 0.01);
}

void TestQuarzelMaths::cTemperatureLuxAndRendering()
{
    int status = -1;
    const double d65[3] = {95.047, 100.0, 108.883};
    QVERIFY(std::fabs(KcGetColorTempFromXYZ(d65, &status) - 6504.0) < 1.5);
    QCOMPARE(status, int(PR_SUCCESS));
    // A grey reflectance under illuminant E is E's white, 5455 K.
    const std::vector<double> grey(36, 0.4);
    QVERIFY(std::fabs(KcGetColorTempFromSpectralReflectance(grey.data(), &status) - 5455.0) < 2.0);

    const Spectrum a = tenNanometreReading(standardSpectrum(StandardIlluminant::A));
    Colour aColour = makeColour(a.values, kKcColorSpaceSpectral);
    const double aKelvin = KcGetColorTempFromSpectralEmissive(aColour.get(), &status);
    // 380-730 nm at 10 nm: within 2 K of A's temperature.
    QVERIFY2(std::fabs(aKelvin - 2856.0) < 2.0, qPrintable(QString::number(aKelvin)));
    // The buffer holds 36 values but the count given is 0, which the call accepts and still finds
    // A's index of 100.
    QVERIFY(std::fabs(KcGetCRIFromSpectral(a.values.data(), 0, 0, &status) - 100.0) < 0.5);
    QCOMPARE(status, int(PR_SUCCESS));

    const Spectrum f2 = tenNanometreReading(standardSpectrum(StandardIlluminant::F2));
    // The index argument 0 asks for R_a, which is published as 64 for F2; the 10 nm reading
    // accounts for the allowance of 2.
    QVERIFY(std::fabs(KcGetCRIFromSpectral(f2.values.data(), 36, 0, &status) - 64.0) < 2.0);
    // Leaves out 380 and 390 nm at the start and 710 to 730 nm at the end, so 31 values from 400
    // to 700 nm remain.
    const std::vector<double> f2Short(f2.values.begin() + 2, f2.values.begin() + 33);
    QVERIFY(std::fabs(KcGetCRIFromSpectral(f2Short.data(), 31, 0, &status) - 64.0) < 2.0);
    QCOMPARE(status, int(PR_SUCCESS));
    // R9, the saturated red, is far below the mean for a halophosphate lamp.
    QVERIFY(KcGetCRIFromSpectral(f2.values.data(), 36, 9, &status) < 40.0);

    double radiance[31];
    std::fill(std::begin(radiance), std::end(radiance), 0.001);
    const double luminance = KcGetLUXFromEmissiveSpectral31Or36(radiance, 0, 31, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    Colour emissive(KcConvertSpectralToXyz(radiance, nullptr, 0, 31, &status));
    // The Y of an emissive spectrum is an absolute luminance, not scaled to 100, and so has to
    // equal what the luminance call gives for the same 31 values.
    QCOMPARE(coordinatesOf(emissive.get())[1], luminance);
}

void TestQuarzelMaths::cIlluminantsAndViewingEnvironments()
{
    int status = -1;
    // The daylight chromaticity path of the suite: daylight, white XYZ, Yxy.
    IlluminantHandle daylightLight(KcIlluminantCreateForDaylight(6504.0, &status));
    Colour white(KcComputeIlluminantXYZ(daylightLight.get(), &status));
    Colour yxy(KcConvertColor(white.get(), kKcColorSpaceYxy, &status));
    QCOMPARE(status, int(PR_SUCCESS));
    const std::vector<double> v = coordinatesOf(yxy.get());
    // Yxy puts luminance first, so the chromaticity is in entries 1 and 2.
    QVERIFY(std::fabs(v[1] - 0.3127) < 5e-4 && std::fabs(v[2] - 0.3290) < 5e-4);
    QCOMPARE(KcIlluminantGetType(daylightLight.get(), &status), int(kKcIlluminantDaylight));
    // A light made for a temperature reports the one it was asked for, exactly. F11 below has its
    // temperature worked out and is compared with a margin.
    QCOMPARE(KcIlluminantGetCCT(daylightLight.get(), &status), 6504.0);

    IlluminantHandle studio(KcIlluminantCreateForStandard(kKcIlluminantStudioTungsten, &status));
    QCOMPARE(KcIlluminantGetType(studio.get(), &status), int(kKcIlluminantStudioTungsten));
    QCOMPARE(KcIlluminantGetCCT(studio.get(), &status), 3200.0);
    IlluminantHandle f11(KcIlluminantCreateForStandard(kKcIlluminantF11, &status));
    QVERIFY(std::fabs(KcIlluminantGetCCT(f11.get(), &status) - 4000.0) < 10.0);

    Colour curve(KcIlluminantGetIlluminantCurve(f11.get(), &status));
    const std::vector<double> c = coordinatesOf(curve.get());
    QCOMPARE(int(c.size()), 36);
    // Entry 18 is 380 + 180 = 560 nm, where the curve is scaled to 100.
    QVERIFY(std::fabs(c[18] - 100.0) < 1e-9);
    // The range runs backwards, from 700 down to 400. This call has no status argument, so the
    // null result is its only sign of refusal.
    QVERIFY(KcComputeIlluminantCurve(f11.get(), 700.0, 400.0, 10.0) == nullptr);

    // A measured light, named, kept by a viewing environment after release.
    Colour spectrum = makeColour(std::vector<double>(c.begin(), c.end()), kKcColorSpaceSpectral);
    IlluminantHandle custom(KcIlluminantCreateForCustom(spectrum.get(), &status));
    QCOMPARE(KcIlluminantGetType(custom.get(), &status), int(kKcIlluminantCustom));
    KcUniStringRef empty = KcUniStringCreate(u"");
    RefusalLog log;
    KcIlluminantSetName(custom.get(), empty, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcUniStringRelease(empty);
    KcUniStringRef name = KcUniStringCreate(u"Booth");
    KcIlluminantSetName(custom.get(), name, &status);
    // The caller's string is given up right after it was set, yet the name is read back at the
    // end, so the illuminant has to hold on to it by itself.
    KcUniStringRelease(name);
    QCOMPARE(status, int(PR_SUCCESS));
    KcViewingEnvironmentRef environment = KcViewingEnvironmentCreateWithIlluminant(custom.get(), &status);
    // Dropped before the environment is asked for anything: the environment has to keep the light
    // alive, or hold its own, without the caller's handle.
    custom.reset();
    IlluminantHandle copy(KcViewingEnvironmentCreateIlluminantCopy(environment, &status));
    // Released before the copy is looked at, so the name and the temperature read below must
    // belong to the copy.
    KcViewingEnvironmentRelease(environment);
    QCOMPARE(status, int(PR_SUCCESS));
    KcUniStringRef copiedName = KcIlluminantGetName(copy.get(), &status);
    // Two things to give back, each by its own call: the character buffer and the string it came
    // from. QString::fromUtf16 copies the characters, so the buffer can go right after the
    // comparison.
    KcUniChar* text = KcUniStringCopyCStringData(copiedName);
    QCOMPARE(QString::fromUtf16(text), QStringLiteral("Booth"));
    KcUniCStringRelease(text);
    KcUniStringRelease(copiedName);
    // F11's narrow lines come back here from 36 samples, which moves the calculated temperature;
    // the lamp's own table is held to 10 K above, this copy to 60.
    QVERIFY(std::fabs(KcIlluminantGetCCT(copy.get(), &status) - 4000.0) < 60.0);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// a class with Q_OBJECT that is declared in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestQuarzelMaths)
#include "tst_quarzel_maths.moc"
