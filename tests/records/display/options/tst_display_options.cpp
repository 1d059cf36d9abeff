/*
 * Checks the display options record, from its defaults and white point to its copy rules, along
 * with the ambient monitor name tables and the RGB primaries presets. The record reads its
 * defaults from the product settings and the workflow preferences when it is constructed, and
 * again in setDefaults(). Tests therefore write the stored values first and build or reset the
 * record afterwards. Both stores are shared by the whole program, so init() puts them back before
 * each test.
 */
#include "records/display/options/AmbientMonitorTables.h"
#include "records/display/options/DisplayOptionsEnvironment.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/options/RGBPrimaries.h"
#include "support/TemporaryHome.h"

#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <QSettings>
#include <QtTest>

namespace {

// Stands in for the real display environment with a fixed answer per name: "Studio" has RGB gains
// and no brightness control, and other names have the reverse.
class FixedControls : public DisplayOptionsEnvironment
{
public:
    DisplayControls displayControls(const QString& name) const override
    {
        DisplayControls controls;
        controls.rgbGains = name == QLatin1String("Studio");
        controls.brightness = name != QLatin1String("Studio");
        return controls;
    }
};

// One store for the whole run, opened on the first call and owned by the static, so callers must
// not delete it. That first call comes from init(), after m_home has been constructed.
QSettings* productStore()
{
    static QSettings store(Customization::instance()->organizationName(),
                           Customization::instance()->applicationName());
    return &store;
}

} // namespace

class TestDisplayOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // Runs before each test function and each data row, so values stored by one row cannot reach
    // the next. The -1 values stand for nothing remembered.
    void init()
    {
        productStore()->clear();
        productStore()->sync();
        WorkflowSettings* preferences = WorkflowSettings::instance();
        preferences->setLastLuminanceTypeSelected(-1);
        preferences->setLastLuminanceValue(-1);
        preferences->setLastLuminanceSourceSelected(-1);
    }

    void displayDefaults()
    {
        DisplayProfileOptionsInfo options;
        QCOMPARE(options.whitePointType(), int(WhitePointCieIlluminant));
        // Index 2 is D65, as the rows of whitePointValues_data() show.
        QCOMPARE(options.illuminantIndex(), 2);
        QCOMPARE(options.luminance(), 120.0);
        QCOMPARE(options.luminanceSourceType(), 0);
        QCOMPARE(options.gamma(), 2.2);
        QVERIFY(options.hitTargetLuminance());
        QCOMPARE(options.profileVersion(), 1);
        // This is 0.3 held as a float and widened to double. QCOMPARE allows doubles a relative
        // difference of about 1e-12, so a plain 0.3 would not match.
        QCOMPARE(options.customBlackLuminance(), 0.30000001192092896);
        QCOMPARE(options.measuredBlackLuminance(), 0.30000001192092896);
        QCOMPARE(options.settingsName(), QStringLiteral("Default Settings"));
        // The order is Y, x, y with Y scaled to 1. This stored default is rounded to three
        // decimals and differs slightly from the D65 that whitePointValues() computes.
        QCOMPARE(options.whiteYxy(), QList<double>({1.0, 0.313, 0.329}));
        QCOMPARE(options.initialPatchSetSize(), 11);
        QCOMPARE(options.iterativeGridPoints(), 4);
    }

    void projectorDefaultsReadProjectorKeys()
    {
        // The two keys get different values so that reading the wrong one shows: 1.8 for a
        // display, 2.4 for a projector.
        productStore()->setValue("DisplayGammaValue", 1.8);
        productStore()->setValue("ProjectorGammaValue", 2.4);
        productStore()->sync();
        DisplayProfileOptionsInfo options;
        QCOMPARE(options.gamma(), 1.8);
        // Type 2 selects the projector defaults. The native white has no illuminant, hence index
        // -1 and an empty value list.
        options.setDefaults(2);
        QCOMPARE(options.whitePointType(), int(WhitePointNative));
        QCOMPARE(options.illuminantIndex(), -1);
        QCOMPARE(options.luminanceSourceType(), int(LuminanceNative));
        QVERIFY(!options.hitTargetLuminance());
        QCOMPARE(options.gamma(), 2.4);
        QVERIFY(options.whitePointValues().isEmpty());
    }

    void rememberedLuminance_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("luminance");
        // Types 3 and 7 carry their own luminance and need no remembered value.
        QTest::newRow("preset 3") << 3 << -1 << 100.0;
        QTest::newRow("preset 7") << 7 << -1 << 250.0;
        // Type 9 takes the remembered value, 180 here, and falls back to 120 when that is -1. An
        // unknown type such as 12 ignores the 180 and also gives 120.
        QTest::newRow("custom remembered") << 9 << 180 << 180.0;
        QTest::newRow("custom forgotten") << 9 << -1 << 120.0;
        QTest::newRow("unknown type") << 12 << 180 << 120.0;
    }

    void rememberedLuminance()
    {
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(double, luminance);
        // Both preferences must be set before the record is constructed, because the constructor
        // is what reads them.
        WorkflowSettings::instance()->setLastLuminanceTypeSelected(type);
        WorkflowSettings::instance()->setLastLuminanceValue(value);
        DisplayProfileOptionsInfo options;
        QCOMPARE(options.luminance(), luminance);
    }

    void whitePointIndexOutOfRangeIsD65()
    {
        // Index 7 is out of range and becomes 2. Index 0 is valid and must be kept, not taken for
        // a missing value.
        productStore()->setValue("White Point Index", 7);
        productStore()->sync();
        DisplayProfileOptionsInfo options;
        QCOMPARE(options.illuminantIndex(), 2);
        productStore()->setValue("White Point Index", 0);
        productStore()->sync();
        // The existing record picks up the changed key only through this call.
        options.setDefaults(3);
        QCOMPARE(options.illuminantIndex(), 0);
    }

    // Published CIE daylight chromaticities of D50 and D65.
    void whitePointValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kelvin");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Type 3 looks the white up by index and type 0 computes it from the temperature. The
        // input a row does not use is set to 0 or -1.
        QTest::newRow("D65 by index") << 3 << 2 << 0 << 0.3127 << 0.3290;
        QTest::newRow("D50 by index") << 3 << 0 << 0 << 0.3457 << 0.3585;
        QTest::newRow("6504 K") << 0 << -1 << 6504 << 0.3127 << 0.3290;
    }

    void whitePointValues()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(int, kelvin);
        QFETCH(double, x);
        QFETCH(double, y);
        DisplayProfileOptionsInfo options;
        options.setWhitePointType(type);
        options.setIlluminantIndex(index);
        options.setColorTemperature(kelvin);
        const QList<double> Yxy = options.whitePointValues();
        QCOMPARE(Yxy.size(), 3);
        QCOMPARE(Yxy.at(0), 1.0);
        // The expected values have four decimals, so an absolute tolerance is used; QCOMPARE would
        // be far too strict.
        QVERIFY(qAbs(Yxy.at(1) - x) < 2e-4);
        QVERIFY(qAbs(Yxy.at(2) - y) < 2e-4);
    }

    void whitePointValuesOtherTypes()
    {
        DisplayProfileOptionsInfo options;
        options.setWhitePointType(WhitePointXy);
        options.setWhitePointYxy(1.0, 0.3, 0.31);
        QCOMPARE(options.whitePointValues(), QList<double>({1.0, 0.3, 0.31}));
        options.setWhitePointType(WhitePointDaylightTemperature);
        // 2700 K lies below the 4000 K where the CIE daylight formula starts, so the list holds Y
        // alone. Code that uses whitePointValues() has to check the size before it reads x and y.
        options.setColorTemperature(2700);
        QCOMPARE(options.whitePointValues(), QList<double>({1.0}));
    }

    void targetLuminance()
    {
        DisplayProfileOptionsInfo options;
        options.setLuminanceSourceType(LuminanceNative);
        // With the native source, -1 means that no native luminance has been set yet; after that
        // the set value, 310, is the target.
        QCOMPARE(options.targetLuminance(), -1.0);
        options.setNativeLuminance(310);
        QCOMPARE(options.targetLuminance(), 310.0);
        // Native luminance alone is not enough: the answer turns true only once colour space 6 is
        // chosen as well.
        QVERIFY(!options.isNativeGamutAndLuminance());
        options.setColorSpace(6);
        QVERIFY(options.isNativeGamutAndLuminance());
    }

    // The copy takes over gamma, names and white point type. Colour space, primaries, serial
    // number, measured luminance, the created flag and the display controls go back to their
    // initial values.
    void copyLeavesSharedParts()
    {
        FixedControls controls;
        // setCurrent() is static, so the substitute is not tied to one record. It has to be in
        // place before updateDisplayControls() for "Studio" to report RGB gains.
        DisplayOptionsEnvironment::setCurrent(&controls);
        DisplayProfileOptionsInfo source;
        source.setDisplayName(QStringLiteral("Studio"));
        source.updateDisplayControls();
        QVERIFY(source.rgbGainControl());
        source.setColorSpace(3);
        source.setRedPrimary(0.64, 0.33);
        source.setSerialNumber(QStringLiteral("SN1"));
        source.setMeasuredLuminance(95);
        source.setProfileCreated(true);
        source.setGamma(1.8);
        // The copy gives this name back as "MyScreen", without the colon and the asterisk.
        source.setProfileName(QStringLiteral("My:Screen*"));
        source.setWhitePointType(WhitePointNative);
        DisplayProfileOptionsInfo copy(source);
        QCOMPARE(copy.colorSpaceType(), 0);
        QCOMPARE(copy.redPrimary(), qMakePair(0.0, 0.0));
        QVERIFY(copy.serialNumber().isEmpty());
        QCOMPARE(copy.measuredLuminance(), 0.0);
        QVERIFY(!copy.profileCreated());
        QVERIFY(!copy.rgbGainControl());
        QCOMPARE(copy.gamma(), 1.8);
        QCOMPARE(copy.profileName(), QStringLiteral("MyScreen"));
        QCOMPARE(copy.displayName(), QStringLiteral("Studio"));
        // The native white has no values, so the copy's stored white is empty.
        QVERIFY(copy.whiteYxy().isEmpty());
        DisplayOptionsEnvironment::setCurrent(nullptr);
    }

    void contrastRatioNames()
    {
        QCOMPARE(DisplayProfileOptionsInfo::contrastRatioTypeName(2), QStringLiteral("ISO_287"));
        QCOMPARE(DisplayProfileOptionsInfo::contrastRatioTypeName(3), QStringLiteral("Unknown"));
        // A missing key would give an empty string, so this shows that the map has an entry for
        // -1.
        QCOMPARE(DisplayProfileOptionsInfo::contrastRatioTypeNumbers().value(-1), QStringLiteral("-1"));
    }

    // The static setters write through to WorkflowSettings, so these two choices belong to the
    // program and not to one options record.
    void presetAndFastModeArePreferences()
    {
        QCOMPARE(DisplayProfileOptionsInfo::calibrationPreset(), 1);
        DisplayProfileOptionsInfo::setCalibrationPreset(3);
        QCOMPARE(WorkflowSettings::instance()->calibrationPreset(), 3);
        DisplayProfileOptionsInfo::setFastModeOn(true);
        QVERIFY(WorkflowSettings::instance()->fastModeOn());
    }

    // The ambient monitoring choices keep the numbers the tray program reads back.
    void ambientMonitorTables()
    {
        // The type name is registered as a side effect of ambientMonitorIntervalNames(). This
        // check holds only while nothing earlier in the same process has called that function.
        QCOMPARE(QMetaType::type("AmbientMonitorIntervals"), 0);
        const QMap<int, QString> intervals = ambientMonitorIntervalNames();
        QVERIFY(QMetaType::type("AmbientMonitorIntervals") != 0);
        QCOMPARE(intervals.keys(), QList<int>({2, 3, 4}));
        QCOMPARE(intervals.value(4), QStringLiteral("60 minutes"));
        const QMap<int, QString> modes = ambientMonitorModeNames();
        QCOMPARE(modes.keys(), QList<int>({0, 1, 2}));
        // A mode is found by its exact text only.
        QCOMPARE(modes.key(QStringLiteral("On (automatic)"), 0), 1);
        // The lookup is case-sensitive and returns the fallback 0, which is also a real mode
        // number, so unknown text reads as mode 0.
        QCOMPARE(modes.key(QStringLiteral("on (automatic)"), 0), 0);
    }

    void primariesPresetNames()
    {
        const QMap<int, QString>& names = RGBPrimaries::names();
        // Comparing addresses shows that each call returns the same map and not a fresh one.
        QCOMPARE(&names, &RGBPrimaries::names());
        QCOMPARE(names.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(names.value(4), QStringLiteral("DCI-P3 Emulation"));
        QCOMPARE(names.value(8), QStringLiteral("Custom u'v'..."));
        // The numbers just outside 0 to 10 give an empty name.
        QVERIFY(names.value(-1).isEmpty());
        QVERIFY(names.value(11).isEmpty());
    }

    // Only the two custom presets hold points; a named one leaves the caller's points alone.
    void primariesPointsOnlyForCustom_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("custom");
        QTest::newRow("AdobeRGB") << 0 << false;
        QTest::newRow("Rec. 709") << 3 << false;
        QTest::newRow("custom xy") << 7 << true;
        QTest::newRow("custom u'v'") << 8 << true;
        QTest::newRow("no choice") << -1 << false;
    }

    void primariesPointsOnlyForCustom()
    {
        QFETCH(int, type);
        QFETCH(bool, custom);
        RGBPrimaries primaries(type);
        QCOMPARE(primaries.isCustom(), custom);
        // The value (9, 9) marks points nobody has written. A custom preset overwrites it, at
        // first with (0, 0), while for the others it must still be there at the end.
        QPointF red(9, 9), green(9, 9), blue(9, 9);
        QCOMPARE(primaries.primaries(red, green, blue), custom);
        QCOMPARE(red, custom ? QPointF(0, 0) : QPointF(9, 9));
        // The setter reports success for custom presets only. For type 7 green then reads (0.3,
        // 0.6); for type 3 the call is refused and green stays (9, 9).
        QCOMPARE(primaries.setPrimaries({0.6, 0.3}, {0.3, 0.6}, {0.15, 0.05}), custom);
        QCOMPARE(primaries.primaries(red, green, blue), custom);
        QCOMPARE(green, custom ? QPointF(0.3, 0.6) : QPointF(9, 9));
    }

private:
    TemporaryHome m_home;
};

QTEST_GUILESS_MAIN(TestDisplayOptions)
#include "tst_display_options.moc"
