/*
 * Exercises the colour value classes through Qt Test: comparison, arithmetic, exchange with engine
 * colours, the factory, range checks and conversions between spaces. A slot ending in _data fills
 * a table, and its partner of the same name runs once per row, pulling the columns in with QFETCH.
 * Refusals are checked twice over, by the return value or the kept coordinates and by the text
 * written to the log. The log capture is shared by the slots, so a test clears it just before the
 * step whose messages it counts. initTestCase has to run first, because it creates that capture
 * and sets the profile folder.
 */
#include "ColourTestSupport.h"

#include "colour/CmykColorValue.h"
#include "colour/DensityColorValue.h"
#include "colour/EightColorValue.h"
#include "colour/FiveColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/LchColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/SevenColorValue.h"
#include "colour/SixColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/UVPrimeColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "colour/xyColorValue.h"

#include "KcMap.h"
#include "KcUniString.h"

#include <QtTest>

#include <memory>

using namespace KcCT;

namespace {

// Computes first + i * step afresh for each entry instead of adding up a running sum, so rounding
// does not build up along the list. spectralPercentRule_data relies on this: ramp(36, 0.25, 0.05)
// has to end on 0.25 + 35 * 0.05 = 2 and not a hair above it. A count of zero gives an empty list.
QVector<double> ramp(int count, double first, double step)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values << first + i * step;
    return values;
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new test must be declared under private
// slots to run at all. A _data slot is not run as a test itself; it is matched to its partner by
// name, and renaming one without the other leaves QFETCH without its columns.
class TestColourValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void toleranceComparesCoordinateWise_data();
    void toleranceComparesCoordinateWise();
    void equalityTruncatesAtFourDecimals_data();
    void equalityTruncatesAtFourDecimals();
    void arithmeticRefusesMismatchesAndTinyDivisors();
    void engineColourReplacesTheValue();
    void refusedCoordinatesGiveNoEngineColour();
    void handedOutEngineColourLastsWhileTheValueIsUnchanged();

    void factoryMakesTheClassOfEachColourSpace_data();
    void factoryMakesTheClassOfEachColourSpace();
    void factoryRefusesOtherColourSpaces_data();
    void factoryRefusesOtherColourSpaces();
    void factoryReadsEngineColours();
    void profilesAnswerColourSpaceAndKind_data();
    void profilesAnswerColourSpaceAndKind();

    void whiteDeviceValues_data();
    void whiteDeviceValues();
    void inkCoordinateChecks_data();
    void inkCoordinateChecks();
    void extraInkValues();

    void labCoordinatesAndViewingCondition();
    void labColourDifferences_data();
    void labColourDifferences();
    void chromaticityRanges_data();
    void chromaticityRanges();
    void chromaticityRelations();
    void densityChecks();

    void spectralPercentRule_data();
    void spectralPercentRule();
    void spectralLayout_data();
    void spectralLayout();
    void spectralRefusals();
    void calibrationConversion_data();
    void calibrationConversion();

private:
    // Not owned: points to the static capture inside initTestCase and is null until that slot has
    // run.
    LogCapture* m_log = nullptr;
};

// Qt Test calls this once, before the first test slot and before any _data slot, so the tables
// that ask ReferenceProfiles for paths are built after the folder is set.
void TestColourValues::initTestCase()
{
    isolateUserFolders();
    ColorToolsLogger::instance();
    // TINTORRA_BIN_DIR must be a string literal macro: the compiler joins it to "/Profiles", and
    // QStringLiteral accepts nothing but a literal.
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Static, so the capture outlives this function and m_log stays valid in the slots that
    // follow.
    static LogCapture capture;
    m_log = &capture;
}

void TestColourValues::toleranceComparesCoordinateWise_data()
{
    QTest::addColumn<QVector<double>>("first");
    QTest::addColumn<QVector<double>>("second");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("within");
    QTest::addColumn<bool>("logged");

    // With no coordinates there is no pair that could differ, so two empty values count as within
    // tolerance.
    QTest::newRow("no coordinates") << QVector<double>() << QVector<double>() << 0.1 << true << false;
    QTest::newRow("inside") << QVector<double>{50, 10, 10} << QVector<double>{50.05, 10, 9.95} << 0.1 << true
                            << false;
    // 50, 50.5 and 0.5 are exact in binary, so the difference equals the tolerance without
    // rounding. The row therefore pins a strict "less than" and not "less than or equal".
    QTest::newRow("at the tolerance fails")
        << QVector<double>{50, 10, 10} << QVector<double>{50.5, 10, 10} << 0.5 << false << false;
    // The three shared coordinates are equal and the tolerance is wide, which leaves the size as
    // the sole reason to fail. This is also the one row that expects a log entry.
    QTest::newRow("sizes differ") << QVector<double>{50, 10, 10} << QVector<double>{50, 10, 10, 1} << 1.0
                                  << false << true;
}

void TestColourValues::toleranceComparesCoordinateWise()
{
    QFETCH(QVector<double>, first);
    QFETCH(QVector<double>, second);
    QFETCH(double, tolerance);
    QFETCH(bool, within);
    QFETCH(bool, logged);
    m_log->clear();
    const LabColorValue a(first, 1, 0), b(second, 1, 0);
    // Building a Lab value from four coordinates may itself log, so the capture is emptied again
    // to leave just what the comparison writes.
    m_log->clear();
    QCOMPARE(a.withinTolerance(b, tolerance), within);
    // The sizes 3 and 4 are written into the expected text, so it fits the "sizes differ" row
    // alone. A row with other sizes would need its own text.
    QCOMPARE(m_log->count(QStringLiteral("(size1=3, size2=4)")) == 1, logged);
}

// The pair 0.12345 and 0.12349 is 0.00004 apart and equal, since both cut to 0.1234. The pair
// 0.12349 and 0.12350 is just 0.00001 apart and unequal, since the second cuts to 0.1235. Rounding
// to four decimals would make that second pair equal, so the rows tell truncation from rounding.
void TestColourValues::equalityTruncatesAtFourDecimals_data()
{
    QTest::addColumn<double>("mine");
    QTest::addColumn<double>("engine");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same four decimals") << 0.12345 << 0.12349 << true;
    QTest::newRow("next four decimals") << 0.12349 << 0.12350 << false;
}

void TestColourValues::equalityTruncatesAtFourDecimals()
{
    QFETCH(double, mine);
    QFETCH(double, engine);
    QFETCH(bool, equal);
    XYZColorValue value(mine, 1.0, 1.0);
    const EngineColour colour({engine, 1.0, 1.0}, kKcColorSpaceXYZ);
    QCOMPARE(value.isEqual(colour.get()), equal);
    // Same numbers in another colour space: equality must fail on the space before the coordinates
    // can matter.
    const EngineColour lab({engine, 1.0, 1.0}, kKcColorSpaceLab);
    QVERIFY(!value.isEqual(lab.get()));
}

void TestColourValues::arithmeticRefusesMismatchesAndTinyDivisors()
{
    XYZColorValue sum(10, 20, 30);
    sum += XYZColorValue(1, 2, 3);
    QCOMPARE(sum.coordinates(), (QVector<double>{11, 22, 33}));

    m_log->clear();
    // The two numbers in the message are the colour space codes, 0 for XYZ on the left and 1 for
    // Lab on the right. A refused addition has to leave the sum as it was, with no coordinate
    // partly added.
    sum += LabColorValue(50, 0, 0);
    QCOMPARE(m_log->count(QStringLiteral("ColorValue::operator+=(): colorspace mismatch (0, 1).")), 1);
    QCOMPARE(sum.coordinates(), (QVector<double>{11, 22, 33}));

    // The limit for a divisor lies between these two calls: 0.00009 is treated as zero and changes
    // nothing, while 0.0001 is accepted and turns 11 into 110000. The refusal must come first, as
    // the second division changes the sum.
    sum /= 0.00009;
    QCOMPARE(m_log->count(QStringLiteral("Attempted to divide by zero.")), 1);
    QCOMPARE(sum.coordinates(), (QVector<double>{11, 22, 33}));
    sum /= 0.0001;
    QCOMPARE(sum.X(), 110000.0);
}

void TestColourValues::engineColourReplacesTheValue()
{
    XYZColorValue value(1, 2, 3);
    // A value that was not read from a chart reports -1 for row and page.
    QCOMPARE(value.location().row(), -1);
    QCOMPARE(value.location().page(), -1);

    const EngineColour colour({4, 5, 6}, kKcColorSpaceXYZ);
    value.setKcColor(colour.get());
    QCOMPARE(value.coordinates(), (QVector<double>{4, 5, 6}));

    const EngineColour lab({50, 1, 1}, kKcColorSpaceLab);
    m_log->clear();
    // Assigning an engine colour goes through a check of the space, so a Lab colour is logged and
    // the XYZ value keeps 4, 5, 6.
    value = lab.get();
    QCOMPARE(
        m_log->count(QStringLiteral("XYZColorValue::operator=(): Attempted to assign from non-XYZ color.")),
        1);
    QCOMPARE(value.coordinates(), (QVector<double>{4, 5, 6}));

    // A value given its own engine colour keeps it.
    SpectralColorValue spectrum(QVector<double>(31, 0.5), SpectralRange(31, 400, 10), 1);
    // Source and target are the same engine object here. A setter that let go of its old colour
    // before reading the new one would read freed memory or lose the data. The range must survive
    // as well: 31 values are kept as starting at 400.
    spectrum.setKcColor(spectrum.kcUpdate());
    QCOMPARE(spectrum.coordinates(), QVector<double>(31, 0.5));
    QCOMPARE(spectrum.range().start, 400.0);

    // Null is a valid argument and means "no colour": the value loses its coordinates, its space
    // becomes unknown and isValid() turns false.
    value.setKcColor(nullptr);
    QCOMPARE(value.colorSpace(), int(kKcColorSpaceUnknown));
    QVERIFY(value.coordinates().isEmpty());
    QVERIFY(!value.isValid());
}

void TestColourValues::refusedCoordinatesGiveNoEngineColour()
{
    // The constructor stores the two coordinates as given, and the shortage shows up when an
    // engine colour is asked for. Callers of kcUpdate() therefore have to be ready for null.
    LabColorValue value(QVector<double>{50, 0}, 1, 0);
    QCOMPARE(value.coordinates().size(), 2);
    m_log->clear();
    QVERIFY(value.kcUpdate() == nullptr);
    QCOMPARE(m_log->count(QStringLiteral("ColorValue::kcUpdate(): KcColorCreate() failed.")), 1);
}

// Profile builds gather the engine colours of every patch, then save the same
// patches, which asks each value for its colour again; the gathered colours
// must still be the values' own.
void TestColourValues::handedOutEngineColourLastsWhileTheValueIsUnchanged()
{
    LabColorValue first(QVector<double>{50, 1, 2}, 1, 0);
    LabColorValue second(QVector<double>{60, 3, 4}, 1, 0);
    // These are plain references with no extra retain taken here, so they stay usable just as long
    // as the two values keep their engine colours. A kcUpdate() that made a new object for an
    // unchanged value would leave dangling entries.
    const QVector<KcColorRef> gathered{first.kcUpdate(), second.kcUpdate()};
    // A mark on each gathered colour tells the same engine object from a new
    // one that happens to reuse its memory.
    KcUniStringRef mark = KcUniStringCreateFromUtf8("gathered");
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    for (KcColorRef colour : gathered)
        KcColorAddUserMap(colour, mark, map, &status);
    QCOMPARE(status, 0);
    // Asking again must hand back the same reference. Equal addresses alone would not prove it,
    // which is why the mark is looked up below as well.
    QCOMPARE(first.kcUpdate(), gathered[0]);
    QCOMPARE(second.kcUpdate(), gathered[1]);
    const QVector<QVector<double>> expected{{50, 1, 2}, {60, 3, 4}};
    for (int i = 0; i < gathered.size(); ++i) {
        // Looks the mark up for the sake of status, which tells whether this object is the one
        // that was marked. The map that comes back is released at once, as the test has no use for
        // it.
        KcNameValueMapRelease(KcColorGetUserMap(gathered[i], mark, &status));
        QCOMPARE(status, 0);
        // The engine writes through a bare pointer, so the buffer must already have room for the
        // three Lab coordinates before the call.
        QVector<double> held(3);
        KcColorGetCoordinates(gathered[i], held.data(), &status);
        QCOMPARE(status, 0);
        QCOMPARE(held, expected[i]);
    }
    KcNameValueMapRelease(map);
    KcUniStringRelease(mark);
    // Changing the coordinates ends the promise on the earlier reference, so gathered[0] is not
    // used from here on. The next kcUpdate() must carry 70, 5, 6 and not a kept copy of the old
    // colour.
    QVERIFY(first.setCoordinates({70, 5, 6}));
    QVector<double> renewed(3);
    KcColorGetCoordinates(first.kcUpdate(), renewed.data(), &status);
    QCOMPARE(status, 0);
    QCOMPARE(renewed, (QVector<double>{70, 5, 6}));
}

// The coordinate count has to fit the class behind each code: four for 9, then one more per code
// from 13 to 16, and 36 for 12. The numbers stay inside the accepted ranges because the test
// demands an empty log. The 36 values end at 0.1 + 35 * 0.01 = 0.45, low enough not to be taken
// for percentages.
void TestColourValues::factoryMakesTheClassOfEachColourSpace_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QVector<double>>("coordinates");
    for (const auto& row : QVector<QPair<int, QVector<double>>>{{0, {1, 2, 3}},
                                                                {1, {50, 1, 2}},
                                                                {4, {20, 0.3, 0.3}},
                                                                {5, {1, 2, 3}},
                                                                {9, {1, 2, 3, 4}},
                                                                {12, ramp(36, 0.1, 0.01)},
                                                                {13, {1, 2, 3, 4, 5}},
                                                                {14, {1, 2, 3, 4, 5, 6}},
                                                                {15, {1, 2, 3, 4, 5, 6, 7}},
                                                                {16, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                                {17, {50, 20, 90}}})
        QTest::addRow("space %d", row.first) << row.first << row.second;
}

void TestColourValues::factoryMakesTheClassOfEachColourSpace()
{
    QFETCH(int, colorSpace);
    QFETCH(QVector<double>, coordinates);
    m_log->clear();
    // create(), clone() and colorValueFactory() return raw pointers that the caller has to delete,
    // hence the unique_ptr around each result.
    std::unique_ptr<ColorValue> value(ColorValue::create(colorSpace));
    QVERIFY(value);
    QCOMPARE(value->colorSpace(), colorSpace);
    QVERIFY(value->setCoordinates(coordinates));
    std::unique_ptr<ColorValue> copy(ColorValue::clone(value.get()));
    QVERIFY(copy);
    // typeid on the dereferenced pointer gives the class of the object itself, not ColorValue, so
    // a clone cut down to a base class would be caught.
    QCOMPARE(typeid(*copy).name(), typeid(*value).name());
    QCOMPARE(copy->coordinates(), coordinates);

    // Through the engine and back gives the same class and coordinates.
    std::unique_ptr<ColorValue> fromEngine(ColorValue::colorValueFactory(value->kcUpdate()));
    QVERIFY(fromEngine);
    QCOMPARE(typeid(*fromEngine).name(), typeid(*value).name());
    QCOMPARE(fromEngine->coordinates(), coordinates);
    // Nothing has cleared the log since the start, so this covers creation, setting, cloning and
    // the round trip together, and prints the lines if there are any.
    QVERIFY2(m_log->isEmpty(), qPrintable(m_log->lines().join('\n')));
}

void TestColourValues::factoryRefusesOtherColourSpaces_data()
{
    QTest::addColumn<int>("colorSpace");
    // Code 18 belongs in this list even though a class exists for it: chromaticityRanges uses 18
    // for xyColorValue and builds that one directly.
    for (int space : {2, 11, 18, 21, 29})
        QTest::addRow("space %d", space) << space;
}

void TestColourValues::factoryRefusesOtherColourSpaces()
{
    QFETCH(int, colorSpace);
    m_log->clear();
    QVERIFY(!ColorValue::create(colorSpace));
    QCOMPARE(m_log->count(QStringLiteral("Create class failed for colorspace %1.").arg(colorSpace)), 1);
}

void TestColourValues::factoryReadsEngineColours()
{
    // Having a class is not enough to be cloned: xy, u'v' and density values give null here, so
    // callers must test the result.
    QVERIFY(!ColorValue::clone(std::make_unique<xyColorValue>().get()));
    QVERIFY(!ColorValue::clone(std::make_unique<UVPrimeColorValue>().get()));
    QVERIFY(!ColorValue::clone(std::make_unique<DensityColorValue>(26).get()));
    const LabColorValue lab(50, 0, 0, 2, 1);
    // The requested space and the given value must agree; asking for XYZ from a Lab value gives
    // null and no conversion.
    QVERIFY(!ColorValue::factoryHelper(kKcColorSpaceXYZ, &lab));
    QVERIFY(!ColorValue::colorValueFactory(nullptr));

    const EngineColour engineLab({50, 10, -10}, kKcColorSpaceLab);
    std::unique_ptr<ColorValue> value(ColorValue::colorValueFactory(engineLab.get()));
    LabColorValue* asLab = nullptr;
    QVERIFY(value && value->asLab(asLab));
    // The engine colour was made from a space and three numbers, so the value falls back to
    // illuminant 1 and observer 0, the same pair a default LabColorValue has.
    QCOMPARE(asLab->illuminant(), 1);
    QCOMPARE(asLab->observer(), 0);

    const EngineColour spectrum(ramp(31, 0.2, 0.01), kKcColorSpaceSpectral);
    std::unique_ptr<ColorValue> spectral(ColorValue::colorValueFactory(spectrum.get()));
    SpectralColorValue* asSpectral = nullptr;
    QVERIFY(spectral && spectral->asSpectral(asSpectral));
    // The layout is derived from the number of values: 31 are taken as 400 to 700 in steps of 10,
    // since 400 + 30 * 10 = 700. The calibration standard becomes 1.
    QCOMPARE(asSpectral->range().count, 31.0);
    QCOMPARE(asSpectral->range().start, 400.0);
    QCOMPARE(asSpectral->range().interval, 10.0);
    QCOMPARE(asSpectral->range().end, 700.0);
    QCOMPARE(asSpectral->calibrationStandard(), 1);

    FiveColorValue five({1, 2, 3, 4, 5});
    CmykColorValue* asCmyk = nullptr;
    DeviceDependentColorValue* asDevice = nullptr;
    // The as...() calls follow the class hierarchy: a five-ink value also answers as CMYK and as
    // device dependent. A call that does not fit returns false and leaves the pointer null.
    QVERIFY(five.asCmyk(asCmyk) && five.asDeviceDependent(asDevice));
    RgbColorValue* asRgb = nullptr;
    QVERIFY(!five.asRgb(asRgb) && asRgb == nullptr);
}

// These codes are not the engine's colour space codes: CMYK is 1 here and 9 there. For a CMYK
// profile with n extra inks the rows follow 1 + n for the chart space and 8 shifted left by n for
// the kind, so n = 4 gives 5 and 128. A profile with no chart space gives -1 and 0.
void TestColourValues::profilesAnswerColourSpaceAndKind_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("chartColorSpace");
    QTest::addColumn<int>("kind");
    QTest::newRow("sRGB display") << ReferenceProfiles::srgbProfilePath() << 0 << 1;
    QTest::newRow("CMYK printer") << ReferenceProfiles::cmykProfilePath() << 1 << 8;
    QTest::newRow("CMYK+1 printer") << ReferenceProfiles::cmykProfilePath(1) << 2 << 16;
    QTest::newRow("CMYK+4 printer") << ReferenceProfiles::cmykProfilePath(4) << 5 << 128;
    QTest::newRow("Lab abstract") << ReferenceProfiles::labProfilePath() << -1 << 0;
}

void TestColourValues::profilesAnswerColourSpaceAndKind()
{
    QFETCH(QString, path);
    QFETCH(int, chartColorSpace);
    QFETCH(int, kind);
    QCOMPARE(ColorValue::colorSpaceFromProfile(path), chartColorSpace);
    QCOMPARE(ColorValue::deviceClassFromProfile(path), kind);

    m_log->clear();
    // A file that cannot be opened gives the same -1 and 0 as the abstract Lab profile, so the log
    // is what tells the two cases apart. Both calls open the profile themselves, hence two
    // messages.
    const QString missing = path + QStringLiteral(".missing");
    QCOMPARE(ColorValue::colorSpaceFromProfile(missing), -1);
    QCOMPARE(ColorValue::deviceClassFromProfile(missing), 0);
    QCOMPARE(m_log->count(QStringLiteral("Failed to open profile: ") + missing), 2);
}

// White is judged against a limit and not by exact equality. RGB needs 255 or more in each
// channel, so 254.999 fails and 255.005 passes. Inks must stay under 0.01, so 0.009 still counts
// as bare paper. An RGB value without coordinates has no channel below the limit and counts as
// white. Lab is no device space, so even L = 100 is not white.
void TestColourValues::whiteDeviceValues_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QVector<double>>("coordinates");
    QTest::addColumn<bool>("white");
    QTest::newRow("RGB white") << 5 << QVector<double>{255, 255, 255} << true;
    QTest::newRow("RGB a little above") << 5 << QVector<double>{255.005, 255, 255} << true;
    QTest::newRow("RGB a little below") << 5 << QVector<double>{254.999, 255, 255} << false;
    QTest::newRow("RGB without coordinates") << 5 << QVector<double>() << true;
    QTest::newRow("CMYK paper") << 9 << QVector<double>{0, 0, 0, 0} << true;
    QTest::newRow("CMYK below a hundredth") << 9 << QVector<double>{0.009, 0, 0, 0} << true;
    QTest::newRow("CMYK a hundredth") << 9 << QVector<double>{0.01, 0, 0, 0} << false;
    QTest::newRow("CMYK+2 paper") << 14 << QVector<double>{0, 0, 0, 0, 0, 0} << true;
    QTest::newRow("Lab is never white") << 1 << QVector<double>{100, 0, 0} << false;
}

void TestColourValues::whiteDeviceValues()
{
    QFETCH(int, colorSpace);
    QFETCH(QVector<double>, coordinates);
    QFETCH(bool, white);
    std::unique_ptr<ColorValue> value(ColorValue::create(colorSpace));
    // The row without coordinates is tested just as create() left it. RGB rows go on whatever
    // setCoordinates() answers, because one of them lies slightly above 255.
    if (!coordinates.isEmpty())
        QVERIFY(value->setCoordinates(coordinates) || colorSpace == 5);
    QCOMPARE(value->isWhite(), white);
}

// An empty refusal means the coordinates must be accepted; otherwise it is the text that must be
// logged once. Ink messages count positions from 1, so 120 as the third ink reads "3 of 4". RGB
// words its message differently, with commas and no position.
void TestColourValues::inkCoordinateChecks_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QVector<double>>("coordinates");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("CMYK in range") << 9 << QVector<double>{0, 50, 100, 12.5} << QString();
    QTest::newRow("CMYK over 100") << 9 << QVector<double>{10, 20, 120, 0}
                                   << QStringLiteral("Bad CMYK value in coordinate 3 of 4: (10 20 120 0).");
    QTest::newRow("CMYK five values")
        << 9 << QVector<double>{1, 2, 3, 4, 5} << QStringLiteral("Expected 4 coordinates, got 5.");
    QTest::newRow("CMYK+2 four values")
        << 14 << QVector<double>{1, 2, 3, 4} << QStringLiteral("Expected 6 coordinates, got 4.");
    QTest::newRow("CMYK+4 negative") << 16 << QVector<double>{0, 0, 0, 0, 0, 0, 0, -1}
                                     << QStringLiteral(
                                            "Bad CMYK value in coordinate 8 of 8: (0 0 0 0 0 0 0 -1).");
    QTest::newRow("RGB over 255") << 5 << QVector<double>{0, 256, 0}
                                  << QStringLiteral("RgbColorValue: bad coordinate value(s) = (0, 256, 0).");
}

void TestColourValues::inkCoordinateChecks()
{
    QFETCH(int, colorSpace);
    QFETCH(QVector<double>, coordinates);
    QFETCH(QString, refusal);
    std::unique_ptr<ColorValue> value(ColorValue::create(colorSpace));
    m_log->clear();
    QCOMPARE(value->setCoordinates(coordinates), refusal.isEmpty());
    if (refusal.isEmpty())
        QVERIFY(m_log->isEmpty());
    else
        QCOMPARE(m_log->count(refusal), 1);
    // A refused set stores nothing, so the new value is still empty afterwards. The Lab
    // constructor behaves differently and keeps coordinates it has complained about, as
    // labCoordinatesAndViewingCondition shows.
    QVERIFY(refusal.isEmpty() ? value->coordinates() == coordinates : value->coordinates().isEmpty());
}

void TestColourValues::extraInkValues()
{
    SixColorValue six;
    QCOMPARE(six.colorSpace(), 14);
    QVERIFY(six.coordinates().isEmpty());

    FiveColorValue five({10, 20, 30, 40, 50});
    five.setPlusColorName(1, QStringLiteral("Orange"));
    // Copying takes the coordinates along but not the names of the extra inks: plus1(), the fifth
    // coordinate, is 50 in the copy, while the name "Orange" is found in the original alone. Code
    // that needs the name after a copy has to set it again.
    const FiveColorValue copy(five);
    QString name;
    QCOMPARE(copy.plus1(), 50.0);
    QVERIFY(!copy.plusColorName(1, name));
    QVERIFY(five.plusColorName(1, name) && name == QLatin1String("Orange"));

    const CmykColorValue cmyk(QVector<double>{0, 50, 100, 12.5});
    QCOMPARE(cmyk.toString(), QStringLiteral("CMYK = { 0 50 100 12.5 }"));

    // An engine colour of another space is refused by the class check.
    EightColorValue eight;
    const EngineColour cmykColour({1, 2, 3, 4}, kKcColorSpaceCMYK);
    m_log->clear();
    eight.setKcColorChecked(cmykColour.get());
    QCOMPARE(m_log->count(QStringLiteral("KcColorRef must be 8Color (found colorspace=9).")), 1);
}

void TestColourValues::labCoordinatesAndViewingCondition()
{
    const LabColorValue plain;
    // Unlike SixColorValue, which starts empty, a default Lab value starts with three zeros.
    QCOMPARE(plain.coordinates(), (QVector<double>{0, 0, 0}));
    QCOMPARE(plain.illuminant(), 1);
    QCOMPARE(plain.observer(), 0);

    m_log->clear();
    // A negative L is logged, yet the value still holds it, so a constructed Lab value is not
    // proof of good coordinates.
    const LabColorValue dark(-0.1, 0, 0);
    QCOMPARE(m_log->count(QStringLiteral("LabColorValue: bad coordinate value(s) = (-0.1, 0, 0).")), 1);
    QCOMPARE(dark.L(), -0.1);
    m_log->clear();
    // No upper limit on L and no limit on a and b is applied here: 200, 500 and -500 pass without
    // a message.
    const LabColorValue bright(200, 500, -500);
    QVERIFY(m_log->isEmpty());

    // Illuminant 2 and observer 1 both differ from the defaults, so a copy or assignment that
    // forgot the viewing condition would show up as 1 or 0.
    LabColorValue d55(50, 0, 0, 2, 1);
    LabColorValue copy(d55);
    LabColorValue assigned;
    assigned = d55;
    QCOMPARE(copy.illuminant(), 2);
    QCOMPARE(assigned.observer(), 1);

    const EngineColour xyz({10, 10, 10}, kKcColorSpaceXYZ);
    m_log->clear();
    // The refused colour must leave the viewing condition alone, so this comes before the accepted
    // one, which resets it to 1 and 0.
    d55.setKcColor(xyz.get());
    QCOMPARE(m_log->count(QStringLiteral("KcColorRef must be Lab (found colorspace=0).")), 1);
    QCOMPARE(d55.illuminant(), 2);
    const EngineColour lab({60, 1, 2}, kKcColorSpaceLab);
    d55.setKcColor(lab.get());
    QCOMPARE(d55.illuminant(), 1);
    QCOMPARE(d55.observer(), 0);
    QCOMPARE(d55.toString(), QStringLiteral("L : 60\t a : 1\t b : 2\n"));
    QVERIFY(LabColorValue::isDefaultLab(&d55));
}

// The type codes are 1 for CIE 1976, 2 for CIE94, 3 for CMC and 4 for CIEDE2000. A real difference
// is zero or more, so -1 can stand for "no result". Types 2 and 3 give it silently, while an
// unknown type or a short value also logs.
void TestColourValues::labColourDifferences_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<double>>("first");
    QTest::addColumn<QVector<double>>("second");
    QTest::addColumn<double>("difference");
    QTest::addColumn<QString>("logged");
    // CIEDE2000 pairs 1 and 17 of the published test data (Sharma, Wu and Dalal 2005).
    QTest::newRow("2000 pair 1") << 4 << QVector<double>{50, 2.6772, -79.7751}
                                 << QVector<double>{50, 0, -82.7485} << 2.0425 << QString();
    QTest::newRow("2000 pair 17") << 4 << QVector<double>{50, 2.5, 0} << QVector<double>{73, 25, -18}
                                  << 27.1492 << QString();
    // Equal L leaves a and b to decide: the root of 3 * 3 + 4 * 4 is 5.
    QTest::newRow("1976 3-4-5") << 1 << QVector<double>{50, 0, 0} << QVector<double>{50, 3, 4} << 5.0
                                << QString();
    QTest::newRow("1976 equal") << 1 << QVector<double>{50, 10, 10} << QVector<double>{50, 10, 10} << 0.0
                                << QString();
    QTest::newRow("CIE94 not here") << 2 << QVector<double>{50, 0, 0} << QVector<double>{60, 0, 0} << -1.0
                                    << QString();
    QTest::newRow("CMC not here") << 3 << QVector<double>{50, 0, 0} << QVector<double>{60, 0, 0} << -1.0
                                  << QString();
    QTest::newRow("unknown type") << 7 << QVector<double>{50, 0, 0} << QVector<double>{60, 0, 0} << -1.0
                                  << QStringLiteral("LabColorValue::deltaE(): 7: Unknown DeltaE type = 7.");
    // A value short of three coordinates has no colour to compare; the sanitizer run shows nothing is read
    // past it.
    QTest::newRow("short value") << 1 << QVector<double>{50, 0} << QVector<double>{60, 0, 0} << -1.0
                                 << QStringLiteral("LabColorValue::deltaE(): deltaE76 failed.");
}

void TestColourValues::labColourDifferences()
{
    QFETCH(int, type);
    QFETCH(QVector<double>, first);
    QFETCH(QVector<double>, second);
    QFETCH(double, difference);
    QFETCH(QString, logged);
    const LabColorValue a(first, 1, 0), b(second, 1, 0);
    // Cleared after the two values are built, because the constructors may log about a short
    // coordinate list.
    m_log->clear();
    // The reference figures have four decimals, so 1e-4 leaves room for their rounding. Both
    // orders are tried because the difference must be symmetric, which is also why a logging row
    // expects its message twice.
    QVERIFY(qAbs(a.deltaE(type, b) - difference) < 1e-4);
    QVERIFY(qAbs(b.deltaE(type, a) - difference) < 1e-4);
    if (logged.isEmpty())
        QVERIFY(m_log->isEmpty());
    else
        QCOMPARE(m_log->count(logged), 2);
}

// The limits themselves are accepted: x = 0.75 with y = 0.85, and LCh chroma 100 with hue 360,
// pass, while 0.76 and 100.5 fail. A wrong number of coordinates is refused like a value out of
// range.
void TestColourValues::chromaticityRanges_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QVector<double>>("coordinates");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("xy beyond x") << 18 << QVector<double>{0.76, 0.3} << false;
    QTest::newRow("xy at the bounds") << 18 << QVector<double>{0.75, 0.85} << true;
    QTest::newRow("u'v' beyond") << 19 << QVector<double>{0.2, 0.61} << false;
    QTest::newRow("u'v' three values") << 19 << QVector<double>{0.2, 0.4, 0.1} << false;
    QTest::newRow("Yxy negative") << 4 << QVector<double>{10, -0.1, 0.3} << false;
    QTest::newRow("LCh hue 360") << 17 << QVector<double>{50, 100, 360} << true;
    QTest::newRow("LCh chroma over 100") << 17 << QVector<double>{50, 100.5, 10} << false;
    QTest::newRow("XYZ negative") << 0 << QVector<double>{1, -0.5, 2} << false;
}

void TestColourValues::chromaticityRanges()
{
    QFETCH(int, colorSpace);
    QFETCH(QVector<double>, coordinates);
    QFETCH(bool, accepted);
    std::unique_ptr<ColorValue> value;
    // These two classes are built directly because create() does not serve code 18 and the factory
    // does not clone u'v' values either.
    if (colorSpace == 18)
        value = std::make_unique<xyColorValue>();
    else if (colorSpace == 19)
        value = std::make_unique<UVPrimeColorValue>();
    else
        value.reset(ColorValue::create(colorSpace));
    QCOMPARE(value->checkCoordinates(coordinates), accepted);
}

void TestColourValues::chromaticityRelations()
{
    // CIE 1976 UCS: D65 at u'v' (0.1978, 0.4683) is xy (0.3127, 0.3290).
    const UVPrimeColorValue d65({0.1978, 0.4683});
    double x = 0, y = 0;
    // With the divisor 6u' - 16v' + 12 = 5.694, x is 9u' / 5.694 = 0.3126 and y is 4v' / 5.694 =
    // 0.3290. The published figures are rounded to four decimals, hence the loose 2e-4. The way
    // back starts from the unrounded x and y and can be held to 1e-9.
    QVERIFY(d65.toXy(x, y));
    QVERIFY(qAbs(x - 0.3127) < 2e-4 && qAbs(y - 0.3290) < 2e-4);
    UVPrimeColorValue back;
    QVERIFY(back.setFromXy(x, y));
    QVERIFY(closeTo(back.coordinates(), {0.1978, 0.4683}, 1e-9));
    QCOMPARE(UVPrimeColorValue().u(), kMissingCoordinate);

    UVPrimeColorValue fromXYZ;
    QVERIFY(XYZColorValue(95.047, 100, 108.883).convertTo(fromXYZ));
    // The divisor is X + 15Y + 3Z = 95.047 + 1500 + 326.649 = 1921.696, which makes u' = 4X / d
    // about 0.1978 and v' = 9Y / d about 0.4683.
    const double d = 95.047 + 1500 + 326.649;
    QVERIFY(closeTo(fromXYZ.coordinates(), {4 * 95.047 / d, 900 / d}, 1e-12));
    QVERIFY(!XYZColorValue().convertTo(fromXYZ));
    // Not zero, but too dark to have a usable chromaticity: X + Y + Z is 0.00009 here.
    QVERIFY(!XYZColorValue(0.00004, 0.00004, 0.00001).convertTo(fromXYZ));
    // A u' beyond its range is refused by the target, and so is the conversion.
    QVERIFY(!XYZColorValue(1, 0, 0).convertTo(fromXYZ));
    // For 1, 0, 0 the formula gives u' = 4 / 1 = 4. The target still holds the earlier result, so
    // a failed conversion does not clear or overwrite it.
    QVERIFY(closeTo(fromXYZ.coordinates(), {4 * 95.047 / d, 900 / d}, 1e-12));

    XYZColorValue xyz;
    // y is a divisor, and the smallest one accepted is 0.001. At that limit X = 0.3 * 20 / 0.001 =
    // 6000 and Z = 0.699 * 20 / 0.001 = 13980.
    QVERIFY(!YxyColorValue(20, 0.3, 0.0009).convertTo(xyz));
    QVERIFY(YxyColorValue(20, 0.3, 0.001).convertTo(xyz));
    QVERIFY(closeTo(xyz.coordinates(), {6000, 20, 20 * 0.699 / 0.001}, 1e-6));
    // x + y above 1 gives a negative Z, which XYZ refuses: no half-written value.
    QVERIFY(!YxyColorValue(20, 0.7, 0.4).convertTo(xyz));
    QVERIFY(closeTo(xyz.coordinates(), {6000, 20, 20 * 0.699 / 0.001}, 1e-6));

    LabColorValue lab;
    // Hue is in degrees: a = 20 * cos 90 = 0 and b = 20 * sin 90 = 20. The cosine is not exactly
    // zero in floating point, hence the tolerance.
    QVERIFY(LchColorValue(50, 20, 90, 1, 0).convertTo(lab));
    QVERIFY(closeTo(lab.coordinates(), {50, 0, 20}, 1e-12));
    // A refused lightness the value still holds gives a Lab value that refuses it too.
    QVERIFY(!LchColorValue(QVector<double>{-5, 20, 90}).convertTo(lab));
    QVERIFY(closeTo(lab.coordinates(), {50, 0, 20}, 1e-12));

    // Starts at 1 so that the 0 below proves sumXYZ() writes its result even when it returns false
    // for an empty value.
    double sum = 1;
    QVERIFY(!XYZColorValue().sumXYZ(sum));
    QCOMPARE(sum, 0.0);
}

void TestColourValues::densityChecks()
{
    m_log->clear();
    // Zero density is allowed and anything negative is logged. The last argument is the density
    // type, which doubles as the colour space code in the engine checks below.
    const DensityColorValue fine(0, 1.2, 0.8, 26);
    QVERIFY(m_log->isEmpty());
    const DensityColorValue negative(0.1, -0.01, 0.5, 26);
    QCOMPARE(m_log->count(QStringLiteral("DensityColorValue: bad coordinate value(s) = (0.1, -0.01, 0.5).")),
             1);
    const DensityColorValue four(QVector<double>{1, 1, 1, 1}, 26);
    QCOMPARE(m_log->count(QStringLiteral("DensityColorValue: Expected 3 coordinates, got 4.")), 1);
    QCOMPARE(DensityColorValue(25).coordinates(), (QVector<double>{0, 0, 0}));

    DensityColorValue statusT(26);
    const EngineColour statusM({0.1, 0.2, 0.3}, 25);
    m_log->clear();
    // One class serves several density types, so the check compares with the type this value was
    // built with: a colour of type 25 is refused by a value of type 26, although both hold three
    // densities.
    statusT.setKcColorChecked(statusM.get());
    QCOMPARE(m_log->count(QStringLiteral("must be current density type (found colorspace=25)")), 1);
    const EngineColour alsoT({0.1, 0.2, 0.3}, 26);
    m_log->clear();
    statusT.setKcColorChecked(alsoT.get());
    QVERIFY(m_log->isEmpty());
    QCOMPARE(statusT.toString(), QStringLiteral("blue: 0.1\t green: 0.2\t red: 0.3\n"));
}

// A spectrum whose largest value is above 2 is taken as percentages and divided by 100, so 50 is
// stored as 0.5. At exactly 2 it is still taken as factors and 0.25 stays 0.25. For the refused
// row firstStored is not looked at.
void TestColourValues::spectralPercentRule_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("firstStored");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("percent") << ramp(36, 50, 1) << 0.5 << true;
    QTest::newRow("largest exactly 2") << ramp(36, 0.25, 0.05) << 0.25 << true;
    QTest::newRow("35 values") << ramp(35, 0.1, 0.01) << 0.0 << false;
}

void TestColourValues::spectralPercentRule()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, firstStored);
    QFETCH(bool, accepted);
    SpectralColorValue spectrum;
    QVERIFY(!spectrum.isValid());
    // A default spectrum has no values yet but already a layout of 36 steps of 10 from 380, and
    // 380 + 35 * 10 = 730.
    QCOMPARE(spectrum.range().end, 730.0);
    m_log->clear();
    QCOMPARE(spectrum.setCoordinates(values, 3), accepted);
    if (!accepted) {
        QCOMPARE(m_log->count(QStringLiteral("SpectralColorValue: Expected 36 coordinates, got 35.")), 1);
        QVERIFY(spectrum.coordinates().isEmpty());
        return;
    }
    QCOMPARE(spectrum.coordinates().first(), firstStored);
    QCOMPARE(spectrum.calibrationStandard(), 3);
}

// Expected values are in hundredths, so each number is the index of the source value it came from.
// Wavelengths outside the source repeat its nearest end value; those inside are picked by
// position.
void TestColourValues::spectralLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("wantedCount");
    QTest::addColumn<double>("wantedStart");
    QTest::addColumn<QVector<double>>("expected");

    // 400 lies (400 - 380) / 10 = 2 steps into the source, so the 31 values are numbers 2 to 32.
    QTest::newRow("36 to 400-700") << 36 << 380.0 << 31 << 400.0 << ramp(31, 2, 1);
    // 360 and 370 come before the source and repeat value 0, and 740 to 780 come after it and
    // repeat value 35. That makes 2 + 36 + 5 = 43 values.
    QVector<double> wide = {0, 0};
    wide << ramp(36, 0, 1) << QVector<double>(5, 35);
    QTest::newRow("36 to 360-780") << 36 << 380.0 << 43 << 360.0 << wide;
    // Two copies of value 0 fill 380 and 390, and three of value 30 fill 710 to 730, which gives 2
    // + 31 + 3 = 36.
    QVector<double> padded = {0, 0};
    padded << ramp(31, 0, 1) << QVector<double>(3, 30);
    QTest::newRow("31 to the engine range") << 31 << 400.0 << 36 << 380.0 << padded;
    QTest::newRow("same layout") << 36 << 380.0 << 36 << 380.0 << ramp(36, 0, 1);
}

void TestColourValues::spectralLayout()
{
    QFETCH(int, count);
    QFETCH(double, start);
    QFETCH(int, wantedCount);
    QFETCH(double, wantedStart);
    QFETCH(QVector<double>, expected);
    // Values 0..count-1 as given per cent of nothing: below 2 they stay as they are.
    QVector<double> values = ramp(count, 0, 1);
    for (double& v : values)
        v /= 100.0;
    const SpectralColorValue spectrum(values, SpectralRange(count, start, 10), 1);
    QVector<double> out;
    QVERIFY(spectrum.coordinates(SpectralRange(wantedCount, wantedStart, 10), out));
    // Dividing by 100 and multiplying back need not give whole numbers exactly, so the result is
    // rounded before the exact comparison.
    for (double& v : out)
        v = qRound(v * 100.0);
    QCOMPARE(out, expected);
}

void TestColourValues::spectralRefusals()
{
    const SpectralColorValue spectrum(QVector<double>(36, 0.5), 1);
    QVector<double> out;
    m_log->clear();
    QVERIFY(!spectrum.coordinates(SpectralRange(0, 380, 10), out));
    QVERIFY(!spectrum.coordinates(SpectralRange(5000, 380, 10), out));
    QCOMPARE(m_log->count(QStringLiteral("Bad range: count=0.")), 1);
    QCOMPARE(m_log->count(QStringLiteral("Bad range: count=5000.")), 1);
    // 30 steps of 10 from 420 end at 420 + 29 * 10 = 710. Filling up has its limits: data starting
    // at 400 is extended down to 380 in spectralLayout, but data starting at 420 is refused.
    const SpectralColorValue late(QVector<double>(30, 0.5), SpectralRange(30, 420, 10), 1);
    QVERIFY(!late.coordinates(SpectralRange(), out));
    QCOMPARE(m_log->count(QStringLiteral("Bad spectral data: start=420, end=710")), 1);
    // Still empty after three refusals, so a refused request writes nothing to the output.
    QVERIFY(out.isEmpty());

    LabColorValue lab(1, 2, 3);
    // Illuminant and observer are checked separately, and neither refusal may touch lab, which
    // still holds 1, 2, 3 afterwards. On success the value also takes over the viewing condition
    // it was computed for.
    QVERIFY(!spectrum.convertTo(lab, 2, 0));
    QCOMPARE(m_log->count(QStringLiteral("SpectralColorValue::convertTo(Lab): Unsupported illuminant 2.")),
             1);
    QVERIFY(!spectrum.convertTo(lab, 1, 2));
    QCOMPARE(m_log->count(QStringLiteral("SpectralColorValue::convertTo(Lab): Unsupported observer 2.")), 1);
    QCOMPARE(lab.coordinates(), (QVector<double>{1, 2, 3}));
    QVERIFY(spectrum.convertTo(lab, 1, 1));
    QCOMPARE(lab.illuminant(), 1);
    QCOMPARE(lab.observer(), 1);

    XYZColorValue white(95, 100, 108.9);
    // 41 values are a valid spectrum, so the constructor takes them; it is the D50 conversion that
    // does not support this length.
    const SpectralColorValue long41(QVector<double>(41, 0.5), SpectralRange(41, 380, 10), 1);
    QVERIFY(!long41.convertToLabD50(lab, white, QVector<double>(9, 0.0)));
    QCOMPARE(m_log->count(QStringLiteral("This spectral has 41 coordinates.")), 1);
}

// Converting to the standard the data already has counts as "not converted", as do the targets 0,
// 4 and 6. A caller cannot read false as an error without comparing the standards first.
void TestColourValues::calibrationConversion_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("converted");
    QTest::newRow("same standard") << 1 << 1 << false;
    QTest::newRow("to unknown") << 3 << 0 << false;
    QTest::newRow("to NIST") << 1 << 4 << false;
    QTest::newRow("to 6") << 2 << 6 << false;
    QTest::newRow("KcGA to KcDI") << 1 << 3 << true;
    QTest::newRow("OSDI to KcGA") << 2 << 1 << true;
}

void TestColourValues::calibrationConversion()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, converted);
    const QVector<double> values(36, 0.5);
    SpectralColorValue spectrum(values, from);
    // The standard and the values must change together or not at all; one without the other would
    // mislabel the measurements.
    QCOMPARE(spectrum.convertCalibration(to), converted);
    QCOMPARE(spectrum.calibrationStandard(), converted ? to : from);
    QCOMPARE(spectrum.coordinates() != values, converted);
    if (converted) {
        // Conversions between standards compose: back again gives the input.
        QVERIFY(spectrum.convertCalibration(from));
        QVERIFY(closeTo(spectrum.coordinates(), values, 1e-12));
    }

    // Going from 1 to 3 works for a filled spectrum, as the table shows, so the missing
    // coordinates are what makes this fail.
    SpectralColorValue empty;
    empty.setCalibrationStandard(1);
    QVERIFY(!empty.convertCalibration(3));
}

// Generates main(). The moc output is included at the end because the Q_OBJECT class is declared
// in a .cpp file, and its generated code needs the full class definition above it.
QTEST_MAIN(TestColourValues)
#include "tst_colourvalues.moc"
