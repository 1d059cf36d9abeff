// Display matching: measured ramps of a display to its monitor tables.
#include "KcColor.h"
#include "KcDisplayMatching.h"
#include "KcStatus.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Vec3 = std::array<double, 3>;

// IEC 61966-2-1: the sRGB primaries matrix (linear RGB to XYZ, D65) and
// the sRGB transfer curve.
const double kSrgb[3][3] = {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};

double srgbCurve(double v)
{
    // The two branches meet at the threshold: 0.04045 / 12.92 is about 0.0031, and the power
    // branch gives the same there. At 0.5 the power branch gives (0.555 / 1.055)^2.4, about
    // 0.2140, the figure the first test relies on.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// An ideal sRGB display of 100 cd/m2 with a black of 0.1 cd/m2 (neutral).
Vec3 displayYxy(const Vec3& rgb)
{
    // The black is 0.1 times the XYZ of the matrix's own white (row sums 0.9505, 1.0, 1.089), so
    // adding it leaves the chromaticity of greys unchanged. It also keeps the sum below above zero
    // for drive 0, 0, 0.
    Vec3 xyz{0.09505, 0.1, 0.1089};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            xyz[r] += 100.0 * kSrgb[r][c] * srgbCurve(rgb[c] / 255.0);
        }
    }
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // The order is Y, x, y, as the colours created in kKcColorSpaceYxy take it. Full drive gives Y
    // = 100.1, since the black is added to the light.
    return {xyz[1], xyz[0] / sum, xyz[1] / sum};
}

// Owns both handles, so a QCOMPARE that returns early from a test still releases them. The object
// goes before the parameters it was created from.
struct Matching
{
    KcDisplayMatchingParamsRef params = nullptr;
    KcDisplayMatchingObjectRef object = nullptr;
    ~Matching()
    {
        KcDisplayMatchingObjectRefRelease(object);
        KcDisplayMatchingParamsRelease(params);
    }
};

// Measures every target the object asks for on the ideal display.
int measureAndBuild(KcDisplayMatchingObjectRef object)
{
    int count = 0, status = 0;
    KcColorRef* targets = KcDisplayMatchingObjectGetNextTarget(object, &count, &status);
    std::vector<KcColorRef> measured;
    for (int i = 0; i < count; ++i) {
        Vec3 rgb{};
        KcColorGetCoordinates(targets[i], rgb.data(), &status);
        const Vec3 yxy = displayYxy(rgb);
        measured.push_back(KcColorCreate(yxy.data(), 3, kKcColorSpaceYxy, nullptr, &status));
    }
    // targets[i] and measured[i] are paired by index, so the measurements must be pushed in the
    // order of the targets.
    status = KcDisplayMatchingObjectSetPatches(object, targets, measured.data(), count);
    for (KcColorRef colour : measured) {
        KcColorRelease(colour);
    }
    KcReleaseChart(targets, count);
    // The build runs only when the patches were accepted. Otherwise the caller gets the refusal of
    // the patches and not a later one from the build.
    return status != PR_SUCCESS ? status : KcDisplayMatchingObjectBuildMatchingTransforms(object);
}

} // namespace

class TestQuarzelDisplayMatching : public QObject
{
    Q_OBJECT

private slots:
    void srgbDisplayToSrgbKeepsItsPrimaries();
    void adobeTargetGetsItsPrimariesAndWhite();
    void refusesIncompleteInput();
};

void TestQuarzelDisplayMatching::srgbDisplayToSrgbKeepsItsPrimaries()
{
    Matching m;
    int status = 0;
    m.params = KcDisplayMatchingParamsCreate(&status);
    KcDisplayMatchingParamsSetRGBColorSpace(m.params, 0, &status);
    m.object = KcDisplayMatchingObjectRefCreate(m.params, &status);
    QCOMPARE(measureAndBuild(m.object), int(PR_SUCCESS));

    double matrix[9] = {};
    QCOMPARE(KcDisplayMatchingGetMatrix(m.object, matrix), int(PR_SUCCESS));
    for (int i = 0; i < 9; ++i) {
        // i % 4 == 0 picks entries 0, 4 and 8, the diagonal. Display and target share their
        // primaries here, so the matrix must be the identity within the tolerance.
        QVERIFY2(std::fabs(matrix[i] - (i % 4 == 0 ? 1.0 : 0.0)) < 2e-3,
                 qPrintable(QString::number(matrix[i])));
    }
    std::vector<double> r(1024), g(1024), b(1024);
    QCOMPARE(KcDisplayMatchingGetPreLuts(m.object, r.data(), g.data(), b.data(), 1024), int(PR_SUCCESS));
    // sRGB curve at signal 0.5: 0.2140 (IEC 61966-2-1).
    const double half = r[511] + (r[512] - r[511]) * (0.5 * 1023 - 511);
    QVERIFY(std::fabs(half - 0.2140) < 1e-3);
    QCOMPARE(KcDisplayMatchingGetPostLuts(m.object, r.data(), g.data(), b.data(), 1024), int(PR_SUCCESS));
    // The post-table inverts the measured response: light 0.2140 needs drive 0.5.
    const double drive = r[219] + (r[220] - r[219]) * (0.2140 * 1023 - 219);
    QVERIFY2(std::fabs(drive - 0.5) < 0.02, qPrintable(QString::number(drive)));
    QCOMPARE(r.front(), 0.0);
    QCOMPARE(b.back(), 1.0);
}

void TestQuarzelDisplayMatching::adobeTargetGetsItsPrimariesAndWhite()
{
    Matching m;
    int status = 0;
    m.params = KcDisplayMatchingParamsCreate(&status);
    KcDisplayMatchingParamsSetRGBColorSpace(m.params, 1, &status);
    m.object = KcDisplayMatchingObjectRefCreate(m.params, &status);
    QCOMPARE(measureAndBuild(m.object), int(PR_SUCCESS));
    double matrix[9] = {};
    QCOMPARE(KcDisplayMatchingGetMatrix(m.object, matrix), int(PR_SUCCESS));
    // Through the display's primaries each target channel shows the Adobe
    // RGB (1998) primary, and all three together D65.
    const std::array<std::array<double, 2>, 3> adobe{{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}}};
    double largest = 0;
    // Passes 0 to 2 look at one target channel each. Pass 3 adds the three columns and so looks at
    // white.
    for (int c = 0; c <= 3; ++c) {
        Vec3 xyz{};
        for (int row = 0; row < 3; ++row) {
            for (int k = 0; k < 3; ++k) {
                // The matrix is stored by rows: entry k * 3 + c is the share of display channel k
                // in target channel c. For white the whole row k is added up.
                const double channel =
                    c == 3 ? matrix[k * 3] + matrix[k * 3 + 1] + matrix[k * 3 + 2] : matrix[k * 3 + c];
                xyz[row] += kSrgb[row][k] * channel;
            }
            if (c == 3) {
                largest = std::max(largest, matrix[row * 3] + matrix[row * 3 + 1] + matrix[row * 3 + 2]);
            }
        }
        const double sum = xyz[0] + xyz[1] + xyz[2];
        const std::array<double, 2> expected =
            c == 3 ? std::array<double, 2>{0.3127, 0.3290} : adobe[std::size_t(c)];
        QVERIFY2(std::fabs(xyz[0] / sum - expected[0]) < 2e-3 && std::fabs(xyz[1] / sum - expected[1]) < 2e-3,
                 qPrintable(QString("%1: %2 %3").arg(c).arg(xyz[0] / sum).arg(xyz[1] / sum)));
    }
    // The largest row sum is the strongest display channel at target white. At exactly 1.0 the
    // white is as bright as the display allows without any channel going over full drive.
    QVERIFY(std::fabs(largest - 1.0) < 1e-9);
}

void TestQuarzelDisplayMatching::refusesIncompleteInput()
{
    Matching m;
    int status = 0;
    m.params = KcDisplayMatchingParamsCreate(&status);
    KcDisplayMatchingParamsSetNumberOfPreLutSteps(m.params, 1, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcDisplayMatchingParamsSetWhiteChromaticityToStandard(m.params, 9, &status);
    QCOMPARE(status, int(PR_WHITEPOINT_ERROR));
    m.object = KcDisplayMatchingObjectRefCreate(m.params, &status);
    double table[4] = {};
    // One buffer can serve for the three channels because the call is expected to fail before the
    // build, and its contents are not looked at.
    QCOMPARE(KcDisplayMatchingGetPreLuts(m.object, table, table, table, 4), int(PR_OBJECT_NOT_INITIALIZED));
    int count = 0;
    KcColorRef* targets = KcDisplayMatchingObjectGetNextTarget(m.object, &count, &status);
    QCOMPARE(count, 33);
    // Only the black patch measured: the ramps are incomplete.
    const double black[3] = {0.1, 0.3127, 0.329};
    KcColorRef measured = KcColorCreate(black, 3, kKcColorSpaceYxy, nullptr, &status);
    // A partial set is accepted at this point. The gap is reported by the build, so a caller must
    // check both results.
    QCOMPARE(KcDisplayMatchingObjectSetPatches(m.object, targets, &measured, 1), int(PR_SUCCESS));
    QCOMPARE(KcDisplayMatchingObjectBuildMatchingTransforms(m.object), int(PR_BAD_PARAMETER));
    KcColorRelease(measured);
    KcReleaseChart(targets, count);
    // Once the batch has been handed out, the end of the sequence is a null pointer with count 0
    // and a success status, not an error.
    QVERIFY(!KcDisplayMatchingObjectGetNextTarget(m.object, &count, &status));
    QCOMPARE(count, 0);
    QCOMPARE(status, int(PR_SUCCESS));
}

QTEST_GUILESS_MAIN(TestQuarzelDisplayMatching)
#include "tst_quarzel_displaymatching.moc"
