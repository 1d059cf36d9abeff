// Colour-space definitions and the conversions through them, at the C
// interface the colour values use.
#include "../core/RefusalLog.h"

#include "KcColor.h"
#include "KcColorSpaceDefinition.h"
#include "KcIlluminant.h"
#include "KcStatus.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One deleter serves three handle types: the pointer type picks the overload, so each unique_ptr
// gives its reference back through the engine's matching release call instead of delete. An empty
// pointer never reaches the deleter.
struct Release
{
    void operator()(_KcColor* c) const { KcColorRelease(c); }
    void operator()(_KcColorSpaceDefinition* d) const { KcColorSpaceDefinitionRelease(d); }
    void operator()(_KcIlluminant* i) const { KcIlluminantRelease(i); }
};
using Colour = std::unique_ptr<_KcColor, Release>;
using Definition = std::unique_ptr<_KcColorSpaceDefinition, Release>;
using Light = std::unique_ptr<_KcIlluminant, Release>;

using DefinitionMaker = KcColorSpaceDefinitionRef (*)();

// The length of the vector becomes the coordinate count, so a caller chooses the sampling of a
// spectrum by passing 36 or 31 values. The status is dropped; a refused colour comes back as an
// empty pointer and shows up in the conversion that uses it.
Colour makeColour(std::vector<double> v, int space)
{
    int status = -1;
    return Colour(KcColorCreate(v.data(), int(v.size()), space, nullptr, &status));
}

// Asks the colour for its count first, because KcColorGetCoordinates takes no buffer length and
// would write past a vector that is too short.
std::vector<double> coordinatesOf(KcColorRef c)
{
    int status = -1;
    std::vector<double> v(std::size_t(KcColorGetNumberOfCoordinates(c, &status)));
    KcColorGetCoordinates(c, v.data(), &status);
    return v;
}

// Folds a failed conversion and a result in the wrong space into one answer, the empty vector,
// which near() rejects against any non-empty expectation. The converted colour is owned here and
// released on both paths.
std::vector<double> convert(KcColorRef c, KcColorSpaceDefinitionRef d, int expectedSpace)
{
    int status = -1;
    Colour converted(KcConvertColorWithColorSpaceDefinition(c, d, &status));
    // The order of the two tests matters: the conversion's status is read before
    // KcColorGetColorSpace writes its own into the same variable.
    if (status != PR_SUCCESS || KcColorGetColorSpace(converted.get(), &status) != expectedSpace) {
        return {};
    }
    return coordinatesOf(converted.get());
}

bool near(const std::vector<double>& v, std::initializer_list<double> expected, double tolerance)
{
    // Equal sizes are settled first, so the iterator over the expected values cannot run past
    // their end in the loop below.
    if (v.size() != expected.size()) {
        return false;
    }
    auto e = expected.begin();
    for (double x : v) {
        // Written as a negated less-than so that NaN fails: every comparison with NaN is false,
        // and a plain >= would let it through.
        if (!(std::fabs(x - *e++) < tolerance)) {
            return false;
        }
    }
    return true;
}

// Prints the values with four decimals for the QVERIFY2 messages. A failed conversion, being an
// empty vector, prints as nothing.
QString text(const std::vector<double>& v)
{
    QStringList parts;
    for (double x : v) {
        parts << QString::number(x, 'f', 4);
    }
    return parts.join(' ');
}

} // namespace

// Lets the function pointer travel through a QVariant, which QTest uses for its data columns. The
// macro specialises a Qt template and has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DefinitionMaker)

class TestQuarzelColorSpace : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name without it: the first
    // fills the table, the second runs once for each row.
    void labDefinitionIsRelativeToItsWhite_data();
    void labDefinitionIsRelativeToItsWhite();
    void labDataPassThroughTheD50Definition();
    void srgbDefinitionAdaptsToD65();
    void emissionSpectraKeepTheirColour();
    void densityDefinitionsMakeTheirSpaces_data();
    void densityDefinitionsMakeTheirSpaces();
    void adaptationBringsTheLightsWhiteToTheDefinitionsWhite_data();
    void adaptationBringsTheLightsWhiteToTheDefinitionsWhite();
    void definitionsRefuseWhatTheyCannotTake();
};

// The observer column holds the number handed to the engine, 0 in the 2° rows and 1 in the 10°
// rows; definitionsRefuseWhatTheyCannotTake shows that 2 is refused.
void TestQuarzelColorSpace::labDefinitionIsRelativeToItsWhite_data()
{
    QTest::addColumn<int>("illuminantType");
    QTest::addColumn<int>("observer");
    QTest::newRow("D50 2°") << int(kKcIlluminantD50) << 0;
    QTest::newRow("D65 2°") << int(kKcIlluminantD65) << 0;
    QTest::newRow("D65 10°") << int(kKcIlluminantD65) << 1;
    QTest::newRow("A 10°") << int(kKcIlluminantA) << 1;
    QTest::newRow("F11 2°") << int(kKcIlluminantF11) << 0;
}

void TestQuarzelColorSpace::labDefinitionIsRelativeToItsWhite()
{
    QFETCH(int, illuminantType);
    QFETCH(int, observer);
    int status = -1;
    Definition lab(KcCreateD502degLabColorSpaceDefinition());
    Light light(KcIlluminantCreateForStandard(illuminantType, &status));
    // Light and observer are both replaced before anything is converted, so the white that the
    // results are measured against has to follow from these two settings and not from the D50 2°
    // the definition started with.
    KcSetColorSpaceDefinitionIlluminant(lab.get(), light.get(), &status);
    QCOMPARE(status, int(PR_SUCCESS));
    KcSetColorSpaceDefinitionObserverCurve(lab.get(), observer, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    light.reset(); // the definition keeps its own reference

    // White paper is the white whatever light and observer; a mid grey of
    // 18.42 % is L* = 50 and neutral.
    const Colour white = makeColour(std::vector<double>(36, 1.0), kKcColorSpaceSpectral);
    QVERIFY(near(convert(white.get(), lab.get(), kKcColorSpaceLab), {100.0, 0.0, 0.0}, 1e-9));
    // With 31 values this also takes the shorter sampling through the definition. A flat
    // reflectance gives Y/Yn = 0.184187, whose cube root is 0.568966, and 116 × 0.568966 − 16 =
    // 50.0. X and Z have the same ratio, so a* and b* are 0. The rounded constant is why the
    // tolerance is 1e-3 and not 1e-9.
    const Colour grey = makeColour(std::vector<double>(31, 0.184187), kKcColorSpaceSpectral);
    QVERIFY(near(convert(grey.get(), lab.get(), kKcColorSpaceLab), {50.0, 0.0, 0.0}, 1e-3));
}

void TestQuarzelColorSpace::labDataPassThroughTheD50Definition()
{
    Definition lab(KcCreateD502degLabColorSpaceDefinition());
    const Colour colour = makeColour({62.0, -21.0, 35.0}, kKcColorSpaceLab);
    // The untouched definition is the PCS: L*a*b* data pass unchanged, and the
    // ICC D50 white (ICC.1:2010) is L* = 100, neutral.
    QVERIFY(near(convert(colour.get(), lab.get(), kKcColorSpaceLab), {62.0, -21.0, 35.0}, 1e-9));
    const Colour pcsWhite = makeColour({96.42, 100.0, 82.49}, kKcColorSpaceXYZ);
    QVERIFY(near(convert(pcsWhite.get(), lab.get(), kKcColorSpaceLab), {100.0, 0.0, 0.0}, 1e-9));
    int status = -1;
    KcColorRef lch = nullptr;
    {
        // The same colour in polar form: C = √(21² + 35²) ≈ 40.82. With a* negative and b*
        // positive the hue lies in the second quadrant, so atan2(35, 21) ≈ 59.04° is taken from
        // 180° and gives about 120.96°.
        const double v[3] = {62.0, std::hypot(21.0, 35.0), 180.0 - std::atan2(35.0, 21.0) * 180.0 / M_PI};
        lch = KcColorCreate(v, 3, kKcColorSpaceLCh, nullptr, &status);
    }
    QVERIFY(near(convert(lch, lab.get(), kKcColorSpaceLab), {62.0, -21.0, 35.0}, 1e-9));
    // This handle is a bare reference, not a Colour, so it has to be released by hand.
    KcColorRelease(lch);
}

void TestQuarzelColorSpace::srgbDefinitionAdaptsToD65()
{
    Definition srgb(KcCreate_sRGB_ColorSpaceDefinition());
    // sRGB red in the D50 PCS (Lab 54.29, 80.82, 69.90) and the PCS white.
    const Colour red = makeColour({54.29, 80.82, 69.90}, kKcColorSpaceLab);
    const std::vector<double> rgb = convert(red.get(), srgb.get(), kKcColorSpaceRGB);
    // RGB runs from 0 to 255 here. The Lab input has only two decimals, so the result may miss the
    // exact corner by a little over half a step.
    QVERIFY2(near(rgb, {255.0, 0.0, 0.0}, 0.6), qPrintable(text(rgb)));
    const Colour pcsWhite = makeColour({96.42, 100.0, 82.49}, kKcColorSpaceXYZ);
    QVERIFY(near(convert(pcsWhite.get(), srgb.get(), kKcColorSpaceRGB), {255.0, 255.0, 255.0}, 0.05));

    // A display measurement relative to its own white: the white is sRGB white.
    Colour measured = makeColour({95.047 * 1.6, 160.0, 108.883 * 1.6}, kKcColorSpaceXYZ);
    int status = -1;
    // Colour and white point are the same triple, D65 scaled by 1.6, so the ratio to white is 1 in
    // each coordinate. Y = 160 comes out as 255 only if the conversion divides by this white
    // point.
    const double white[3] = {95.047 * 1.6, 160.0, 108.883 * 1.6};
    KcColorSetEmmisive(measured.get(), 1, &status);
    KcColorSetWhitePoint(measured.get(), white, &status);
    QVERIFY(near(convert(measured.get(), srgb.get(), kKcColorSpaceRGB), {255.0, 255.0, 255.0}, 0.05));

    // White paper under D50 is white on screen.
    const Colour paper = makeColour(std::vector<double>(36, 1.0), kKcColorSpaceSpectral);
    QVERIFY(near(convert(paper.get(), srgb.get(), kKcColorSpaceRGB), {255.0, 255.0, 255.0}, 0.05));
}

void TestQuarzelColorSpace::emissionSpectraKeepTheirColour()
{
    int status = -1;
    Definition srgb(KcCreate_sRGB_ColorSpaceDefinition());
    Definition lab(KcCreateD502degLabColorSpaceDefinition());
    // A D65 display white, measured as radiance, is sRGB white whatever its
    // luminance.
    Light d65(KcIlluminantCreateForStandard(kKcIlluminantD65, &status));
    // The illuminant's own curve supplies the spectrum. It is read into a vector, scaled, and
    // built into a new colour, so the light itself stays unchanged.
    Colour curve(KcIlluminantGetIlluminantCurve(d65.get(), &status));
    std::vector<double> radiance = coordinatesOf(curve.get());
    for (double& v : radiance) {
        // The factor stands for an arbitrary luminance; it has to cancel in the conversion for the
        // white to reach 255.
        v *= 0.004;
    }
    Colour white = makeColour(radiance, kKcColorSpaceSpectral);
    KcColorSetEmmisive(white.get(), 1, &status);
    const std::vector<double> screenWhite = convert(white.get(), srgb.get(), kKcColorSpaceRGB);
    QVERIFY2(near(screenWhite, {255.0, 255.0, 255.0}, 0.6), qPrintable(text(screenWhite)));

    // A red lamp stays red, not its own white.
    std::vector<double> red(36, 0.0);
    // 36 values start at 380 nm in steps of 10 nm, so index 24 is 380 + 240 = 620 nm and index 30
    // is 680 nm.
    for (int i = 24; i <= 30; ++i) {
        red[std::size_t(i)] = 0.01; // 620-680 nm
    }
    Colour lamp = makeColour(red, kKcColorSpaceSpectral);
    KcColorSetEmmisive(lamp.get(), 1, &status);
    const std::vector<double> rgb = convert(lamp.get(), srgb.get(), kKcColorSpaceRGB);
    // The lamp lies outside the sRGB gamut and the result is not clipped: red passes 255 and green
    // falls below 0. Normalised to itself as white, it would give three equal values instead. The
    // size test comes first because a failed conversion has no elements to index.
    QVERIFY2(rgb.size() == 3 && rgb[0] > 300.0 && rgb[1] < 0.0, qPrintable(text(rgb)));
    const std::vector<double> redLab = convert(lamp.get(), lab.get(), kKcColorSpaceLab);
    // For comparison, sRGB red has a* = 80.82 in srgbDefinitionAdaptsToD65; this narrow band is
    // more saturated and passes 100.
    QVERIFY2(redLab.size() == 3 && redLab[1] > 100.0, qPrintable(text(redLab)));
}

void TestQuarzelColorSpace::densityDefinitionsMakeTheirSpaces_data()
{
    QTest::addColumn<DefinitionMaker>("make");
    QTest::addColumn<int>("space");
    QTest::newRow("visual") << &KcCreate_ISO_Density_Visual_ColorSpaceDefinition
                            << int(kKcColorSpaceDensityVisual);
    QTest::newRow("type 1") << &KcCreate_ISO_Density_Type1_ColorSpaceDefinition
                            << int(kKcColorSpaceDensityType1);
    QTest::newRow("type 2") << &KcCreate_ISO_Density_Type2_ColorSpaceDefinition
                            << int(kKcColorSpaceDensityType2);
    QTest::newRow("status A") << &KcCreate_ISO_Density_Status_A_ColorSpaceDefinition
                              << int(kKcColorSpaceDensityStatusA);
    QTest::newRow("status M") << &KcCreate_ISO_Density_Status_M_ColorSpaceDefinition
                              << int(kKcColorSpaceDensityStatusM);
    QTest::newRow("status T") << &KcCreate_ISO_Density_Status_T_ColorSpaceDefinition
                              << int(kKcColorSpaceDensityStatusT);
    QTest::newRow("status E") << &KcCreate_ISO_Density_Status_E_ColorSpaceDefinition
                              << int(kKcColorSpaceDensityStatusE);
}

void TestQuarzelColorSpace::densityDefinitionsMakeTheirSpaces()
{
    QFETCH(DefinitionMaker, make);
    QFETCH(int, space);
    Definition density(make());
    const Colour tenth = makeColour(std::vector<double>(36, 0.1), kKcColorSpaceSpectral);
    const Colour hundredth = makeColour(std::vector<double>(31, 0.01), kKcColorSpaceSpectral);
    // The array only borrows the handles; the two Colour objects keep ownership and must outlive
    // the call.
    KcColorRef spectra[] = {tenth.get(), hundredth.get()};
    int status = -1;
    KcColorRef* densities = KcConvertColorsWithColorSpaceDefinition(spectra, 2, density.get(), &status);
    QCOMPARE(status, int(PR_SUCCESS));
    QCOMPARE(KcColorGetColorSpace(densities[0], &status), space);
    // Density is −log10 of the reflectance: 0.1 gives 1 and 0.01 gives 2. A flat spectrum reads
    // the same through any normalised weighting, so all three channels agree and the rows need no
    // expected values of their own.
    const bool first = near(coordinatesOf(densities[0]), {1.0, 1.0, 1.0}, 1e-9);
    const bool second = near(coordinatesOf(densities[1]), {2.0, 2.0, 2.0}, 1e-9);
    // The comparisons are already stored as booleans, so a failing QVERIFY, which returns from the
    // function at once, cannot skip this release.
    KcReleaseChart(densities, 2);
    QVERIFY(first && second);
}

// The numbers select the adaptation method, and -1 asks for the default. A method of 7 is refused
// in definitionsRefuseWhatTheyCannotTake.
void TestQuarzelColorSpace::adaptationBringsTheLightsWhiteToTheDefinitionsWhite_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("Bradford") << 2;
    QTest::newRow("Sharp") << 3;
    QTest::newRow("CMCCAT2000") << 4;
    QTest::newRow("CAT02") << 5;
    QTest::newRow("default") << -1;
}

void TestQuarzelColorSpace::adaptationBringsTheLightsWhiteToTheDefinitionsWhite()
{
    QFETCH(int, method);
    int status = -1;
    Definition lab(KcCreateD502degLabColorSpaceDefinition());
    Definition srgb(KcCreate_sRGB_ColorSpaceDefinition());
    Light tungsten(KcIlluminantCreateForStandard(kKcIlluminantA, &status));
    // The light enters the conversion as an XYZ colour while paper and grey enter as spectra, so
    // one call covers both kinds of input.
    Colour white(KcComputeIlluminantXYZ(tungsten.get(), &status));
    const Colour paper = makeColour(std::vector<double>(36, 1.0), kKcColorSpaceSpectral);
    const Colour grey = makeColour(std::vector<double>(36, 0.184187), kKcColorSpaceSpectral);
    KcColorRef colours[] = {white.get(), paper.get(), grey.get()};

    KcColorRef* labs = KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
        colours, 3, tungsten.get(), lab.get(), method, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    // Coordinates are copied out before KcReleaseChart drops the colours, which leaves the checks
    // below free to return early.
    const std::vector<double> lightWhite = coordinatesOf(labs[0]);
    const std::vector<double> paperWhite = coordinatesOf(labs[1]);
    const std::vector<double> greyLab = coordinatesOf(labs[2]);
    KcReleaseChart(labs, 3);
    QVERIFY2(near(lightWhite, {100.0, 0.0, 0.0}, 1e-6), qPrintable(text(lightWhite)));
    QVERIFY2(near(paperWhite, {100.0, 0.0, 0.0}, 1e-6), qPrintable(text(paperWhite)));
    // Adaptation scales grey and white alike, so the grey keeps its ratio of 0.184187 to white and
    // stays at L* = 50.
    QVERIFY2(near(greyLab, {50.0, 0.0, 0.0}, 1e-3), qPrintable(text(greyLab)));

    // A count of 1 takes only the first colour, the light's own white, from the same array.
    KcColorRef* rgb = KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
        colours, 1, tungsten.get(), srgb.get(), method, &status);
    QCOMPARE(status, int(PR_SUCCESS));
    const std::vector<double> screenWhite = coordinatesOf(rgb[0]);
    KcReleaseChart(rgb, 1);
    QVERIFY2(near(screenWhite, {255.0, 255.0, 255.0}, 0.05), qPrintable(text(screenWhite)));
}

void TestQuarzelColorSpace::definitionsRefuseWhatTheyCannotTake()
{
    // Has to exist before the first refused call, since the last line of the test counts the
    // warnings of all of them.
    RefusalLog log;
    int status = -1;
    Definition lab(KcCreateD502degLabColorSpaceDefinition());
    Definition srgb(KcCreate_sRGB_ColorSpaceDefinition());
    Definition statusI(KcCreate_ISO_Density_Status_I_ColorSpaceDefinition());
    Definition statusT(KcCreate_ISO_Density_Status_T_ColorSpaceDefinition());
    Light d65(KcIlluminantCreateForStandard(kKcIlluminantD65, &status));
    const Colour spectrum = makeColour(std::vector<double>(36, 0.5), kKcColorSpaceSpectral);
    const Colour lab50 = makeColour({50.0, 0.0, 0.0}, kKcColorSpaceLab);
    const Colour cmyk = makeColour({10.0, 20.0, 30.0, 40.0}, kKcColorSpaceCMYK);

    // The sRGB definition does not take another illuminant, unlike the Lab definition in
    // labDefinitionIsRelativeToItsWhite.
    KcSetColorSpaceDefinitionIlluminant(srgb.get(), d65.get(), &status);
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    KcSetColorSpaceDefinitionObserverCurve(lab.get(), 2, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcSetColorSpaceDefinitionIlluminant(nullptr, d65.get(), &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));

    // A refused conversion returns null and releasing null does nothing; the wrapper frees the
    // colour should the call succeed after all.
    KcColorRelease(KcConvertColorWithColorSpaceDefinition(cmyk.get(), lab.get(), &status));
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    // A density is computed from a spectrum, and a Lab colour has none to offer.
    KcColorRelease(KcConvertColorWithColorSpaceDefinition(lab50.get(), statusT.get(), &status));
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    // The engine holds no status I table and says so rather than guess.
    KcColorRelease(KcConvertColorWithColorSpaceDefinition(spectrum.get(), statusI.get(), &status));
    QCOMPARE(status, int(PR_NOT_IMPLEMENTED));
    KcColorRelease(KcConvertColorWithColorSpaceDefinition(spectrum.get(), nullptr, &status));
    QCOMPARE(status, int(PR_INVALID_HANDLE));

    // One bad colour in an array: no array, nothing leaked.
    KcColorRef mixed[] = {spectrum.get(), lab50.get()};
    QVERIFY(KcConvertColorsWithColorSpaceDefinition(mixed, 2, statusT.get(), &status) == nullptr);
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    // With a count of 1 only the valid spectrum is passed, so the refusal can come only from
    // method 7.
    QVERIFY(KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(mixed, 1, d65.get(), lab.get(), 7,
                                                                          &status) == nullptr);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    // Now the method is valid and the colour is at fault: mixed + 1 points at the Lab colour,
    // while the adaptation test shows XYZ and spectra being accepted.
    QVERIFY(KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(mixed + 1, 1, d65.get(), lab.get(),
                                                                          2, &status) == nullptr);
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    // Ten refused calls leave one warning each; the releases of null in between add none.
    QCOMPARE(log.lines().size(), 10);
}

// Runs the tests with a QCoreApplication, without a GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestQuarzelColorSpace)
#include "tst_quarzel_colorspace.moc"
