// Gamut boundaries of profiles written here: the sRGB primaries and the
// reference printer's solids lie inside their own gamuts, saturated colours
// beyond any print or sRGB gamut lie outside.
#include "KcColor.h"
#include "KcGamut.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "quarzel/EngineText.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

using enginetest::text;

bool inGamut(KcGamutBoundary3D boundary, double L, double a, double b)
{
    const double lab[3] = {L, a, b};
    int status = 0;
    KcColorRef colour = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status);
    const bool inside = KcColorInGamut(boundary, colour);
    KcColorRelease(colour);
    return inside;
}

// L*a*b* (D50, relative colorimetric) of an sRGB colour as lcms2 computes it.
cmsCIELab srgbToLab(double r, double g, double b)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    const double rgb[3] = {r, g, b};
    cmsCIELab result{};
    cmsDoTransform(t, rgb, &result, 1);
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return result;
}

} // namespace

class TestQuarzelGamut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void srgbGamut_data();
    void srgbGamut();
    void printerGamut_data();
    void printerGamut();
    void refusals();

private:
    // The reference profiles the build writes beside the programs.
    static QString profilePath(const char* name)
    {
        return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
    }

    KcGamutBoundary3D boundaryOf(const QString& path, int* status)
    {
        KcUniStringRef p = text(path);
        KcGamutBoundary3D b = KcExtractGamutBoundary3DFromProfile(p, 3, 0, status);
        KcUniStringRelease(p);
        return b;
    }

    QTemporaryDir dir;
    KcGamutBoundary3D srgb = nullptr;
    KcGamutBoundary3D cmyk = nullptr;
};

void TestQuarzelGamut::initTestCase()
{
    QVERIFY(dir.isValid());
    int status = -1;
    srgb = boundaryOf(profilePath("sRGB-Profile.icc"), &status);
    QCOMPARE(status, 0);
    cmyk = boundaryOf(profilePath("CMYK-Profile.icc"), &status);
    QCOMPARE(status, 0);
}

void TestQuarzelGamut::cleanupTestCase()
{
    KcGamutBoundary3DRelease(srgb);
    KcGamutBoundary3DRelease(cmyk);
}

void TestQuarzelGamut::srgbGamut_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("inside");
    const double primaries[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    const char* names[] = {"red", "green", "blue", "cyan", "magenta", "yellow"};
    for (int i = 0; i < 6; ++i) {
        const cmsCIELab lab = srgbToLab(primaries[i][0], primaries[i][1], primaries[i][2]);
        QTest::newRow(names[i]) << lab.L << lab.a << lab.b << true;
    }
    const cmsCIELab grey = srgbToLab(0.5, 0.5, 0.5);
    QTest::newRow("mid grey") << grey.L << grey.a << grey.b << true;
    QTest::newRow("saturated red") << 50.0 << 120.0 << 0.0 << false;
    QTest::newRow("saturated cyan-green") << 60.0 << -110.0 << 0.0 << false;
    QTest::newRow("above white") << 101.0 << 0.0 << 0.0 << false;
}

void TestQuarzelGamut::srgbGamut()
{
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, inside);
    QCOMPARE(inGamut(srgb, L, a, b), inside);
}

void TestQuarzelGamut::printerGamut_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("inside");
    QTest::newRow("neutral mid grey") << 50.0 << 0.0 << 0.0 << true;
    QTest::newRow("beyond the reds") << 50.0 << 120.0 << 0.0 << false;
    QTest::newRow("beyond the blues") << 30.0 << 40.0 << -110.0 << false;
}

void TestQuarzelGamut::printerGamut()
{
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, inside);
    QCOMPARE(inGamut(cmyk, L, a, b), inside);
}

void TestQuarzelGamut::refusals()
{
    int status = -1;
    QVERIFY(!boundaryOf(dir.filePath(QStringLiteral("none.icc")), &status));
    QCOMPARE(status, int(PR_FILE_OPEN_ERROR));
    QVERIFY(!boundaryOf(profilePath("Lab-Profile.icm"), &status));
    QCOMPARE(status, int(PR_COLORSPACE_NOTSUPPORTED));

    // Only L*a*b* colours are tested; an XYZ colour is no answer.
    const double xyz[3] = {20.0, 20.0, 20.0};
    KcColorRef colour = KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &status);
    QVERIFY(!KcColorInGamut(srgb, colour));
    QVERIFY(!KcColorInGamut(nullptr, colour));
    KcColorRelease(colour);
}

QTEST_GUILESS_MAIN(TestQuarzelGamut)
#include "tst_quarzel_gamut.moc"
