/*
 * Checks the defaults, limits and text form of ProfileSettingsInfo, the conversion of table sizes
 * to engine numbers, and the extra-ink settings it passes on to a PlusNColorInfo. Two defaults
 * come from outside the record: the black curve from the current BlackCurvePresets and the profile
 * version from stored application settings. Tests that change either one put it back, since later
 * slots would otherwise see it. The colour space has to be set before the ink limit, because
 * changing the space replaces the limit.
 */
#include "records/profiles/BlackCurvePresets.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "support/TemporaryHome.h"

#include "records/charts/PlusNColorInfo.h"
#include "services/Customization.h"

#include <QSettings>
#include <QtTest>

namespace {

// A preset source that makes its curve from its arguments, so the test sees
// what the record asked for.
class EchoPresets : public BlackCurvePresets
{
public:
    // Each argument lands in a different point: the preset and black start as the second
    // coordinate of the first two, the maximum black as the first coordinate of the last.
    // Arguments 4, 30 and 100 give (0, 4), (0, 30), (100, 100).
    BlackCoordinates presetPoints(int preset, int blackStart, int maxBlack) const override
    {
        return {{0.0, double(preset)}, {0.0, double(blackStart)}, {double(maxBlack), 100.0}};
    }
};

} // namespace

class TestPrinterProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void defaults()
    {
        EchoPresets presets;
        // Only the address is handed over, so the source must be in place before the record needs
        // its curve and must stay alive while it is current.
        BlackCurvePresets::setCurrent(&presets);
        ProfileSettingsInfo settings;
        QCOMPARE(settings.getColorSpace(), -1);
        // A fresh record has no colour space but a limit of 300. Setting the space to -1 later
        // gives 200 instead, as colourSpaceChangeTakesItsLimit() shows.
        QCOMPARE(settings.getInkLimit(), 300.0);
        QCOMPARE(settings.getSaturation(), 50.0);
        QCOMPARE(settings.getBlackStart(), 30);
        QCOMPARE(settings.getBlackWidth(), 50);
        QCOMPARE(settings.getBlackCurveType(), 4);
        QCOMPARE(settings.getBitDepth(), 16);
        QCOMPARE(settings.getAtoBTableSize(), 1);
        QCOMPARE(settings.getProfileVersion(), 4);
        QVERIFY(settings.getEnableCxfData());
        // -999 marks a white point that has not been set. The reading tests below use it to see
        // that nothing was taken.
        QCOMPARE(settings.getWhitePoint().L(), -999.0);
        QCOMPARE(settings.getBlackCoordinates(), BlackCoordinates({{0.0, 4.0}, {0.0, 30.0}, {100.0, 100.0}}));
        // The current source is cleared before `presets` leaves scope, or it would point to a
        // destroyed object.
        BlackCurvePresets::setCurrent(nullptr);
    }

    void rememberedProfileVersion()
    {
        const Customization* c = Customization::instance();
        // The record looks up its default under these same organisation and application names, so
        // the value must be written there.
        QSettings store(c->organizationName(), c->applicationName());
        store.setValue(QStringLiteral("PrinterProfileVersion"), 2);
        // The value is written out before the record is built, since the version is picked up as a
        // default.
        store.sync();
        ProfileSettingsInfo settings;
        QCOMPARE(settings.getProfileVersion(), 2);
        // Without this removal the stored 2 would remain, and a record made later would no longer
        // start at version 4.
        store.remove(QStringLiteral("PrinterProfileVersion"));
    }

    void inkLimit_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("stored");
        // The cap grows by 100 for each ink: 300 for RGB, 400 for CMYK, 800 for CMYK with four
        // more. CMYK also has a floor of 120, and without a colour space 900 is kept as asked.
        QTest::newRow("CMYK cap") << 1 << 500.0 << 400.0;
        QTest::newRow("CMYK floor") << 1 << 90.0 << 120.0;
        QTest::newRow("RGB cap") << 0 << 350.0 << 300.0;
        QTest::newRow("CMYK+4 cap") << 5 << 900.0 << 800.0;
        QTest::newRow("none uncapped") << -1 << 900.0 << 900.0;
    }

    void inkLimit()
    {
        QFETCH(int, space);
        QFETCH(double, asked);
        QFETCH(double, stored);
        ProfileSettingsInfo settings;
        // The space goes first: it decides the range that setInkLimit() clamps to, and a change of
        // space would overwrite a limit set earlier.
        settings.setColorSpace(space);
        settings.setInkLimit(asked);
        QCOMPARE(settings.getInkLimit(), stored);
    }

    void colourSpaceChangeTakesItsLimit()
    {
        ProfileSettingsInfo settings;
        settings.setColorSpace(1);
        settings.setColorSpace(2);
        QCOMPARE(settings.getInkLimit(), 500.0);
        settings.setInkLimit(330);
        // Setting the same space again is not a change, so the chosen 330 stays instead of going
        // back to 500.
        settings.setColorSpace(2);
        QCOMPARE(settings.getInkLimit(), 330.0);
        settings.setColorSpace(-1);
        QCOMPARE(settings.getInkLimit(), 200.0);
        settings.onInkLimitUpdated(260);
        QCOMPARE(settings.getInkLimit(), 260.0);
    }

    void attributeMap_data()
    {
        QTest::addColumn<int>("tableType");
        QTest::addColumn<int>("whiteType");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("tableText");
        // The expected keys stand in QMap order, which follows character codes: "T" sorts before
        // "_", and "_L" before "_a".
        QTest::newRow("default white")
            << 1 << 0 << QStringList{"PerceptualType", "ProfileWhitePointType", "TableType"}
            << "Optimize Quality";
        QTest::newRow("custom white")
            << 2 << 1 << QStringList{"PerceptualType",      "ProfileWhitePointType", "ProfileWhitePoint_L",
                                     "ProfileWhitePoint_a", "ProfileWhitePoint_b",   "TableType"}
            << "Optimize Size";
        QTest::newRow("unknown table type")
            << 7 << 0 << QStringList{"PerceptualType", "ProfileWhitePointType", "TableType"} << "";
    }

    void attributeMap()
    {
        QFETCH(int, tableType);
        QFETCH(int, whiteType);
        QFETCH(QStringList, keys);
        QFETCH(QString, tableText);
        ProfileSettingsInfo settings;
        settings.setTableType(tableType);
        settings.setPerceptualType(2);
        settings.setWhitePointType(whiteType);
        // The white point is set in every row, but its three keys are written only when the white
        // point type is above 0.
        settings.setWhitePoint(KcCT::LabColorValue(95.5, 0.25, -2.125));
        const QMap<QString, QString> map = settings.toAttributeMap();
        QCOMPARE(map.keys(), keys);
        QCOMPARE(map.value("TableType"), tableText);
        ProfileSettingsInfo read;
        read.fromAttributeMap(map, true);
        // Type 7 has no name, so its key is written with an empty text and reads back as 0.
        QCOMPARE(read.getTableType(), tableType <= 2 ? tableType : 0);
        QCOMPARE(read.getPerceptualType(), 2);
        QCOMPARE(read.getWhitePointType(), whiteType);
        if (whiteType > 0) {
            // Components are written with four decimals, so -2.125 becomes "-2.1250" and reads
            // back without loss.
            QCOMPARE(map.value("ProfileWhitePoint_b"), QStringLiteral("-2.1250"));
            QCOMPARE(read.getWhitePoint().b(), -2.125);
        }
    }

    void whitePointReading_data()
    {
        QTest::addColumn<bool>("useWhitePoint");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("L");
        QTest::addColumn<double>("expectedL");
        // A white point is taken only when the caller asks for it, the type is not 0 and the text
        // is a number. Each failing row breaks one of these conditions.
        QTest::newRow("ignored") << false << "1"
                                 << "90" << -999.0;
        QTest::newRow("type 0 keeps") << true << "0"
                                      << "90" << -999.0;
        QTest::newRow("type 1 sets") << true << "1"
                                     << "90" << 90.0;
        QTest::newRow("not a number") << true << "1"
                                      << "ninety" << -999.0;
    }

    void whitePointReading()
    {
        QFETCH(bool, useWhitePoint);
        QFETCH(QString, type);
        QFETCH(QString, L);
        QFETCH(double, expectedL);
        ProfileSettingsInfo settings;
        settings.fromAttributeMap({{"ProfileWhitePointType", type},
                                   {"ProfileWhitePoint_L", L},
                                   {"ProfileFilename", "paper.icc"},
                                   {"TableType", "Optimize Size"}},
                                  useWhitePoint);
        // With the flag off only the white point is held back; the file name and table type are
        // still read.
        QCOMPARE(settings.getWhitePoint().L(), expectedL);
        QCOMPARE(settings.getProfileFilename(), QStringLiteral("paper.icc"));
        QCOMPARE(settings.getTableType(), 2);
    }

    void defaultsKeepOrResetWhitePoint()
    {
        ProfileSettingsInfo settings;
        settings.setWhitePointType(2);
        settings.setWhitePoint(KcCT::LabColorValue(96, 1, -3));
        // The argument decides whether the white point is reset as well: false keeps type 2 and L
        // 96, true returns to type 0 and the unset -999.
        settings.setDefaults(false);
        QCOMPARE(settings.getWhitePointType(), 2);
        QCOMPARE(settings.getWhitePoint().L(), 96.0);
        settings.setDefaults(true);
        QCOMPARE(settings.getWhitePointType(), 0);
        QCOMPARE(settings.getWhitePoint().a(), -999.0);
    }

    void tableSizes()
    {
        const QList<int> sizes = {-1, 0, 1, 2, 3, 4};
        // Sizes 0 to 4 become engine sizes 1 to 5, one higher, and -1 (none) also becomes 5. The
        // way back from 5 gives -1, so size 4 does not survive a round trip.
        const QList<int> engine = {5, 1, 2, 3, 4, 5};
        for (int i = 0; i < sizes.size(); ++i) {
            QCOMPARE(toEngineAToBTableSize(sizes.at(i)), engine.at(i));
            QCOMPARE(toEngineBToATableSize(sizes.at(i)), engine.at(i));
        }
        QCOMPARE(fromEngineAToBTableSize(1), 0);
        QCOMPARE(fromEngineBToATableSize(4), 3);
        QCOMPARE(fromEngineAToBTableSize(5), -1);
        QCOMPARE(ProfileSettingsInfo::aToBTableSizeNames().value(-1), QStringLiteral("None"));
        QCOMPARE(ProfileSettingsInfo::perceptualTypeNames().value(1), QStringLiteral("Colorful"));
    }

    void extraInkSettingsGoThroughTheSharedSet()
    {
        // Declared before the settings, so it is destroyed after them and the pointer they hold
        // stays valid.
        PlusNColorInfo shared;
        ProfileSettingsInfo settings;
        // From here the settings work on `shared` itself, which is why the 70 written through them
        // is found in shared.color(2).
        settings.setExtraInkInfo(&shared, false);
        settings.setExtraInkNeutralAmount(2, 70);
        // A curve type of 9 is out of range and reads back as 3.
        settings.setExtraInkCurveType(2, 9);
        settings.setExtraInkPreserveGamut(2, false);
        QCOMPARE(shared.color(2).neutralAmount(), 70.0);
        QCOMPARE(settings.getExtraInkCurveType(2), 3);
        QVERIFY(!settings.getExtraInkPreserveGamut(2));
        // The copy replaces the borrowed pointer with a separate object holding the same values,
        // so the address differs while the amount is still 70.
        settings.copyExtraInkInfo(&shared);
        QVERIFY(settings.getExtraInkInfo() != &shared);
        QCOMPARE(settings.getExtraInkNeutralAmount(2), 70.0);
    }

private:
    TemporaryHome m_home;
};

QTEST_GUILESS_MAIN(TestPrinterProfiles)
#include "tst_printer_profiles.moc"
