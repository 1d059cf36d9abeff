/*
 * Checks the conversions between colour values against published figures, against hand-worked
 * values and by round trips. A data row names a Route with its input, and convert makes the
 * matching call and returns plain coordinates, so one short test body serves many rows. The
 * remaining tests call the value classes directly for device profiles, screens, transforms, short
 * spectra and illuminants. initTestCase has to come first, since the profile paths depend on the
 * folder it sets. Display whites and display transforms are shared by all values, so what one test
 * sets or clears can reach the next.
 */
#include "ColourTestSupport.h"

#include "colour/CmykColorValue.h"
#include "colour/DensityColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/LchColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"

#include <QtTest>

#include <memory>

using namespace KcCT;

namespace {

// Routes between the colour spaces the factory makes, as the values offer them.
enum Route
{
    XyzToLab,
    LabToXyz,
    XyzToYxy,
    YxyToXyz,
    YxyToLab,
    XyzUnderD65ToLab,
    XyzUnderD65UnadaptedToLab,
    XyzToColourTemperature,
    DisplayXyzToLabD50,
    EmissiveSpectrumLuminance,
    EmissiveSpectrumLux,
    LabToLch,
    LchToLab,
    RgbToLab,
    LinearRgbToLab,
    LabToRgb,
    LabToSrgb,
    XyzToSrgb,
    SpectrumToXyz,
    SpectrumToLabD50,
    SpectrumToLabD65,
    SpectrumToDensityT,
    EmissiveXyzToScreen,
};

// The 36 bands run from 380 to 730 nm in steps of 10 nm: 380 + 35 x 10 = 730.
QVector<double> flat(double value)
{
    return QVector<double>(36, value);
}

// Returns whether the conversion succeeded and leaves the coordinates in out. In most routes out
// is also filled after a failure, so callers must look at the result first. A new route needs its
// own case here, as there is no default.
bool convert(Route route, const QVector<double>& in, QVector<double>& out)
{
    switch (route) {
    case XyzToLab: {
        LabColorValue lab;
        const bool ok = XYZColorValue(in).convertTo(lab, 1, 0);
        out = lab.coordinates();
        return ok;
    }
    case LabToXyz: {
        XYZColorValue xyz;
        const bool ok = LabColorValue(in, 1, 0).convertTo(xyz);
        out = xyz.coordinates();
        return ok;
    }
    case XyzToYxy: {
        YxyColorValue yxy;
        const bool ok = XYZColorValue(in).convertTo(yxy);
        out = yxy.coordinates();
        return ok;
    }
    case YxyToXyz: {
        XYZColorValue xyz;
        const bool ok = YxyColorValue(in).convertTo(xyz);
        out = xyz.coordinates();
        return ok;
    }
    case YxyToLab: {
        LabColorValue lab;
        const bool ok = YxyColorValue(in).convertTo(lab, 1, 0);
        out = lab.coordinates();
        return ok;
    }
    case XyzUnderD65ToLab: {
        LabColorValue lab;
        // ViewingIlluminant 3 is D65, and method 0 adapts the colour from there to the D50 of Lab.
        const bool ok = XYZColorValue(in).convertTo(lab, ViewingIlluminant(3), 0);
        out = lab.coordinates();
        return ok;
    }
    case XyzUnderD65UnadaptedToLab: {
        LabColorValue lab;
        // Method -1 leaves out the adaptation, which is the one difference from the route above.
        const bool ok = XYZColorValue(in).convertTo(lab, ViewingIlluminant(3), -1);
        out = lab.coordinates();
        return ok;
    }
    case XyzToColourTemperature: {
        double kelvin = 0;
        const bool ok = XYZColorValue(in).colorTemperature(kelvin);
        out = {kelvin};
        return ok;
    }
    case DisplayXyzToLabD50: {
        // The display's white has 120 cd/m2; its profile adapts D65 to D50 by Bradford
        // (the 'chad' of the ICC sRGB v4 profile).
        XYZColorValue white(95.047 * 1.2, 120, 108.883 * 1.2);
        // The matrix is given row by row. Its first row takes the D65 white to 1.0478 x 0.95047 +
        // 0.0229 - 0.0502 x 1.08883 = 0.964, which is the X of D50.
        const QVector<double> bradford = {1.0478,  0.0229,  -0.0502, 0.0295, 0.9905,
                                          -0.0171, -0.0092, 0.0151,  0.7519};
        LabColorValue lab;
        const bool ok = XYZColorValue(in).convertToLabD50(lab, white, bradford);
        out = lab.coordinates();
        return ok;
    }
    case EmissiveSpectrumLuminance: {
        XYZColorValue xyz;
        // Illuminant 0 takes the spectrum as light in its own right, so Y comes out in cd/m2.
        // SpectrumToXyz passes 1 instead, which weights a reflectance with D50.
        const bool ok = SpectralColorValue(in, 1).convertTo(xyz, 0);
        out = {xyz.Y()};
        return ok;
    }
    case EmissiveSpectrumLux:
        out = {SpectralColorValue(in, 1).lux()};
        return true;
    case LabToLch: {
        LchColorValue lch;
        const bool ok = LabColorValue(in, 1, 0).convertTo(lch);
        out = lch.coordinates();
        return ok;
    }
    case LchToLab: {
        LabColorValue lab;
        const bool ok = LchColorValue(in).convertTo(lab);
        out = lab.coordinates();
        return ok;
    }
    case RgbToLab: {
        LabColorValue lab;
        // RGB device values are given from 0 to 255, while the CMYK tests below use per cent.
        const bool ok = lab.importWithProfile(ReferenceProfiles::srgbProfilePath(), in);
        out = lab.coordinates();
        return ok;
    }
    case LinearRgbToLab: {
        LabColorValue lab;
        const bool ok = lab.importWithProfile(
            ReferenceProfiles::folder() + QStringLiteral("/Corvane_LinearProfile.icc"), in);
        out = lab.coordinates();
        return ok;
    }
    case LabToRgb:
        // Writes the device values straight into out, with no colour value in between.
        return LabColorValue(in, 1, 0).convertToDeviceCoordinates(ReferenceProfiles::srgbProfilePath(), out);
    case LabToSrgb: {
        RgbColorValue rgb;
        const bool ok = LabColorValue(in, 1, 0).convertToSrgb(rgb);
        out = rgb.coordinates();
        return ok;
    }
    case XyzToSrgb: {
        RgbColorValue rgb;
        const bool ok = XYZColorValue(in).convertToSrgb(rgb);
        out = rgb.coordinates();
        return ok;
    }
    case SpectrumToXyz: {
        XYZColorValue xyz;
        const bool ok = SpectralColorValue(in, 1).convertTo(xyz, 1);
        out = xyz.coordinates();
        return ok;
    }
    case SpectrumToLabD50:
    case SpectrumToLabD65: {
        LabColorValue lab;
        // The two routes share this code and differ in the illuminant alone: 1 is D50 and 3 is
        // D65.
        const bool ok = SpectralColorValue(in, 1).convertTo(lab, route == SpectrumToLabD50 ? 1 : 3, 0);
        out = lab.coordinates();
        return ok;
    }
    case SpectrumToDensityT: {
        // The density status is fixed when the target is built, and the conversion follows it.
        DensityColorValue density(kKcColorSpaceDensityStatusT);
        const bool ok = SpectralColorValue(in, 1).convertToDensity(density);
        out = density.coordinates();
        return ok;
    }
    case EmissiveXyzToScreen: {
        XYZColorValue xyz(in);
        const QColor screen = xyz.displayRGB(0);
        // The channels become doubles so that the common comparison can be used. displayRGB
        // reports no failure, so this route always succeeds.
        out = {double(screen.red()), double(screen.green()), double(screen.blue())};
        return true;
    }
    }
    // Every route returns from its own case, so this is reached only by a number that is not a
    // Route.
    return false;
}

} // namespace

class TestColourConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedAnchors_data();
    void publishedAnchors();
    void extremeEmissiveValuesOnScreen_data();
    void extremeEmissiveValuesOnScreen();
    void deviceValuesThroughReferenceProfiles_data();
    void deviceValuesThroughReferenceProfiles();
    void deviceValuesToScreenAndSrgb();
    void lchTransformsThroughLab();
    void shortSpectraReachTheEngineWhole();
    void viewingIlluminants();
};

void TestColourConversions::initTestCase()
{
    // The folders are redirected before the logger is created, so it cannot pick up the user's
    // own.
    isolateUserFolders();
    ColorToolsLogger::instance();
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
}

void TestColourConversions::publishedAnchors_data()
{
    // The route travels as an int, a type Qt's test tables know without registration, and is cast
    // back in the test.
    QTest::addColumn<int>("route");
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<QVector<double>>("expected");
    // The largest difference allowed in each coordinate, in the unit of the result: Lab units,
    // cd/m2, kelvin or steps of 255.
    QTest::addColumn<double>("tolerance");

    // ICC PCS white (D50) and CIE 15 relations for L*a*b*.
    // The Lab definition takes its white from the CIE D50 illuminant (CIE 15, 2 degrees).
    QTest::newRow("D50 white XYZ to Lab")
        << int(XyzToLab) << QVector<double>{96.422, 100, 82.521} << QVector<double>{100, 0, 0} << 0.02;
    // The way back ends on the PCS white, whose Z is 82.49, and not on the 82.521 of the row
    // above. The gap of 0.031 is wider than this tolerance, so the two rows cannot share one
    // figure.
    QTest::newRow("Lab white to XYZ")
        << int(LabToXyz) << QVector<double>{100, 0, 0} << QVector<double>{96.42, 100, 82.49} << 0.01;
    // L* 50 is Y = ((50 + 16) / 116)^3 = 0.184186 of the white.
    QTest::newRow("mid grey to XYZ") << int(LabToXyz) << QVector<double>{50, 0, 0}
                                     << QVector<double>{17.759, 18.419, 15.193} << 0.005;
    // CIE 15: chromaticity of the D65 and D50 whites.
    QTest::newRow("D65 white to Yxy") << int(XyzToYxy) << QVector<double>{95.047, 100, 108.883}
                                      << QVector<double>{100, 0.31271, 0.32902} << 5e-5;
    // x = 96.422 / (96.422 + 100 + 82.521) = 0.34567, and y = 100 / 278.943 = 0.35850.
    QTest::newRow("D50 white to Yxy") << int(XyzToYxy) << QVector<double>{96.422, 100, 82.521}
                                      << QVector<double>{100, 0.34567, 0.35850} << 5e-5;
    // X = 100 x 0.31271 / 0.32902 = 95.04. The chromaticity has five decimals, so the result
    // cannot match the white more closely than the tolerance allows.
    QTest::newRow("D65 Yxy to XYZ") << int(YxyToXyz) << QVector<double>{100, 0.31271, 0.32902}
                                    << QVector<double>{95.04, 100, 108.88} << 0.02;
    QTest::newRow("D50 Yxy to Lab") << int(YxyToLab) << QVector<double>{100, 0.34567, 0.35850}
                                    << QVector<double>{100, 0, 0} << 0.05;
    // The D65 white seen under D65 and adapted to D50 (Bradford) is neutral.
    QTest::newRow("D65 white under D65 to Lab")
        << int(XyzUnderD65ToLab) << QVector<double>{95.047, 100, 108.883} << QVector<double>{100, 0, 0}
        << 0.05;
    // Without an adaptation method the value goes to D50 Lab as it stands, so the D50 white stays neutral.
    QTest::newRow("D50 white under D65 unadapted to Lab")
        << int(XyzUnderD65UnadaptedToLab) << QVector<double>{96.422, 100, 82.521}
        << QVector<double>{100, 0, 0} << 0.05;
    // Robertson's method on the D65 white gives its nominal 6504 K.
    QTest::newRow("D65 white to CCT") << int(XyzToColourTemperature) << QVector<double>{95.047, 100, 108.883}
                                      << QVector<double>{6504} << 1.5;
    // Display white and a grey of a fifth of its luminance: L* = 116 * 0.2^(1/3) - 16.
    QTest::newRow("display white to D50 Lab")
        << int(DisplayXyzToLabD50) << QVector<double>{114.0564, 120, 130.6596} << QVector<double>{100, 0, 0}
        << 0.1;
    // Each input is a fifth of the display white, for example 114.0564 / 5 = 22.8113, so the hue
    // stays neutral. L* = 116 x 0.5848 - 16 = 51.84.
    QTest::newRow("display grey to D50 Lab")
        << int(DisplayXyzToLabD50) << QVector<double>{22.8113, 24, 26.1319} << QVector<double>{51.84, 0, 0}
        << 0.1;
    // CIE 15: 683 lm/W x 0.01 W/(m2 sr nm) x 10 nm x the sum of y-bar over 380-730 nm (10.685).
    QTest::newRow("flat radiance to luminance")
        << int(EmissiveSpectrumLuminance) << flat(0.01) << QVector<double>{729.8} << 1.5;
    // The sum is the same as for luminance, because the input is already an irradiance and no
    // factor for the solid angle comes in.
    QTest::newRow("flat irradiance to illuminance")
        << int(EmissiveSpectrumLux) << flat(0.01) << QVector<double>{729.8} << 1.5;
    // With a* = 0 and b* = 20 the chroma is 20 and the hue angle is 90 degrees.
    QTest::newRow("Lab to LCh") << int(LabToLch) << QVector<double>{50, 0, 20} << QVector<double>{50, 20, 90}
                                << 1e-6;
    // The cosine of 90 degrees is not exactly 0 in floating point, so a* is compared with a tiny
    // tolerance.
    QTest::newRow("LCh to Lab") << int(LchToLab) << QVector<double>{50, 20, 90} << QVector<double>{50, 0, 20}
                                << 1e-9;
    // IEC 61966-2-1 primaries adapted to D50 as the ICC sRGB profile holds them.
    QTest::newRow("sRGB red to Lab") << int(RgbToLab) << QVector<double>{255, 0, 0}
                                     << QVector<double>{54.29, 80.81, 69.89} << 0.1;
    QTest::newRow("sRGB green to Lab")
        << int(RgbToLab) << QVector<double>{0, 255, 0} << QVector<double>{87.82, -79.29, 80.99} << 0.2;
    QTest::newRow("sRGB blue to Lab")
        << int(RgbToLab) << QVector<double>{0, 0, 255} << QVector<double>{29.57, 68.29, -112.03} << 0.2;
    QTest::newRow("sRGB white to Lab")
        << int(RgbToLab) << QVector<double>{255, 255, 255} << QVector<double>{100, 0, 0} << 0.05;
    // A linear display: RGB 128 is Y = 128/255, L* = 116 (128/255)^(1/3) - 16.
    QTest::newRow("linear grey to Lab")
        << int(LinearRgbToLab) << QVector<double>{128, 128, 128} << QVector<double>{76.183, 0, 0} << 0.05;
    // Runs the red row above backwards. Its Lab figures are rounded to two decimals, so the result
    // may be one step of 255 away.
    QTest::newRow("Lab to sRGB red") << int(LabToRgb) << QVector<double>{54.29, 80.81, 69.89}
                                     << QVector<double>{255, 0, 0} << 1.0;
    QTest::newRow("Lab white to sRGB")
        << int(LabToSrgb) << QVector<double>{100, 0, 0} << QVector<double>{255, 255, 255} << 1.0;
    QTest::newRow("XYZ white to sRGB")
        << int(XyzToSrgb) << QVector<double>{96.42, 100, 82.49} << QVector<double>{255, 255, 255} << 1.0;
    // CIE 15 / ASTM E308: a perfect reflector under D50 has the D50 white.
    QTest::newRow("perfect reflector to XYZ")
        << int(SpectrumToXyz) << flat(1.0) << QVector<double>{96.422, 100, 82.521} << 0.2;
    QTest::newRow("perfect reflector to Lab D50")
        << int(SpectrumToLabD50) << flat(1.0) << QVector<double>{100, 0, 0} << 0.01;
    // Lab is relative to the viewing white, so a perfect reflector is 100, 0, 0 under D65 just as
    // it is under D50.
    QTest::newRow("perfect reflector to Lab D65")
        << int(SpectrumToLabD65) << flat(1.0) << QVector<double>{100, 0, 0} << 0.01;
    // Half the white's luminance gives L* = 116 x 0.7937 - 16 = 76.07, and a flat spectrum adds no
    // hue.
    QTest::newRow("flat half to Lab")
        << int(SpectrumToLabD50) << flat(0.5) << QVector<double>{76.069, 0, 0} << 0.01;
    // ISO 5-3: a flat reflectance of 0.1 has density 1 in every channel.
    QTest::newRow("flat tenth to status T")
        << int(SpectrumToDensityT) << flat(0.1) << QVector<double>{1, 1, 1} << 0.001;
    // An emissive grey at half the display white's luminance: the sRGB curve
    // of IEC 61966-2-1 puts linear 0.5 at 1.055 * 0.5^(1/2.4) - 0.055 = 0.7354.
    QTest::newRow("half display white on screen")
        << int(EmissiveXyzToScreen) << QVector<double>{47.5, 50, 54.45} << QVector<double>{187, 187, 187}
        << 1.0;
}

void TestColourConversions::publishedAnchors()
{
    QFETCH(int, route);
    QFETCH(QVector<double>, input);
    QFETCH(QVector<double>, expected);
    QFETCH(double, tolerance);
    QVector<double> out;
    // Checked before the comparison, since a failed conversion may leave values in out that mean
    // nothing.
    QVERIFY(convert(Route(route), input, out));
    QVERIFY2(closeTo(out, expected, tolerance), qPrintable(describe(out)));
}

void TestColourConversions::extremeEmissiveValuesOnScreen_data()
{
    QTest::addColumn<QVector<double>>("xyz");
    // The expected colours follow from the signs in the XYZ to sRGB matrix. X raises red and blue
    // and lowers green. Y does the opposite, so a hugely negative Y ends on the same colour as a
    // huge X. Z lowers red and raises green and blue.
    QTest::addColumn<QVector<double>>("screen");
    // Far outside the screen's gamut, as a damaged file may hold them: the screen values were once
    // converted to int before they were clamped.
    QTest::newRow("X of 1e300") << QVector<double>{1e300, 0, 0} << QVector<double>{255, 0, 255};
    QTest::newRow("Y of -1e300") << QVector<double>{0, -1e300, 0} << QVector<double>{255, 0, 255};
    // 3e9 is above 2147483647, the largest 32-bit int, so even this moderate value does not fit
    // before it is clamped.
    QTest::newRow("Z of 3e9") << QVector<double>{0, 0, 3e9} << QVector<double>{0, 255, 255};
}

void TestColourConversions::extremeEmissiveValuesOnScreen()
{
    QFETCH(QVector<double>, xyz);
    QFETCH(QVector<double>, screen);
    QVector<double> out;
    QVERIFY(convert(EmissiveXyzToScreen, xyz, out));
    // Compared exactly, because a clamped channel is 0 or 255 with no rounding left in it.
    QVERIFY2(out == screen, qPrintable(describe(out)));
}

void TestColourConversions::deviceValuesThroughReferenceProfiles_data()
{
    // The number of inks beyond C, M, Y and K. It selects the profile, and the device list must
    // have 4 + extraInks entries in that order, in per cent.
    QTest::addColumn<int>("extraInks");
    QTest::addColumn<QVector<double>>("device");
    QTest::newRow("CMYK") << 0 << QVector<double>{20, 40, 60, 0};
    QTest::newRow("CMYK+1") << 1 << QVector<double>{60, 20, 10, 0, 0};
    QTest::newRow("CMYK+2") << 2 << QVector<double>{30, 30, 30, 0, 0, 0};
    QTest::newRow("CMYK+3") << 3 << QVector<double>{10, 70, 20, 0, 0, 0, 0};
    QTest::newRow("CMYK+4") << 4 << QVector<double>{45, 5, 60, 0, 0, 0, 0, 0};
}

void TestColourConversions::deviceValuesThroughReferenceProfiles()
{
    QFETCH(int, extraInks);
    QFETCH(QVector<double>, device);
    const QString profile = ReferenceProfiles::cmykProfilePath(extraInks);
    LabColorValue lab;
    QVERIFY(lab.importWithProfile(profile, device));
    // An imported colour is marked as D50, the white the profiles use.
    QCOMPARE(lab.illuminant(), 1);

    ColorValue* back = nullptr;
    QVERIFY(lab.convertToDevice(profile, back));
    // convertToDevice hands back a value the caller must delete. Giving it an owner at once
    // matters because each check below returns from the test when it fails.
    std::unique_ptr<ColorValue> owned(back);
    // Plain CMYK is colour space 9, and the spaces with more inks follow from 13 on: one extra ink
    // gives 12 + 1 = 13, four give 16.
    QCOMPARE(back->colorSpace(), extraInks == 0 ? 9 : 12 + extraInks);
    // The separation has no black where these colours sit, so it finds the inks again.
    QVERIFY2(closeTo(back->coordinates(), device, 1.5), qPrintable(describe(back->coordinates())));

    // The trip is also judged by its colour, since slightly different inks may print the same one.
    LabColorValue again;
    QVERIFY(again.importWithProfile(profile, back->coordinates()));
    QVERIFY(lab.deltaE(1, again) < 1.0);

    // Paper of the reference printer is lighter than any ink; full black is dark.
    LabColorValue paper, black;
    // Sized from the row's own device list, so the extra inks are 0 as well.
    QVector<double> none(device.size(), 0.0), solidBlack(device.size(), 0.0);
    // Index 3 is black in all these ink orders, and 100 is full coverage.
    solidBlack[3] = 100;
    QVERIFY(paper.importWithProfile(profile, none) && black.importWithProfile(profile, solidBlack));
    QVERIFY(paper.L() > 90 && black.L() < 25);
}

void TestColourConversions::deviceValuesToScreenAndSrgb()
{
    RgbColorValue srgb;
    // No ink at all shows the paper, which is light but need not reach 255.
    QVERIFY(CmykColorValue(QVector<double>{0, 0, 0, 0}).convertToSrgb(srgb));
    QVERIFY(srgb.R() > 235 && srgb.G() > 235 && srgb.B() > 235);

    CmykColorValue cyan(QVector<double>{100, 0, 0, 0});
    const QColor screen = cyan.displayRGB(0);
    QVERIFY(screen.red() < 100 && screen.blue() > screen.red());
    // Cached per screen: the same colour comes back without a new conversion.
    QCOMPARE(cyan.displayRGB(0), screen);
    // Dropped transforms are made again for the next colour that needs one.
    ColorValue::clearDisplayTransforms({kKcColorSpaceCMYK});
    QColor refreshed;
    // displayRGB would answer from the colour kept in this value. The refresh converts again and
    // so proves that the dropped transform is rebuilt.
    QVERIFY(cyan.refreshDisplayRGB(0, refreshed));
    QCOMPARE(refreshed, screen);
    LabColorValue grey(50, 0, 0);
    const QColor greyOnScreen = grey.displayRGB(-1);
    ColorValue::clearScreenTransforms(0);
    // A new value is used because it holds no screen colour yet, so it has to go through a newly
    // made transform.
    QCOMPARE(LabColorValue(50, 0, 0).displayRGB(0), greyOnScreen);
    // L* 50 is Y = 0.1842, and the sRGB curve gives 1.055 x 0.1842^(1/2.4) - 0.055 = 0.466, which
    // is 119 of 255.
    QVERIFY(qAbs(greyOnScreen.red() - 119) <= 1 && greyOnScreen.red() == greyOnScreen.blue());

    // An emissive colour shows against its screen's white.
    XYZColorValue half(47.5, 50, 54.45);
    // Makes this very colour the white of screen 3, so there it must show as full white. The
    // setting stays with the class after the test ends.
    XYZColorValue::setDisplayWhite(XYZColorValue(47.5, 50, 54.45), 3);
    const QColor onItsScreen = half.displayRGB(3);
    QVERIFY(onItsScreen.red() >= 254 && onItsScreen.green() >= 254 && onItsScreen.blue() >= 254);
    // Screen 0 keeps its own white, against which the same colour is half as bright, about 187.
    QVERIFY(half.displayRGB(0).red() < 200);
    XYZColorValue reflective(47.5, 50, 54.45);
    // Without the emissive mark the colour is no longer set against a screen's white, so it takes
    // another way to the display.
    reflective.setEmissive(0);
    QVERIFY(reflective.displayRGB(0).isValid());

    RgbColorValue red(255, 0, 0);
    RgbColorValue copy;
    // The source is sRGB already, so its numbers must come through unchanged.
    QVERIFY(red.convertToSrgb(copy));
    QCOMPARE(copy.coordinates(), red.coordinates());
    QCOMPARE(red.displayRGB(0), QColor(255, 0, 0));
}

void TestColourConversions::lchTransformsThroughLab()
{
    int status = 0;
    // The transform belongs to the caller. The deleter releases it on every way out, including the
    // early return of a failed check.
    const std::unique_ptr<_KcTransform, void (*)(KcTransformRef)> transform(
        ColorValue::createTransformFromTwoProfiles(ReferenceProfiles::labProfilePath(),
                                                   ReferenceProfiles::srgbProfilePath(), status),
        KcTransformRelease);
    QVERIFY(transform && status == 0);
    RgbColorValue fromLch;
    RgbColorValue fromLab;
    // LCh 50, 20, 90 is Lab 50, 0, 20, so both calls must give the same RGB.
    QVERIFY(LchColorValue(50, 20, 90, 1, 0).transform(transform.get(), fromLch));
    QVERIFY(LabColorValue(50, 0, 20).transform(transform.get(), fromLab));
    QCOMPARE(fromLch.coordinates(), fromLab.coordinates());
    // An Lch value whose Lab form is refused is not transformed as some other colour.
    QVERIFY(!LchColorValue(QVector<double>{-5, 20, 90}).transform(transform.get(), fromLch));
}

void TestColourConversions::shortSpectraReachTheEngineWhole()
{
    // A 31-value spectrum (400-700 nm) is laid out on the engine's 36 values
    // with its edge values repeated; the sanitizer run shows nothing reads past it.
    const SpectralColorValue spectrum(QVector<double>(31, 0.1), SpectralRange(31, 400, 10), 1);
    // The missing bands are 380 and 390 nm below and 710, 720 and 730 nm above: 31 + 2 + 3 = 36. A
    // flat 0.1 stays flat when its edges are repeated, so its density is still -log10(0.1) = 1.
    DensityColorValue density(kKcColorSpaceDensityStatusT);
    QVERIFY(spectrum.convertToDensity(density));
    QVERIFY(closeTo(density.coordinates(), {1, 1, 1}, 0.001));
    LabColorValue lab;
    // L* = 116 x 0.1^(1/3) - 16 = 116 x 0.4642 - 16 = 37.84.
    QVERIFY(spectrum.convertTo(lab, ViewingIlluminant(1), 0));
    QVERIFY2(closeTo(lab.coordinates(), {37.84, 0, 0}, 0.05), qPrintable(describe(lab.coordinates())));
}

void TestColourConversions::viewingIlluminants()
{
    const ViewingIlluminant d65(3);
    QCOMPARE(d65.name(), QStringLiteral("CIE Illuminant D65"));
    QCOMPARE(d65.source(), 0);
    QCOMPARE(d65.spectrum().coordinates().size(), 36);
    // CIE 15 D65: 117.812 at 460 nm against 100 at 560 nm, whatever the curve's scale;
    // the curve made from the daylight basis at 10 nm agrees within half a per cent.
    const QVector<double>& curve = d65.spectrum().coordinates();
    // The bands start at 380 nm, so index 8 is 380 + 80 = 460 nm and index 18 is 560 nm.
    QVERIFY2(qAbs(curve.at(8) / curve.at(18) - 1.17812) < 0.006, qPrintable(describe(curve)));

    // A number with no standard illuminant behind it still gives a usable object, with a
    // placeholder for its name.
    QCOMPARE(ViewingIlluminant(5).name(), QStringLiteral("Unknown"));
    // The type of the argument decides its meaning: a double is a daylight temperature in kelvin,
    // an int the number of a standard illuminant. The decimal point must stay.
    const ViewingIlluminant daylight(5000.0);
    QCOMPARE(daylight.standardType(), -1);
    QCOMPARE(daylight.daylightTemperature(), 5000.0);
    QCOMPARE(daylight.spectrum().coordinates().size(), 36);
    // -1 says that the illuminant was not made from a daylight temperature, though D65 is a
    // daylight itself.
    QCOMPARE(d65.daylightTemperature(), -1.0);
    // Built from a bare spectrum, it has neither a name nor a standard number, and callers must
    // expect both to be missing.
    const ViewingIlluminant custom(d65.spectrum());
    QVERIFY(custom.name().isEmpty());
    QCOMPARE(custom.standardType(), -1);

    // A reflector seen under D65 and adapted to D50 stays neutral.
    LabColorValue lab;
    QVERIFY(SpectralColorValue(flat(0.5), 1).convertTo(lab, d65, 0));
    QVERIFY2(closeTo(lab.coordinates(), {76.069, 0, 0}, 0.05), qPrintable(describe(lab.coordinates())));

    // Takes the visible text out of each choice, so the checks do not depend on the values stored
    // beside it.
    const auto texts = [](const IlluminantChoices& choices) {
        QStringList list;
        for (const auto& choice : choices)
            list << choice.second;
        return list;
    };
    QVERIFY(texts(ViewingIlluminant::illuminantChoices(2)).contains(QStringLiteral("Native (recommended)")));
    QVERIFY(texts(ViewingIlluminant::illuminantChoices(1)).contains(QStringLiteral("Native")));
    QCOMPARE(texts(ViewingIlluminant::whitePointChoices(1, true, true)).last(),
             QStringLiteral("From Measurement"));
    // An unknown kind of list gives no choices at all.
    QVERIFY(ViewingIlluminant::whitePointChoices(7, true, true).isEmpty());
    // The page and the engine number the kinds of white differently. Kind 0 is 5 in the engine,
    // and both directions must agree on that.
    QCOMPARE(ViewingIlluminant::engineToWhitePointKind(ViewingIlluminant::whitePointKindToEngine(3)), 3);
    QCOMPARE(ViewingIlluminant::whitePointKindToEngine(0), 5);
    QCOMPARE(ViewingIlluminant::engineToWhitePointKind(5), 0);
    // The engine's kind 2 has no counterpart here, and -1 says so. Callers must not use it as a
    // kind.
    QCOMPARE(ViewingIlluminant::engineToWhitePointKind(2), -1);
}

QTEST_MAIN(TestColourConversions)
#include "tst_colourconversions.moc"
