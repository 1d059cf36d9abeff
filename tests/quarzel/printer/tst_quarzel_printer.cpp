// The printer-side builds through the C interface: the optical-brightener
// correction on synthetic spectra whose right UV amount is known, and the
// optimisation targets and forward-table samples of the reference profiles,
// judged through lcms2's own evaluation of those profiles.
#include "CorvaneSim.h"
#include "KcColor.h"
#include "KcMap.h"
#include "KcMaths.h"
#include "KcPrinterBuild.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "printer/OptimizedTarget.h"
#include "quarzel/EngineText.h"
#include "quarzel/ForwardSamples.h"

#include <QtTest>

#include <lcms2.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

using enginetest::ForwardSamples;
using enginetest::text;

using Spectrum = std::vector<double>;

constexpr int kBands = 36; // 380 to 730 nm
// Greys are stored column after column, so row r of column c is patch c * 19 + r, 76 in all. Row 9
// is the middle of a column.
constexpr int kGreyColumns = 4;
constexpr int kGreyColumnLength = 19;

// Band 0 is 380 nm, band 6 is 440 nm and band 35 is 730 nm. The values are whole numbers that a
// double holds exactly, which is why a test below can pick out 440 nm with ==.
double wavelength(int i)
{
    return 380.0 + 10.0 * i;
}

// A brightener's emission: blue light around 440 nm.
Spectrum emission()
{
    Spectrum e(kBands);
    for (int i = 0; i < kBands; ++i) {
        // The peak of 0.15 falls exactly on band 6. One band away the glow is down to about 0.096,
        // since exp(-(10/15)^2) is 0.64.
        e[std::size_t(i)] = 0.15 * std::exp(-std::pow((wavelength(i) - 440.0) / 15.0, 2.0));
    }
    return e;
}

// Slightly yellow paper as seen without UV.
Spectrum paperWithoutUv()
{
    Spectrum p(kBands);
    for (int i = 0; i < kBands; ++i) {
        // The reflectance climbs in a straight line from 0.80 at 380 nm to 0.90 at 730 nm. It
        // stays well above zero, so ratioSpread can divide by it.
        p[std::size_t(i)] = 0.80 + 0.1 * (wavelength(i) - 380.0) / 350.0;
    }
    return p;
}

// Gives a x + b y band by band. The length is taken from x and y is indexed up to it, so both must
// have the same number of bands. A factor b of 0 gives a plain scaled copy of x.
Spectrum combine(double a, const Spectrum& x, double b, const Spectrum& y)
{
    Spectrum r(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        r[i] = a * x[i] + b * y[i];
    }
    return r;
}

// The caller owns the colour returned and must release it. The creation status is dropped, so a
// failure shows up only in the calls that use the colour.
KcColorRef spectral(const Spectrum& s)
{
    int status = 0;
    return KcColorCreate(s.data(), int(s.size()), kKcColorSpaceSpectral, nullptr, &status);
}

// The colour's own coordinate count sizes the result, so the same helper reads spectra, L*a*b* and
// device values. The numbers are copied out and the colour stays with its owner, who may release
// it afterwards.
Spectrum values(KcColorRef colour)
{
    int status = 0;
    Spectrum s(std::size_t(KcColorGetNumberOfCoordinates(colour, &status)));
    KcColorGetCoordinates(colour, s.data(), &status);
    return s;
}

void release(std::vector<KcColorRef>& colours)
{
    for (KcColorRef c : colours) {
        KcColorRelease(c);
    }
    // Emptying the vector keeps a second call from releasing the same handles again.
    colours.clear();
}

// A measured chart on brightened paper and the 76 grey patches of the grey
// chart. The chosen greys are made so that with UV amount `uv` each is an
// exact multiple of the paper, so neutral relative to it; their own
// brightener glows half as strongly as the paper's. The chosen greys are
// also patches of the chart, so the corrected chart shows them.
struct BrightenedChart
{
    // m0 and m2 run in parallel, one entry per chart patch. grey holds two entries per grey patch,
    // its two measurements side by side.
    std::vector<KcColorRef> m0, m2, grey;
    // One entry per grey column: the row chosen in it, or -1 where the column has no choice. The
    // third column has none, so three greys are chosen.
    std::vector<int> indices{7, 9, -1, 12};
    // The multiple of the paper that each column's chosen grey shows. The third value is never
    // used in a spectrum, because no row of that column matches -1.
    std::vector<double> levels{0.7, 0.5, 0.0, 0.2};

    BrightenedChart(double uv, bool greyM2First)
    {
        const Spectrum e = emission();
        const Spectrum paper = paperWithoutUv();
        // The order of the patches is relied on by the tests: 0 is the paper, 1 a darker patch
        // that glows a tenth as much, and 2 to 4 are the chosen greys in column order.
        addPatch(paper, combine(1, paper, 1, e));
        addPatch(combine(0.3, paper, 0, e), combine(0.3, paper, 0.1, e));
        for (int column = 0; column < kGreyColumns; ++column) {
            for (int row = 0; row < kGreyColumnLength; ++row) {
                const double k = levels[std::size_t(column)];
                const bool chosen = indices[std::size_t(column)] == row;
                // Chosen: G2 + uv (G0 - G2) = k (P2 + uv E) with G0 - G2 = k E / 2.
                const Spectrum g2 = chosen ? combine(k, paper, 0.5 * k * uv, e) : Spectrum(kBands, 0.4);
                // With k = 0.7 and uv = 0.4, G2 is 0.7 P2 + 0.14 E and G0 adds 0.35 E. Mixing in
                // 0.4 of that gives 0.7 P2 + 0.28 E, which is 0.7 (P2 + 0.4 E). The other rows are
                // a flat 0.4 with a glow that grows with the row and is absent in row 0.
                const Spectrum g0 = chosen ? combine(1, g2, 0.5 * k, e) : combine(1, g2, 0.02 * row, e);
                // Either measurement may come first in a pair. The test data run the same UV
                // amount in both orders and expect the same answer, so the order must not matter
                // to the correction.
                grey.push_back(spectral(greyM2First ? g2 : g0));
                grey.push_back(spectral(greyM2First ? g0 : g2));
                if (chosen) {
                    // Three chosen greys join the two patches above, which makes a chart of five.
                    // The refusal rows pass that 5 as their patch count.
                    addPatch(g2, g0);
                }
            }
        }
    }
    // The chart owns its handles, so it must not be copied: both copies would release the same
    // colours.
    ~BrightenedChart()
    {
        release(m0);
        release(m2);
        release(grey);
    }

    // The spectrum without UV comes first here, although m0 is listed before m2 elsewhere. Pushing
    // both together keeps the two vectors index for index the same patch.
    void addPatch(const Spectrum& withoutUv, const Spectrum& withUv)
    {
        m2.push_back(spectral(withoutUv));
        m0.push_back(spectral(withUv));
    }

    // The grey count passed on is in patches, half the number of entries in grey. On success the
    // caller owns the array returned and gives it back through KcReleaseChart with the count
    // written to corrected.
    KcColorRef* correct(int* corrected, int* status)
    {
        return KcOpticalBrightenerSpectralValuesCreate(m0.data(), m2.data(), int(m0.size()),
                                                       int(grey.size() / 2), grey.data(), corrected,
                                                       indices.data(), int(indices.size()), status);
    }
};

// How far a spectrum is from a multiple of the paper: the spread of their
// ratio. A multiple of the white is neutral against it in any light.
double ratioSpread(const Spectrum& s, const Spectrum& paper)
{
    // The start values lie far outside any ratio met here, so the first band replaces both. For a
    // spectrum of 0.7 times the paper, low and high both end at 0.7 and the spread is 0.
    double low = 1e9;
    double high = -1e9;
    for (std::size_t i = 0; i < s.size(); ++i) {
        low = std::min(low, s[i] / paper[i]);
        high = std::max(high, s[i] / paper[i]);
    }
    return high - low;
}

// A printed CMYK patch: each ink absorbs its band in proportion to its
// amount, over a paper whose brightener glows at 440 nm under UV where the
// inks leave it uncovered.
Spectrum printed(const std::vector<double>& cmyk, bool uv)
{
    // The first three inks take out the bands around 640, 540 and 440 nm. The fourth has no
    // centre, as it darkens all bands alike further down.
    const double centres[3] = {640.0, 540.0, 440.0};
    const double widths[3] = {60.0, 45.0, 50.0};
    Spectrum r(kBands);
    double cover = 1.0;
    for (double ink : cmyk) {
        // The share of the brightener left uncovered, multiplied over all four inks. Blank paper
        // keeps 1, one ink at 50 leaves 0.55 and one at 100 leaves 0.1.
        cover *= 1.0 - 0.9 * ink / 100.0;
    }
    for (int i = 0; i < kBands; ++i) {
        double v = 0.85 + 0.03 * i / double(kBands);
        for (int c = 0; c < 3; ++c) {
            // The inks multiply, so overprints darken each other's remaining light. At its own
            // centre a full ink leaves 15 percent of it.
            v *= 1.0 - 0.85 * cmyk[std::size_t(c)] / 100.0 *
                           std::exp(-std::pow((wavelength(i) - centres[c]) / widths[c], 2.0));
        }
        v *= 1.0 - 0.92 * cmyk[3] / 100.0;
        if (uv) {
            // The glow is added after the absorption, since it is emitted light and not part of
            // the reflectance. At 440 nm it is 0.12 on blank paper and 0.066 under a single ink at
            // 50.
            v += 0.12 * cover * std::exp(-std::pow((wavelength(i) - 440.0) / 15.0, 2.0));
        }
        r[std::size_t(i)] = v;
    }
    return r;
}

// The simulated offset press's print of CMYK in percent on a brightened
// paper, read with UV (M0) or without (M2): process inks, whose three-colour
// overprint is a dark near-neutral.
Spectrum pressPrinted(const std::vector<double>& cmyk, bool uv)
{
    CorvaneSim::PrinterModel press;
    press.brightener = 0.08;
    // The press model takes ink as fractions, while the tests hold percent, hence the division by
    // 100.
    const QVector<double> reflectance =
        press.cmyk(cmyk[0] / 100.0, cmyk[1] / 100.0, cmyk[2] / 100.0, cmyk[3] / 100.0);
    // The same print is read twice under different conditions, so the two results differ by the UV
    // in the reading and not by the ink.
    const QVector<double> read = CorvaneSim::ReflectiveReading::underCondition(
        reflectance, uv ? QStringLiteral("M0") : QStringLiteral("M2"));
    return Spectrum(read.begin(), read.end());
}

using Printer = Spectrum (*)(const std::vector<double>& cmyk, bool uv);

// The 5-level CMYK grid measured with and without UV, and the four grey
// standards as flat spectra of N8, N6.5, N5 and N3.5's reflectance.
struct PrintedChart
{
    // targets, m0 and m2 are parallel, one entry per printed patch. references holds the grey
    // standards from light to dark, in the order of the columns that greyValues answers with.
    std::vector<KcColorRef> targets, m0, m2, references;

    explicit PrintedChart(Printer print = &printed)
    {
        for (int i = 0; i < 625; ++i) {
            // The index is read as four base-5 digits with the first ink slowest. Patch 137 is 1,
            // 0, 2, 2 and so 25, 0, 50, 50 percent; patch 0 is the bare paper and 624 all inks in
            // full.
            const std::vector<double> cmyk{25.0 * (i / 125), 25.0 * (i / 25 % 5), 25.0 * (i / 5 % 5),
                                           25.0 * (i % 5)};
            int status = 0;
            targets.push_back(KcColorCreate(cmyk.data(), 4, kKcColorSpaceCMYK, nullptr, &status));
            // Both readings come from the same ink values, so the pair differs just by the UV.
            m0.push_back(spectral(print(cmyk, true)));
            m2.push_back(spectral(print(cmyk, false)));
        }
        for (double level : {0.57, 0.34, 0.19, 0.09}) {
            references.push_back(spectral(Spectrum(kBands, level)));
        }
    }
    // The engine's grey chart of the whole chart and all four standards.
    KcColorRef* greyValues(int* count, KcColorRef** measurements, int* status)
    {
        // On success two arrays of the same count come back, the grey device values and their
        // measurements. The caller has to release both.
        return KcOpticalBrightenerValuesCreate(m0.data(), m2.data(), int(targets.size()), targets.data(),
                                               int(references.size()), references.data(), count, measurements,
                                               status);
    }
    ~PrintedChart()
    {
        release(targets);
        release(m0);
        release(m2);
        release(references);
    }
};

// D50, 2 degree tristimulus values of a reflectance through the engine.
std::vector<double> xyzOf(const Spectrum& s)
{
    int status = 0;
    KcColorRef xyz = KcConvertSpectralToXyz(s.data(), nullptr, 1, int(s.size()), &status);
    // The coordinates are copied before the colour is released, so the result does not depend on
    // it.
    const Spectrum v = values(xyz);
    KcColorRelease(xyz);
    return v;
}

// CIE 1976 L*a*b* of a spectrum relative to a white spectrum (CIE 15:2004).
std::vector<double> labOf(const Spectrum& s, const Spectrum& white)
{
    // Sample and white go through the same conversion, so a common scale of the XYZ values cancels
    // in the ratios below.
    const std::vector<double> xyz = xyzOf(s);
    const std::vector<double> w = xyzOf(white);
    auto f = [](double t) {
        // Very dark ratios use the straight-line piece, where the cube root would be too steep. A
        // ratio of 1 gives f = 1, so the white itself is 100, 0, 0; a Y ratio of 0.125 gives f =
        // 0.5 and L* 42.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(xyz[0] / w[0]);
    const double fy = f(xyz[1] / w[1]);
    const double fz = f(xyz[2] / w[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The folder is a string literal joined at compile time. The file is not checked for, which the
// rows with a missing profile make use of.
QString profilePath(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

using Device = std::vector<double>;

// Copies the numbers out, so the colours can be released while the result is still compared.
std::vector<Device> devicesOf(KcColorRef* colours, int count)
{
    std::vector<Device> devices;
    for (int i = 0; i < count; ++i) {
        devices.push_back(values(colours[i]));
    }
    return devices;
}

// The profile's relative colorimetric forward table as lcms2 evaluates it,
// for device values as the suite holds them (RGB 0-255, inks 0-100).
class Lcms2Forward
{
public:
    explicit Lcms2Forward(const QString& path)
    {
        profile_ = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
        lab_ = cmsCreateLab4Profile(nullptr);
        const cmsColorSpaceSignature space = cmsGetColorSpace(profile_);
        channels_ = int(cmsChannelsOf(space));
        rgb_ = space == cmsSigRgbData;
        // In an lcms2 format a byte count of 0 together with the float flag stands for 8-byte
        // doubles. The channel count is part of the format, so channels_ has to be set before
        // this.
        const cmsUInt32Number format =
            COLORSPACE_SH(_cmsLCMScolorSpace(space)) | CHANNELS_SH(channels_) | BYTES_SH(0) | FLOAT_SH(1);
        transform_ =
            cmsCreateTransform(profile_, format, lab_, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    }
    ~Lcms2Forward()
    {
        // The transform goes first, then the two profiles it was built from.
        cmsDeleteTransform(transform_);
        cmsCloseProfile(lab_);
        cmsCloseProfile(profile_);
    }
    int channels() const { return channels_; }
    // The upper end of the device values as the engine hands them out, not of the numbers lcms2 is
    // given.
    double maximum() const { return rgb_ ? 255.0 : 100.0; }

    cmsCIELab lab(const Device& device) const
    {
        Device scaled(device);
        for (double& v : scaled) {
            // For floating-point input lcms2 takes RGB from 0 to 1 but inks from 0 to 100, so RGB
            // alone is scaled: 255 becomes 1.0, while an ink of 40 stays 40. The work is done on a
            // copy to leave the caller's device untouched.
            v = rgb_ ? v / 255.0 : v;
        }
        cmsCIELab result{};
        cmsDoTransform(transform_, scaled.data(), &result, 1);
        return result;
    }

    // Evaluates each device once, then compares all pairs by the plain L*a*b* distance; 120
    // devices make 7140 pairs. With fewer than two devices there is no pair and the result stays
    // 1e9.
    double smallestDistance(const std::vector<Device>& devices) const
    {
        std::vector<cmsCIELab> labs;
        for (const Device& d : devices) {
            labs.push_back(lab(d));
        }
        double smallest = 1e9;
        for (std::size_t i = 0; i < labs.size(); ++i) {
            for (std::size_t j = i + 1; j < labs.size(); ++j) {
                smallest = std::min(smallest, cmsDeltaE(&labs[i], &labs[j]));
            }
        }
        return smallest;
    }

private:
    cmsHPROFILE profile_ = nullptr;
    cmsHPROFILE lab_ = nullptr;
    cmsHTRANSFORM transform_ = nullptr;
    int channels_ = 0;
    bool rgb_ = false;
};

KcColorRef* targetOf(const QString& path, int count, int* status)
{
    // A null QString becomes a null handle, which is how the refusal test passes no path at all.
    // An empty but non-null string would still be turned into a string object.
    KcUniStringRef p = path.isNull() ? nullptr : text(path);
    KcColorRef* colours = KcOptimizedTargetCreateFromProfile(p, count, status);
    KcUniStringRelease(p);
    return colours;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH reads the row's columns by name and type. Both names and types must therefore match
// between the two.
class TestQuarzelPrinter : public QObject
{
    Q_OBJECT

private slots:
    void obcCorrection_data();
    void obcCorrection();
    void obcWithoutBrightenerKeepsM2();
    void obcRefusals_data();
    void obcRefusals();
    void greyChartColumns();
    void greyChartOnProcessInks_data();
    void greyChartOnProcessInks();
    void greyChartRefusals_data();
    void greyChartRefusals();

    void optimizedTarget_data();
    void optimizedTarget();
    void neutralWeighting_data();
    void neutralWeighting();
    void optimizedTargetRefusals_data();
    void optimizedTargetRefusals();

    void bendWeights_data();
    void bendWeights();
    void forwardTableSamples_data();
    void forwardTableSamples();
    void forwardTableSamplesFollowInputCurves();
};

void TestQuarzelPrinter::obcCorrection_data()
{
    QTest::addColumn<double>("trueUv");
    // Kept apart from trueUv because the fit is held to at most 1: greys made for 1.6 must come
    // back with 1.0.
    QTest::addColumn<double>("expectedUv");
    QTest::addColumn<bool>("greyM2First");
    QTest::newRow("u 0.4, grey M0 first") << 0.4 << 0.4 << false;
    QTest::newRow("u 0.4, grey M2 first") << 0.4 << 0.4 << true;
    QTest::newRow("u 0.85") << 0.85 << 0.85 << false;
    QTest::newRow("u 0: greys neutral without UV") << 0.0 << 0.0 << true;
    QTest::newRow("more UV than M0 holds: u stays 1") << 1.6 << 1.0 << false;
}

void TestQuarzelPrinter::obcCorrection()
{
    QFETCH(double, trueUv);
    QFETCH(double, expectedUv);
    QFETCH(bool, greyM2First);
    BrightenedChart chart(trueUv, greyM2First);
    KcUniStringRef locationName = text(QStringLiteral("Location"));
    KcUniStringRef rowKey = text(QStringLiteral("Row"));
    KcUniStringRef rowValue = text(QStringLiteral("B"));
    int mapStatus = -1;
    KcNameValueMapRef map = KcNameValueMapCreate(&mapStatus);
    KcNameValueMapAddValue(map, rowKey, rowValue, &mapStatus);
    // The map hangs on an M2 colour before the correction runs, and it is looked for on the
    // corrected colour at the end. The local references to the map and the value go right after;
    // the two names stay for that lookup.
    KcColorAddUserMap(chart.m2[1], locationName, map, &mapStatus);
    KcNameValueMapRelease(map);
    KcUniStringRelease(rowValue);
    int corrected = -1;
    int status = -1;
    KcColorRef* result = chart.correct(&corrected, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    QVERIFY(result);
    QCOMPARE(corrected, int(chart.m0.size()));

    // The corrected paper shows the UV amount the fit found.
    const Spectrum e = emission();
    const Spectrum paper = values(result[0]);
    // The corrected paper has to be P2 + u E. At 440 nm the glow is 0.15 u, so a tolerance of 2e-4
    // there pins u to about 0.0013.
    const Spectrum expectedPaper = combine(1, paperWithoutUv(), expectedUv, e);
    for (int i = 0; i < kBands; ++i) {
        QVERIFY2(std::abs(paper[std::size_t(i)] - expectedPaper[std::size_t(i)]) < 2e-4,
                 qPrintable(QStringLiteral("%1 nm").arg(wavelength(i))));
    }
    // Each corrected patch lies between its two measurements by that amount.
    const Spectrum m0 = values(chart.m0[1]);
    const Spectrum m2 = values(chart.m2[1]);
    const Spectrum patch = values(result[1]);
    for (int i = 0; i < kBands; ++i) {
        const auto b = std::size_t(i);
        // The same u must serve for this patch as for the paper: u = 0 would give M2 back and u =
        // 1 would give M0.
        QVERIFY(std::abs(patch[b] - (m2[b] + expectedUv * (m0[b] - m2[b]))) < 2e-4);
    }
    // The chosen greys (patches 2 to 4) come out neutral against the paper
    // where the light's UV is in reach, and more neutral than without UV.
    for (int g = 2; g < corrected; ++g) {
        const double after = ratioSpread(values(result[g]), paper);
        // The spread without UV compares the grey's M2 with the paper's M2, not with the corrected
        // paper, so each spread is taken within one light.
        const double before = ratioSpread(values(chart.m2[std::size_t(g)]), values(chart.m2[0]));
        // At 1.6 the answer stops at 1 and the greys cannot become fully neutral, so that row has
        // only to be no worse than without UV. At 0 the greys are already multiples of the paper
        // without UV.
        if (trueUv > 0.0 && trueUv <= 1.0) {
            QVERIFY2(after < 1e-3, qPrintable(QString::number(after)));
        }
        QVERIFY(after <= before + 1e-9);
    }
    // Corrected spectra keep the M2 colour's wavelength range and user maps.
    KcNameValueMapRef location = KcColorGetUserMap(result[1], locationName, &mapStatus);
    QCOMPARE(mapStatus, int(PR_SUCCESS));
    KcUniStringRef row = KcNameValueMapGetValue(location, rowKey, &mapStatus);
    // The copied text is a buffer of its own and is released separately from the string it came
    // from.
    KcUniChar* rowText = KcUniStringCopyCStringData(row);
    QCOMPARE(QString::fromUtf16(rowText), QStringLiteral("B"));
    KcUniCStringRelease(rowText);
    KcUniStringRelease(row);
    KcNameValueMapRelease(location);
    KcUniStringRelease(rowKey);
    KcUniStringRelease(locationName);
    double start = 0, end = 0, interval = 0;
    KcColorGetSpectralParams(result[0], &start, &end, &interval, &status);
    QCOMPARE(start, 380.0);
    QCOMPARE(end, 730.0);
    QCOMPARE(interval, 10.0);
    KcReleaseChart(result, corrected);
}

void TestQuarzelPrinter::obcWithoutBrightenerKeepsM2()
{
    // M0 equal to M2: nothing depends on UV, the correction hands M2 back.
    BrightenedChart chart(0.5, false);
    for (std::size_t i = 0; i < chart.m0.size(); ++i) {
        KcColorRelease(chart.m0[i]);
        int status = 0;
        // A copy is needed and not the same handle, because m0 and m2 each release their entries
        // when the chart goes.
        chart.m0[i] = KcColorCopy(chart.m2[i], &status);
    }
    // The chart was made with M0 first, so the even entries are M0 and the entry after each is its
    // M2.
    for (std::size_t i = 0; i < chart.grey.size(); i += 2) {
        KcColorRelease(chart.grey[i]);
        int status = 0;
        chart.grey[i] = KcColorCopy(chart.grey[i + 1], &status);
    }
    int corrected = 0;
    int status = -1;
    KcColorRef* result = chart.correct(&corrected, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    QCOMPARE(corrected, int(chart.m2.size()));
    for (int i = 0; i < corrected; ++i) {
        // Whole vectors are compared with ==, so the M2 values have to come back unchanged and not
        // merely close.
        QCOMPARE(values(result[i]), values(chart.m2[std::size_t(i)]));
    }
    KcReleaseChart(result, corrected);
}

void TestQuarzelPrinter::obcRefusals_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("greyCount");
    QTest::addColumn<QVector<int>>("indices");
    QTest::addColumn<bool>("nullCorrected");
    // Selects what replaces the second M0 patch: 0 leaves it, 1 puts in a spectrum of 31 bands, 2
    // an L*a*b* colour and 3 a null handle.
    QTest::addColumn<int>("brokenM0");
    QTest::addColumn<int>("expectedStatus");
    const int greys = kGreyColumns * kGreyColumnLength;
    QTest::newRow("no patches") << 0 << greys << QVector<int>{7, 9, -1, 12} << false << 0
                                << int(PR_BAD_PARAMETER);
    QTest::newRow("no grey patches") << 5 << 0 << QVector<int>{7, 9, -1, 12} << false << 0
                                     << int(PR_BAD_PARAMETER);
    QTest::newRow("no grey index") << 5 << greys << QVector<int>{} << false << 0 << int(PR_BAD_PARAMETER);
    QTest::newRow("no grey chosen") << 5 << greys << QVector<int>{-1, -1, -1, -1} << false << 0
                                    << int(PR_BAD_PARAMETER);
    // Rows count from 0, so 18 is the last valid one and 19 is the first to be refused. Each row
    // of this table departs from a valid call in one respect, which ties the status to that cause.
    QTest::newRow("index past its column")
        << 5 << greys << QVector<int>{kGreyColumnLength, 9, -1, 12} << false << 0 << int(PR_OUT_OF_RANGE);
    QTest::newRow("index below -1") << 5 << greys << QVector<int>{7, -2, -1, 12} << false << 0
                                    << int(PR_OUT_OF_RANGE);
    // Four columns cannot share three greys: a column would have 3 / 4, in whole numbers 0, rows.
    QTest::newRow("more columns than greys")
        << 5 << 3 << QVector<int>{0, 0, 0, 0} << false << 0 << int(PR_BAD_PARAMETER);
    QTest::newRow("no count to answer in")
        << 5 << greys << QVector<int>{7, 9, -1, 12} << true << 0 << int(PR_INVALID_PTR);
    QTest::newRow("M0 on another wavelength range")
        << 5 << greys << QVector<int>{7, 9, -1, 12} << false << 1 << int(PR_SPECTRAL_PARAMS_MISMATCH);
    QTest::newRow("M0 not a spectrum")
        << 5 << greys << QVector<int>{7, 9, -1, 12} << false << 2 << int(PR_COLORSPACE_MISMATCH);
    QTest::newRow("null colour among M0")
        << 5 << greys << QVector<int>{7, 9, -1, 12} << false << 3 << int(PR_INVALID_HANDLE);
}

void TestQuarzelPrinter::obcRefusals()
{
    QFETCH(int, n);
    QFETCH(int, greyCount);
    QFETCH(QVector<int>, indices);
    QFETCH(bool, nullCorrected);
    QFETCH(int, brokenM0);
    QFETCH(int, expectedStatus);
    BrightenedChart chart(0.4, false);
    if (brokenM0 != 0) {
        KcColorRelease(chart.m0[1]);
        const Spectrum narrow(31, 0.5);
        const double lab[3] = {50.0, 0.0, 0.0};
        int made = 0;
        chart.m0[1] = brokenM0 == 1   ? spectral(narrow)
                      : brokenM0 == 2 ? KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &made)
                                      : nullptr;
    }
    // Preset to a value that cannot be the answer, so the check for 0 below proves that the
    // refusal wrote it.
    int corrected = 99;
    int status = 0;
    // An empty index list is passed as a null pointer with a count of 0.
    KcColorRef* result = KcOpticalBrightenerSpectralValuesCreate(
        chart.m0.data(), chart.m2.data(), n, greyCount, chart.grey.data(),
        nullCorrected ? nullptr : &corrected, indices.isEmpty() ? nullptr : indices.data(), indices.size(),
        &status);
    QVERIFY(!result);
    QCOMPARE(status, expectedStatus);
    if (!nullCorrected) {
        QCOMPARE(corrected, 0);
    }
}

void TestQuarzelPrinter::greyChartColumns()
{
    PrintedChart chart;
    int count = 0;
    KcColorRef* measurements = nullptr;
    int status = -1;
    KcColorRef* greys = chart.greyValues(&count, &measurements, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    QCOMPARE(count, 76);
    QVERIFY(greys && measurements);
    // The greys are judged against the paper as the light shows it, halfway between M0 and M2.
    const Spectrum paper = combine(0.5, printed({0, 0, 0, 0}, true), 0.5, printed({0, 0, 0, 0}, false));
    for (int column = 0; column < 4; ++column) {
        // The flat standard's L* against the same paper, which is what the column's middle patch
        // has to match.
        const double lightness = labOf(
            Spectrum(kBands, std::vector<double>{0.57, 0.34, 0.19, 0.09}[std::size_t(column)]), paper)[0];
        // Starts over for each column, since b* has to rise strictly down the rows of a column but
        // not from one column to the next.
        double lastB = -1e9;
        for (int row = 0; row < 19; ++row) {
            const int k = column * 19 + row;
            QCOMPARE(KcColorGetColorSpace(greys[k], &status), int(kKcColorSpaceCMYK));
            // One black per column: only C, M and Y move the b*.
            QCOMPARE(values(greys[k])[3], values(greys[column * 19])[3]);
            const Spectrum combined = values(measurements[k]);
            // A measurement carries two spectra end to end, 72 values: bands 0 to 35 without UV
            // and 36 to 71 with it.
            QCOMPARE(int(combined.size()), 2 * kBands);
            Spectrum viewed(kBands);
            for (int i = 0; i < kBands; ++i) {
                // Averaging the halves band by band gives the patch in the same half-UV light as
                // the paper it is judged against.
                viewed[std::size_t(i)] = 0.5 * (combined[std::size_t(i)] + combined[std::size_t(kBands + i)]);
                // The second half is the UV-included one: brighter where the
                // paper of the lightest grey glows.
                if (column == 0 && wavelength(i) == 440.0) {
                    QVERIFY(combined[std::size_t(kBands + i)] > combined[std::size_t(i)]);
                }
            }
            const std::vector<double> lab = labOf(viewed, paper);
            QVERIFY2(lab[2] > lastB, qPrintable(QStringLiteral("column %1 row %2").arg(column).arg(row)));
            lastB = lab[2];
            // The middle row is the neutral one: within 1 of the standard's lightness and within 1
            // of zero chroma. The other rows step away from neutral on purpose and are checked for
            // their order alone.
            if (row == 9) {
                QVERIFY2(std::abs(lab[0] - lightness) < 1.0 && std::hypot(lab[1], lab[2]) < 1.0,
                         qPrintable(QStringLiteral("column %1: %2 %3 %4")
                                        .arg(column)
                                        .arg(lab[0])
                                        .arg(lab[1])
                                        .arg(lab[2])));
            }
        }
    }
    KcReleaseChart(greys, count);
    KcReleaseChart(measurements, count);
}

void TestQuarzelPrinter::greyChartOnProcessInks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("reflectance");
    QTest::newRow("N8") << 0 << 0.57;
    QTest::newRow("N6.5") << 1 << 0.34;
    QTest::newRow("N5") << 2 << 0.19;
    QTest::newRow("N3.5") << 3 << 0.09;
}

// On a press whose inks absorb as process inks do, the greys the chart asks
// for are the greys the press prints: each column's middle patch, printed and
// read, is a neutral of the standard's lightness, and every patch lands near
// its row's b* one unit from the next.
void TestQuarzelPrinter::greyChartOnProcessInks()
{
    QFETCH(int, column);
    QFETCH(double, reflectance);
    PrintedChart chart(&pressPrinted);
    int count = 0;
    KcColorRef* measurements = nullptr;
    int status = -1;
    KcColorRef* greys = chart.greyValues(&count, &measurements, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    QCOMPARE(count, kGreyColumns * kGreyColumnLength);
    // Prints the requested inks afresh and views them halfway between both readings. The
    // measurements that the engine returns play no part in the judgement here.
    auto viewed = [](const std::vector<double>& cmyk) {
        return combine(0.5, pressPrinted(cmyk, true), 0.5, pressPrinted(cmyk, false));
    };
    const Spectrum paper = viewed({0, 0, 0, 0});
    const double lightness = labOf(Spectrum(kBands, reflectance), paper)[0];
    for (int row = 0; row < kGreyColumnLength; ++row) {
        const std::vector<double> device = values(greys[column * kGreyColumnLength + row]);
        const std::vector<double> lab = labOf(viewed(device), paper);
        const QString where = QStringLiteral("row %1 (%2 %3 %4 %5): L* %6 a* %7 b* %8")
                                  .arg(row)
                                  .arg(device[0])
                                  .arg(device[1])
                                  .arg(device[2])
                                  .arg(device[3])
                                  .arg(lab[0])
                                  .arg(lab[1])
                                  .arg(lab[2]);
        QVERIFY2(std::abs(lab[0] - lightness) < 1.0, qPrintable(where));
        // Row 0 aims at b* -9, row 9 at 0 and row 18 at +9. The tolerance of half a unit keeps
        // neighbouring rows from changing places.
        QVERIFY2(std::abs(lab[2] - (-9.0 + row)) < 0.5, qPrintable(where));
        // Lightness is held in all rows, while a* is checked in the middle row only.
        if (row == 9) {
            QVERIFY2(std::hypot(lab[1], lab[2]) < 1.0, qPrintable(where));
        }
    }
    KcReleaseChart(greys, count);
    KcReleaseChart(measurements, count);
}

void TestQuarzelPrinter::greyChartRefusals_data()
{
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("references");
    QTest::addColumn<bool>("labReference");
    QTest::addColumn<int>("expectedStatus");
    QTest::newRow("no references") << 625 << 0 << false << int(PR_BAD_PARAMETER);
    QTest::newRow("too few patches for the model") << 12 << 4 << false << int(PR_BAD_PARAMETER);
    QTest::newRow("reference not a spectrum") << 625 << 4 << true << int(PR_COLORSPACE_MISMATCH);
}

void TestQuarzelPrinter::greyChartRefusals()
{
    QFETCH(int, patches);
    QFETCH(int, references);
    QFETCH(bool, labReference);
    QFETCH(int, expectedStatus);
    PrintedChart chart;
    if (labReference) {
        KcColorRelease(chart.references[1]);
        const double lab[3] = {50.0, 0.0, 0.0};
        int made = 0;
        // A valid colour in the wrong space replaces the second standard, so the refusal has to
        // look beyond the first one.
        chart.references[1] = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &made);
    }
    // Set to a value that a refusal has to overwrite with 0.
    int count = 99;
    KcColorRef* measurements = nullptr;
    int status = 0;
    KcColorRef* greys =
        KcOpticalBrightenerValuesCreate(chart.m0.data(), chart.m2.data(), patches, chart.targets.data(),
                                        references, chart.references.data(), &count, &measurements, &status);
    QVERIFY(!greys && !measurements);
    QCOMPARE(status, expectedStatus);
    QCOMPARE(count, 0);
}

void TestQuarzelPrinter::optimizedTarget_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("count");
    QTest::newRow("CMYK") << profilePath("CMYK-Profile.icc") << int(kKcColorSpaceCMYK) << 120;
    QTest::newRow("CMYK+1") << profilePath("CMYK_1-Profile.icc") << int(kKcColorSpaceCMYKPlus1) << 80;
    QTest::newRow("CMYK+4") << profilePath("CMYK_4-Profile.icc") << int(kKcColorSpaceCMYKPlus4) << 60;
    QTest::newRow("RGB") << profilePath("sRGB-Profile.icc") << int(kKcColorSpaceRGB) << 100;
    // White and four solids already make five colours, so asking for 3 stops within them. The
    // order of the solids and the spread are not checked in this row.
    QTest::newRow("fewer than the seeds") << profilePath("CMYK-Profile.icc") << int(kKcColorSpaceCMYK) << 3;
}

void TestQuarzelPrinter::optimizedTarget()
{
    QFETCH(QString, profile);
    QFETCH(int, space);
    QFETCH(int, count);
    int status = -1;
    KcColorRef* colours = targetOf(profile, count, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    QVERIFY(colours);
    const std::vector<Device> devices = devicesOf(colours, count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(KcColorGetColorSpace(colours[i], &status), space);
    }
    KcReleaseChart(colours, count);

    // The profile is judged by lcms2, independently of the engine that chose the colours.
    const Lcms2Forward forward(profile);
    for (const Device& d : devices) {
        QCOMPARE(int(d.size()), forward.channels());
        for (double v : d) {
            QVERIFY(v >= 0.0 && v <= forward.maximum());
        }
    }
    // A set drops equal devices, so its size equals the count just when no patch is repeated.
    QCOMPARE(int(std::set<Device>(devices.begin(), devices.end()).size()), count);

    // Paper white comes first, then the solids.
    const bool rgb = space == kKcColorSpaceRGB;
    // Paper is no ink for the ink spaces but full light for RGB, where 255 on each channel is
    // white.
    QCOMPARE(devices[0], Device(std::size_t(forward.channels()), rgb ? 255.0 : 0.0));
    // White and one solid per channel need channels + 1 colours: a CMYK target needs at least 5 of
    // them for all its solids to be present.
    if (!rgb && count > forward.channels()) {
        for (int c = 0; c < forward.channels(); ++c) {
            Device solid(std::size_t(forward.channels()), 0.0);
            solid[std::size_t(c)] = 100.0;
            QCOMPARE(devices[std::size_t(c) + 1], solid);
        }
    }

    // A second run on the same profile has to give the same devices in the same order, compared
    // exactly.
    int again = 0;
    colours = targetOf(profile, count, &again);
    QCOMPARE(devicesOf(colours, count), devices);
    KcReleaseChart(colours, count);

    if (count < 20) {
        return;
    }
    // Better spread than picking the same number of device colours at random.
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> unit(0.0, forward.maximum());
    // The best of five random draws is the mark to beat, not the average. The generator has a
    // fixed seed, so the draws repeat from run to run.
    double randomBest = 0.0;
    for (int trial = 0; trial < 5; ++trial) {
        std::vector<Device> pick(std::size_t(count), Device(std::size_t(forward.channels())));
        for (Device& d : pick) {
            for (double& v : d) {
                v = unit(random);
            }
        }
        randomBest = std::max(randomBest, forward.smallestDistance(pick));
    }
    const double spread = forward.smallestDistance(devices);
    // The smallest distance between two patches is the measure, so a single close pair is enough
    // to fail the target.
    QVERIFY2(spread > randomBest, qPrintable(QStringLiteral("%1 vs %2").arg(spread).arg(randomBest)));
}

void TestQuarzelPrinter::neutralWeighting_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<double>("percent");
    QTest::newRow("CMYK 40 %") << profilePath("CMYK-Profile.icc") << 40.0;
    QTest::newRow("CMYK 100 %") << profilePath("CMYK-Profile.icc") << 100.0;
    QTest::newRow("RGB 25 %") << profilePath("sRGB-Profile.icc") << 25.0;
}

void TestQuarzelPrinter::neutralWeighting()
{
    QFETCH(QString, profile);
    QFETCH(double, percent);
    const int count = 80;
    int status = -1;
    KcUniStringRef p = text(profile);
    KcColorRef* colours = KcOptimizedTargetCreateFromProfileWithNeutralWeighting(p, count, percent, &status);
    KcUniStringRelease(p);
    QCOMPARE(status, int(PR_SUCCESS));
    const std::vector<Device> devices = devicesOf(colours, count);
    KcReleaseChart(colours, count);
    // The patches must stay distinct even when all 80 are asked to be neutral.
    QCOMPARE(int(std::set<Device>(devices.begin(), devices.end()).size()), count);
    const Lcms2Forward forward(profile);
    int neutral = 0;
    for (const Device& d : devices) {
        const cmsCIELab lab = forward.lab(d);
        // A device counts as neutral up to a chroma of 5 in the profile's L*a*b*. The small
        // allowance covers rounding for a patch that sits on the limit.
        neutral += std::hypot(lab.a, lab.b) <= 5.0 + 1e-6 ? 1 : 0;
    }
    // A minimum and not an exact number, as other patches may be near neutral as well: 40 percent
    // of 80 asks for at least 32.
    QVERIFY2(neutral >= std::lround(count * percent / 100.0), qPrintable(QString::number(neutral)));
}

void TestQuarzelPrinter::optimizedTargetRefusals_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("count");
    // A percent of -1 marks the rows that use the call without neutral weighting. The row for a
    // negative share uses -5 so that it is not taken for that mark.
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("expectedStatus");
    const QString cmyk = profilePath("CMYK-Profile.icc");
    QTest::newRow("count 0") << cmyk << 0 << -1.0 << int(PR_BAD_PARAMETER);
    QTest::newRow("count too large") << cmyk << 5001 << -1.0 << int(PR_OUT_OF_RANGE);
    QTest::newRow("missing file") << profilePath("none.icc") << 50 << -1.0 << int(PR_FILE_OPEN_ERROR);
    QTest::newRow("no device space") << profilePath("Lab-Profile.icm") << 50 << -1.0
                                     << int(PR_COLORSPACE_NOTSUPPORTED);
    QTest::newRow("share above 100 %") << cmyk << 50 << 150.0 << int(PR_BAD_PARAMETER);
    QTest::newRow("negative share") << cmyk << 50 << -5.0 << int(PR_BAD_PARAMETER);
    QTest::newRow("no path") << QString() << 50 << -1.0 << int(PR_INVALID_HANDLE);
}

void TestQuarzelPrinter::optimizedTargetRefusals()
{
    QFETCH(QString, profile);
    QFETCH(int, count);
    QFETCH(double, percent);
    QFETCH(int, expectedStatus);
    int status = 0;
    KcColorRef* colours = nullptr;
    if (percent == -1.0) {
        colours = targetOf(profile, count, &status);
    } else {
        KcUniStringRef p = text(profile);
        colours = KcOptimizedTargetCreateFromProfileWithNeutralWeighting(p, count, percent, &status);
        KcUniStringRelease(p);
    }
    QVERIFY(!colours);
    QCOMPARE(status, expectedStatus);
}

void TestQuarzelPrinter::bendWeights_data()
{
    QTest::addColumn<int>("kinkChannel");
    QTest::addColumn<double>("kinkSize");
    QTest::addColumn<bool>("weighted");
    QTest::newRow("straight table") << -1 << 0.0 << false;
    QTest::newRow("kink along the first channel") << 0 << 40.0 << true;
    QTest::newRow("kink along the last channel") << 2 << 40.0 << true;
    // The fold rises by 0.25 of its size per step, so a size of 40 bends L* by 20 at the fold,
    // while this one bends it by 0.0005 and must count as straight.
    QTest::newRow("kink below rounding size") << 1 << 1e-3 << false;
}

void TestQuarzelPrinter::bendWeights()
{
    // A 5-step grid over three channels whose L*a*b* is linear in the device
    // values, plus an L* fold |u - 0.5| along one channel: only the nodes on
    // the fold bend, and they get the largest weight.
    QFETCH(int, kinkChannel);
    QFETCH(double, kinkSize);
    QFETCH(bool, weighted);
    const int steps = 5;
    std::vector<double> lab;
    std::vector<int> foldDigit;
    for (int node = 0; node < steps * steps * steps; ++node) {
        // Here the first channel runs fastest, the reverse of the chart grid above: node 37 has
        // the digits 2, 2, 1. The weights come back in the same node order.
        const int digits[3] = {node % steps, (node / steps) % steps, node / (steps * steps)};
        const double u[3] = {digits[0] / 4.0, digits[1] / 4.0, digits[2] / 4.0};
        // Over the five steps a size of 40 gives 20, 10, 0, 10, 20. The second difference is 0 at
        // the steps on either side and 20 at the middle one.
        const double fold = kinkChannel < 0 ? 0.0 : kinkSize * std::abs(u[kinkChannel] - 0.5);
        // Three values per node, one node after another. The uneven slopes leave rounding residue
        // in the second differences, which must not raise a weight.
        lab.insert(lab.end(), {10.0 + 37.3 * u[0] + 11.1 * u[1] + fold, 3.3 * u[2] - 7.7 * u[0], 0.9 * u[1]});
        foldDigit.push_back(kinkChannel < 0 ? -1 : digits[kinkChannel]);
    }
    const std::vector<double> weights = quarzel::printer::OptimizedTarget::bendWeights(lab, 3, steps);
    QCOMPARE(int(weights.size()), steps * steps * steps);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Digit 2 is u = 0.5, the plane of 25 nodes on the fold. Those get the weight 3 and the
        // rest keep 1, as do all nodes of a table without a real kink.
        const double expected = weighted && foldDigit[i] == 2 ? 3.0 : 1.0;
        QVERIFY2(std::abs(weights[i] - expected) < 1e-9,
                 qPrintable(QStringLiteral("node %1: %2").arg(i).arg(weights[i])));
    }
}

void TestQuarzelPrinter::forwardTableSamples_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("RGB: 9 steps") << profilePath("sRGB-Profile.icc") << 9 * 9 * 9;
    QTest::newRow("CMYK: 9 steps") << profilePath("CMYK-Profile.icc") << 9 * 9 * 9 * 9;
    // Five channels take 5 steps where three and four take 9, which gives 3125 samples; 9 steps
    // would make 59049.
    QTest::newRow("CMYK+1: 5 steps") << profilePath("CMYK_1-Profile.icc") << 5 * 5 * 5 * 5 * 5;
}

void TestQuarzelPrinter::forwardTableSamples()
{
    QFETCH(QString, profile);
    QFETCH(int, expectedCount);
    {
        ForwardSamples samples(profile);
        QCOMPARE(samples.status, int(PR_SUCCESS));
        QCOMPARE(samples.n, expectedCount);
        const Lcms2Forward forward(profile);
        const std::vector<Device> devices = devicesOf(samples.targets, samples.n);
        QCOMPARE(int(std::set<Device>(devices.begin(), devices.end()).size()), samples.n);
        // A stride of 97 shares no factor with 9 or 5, so the samples looked at vary along all
        // channels. For CMYK that is 68 of the 6561.
        for (int i = 0; i < samples.n; i += 97) {
            int status = -1;
            QCOMPARE(KcColorGetColorSpace(samples.measured[i], &status), int(kKcColorSpaceLab));
            const Spectrum lab = values(samples.measured[i]);
            const cmsCIELab expected = forward.lab(devices[std::size_t(i)]);
            QVERIFY(std::abs(lab[0] - expected.L) < 1e-6);
            QVERIFY(std::abs(lab[1] - expected.a) < 1e-6);
            QVERIFY(std::abs(lab[2] - expected.b) < 1e-6);
        }
    }

    // A file that is not there leaves the outputs empty.
    const ForwardSamples missing(profilePath("none.icc"));
    QCOMPARE(missing.status, int(PR_FILE_OPEN_ERROR));
    QVERIFY(!missing.targets && !missing.measured);
    QCOMPARE(missing.n, 0);
}

namespace {

// A CMYK printer profile whose forward table opens with input curves
// y = x^0.5 before a 9-node grid that darkens with the shaped inks.
int darkeningGrid(const cmsUInt16Number in[], cmsUInt16Number out[], void*)
{
    const double ink = (in[0] + in[1] + in[2] + in[3]) / (4.0 * 65535.0);
    // The first output falls in proportion to the mean of the four inputs, from full scale with no
    // ink to 0.2 of it at full ink. The other two outputs are constant.
    out[0] = cmsUInt16Number(std::lround((1.0 - 0.8 * ink) * 65535.0));
    out[1] = out[2] = 0x8080;
    // A true return lets lcms2 go on to the next node; a false one would stop the sampling.
    return TRUE;
}

bool writeCurvedProfile(const QString& path)
{
    cmsHPROFILE h = cmsCreateProfilePlaceholder(nullptr);
    cmsSetDeviceClass(h, cmsSigOutputClass);
    cmsSetColorSpace(h, cmsSigCmykData);
    cmsSetPCS(h, cmsSigLabData);
    cmsToneCurve* root = cmsBuildGamma(nullptr, 0.5);
    // One curve serves all four channels. The curve stage takes its own duplicates, so the curve
    // is freed once below.
    cmsToneCurve* curves[4] = {root, root, root, root};
    cmsPipeline* table = cmsPipelineAlloc(nullptr, 4, 3);
    cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
    // The order matters twice: the grid is filled before it joins the pipeline, and the curves are
    // inserted ahead of the grid so that it sees shaped inks. The chain stops at the first step
    // that fails and the result says so.
    const bool ok = cmsStageSampleCLut16bit(grid, darkeningGrid, nullptr, 0) &&
                    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, curves)) &&
                    cmsPipelineInsertStage(table, cmsAT_END, grid) && cmsWriteTag(h, cmsSigAToB0Tag, table) &&
                    cmsWriteTag(h, cmsSigMediaWhitePointTag, cmsD50_XYZ()) &&
                    cmsSaveProfileToFile(h, path.toLocal8Bit().constData());
    // The written tag keeps its own copy, and the pipeline frees the stages that were inserted
    // into it. This clean-up runs whether or not the writing succeeded.
    cmsPipelineFree(table);
    cmsFreeToneCurve(root);
    cmsCloseProfile(h);
    return ok;
}

} // namespace

// Sampled evenly on the device axes, the curves would put most of the
// table's nodes between samples; the samples sit where the curves reach
// the grid's nodes instead, at ink (k/8)^2 along every channel.
void TestQuarzelPrinter::forwardTableSamplesFollowInputCurves()
{
    // The folder and the profile in it are deleted when this object goes, so it has to outlive the
    // sampling.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("curved.icc"));
    QVERIFY(writeCurvedProfile(path));
    const ForwardSamples samples(path);
    QCOMPARE(samples.status, int(PR_SUCCESS));
    QCOMPARE(samples.n, 9 * 9 * 9 * 9);
    for (int c = 0; c < 4; ++c) {
        std::set<double> steps;
        for (const Device& d : devicesOf(samples.targets, samples.n))
            steps.insert(d[std::size_t(c)]);
        // Exactly nine distinct values are expected per channel. Values that differed by mere
        // rounding from one sample to another would raise the count.
        QCOMPARE(int(steps.size()), 9);
        int k = 0;
        for (double v : steps) {
            // The curve reaches grid node k / 8 where the square root of the ink is k / 8. Node 4
            // therefore lies at 25 percent ink, where even steps would have put it at 50, and node
            // 1 at about 1.56. The set runs in ascending order, so k counts along with it.
            const double expected = 100.0 * (k / 8.0) * (k / 8.0);
            QVERIFY2(std::abs(v - expected) < 0.05, qPrintable(QStringLiteral("%1: %2").arg(k).arg(v)));
            ++k;
        }
    }
}

// Runs the tests under a core application without a GUI. The moc output is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestQuarzelPrinter)
#include "tst_quarzel_printer.moc"
