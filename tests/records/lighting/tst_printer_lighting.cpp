/*
 * Checks how lighting records fill, reset and copy, and how OBCInfo ties a gloss level to its
 * reference grey patches and carries its settings through a text map. LightingInfo takes its data
 * from an assigned ViewingIlluminant, while the grey spectra come from the shared GlossLevels
 * instance and appear again, with the same numbers, in OBCInfo's patches. Slots ending in _data
 * run before the slot of the same name and supply the rows it fetches. Each test builds its own
 * records, so the slots don't depend on each other's order.
 */
#include "records/lighting/GlossLevels.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "support/TemporaryHome.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"

#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

class TestPrinterLighting : public QObject
{
    Q_OBJECT

private slots:
    // A failure in initTestCase() makes Qt Test skip the other slots, so nothing runs without a
    // valid temporary home.
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void lightingStartsAndResetsEmpty()
    {
        LightingInfo light;
        QVERIFY(light.isEmpty());
        QCOMPARE(light.standardType(), -1);
        light = ViewingIlluminant(1);
        QCOMPARE(light.source(), int(ViewingIlluminant::Standard));
        QCOMPARE(light.name(), QStringLiteral("CIE Illuminant D50"));
        QCOMPARE(light.spectrum().coordinates().size(), 36);
        // The copy is taken before reset(), so the later check on it shows that it keeps its own
        // state when the original is emptied.
        const LightingInfo copy(light);
        light.reset();
        QVERIFY(light.isEmpty());
        QVERIFY(light.name().isEmpty());
        QCOMPARE(copy.standardType(), 1);
        QVERIFY(copy.customAttributes().isEmpty());
    }

    void illuminantTables()
    {
        const QMap<int, QString> cie = IlluminantTables::cieIlluminantNames();
        QCOMPARE(cie.size(), 15);
        // Keys are illuminant ids, not positions: 5, 6 and 8 are gaps although ids run to at least
        // 16, so callers can't loop from 0 to size().
        QVERIFY(!cie.contains(6) && !cie.contains(5) && !cie.contains(8));
        QCOMPARE(cie.value(16), QStringLiteral("CIE Illuminant F10"));
        const QMap<int, QString> shortNames = IlluminantTables::illuminantShortNames();
        QCOMPARE(shortNames.size(), 14);
        // The two maps cover different ids. Id 6 has the short name "Tungsten" here but no entry
        // in the CIE map above.
        QVERIFY(!shortNames.contains(2) && !shortNames.contains(4));
        QCOMPARE(shortNames.value(6), QStringLiteral("Tungsten"));
        QCOMPARE(IlluminantTables::illuminantSourceNames().keys(), QList<int>({0, 1, 2, 3, 4}));
        QCOMPARE(IlluminantTables::illuminantSourceNames().value(1),
                 QStringLiteral("Daylight Temperature..."));
    }

    void unnamedStandardIsUnknown()
    {
        LightingInfo light;
        // Id 6 has no CIE name, and the record then answers "Unknown". An empty name is left to
        // the reset state.
        light = ViewingIlluminant(6);
        QCOMPARE(light.name(), QStringLiteral("Unknown"));
    }

    void greyStandardSpectra_data()
    {
        QTest::addColumn<int>("curve");
        QTest::addColumn<double>("at380");
        QTest::addColumn<double>("at560");
        QTest::addColumn<double>("at730");
        QTest::newRow("HG N8") << 0 << 0.1054 << 0.6079 << 0.5766;
        QTest::newRow("HG N3.5") << 3 << 0.0447 << 0.0898 << 0.0749;
        QTest::newRow("M N8") << 4 << 0.1283 << 0.5782 << 0.5617;
        QTest::newRow("M N3.5") << 7 << 0.0647 << 0.0898 << 0.0852;
    }

    void greyStandardSpectra()
    {
        QFETCH(int, curve);
        QFETCH(double, at380);
        QFETCH(double, at560);
        QFETCH(double, at730);
        GlossLevels* g = GlossLevels::instance();
        // The position in this array is the curve number used by the data rows: 0 to 3 are high
        // gloss from N8 down to N3.5, 4 to 7 are matte in the same order.
        const SpectralColorValue* curves[] = {&g->highGlossN8(),  &g->highGlossN65(), &g->highGlossN5(),
                                              &g->highGlossN35(), &g->matteN8(),      &g->matteN65(),
                                              &g->matteN5(),      &g->matteN35()};
        const QVector<double>& values = curves[curve]->coordinates();
        // The 36 values run from 380 to 730 nm in steps of 10, so index 18 is 380 + 18 * 10 = 560
        // nm and the last is 380 + 35 * 10 = 730 nm.
        QCOMPARE(values.size(), 36);
        QCOMPARE(values.first(), at380);
        QCOMPARE(values.at(18), at560);
        QCOMPARE(values.last(), at730);
        QCOMPARE(curves[curve]->calibrationStandard(), 1);
    }

    void referencePatchesFollowGloss()
    {
        OBCInfo info;
        QCOMPARE(info.glossLevel(), 0);
        const PatchList_t& glossy = info.referenceGrayPatches();
        QCOMPARE(glossy.size(), 4);
        MeasuredColorValue* m2 = nullptr;
        QVERIFY(glossy.at(0).measuredColor(kIlluminationM2, m2));
        QCOMPARE(glossy.at(0).measurements().size(), 1);
        ColorValue* spectrum = nullptr;
        QVERIFY(m2->getColorValue(kKcColorSpaceSpectral, spectrum));
        // 0.1054 is the 380 nm value of the high gloss N8 curve, which shows that gloss level 0
        // means glossy and that patch 0 is N8.
        QCOMPARE(spectrum->coordinates().first(), 0.1054);
        info.setGlossLevel(1);
        // The patches are fetched again after the gloss level changes, because the earlier
        // pointers belong to the glossy set. 0.1283 is the matte N8 value at 380 nm.
        QVERIFY(info.referenceGrayPatches().at(0).measuredColor(kIlluminationM2, m2));
        QVERIFY(m2->getColorValue(kKcColorSpaceSpectral, spectrum));
        QCOMPARE(spectrum->coordinates().first(), 0.1283);
        // Level -1 stands for an unknown gloss and has no reference patches.
        info.setGlossLevel(-1);
        QVERIFY(info.referenceGrayPatches().isEmpty());
    }

    void clearKeepsChartType()
    {
        OBCInfo info;
        // An input of 5 is stored as 1, so 1 is the value that has to survive the clearing below.
        info.setGrayChartType(5);
        QCOMPARE(info.grayChartType(), 1);
        info.setTitle(QStringLiteral("Matte 200"));
        info.setN8Index(3);
        info.setGrayPatches({Patch(), Patch()});
        QVERIFY(info.hasN8Index());
        // A new test chart drops the title, the patches and all four indices, which go back to -1.
        // The chart type stays until onGrayChartUpdated() changes it.
        info.onTestChartUpdated();
        QVERIFY(!info.hasN8Index());
        QVERIFY(!info.hasGrayPatches());
        QVERIFY(info.title().isEmpty());
        QCOMPARE(info.getGrayPatchIndices(), QVector<int>({-1, -1, -1, -1}));
        QCOMPARE(info.grayChartType(), 1);
        info.onGrayChartUpdated(StandardGrayChart);
        QCOMPARE(info.grayChartType(), 0);
    }

    void attributeRoundTrip()
    {
        OBCInfo info;
        info.setTitle(QStringLiteral("Glossy"));
        info.setGlossLevel(1);
        info.setGrayChartType(1);
        // Index 0 is a real patch position, since unset is -1. The four indices differ, so two
        // swapped keys would show up in the round trip.
        info.setN8Index(0);
        info.setN65Index(4);
        info.setN5Index(18);
        info.setN35Index(7);
        const QMap<QString, QString> map = info.toAttributeMap();
        QCOMPARE(map.size(), 7);
        QCOMPARE(map.value("GlossLevel"), QStringLiteral("Matte"));
        OBCInfo other;
        other.fromAttributeMap(map);
        QCOMPARE(other.toAttributeMap(), map);
        QCOMPARE(other.getGrayPatchIndices(), QVector<int>({0, 4, 18, 7}));
    }

    void attributeReading_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("gloss");
        QTest::addColumn<int>("n8");
        // Each row changes one key on a record that starts with gloss 1 and N8 index 2, so an
        // expected 1 or 2 can mean "left as it was".
        QTest::newRow("translated gloss") << "GlossLevel"
                                          << "Hochglanz" << 0 << 2;
        QTest::newRow("unknown gloss") << "GlossLevel"
                                       << "Unknown" << -1 << 2;
        QTest::newRow("matte") << "GlossLevel"
                               << "Matte" << 1 << 2;
        // Text that is not a number gives index 0, not the unset value -1.
        QTest::newRow("bad index") << "N8Index"
                                   << "x" << 1 << 0;
        // Keys are matched with their case, so "n8index" leaves the index at 2.
        QTest::newRow("other key") << "n8index"
                                   << "9" << 1 << 2;
    }

    void attributeReading()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, gloss);
        QFETCH(int, n8);
        OBCInfo info;
        info.setGlossLevel(1);
        info.setN8Index(2);
        // The result is true for every row, including the unrecognised key and the unreadable
        // index, so it does not tell whether a value was taken.
        QVERIFY(info.fromAttributeMap({{key, value}}));
        QCOMPARE(info.glossLevel(), gloss);
        QCOMPARE(info.n8Index(), n8);
    }

private:
    TemporaryHome m_home;
};

QTEST_GUILESS_MAIN(TestPrinterLighting)
#include "tst_printer_lighting.moc"
