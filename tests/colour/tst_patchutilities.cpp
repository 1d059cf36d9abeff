/*
 * Builds small patch lists in memory and checks how PatchUtilities picks a white patch, derives
 * densities from a spectrum and dumps patches as text. Two helpers make the patches, with a flat
 * spectrum or with no measurement, and QtTest feeds the data rows to the tests. The services
 * environment is created before the first test and shared by them all.
 */
#include "services/ServicesTestEnvironment.h"

#include "colour/CmykColorValue.h"
#include "colour/DensityColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/patches/PatchUtilities.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace KcCT;

// QTest::addColumn and QFETCH carry the list through QVariant, which needs the type declared as a
// metatype.
Q_DECLARE_METATYPE(KcCT::PatchList_t)

namespace {

const int kM1 = 1;

// A negative reflectance, the default, leaves the patch unmeasured; 0 still adds a spectrum, of 36
// equal samples.
Patch rgbPatch(double r, double g, double b, double reflectance = -1)
{
    Patch patch;
    patch.addTargetColor(RgbColorValue(r, g, b));
    if (reflectance >= 0) {
        patch.addMeasurement(kM1, new SpectralColorValue(QVector<double>(36, reflectance), 1));
    }
    return patch;
}

Patch cmykPatch(QVector<double> cmyk, double reflectance = -1)
{
    Patch patch;
    patch.addTargetColor(CmykColorValue(9, cmyk));
    if (reflectance >= 0) {
        patch.addMeasurement(kM1, new SpectralColorValue(QVector<double>(36, reflectance), 1));
    }
    return patch;
}

// Gives -1 for a patch without a target, a value no target in these tests has.
double firstTargetAt(const Patch& patch, int index)
{
    ColorValue* target = nullptr;
    return patch.firstTargetColor(target) ? target->coordinates().value(index) : -1;
}

} // namespace

class tst_PatchUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void whiteByTarget_data();
    void whiteByTarget();
    void whiteByMeasurement();
    void noWhiteWithoutTargetOrMeasurement();
    void densityOfFlatReflectance_data();
    void densityOfFlatReflectance();
    void patchDump();

private:
    std::unique_ptr<ServicesTestEnvironment> m_env;
};

void tst_PatchUtilities::initTestCase()
{
    m_env = std::make_unique<ServicesTestEnvironment>();
}

void tst_PatchUtilities::whiteByTarget_data()
{
    QTest::addColumn<PatchList_t>("patches");
    QTest::addColumn<int>("whiteIndex");
    // The 255, 255, 255 target must win over the 254, 255, 255 patch, though that one reflects 0.9
    // against 0.5.
    QTest::newRow("rgb white first, later patch measures lighter")
        << PatchList_t{rgbPatch(10, 10, 10, 0.1), rgbPatch(255, 255, 255, 0.5), rgbPatch(254, 255, 255, 0.9)}
        << 1;
    // The all-zero target wins over the lighter first patch (0.3 against 0.4). The last patch,
    // with 1e-10 black, has no measurement, so picking it would fail the spectrum check.
    QTest::newRow("cmyk paper") << PatchList_t{cmykPatch({50, 0, 0, 0}, 0.4), cmykPatch({0, 0, 0, 0}, 0.3),
                                               cmykPatch({0, 0, 0, 1e-10})}
                                << 1;
}

void tst_PatchUtilities::whiteByTarget()
{
    QFETCH(PatchList_t, patches);
    QFETCH(int, whiteIndex);
    Patch white;
    QVERIFY(PatchUtilities::findWhitePatch(patches, white));
    QCOMPARE(firstTargetAt(white, 0), firstTargetAt(patches.at(whiteIndex), 0));
    MeasuredColorValue* measured = nullptr;
    ColorValue* spectrum = nullptr;
    // The && matters: measured is null until measuredColor succeeds.
    QVERIFY(white.measuredColor(kM1, measured) && measured->getColorValue(12, spectrum));
    MeasuredColorValue* original = nullptr;
    ColorValue* originalSpectrum = nullptr;
    QVERIFY(patches.at(whiteIndex).measuredColor(kM1, original) &&
            original->getColorValue(12, originalSpectrum));
    QCOMPARE(spectrum->coordinates(), originalSpectrum->coordinates());
}

void tst_PatchUtilities::whiteByMeasurement()
{
    // No target is free of ink, so the measurements decide. The second and third patches tie at
    // 0.8, and 20 at index 1 with 0 at index 2 identifies the second.
    const PatchList_t patches = {cmykPatch({20, 0, 0, 0}, 0.3), cmykPatch({0, 20, 0, 0}, 0.8),
                                 cmykPatch({0, 0, 20, 0}, 0.8), cmykPatch({0, 0, 0, 20}, 0.1)};
    Patch white;
    QVERIFY(PatchUtilities::findWhitePatch(patches, white));
    // Ties keep the earlier patch.
    QCOMPARE(firstTargetAt(white, 1), 20.0);
    QCOMPARE(firstTargetAt(white, 2), 0.0);
}

void tst_PatchUtilities::noWhiteWithoutTargetOrMeasurement()
{
    // White starts with a target so that the size of 0 below proves the failed search emptied it.
    Patch white = cmykPatch({1, 2, 3, 4});
    QVERIFY(!PatchUtilities::findWhitePatch({}, white));
    QCOMPARE(white.targets().size(), 0);
    QVERIFY(!PatchUtilities::findWhitePatch({cmykPatch({10, 0, 0, 0}), cmykPatch({0, 10, 0, 0})}, white));
}

void tst_PatchUtilities::densityOfFlatReflectance_data()
{
    QTest::addColumn<int>("densitySpace");
    QTest::newRow("status T") << 26;
    QTest::newRow("status E") << 27;
    QTest::newRow("ISO visual") << 21;
}

// A flat reflectance R has the density -log10(R) in every channel, whatever
// the weighting of the density standard.
void tst_PatchUtilities::densityOfFlatReflectance()
{
    QFETCH(int, densitySpace);
    const Patch patch = rgbPatch(128, 128, 128, 0.5);
    DensityColorValue density(densitySpace);
    QVERIFY(PatchUtilities::measuredDensity(patch, kM1, density));
    QCOMPARE(density.colorSpace(), densitySpace);
    // log10(2) is about 0.301, so roughly 0.296 to 0.306 passes.
    QVERIFY(std::abs(density.value0() - std::log10(2.0)) < 0.005);
    QVERIFY(std::abs(density.value2() - std::log10(2.0)) < 0.005);
    // Nothing was added under key 2, and the next patch has no measurement at all; both must
    // return false.
    QVERIFY(!PatchUtilities::measuredDensity(patch, 2, density));
    QVERIFY(!PatchUtilities::measuredDensity(rgbPatch(1, 2, 3), kM1, density));
}

void tst_PatchUtilities::patchDump()
{
    Patch first = cmykPatch({0, 10, 20, 30});
    first.addTargetColor(LabColorValue(90.5, -1.25, 2));
    first.addMeasurement(kM1, new LabColorValue(91, 0, 1));
    Patch rgb = rgbPatch(1, 2, 3);
    Patch second = cmykPatch({5, 5, 5, 5});
    const QString text = PatchUtilities::patchDataText({first, rgb, second}, 1);
    // The RGB patch gets no numbered row, so the third patch is numbered 1, not 2. Measured values
    // are each followed by an extra tab.
    QCOMPARE(text, QString("---------- Logging Data ------------------- \n"
                           "0\t0\t10\t20\t30\t90.5\t-1.25\t2\t91\t\t0\t\t1\t\n"
                           "\n"
                           "1\t5\t5\t5\t5\n"));
}

QTEST_MAIN(tst_PatchUtilities)
#include "tst_patchutilities.moc"
