// The wrapper's colour maths and the small colour-space helpers, checked
// against published values: CIE daylight and illuminant A temperatures and
// chromaticities (CIE 15:2004), the CIEDE2000 test pairs of Sharma, Wu and
// Dalal (2005), and lcms2 for the estimated L*a*b* of device values.
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"

#include "KcColor.h"
#include "KcMap.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

// Rows hold the reference numbers and the test slots compare within a tolerance suited to their
// printed precision. Slots that build engine objects release them themselves.
class TestEngineMaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void correlatedColorTemperature_data();
    void correlatedColorTemperature();
    void inkCurvePresets_data();
    void inkCurvePresets();
    void colourDifferences_data();
    void colourDifferences();
    void differenceNeedsThreeValues();
    void estimatedLab_data();
    void estimatedLab();
    void daylight_data();
    void daylight();
    void colourSpaceTables_data();
    void colourSpaceTables();
    void viewingEnvironment();
    void patchesFromColourArrays();
    void colourArraysFromPatches_data();
    void colourArraysFromPatches();
    void plainArrays();
    void attributeMaps();

private:
    // Lives as long as the test object, so the folders named in the environment exist for every
    // slot and are removed at the end.
    QTemporaryDir home;
};

// Runs once, before the first _data slot. That order matters: the rows of estimatedLab_data()
// already ask ReferenceProfiles for paths.
void TestEngineMaths::initTestCase()
{
    QVERIFY(home.isValid());
    // Points the home, data and config folders into the temporary directory, so the tests neither
    // read nor change the user's own files.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
}

void TestEngineMaths::correlatedColorTemperature_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("kelvin");
    // D65 (6504 K), D50 (5003 K) and A (2856 K), rounded down to multiples of 5.
    QTest::newRow("D65") << 0.31271 << 0.32902 << 6500.0;
    QTest::newRow("D50") << 0.34567 << 0.35850 << 5000.0;
    QTest::newRow("A") << 0.44757 << 0.40745 << 2855.0;
    // The result does not fit a signed 16-bit integer, so this row fails if the temperature passes
    // through one.
    QTest::newRow("far above 32767 K") << 0.24 << 0.24 << 98500.0;
    // Points outside the lines numbered 0 to 30 have no temperature. They give 0, not the value of
    // the nearest line.
    QTest::newRow("beyond line 0") << 0.2 << 0.2 << 0.0;
    QTest::newRow("beyond line 30") << 0.7 << 0.3 << 0.0;
}

void TestEngineMaths::correlatedColorTemperature()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QTEST(QuarzelSDKWrapper::correlatedColorTemperature(x, y), "kelvin");
}

void TestEngineMaths::inkCurvePresets_data()
{
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<int>("preset");
    // The last x is 0.005 away from 100 and still matches, so points are compared with a
    // tolerance. Further down, 24.02 is 0.02 away from the 24 of preset 0.
    QTest::newRow("straight") << QList<double>{0, 100.005} << QList<double>{0, 1} << 4;
    // This row and the next differ in the first y alone: 0.5 means preset 3 and 0 means preset 2.
    QTest::newRow("half start") << QList<double>{0, 50, 100} << QList<double>{0.5, 1, 1} << 3;
    QTest::newRow("zero start") << QList<double>{0, 50, 100} << QList<double>{0, 1, 1} << 2;
    // Presets 1 and 0 share their y values and are told apart by the inner x positions, 11 and 56
    // against 24 and 64.
    QTest::newRow("late black") << QList<double>{0, 11, 56, 100} << QList<double>{0, 0.2, 0.7, 1} << 1;
    QTest::newRow("later black") << QList<double>{0, 24, 64, 100} << QList<double>{0, 0.2, 0.7, 1} << 0;
    QTest::newRow("x off by more than 0.01")
        << QList<double>{0, 24.02, 64, 100} << QList<double>{0, 0, 0, 1} << -1;
    // The presets above have two to four points; a curve with five matches none and gives -1.
    QTest::newRow("five points") << QList<double>{0, 1, 2, 3, 4} << QList<double>{0, 1, 1, 1, 1} << -1;
}

void TestEngineMaths::inkCurvePresets()
{
    QFETCH(QList<double>, x);
    QFETCH(QList<double>, y);
    // The y list comes before the x list. Both have the same type, so swapping them compiles and
    // gives wrong presets.
    QTEST(QuarzelSDKWrapper::inkCurveTypeFromPoints(y, x, x.size()), "preset");
}

void TestEngineMaths::colourDifferences_data()
{
    QTest::addColumn<QVector<double>>("lab1");
    QTest::addColumn<QVector<double>>("lab2");
    QTest::addColumn<double>("de2000");
    QTest::addColumn<double>("de76");
    // The second expected value is the plain Euclidean distance. For pair 1 that is sqrt(2.6772² +
    // 2.9734²) = 4.0011, for pair 7 sqrt(1 + 4) = 2.2361.
    QTest::newRow("pair 1") << QVector<double>{50, 2.6772, -79.7751} << QVector<double>{50, 0, -82.7485}
                            << 2.0425 << 4.0011;
    QTest::newRow("pair 7") << QVector<double>{50, 0, 0} << QVector<double>{50, -1, 2} << 2.3669 << 2.2361;
    QTest::newRow("pair 17") << QVector<double>{50, 2.5, 0} << QVector<double>{73, 25, -18} << 27.1492
                             << 36.8680;
}

void TestEngineMaths::colourDifferences()
{
    QFETCH(QVector<double>, lab1);
    QFETCH(QVector<double>, lab2);
    QFETCH(double, de2000);
    QFETCH(double, de76);
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    // No real difference is negative, so a call that reports success without writing a result
    // fails the comparison.
    double difference = -1.0;
    QVERIFY(wrapper->calculateDeltaE2000(lab1, lab2, 1, 1, 1, difference));
    // The reference values carry four decimals, hence the limit of 1e-4. The message prints the
    // computed value, which QVERIFY alone would not show.
    QVERIFY2(qAbs(difference - de2000) < 1e-4, qPrintable(QString::number(difference)));
    // Reuses the same output variable. If this call wrote nothing, the CIEDE2000 result would
    // still be there and miss the expected distance: 2.0425 against 4.0011 in pair 1.
    QVERIFY(wrapper->calculateDeltaE(lab1, lab2, difference));
    QVERIFY2(qAbs(difference - de76) < 1e-4, qPrintable(QString::number(difference)));
}

// A list without three values makes the call return false and leaves the output alone. The first
// call has the short list on the left, the second an empty one on the right.
void TestEngineMaths::differenceNeedsThreeValues()
{
    double difference = -1.0;
    QVERIFY(!QuarzelSDKWrapper::instance()->calculateDeltaE2000({50, 0}, {50, 0, 0}, 1, 1, 1, difference));
    QVERIFY(!QuarzelSDKWrapper::instance()->calculateDeltaECMC({50, 0, 0}, {}, 2, 1, difference));
    QCOMPARE(difference, -1.0);
}

// The number of device values decides the source: three are RGB, four are CMYK, and two are
// refused. An empty profile path marks the refused row.
void TestEngineMaths::estimatedLab_data()
{
    QTest::addColumn<QVector<double>>("device");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<quint32>("format");
    QTest::newRow("RGB orange") << QVector<double>{255, 128, 0} << KcCT::ReferenceProfiles::srgbProfilePath()
                                << quint32(TYPE_RGB_DBL);
    QTest::newRow("CMYK mid") << QVector<double>{40, 30, 20, 10}
                              << KcCT::ReferenceProfiles::cmykProfilePath(0) << quint32(TYPE_CMYK_DBL);
    QTest::newRow("two values") << QVector<double>{10, 20} << QString() << quint32(0);
}

void TestEngineMaths::estimatedLab()
{
    QFETCH(QVector<double>, device);
    QFETCH(QString, profile);
    QFETCH(quint32, format);
    KcCT::LabColorValue lab;
    const bool ok = QuarzelSDKWrapper::instance()->convertTargetColorToEstimatedLab(device, lab);
    // The profile column doubles as the expected result. Past this line a false value is the
    // refusal the row asked for, so the test may stop.
    QCOMPARE(ok, !profile.isEmpty());
    if (!ok) {
        return;
    }
    // From here the expected colour is computed directly with lcms2, using the same profile files
    // but none of the wrapper's code.
    cmsHPROFILE source = cmsOpenProfileFromFile(profile.toLocal8Bit().constData(), "r");
    cmsHPROFILE target =
        cmsOpenProfileFromFile(KcCT::ReferenceProfiles::labProfilePath().toLocal8Bit().constData(), "r");
    // The absolute intent keeps the colour of the paper. A relative intent would map the profile's
    // white to L* = 100 and give other numbers.
    cmsHTRANSFORM t =
        cmsCreateTransform(source, format, target, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0);
    QVERIFY(t);
    QVector<double> in = device;
    // lcms2 takes floating-point RGB from 0 to 1, so 128 becomes 0.50196. Its floating-point CMYK
    // is in percent already, so those values go in unchanged.
    if (format == TYPE_RGB_DBL) {
        for (double& v : in) {
            v /= 255.0;
        }
    }
    cmsCIELab expected{};
    cmsDoTransform(t, in.constData(), &expected, 1);
    cmsDeleteTransform(t);
    cmsCloseProfile(source);
    cmsCloseProfile(target);
    QVERIFY(qAbs(lab.L() - expected.L) < 1e-3 && qAbs(lab.a() - expected.a) < 1e-3 &&
            qAbs(lab.b() - expected.b) < 1e-3);
}

void TestEngineMaths::daylight_data()
{
    QTest::addColumn<int>("whitePoint");
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // The temperatures are the nominal ones corrected for the later value of the radiation
    // constant c2: 6500 × 1.4388 / 1.4380 = 6503.6, which rounds to 6504.
    QTest::newRow("D50") << 0 << 5003 << 0.34567 << 0.35850;
    QTest::newRow("D55") << 1 << 5503 << 0.33242 << 0.34743;
    QTest::newRow("D65") << 2 << 6504 << 0.31271 << 0.32902;
    QTest::newRow("D75") << 3 << 7504 << 0.29902 << 0.31485;
    // Index 4 is past the last daylight white point. The temperature is then -1 and the
    // chromaticity list is empty.
    QTest::newRow("none") << 4 << -1 << 0.0 << 0.0;
}

void TestEngineMaths::daylight()
{
    QFETCH(int, whitePoint);
    QFETCH(int, kelvin);
    QFETCH(double, x);
    QFETCH(double, y);
    QCOMPARE(QuarzelUtilities::daylightTemperature(whitePoint), kelvin);
    const QList<double> xy = QuarzelUtilities::daylightChromaticity(whitePoint);
    if (kelvin < 0) {
        QVERIFY(xy.isEmpty());
        return;
    }
    QCOMPARE(xy.size(), 2);
    // Allows 0.0003 per coordinate, so D50's x may lie between 0.34537 and 0.34597. The size check
    // above comes first because both elements are read here.
    QVERIFY2(qAbs(xy[0] - x) < 3e-4 && qAbs(xy[1] - y) < 3e-4,
             qPrintable(QStringLiteral("%1 %2").arg(xy[0]).arg(xy[1])));
}

// One number drives three lookups: it is a colour-space id for the first two and a channel count
// for the third. In the first row, id 6 is "Gray", while six channels lead to id 14, the space
// listed below as "6 CLR" with six coordinates.
void TestEngineMaths::colourSpaceTables_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("coordinates");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<int>("forChannels");
    QTest::newRow("grey, 6 channels") << 6 << 3 << "Gray" << 14;
    QTest::newRow("RGB, 3 channels") << 3 << 3 << "Ycb" << 5;
    QTest::newRow("CMYK, 4 channels") << 4 << 3 << "Yxy" << 9;
    QTest::newRow("6 CLR") << 14 << 6 << "6 CLR" << 29;
    QTest::newRow("8 channels") << 8 << 3 << "Hls" << 16;
    // Spectral has 36 coordinates but no short name. As a channel count 12 matches nothing, and
    // such counts give 29.
    QTest::newRow("spectral") << 12 << 36 << QString() << 29;
    // An unknown id gives -1 coordinates and an empty name, so callers must test for -1 before
    // using it as a size.
    QTest::newRow("no such id") << 11 << -1 << QString() << 29;
}

void TestEngineMaths::colourSpaceTables()
{
    QFETCH(int, id);
    QTEST(QuarzelUtilities::coordinateCount(id), "coordinates");
    QTEST(QuarzelUtilities::colorSpaceShortName(id), "shortName");
    QTEST(QuarzelUtilities::colorSpaceForChannelCount(id), "forChannels");
    // These two checks do not depend on the row and simply repeat with each one.
    QCOMPARE(QuarzelUtilities::channelCountOfProfileKind(256), -1);
    QCOMPARE(QuarzelUtilities::channelCountOfProfileKind(32), 6);
}

void TestEngineMaths::viewingEnvironment()
{
    // Starts at a value other than 0, so the check for 0 proves that the call set it.
    int status = -1;
    KcViewingEnvironmentRef d50 =
        QuarzelSDKWrapper::instance()->createViewingEnvRef(KcCT::ViewingIlluminant(1), status);
    QVERIFY(d50);
    QCOMPARE(status, 0);
    // The copy is an object of its own and needs its own release besides that of the environment.
    KcIlluminantRef copy = KcViewingEnvironmentCreateIlluminantCopy(d50, &status);
    QCOMPARE(KcIlluminantGetType(copy, &status), 1);
    KcIlluminantRelease(copy);
    KcViewingEnvironmentRelease(d50);
    // A negative value describes no illuminant. The result is null with a non-zero status, so
    // there is nothing to release.
    QVERIFY(!QuarzelSDKWrapper::instance()->createViewingEnvRef(KcCT::ViewingIlluminant(-1.0), status));
    QVERIFY(status != 0);
}

void TestEngineMaths::patchesFromColourArrays()
{
    const double labs[2][3] = {{50, 10, -20}, {80, -5, 5}};
    int status = 0;
    KcColorRef targets[2];
    KcColorRef measured[2];
    for (int i = 0; i < 2; ++i) {
        targets[i] = KcColorCreate(labs[i], 3, kKcColorSpaceLab, nullptr, &status);
        // The measured colours are the targets in reverse order, so each patch gets two different
        // colours.
        measured[i] = KcColorCreate(labs[1 - i], 3, kKcColorSpaceLab, nullptr, &status);
    }
    KcCT::PatchList_t patches;
    // Measurements are optional: with a null array the patches carry targets alone, and asking for
    // a measured colour returns false.
    QVERIFY(QuarzelUtilities::patchesFromKcColors(targets, nullptr, 2, patches, KcCT::kIlluminationM2));
    QCOMPARE(patches.size(), 2);
    KcCT::MeasuredColorValue* measurement = nullptr;
    QVERIFY(!patches[0].measuredColor(KcCT::kIlluminationM2, measurement));

    // Emptied so that index 1 below is the second patch of the next call, whether or not the
    // function appends.
    patches.clear();
    QVERIFY(QuarzelUtilities::patchesFromKcColors(targets, measured, 2, patches, KcCT::kIlluminationM2));
    KcCT::ColorValue* target = nullptr;
    QVERIFY(patches[1].firstTargetColor(target));
    QCOMPARE(target->coordinates(), QVector<double>({80, -5, 5}));
    QVERIFY(patches[1].measuredColor(KcCT::kIlluminationM2, measurement));
    // Targets, unlike measurements, are required; a null target array is refused.
    QVERIFY(!QuarzelUtilities::patchesFromKcColors(nullptr, measured, 2, patches, 0));
    for (int i = 0; i < 2; ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
    }
}

void TestEngineMaths::colourArraysFromPatches_data()
{
    QTest::addColumn<bool>("labMeasurement");
    QTest::newRow("L*a*b* measurement") << true;
    // The search looks for a spectrum or L*a*b*, so XYZ alone is not enough.
    QTest::newRow("XYZ measurement only") << false;
}

void TestEngineMaths::colourArraysFromPatches()
{
    QFETCH(bool, labMeasurement);
    KcCT::Patch patch;
    QVERIFY(patch.setTargetColor(KcCT::LabColorValue(60, 1, 2)));
    if (labMeasurement) {
        QVERIFY(patch.addMeasurement(KcCT::kIlluminationM0, new KcCT::LabColorValue(61, 2, 3)));
    } else {
        QVERIFY(patch.addMeasurement(KcCT::kIlluminationM0, new KcCT::XYZColorValue(30, 31, 32)));
    }
    KcCT::PatchList_t patches = {patch};
    // Null at the start, because the refused row may leave the arrays unwritten while the releases
    // below run for both rows.
    KcColorRef targets[1] = {nullptr};
    KcColorRef measured[1] = {nullptr};
    QCOMPARE(QuarzelUtilities::kcColorsFromPatches(patches, targets, measured), labMeasurement);
    if (labMeasurement) {
        QCOMPARE(QuarzelSDKWrapper::colorCoordinates(targets[0]), QList<double>({60, 1, 2}));
        QCOMPARE(QuarzelSDKWrapper::colorCoordinates(measured[0]), QList<double>({61, 2, 3}));
    }
    KcColorRelease(targets[0]);
    KcColorRelease(measured[0]);
    // An empty patch list counts as a failure, not as a success with no colours.
    QVERIFY(!QuarzelUtilities::kcColorsFromPatches({}, targets, measured));
}

void TestEngineMaths::plainArrays()
{
    const double values[] = {1, 2, 3, 4, 5, 6};
    // The range includes both ends: indexes 2 to 4 give three values, 3, 4 and 5. The next
    // function takes a count instead, so 2 gives the first two values.
    QCOMPARE(QuarzelUtilities::doublesToListRange(values, 2, 4), QList<double>({3, 4, 5}));
    QCOMPARE(QuarzelUtilities::doublesToVector(values, 2), QVector<double>({1, 2}));
    double x[2] = {};
    double y[2] = {};
    // Having no points or lacking an output array gives -1. Otherwise the number of points comes
    // back, with the first member of each pair in x and the second in y.
    QCOMPARE(QuarzelUtilities::curvePointsToArrays({}, x, y), -1);
    QCOMPARE(QuarzelUtilities::curvePointsToArrays({{0, 0.5}, {100, 1}}, x, nullptr), -1);
    QCOMPARE(QuarzelUtilities::curvePointsToArrays({{0, 0.5}, {100, 1}}, x, y), 2);
    QCOMPARE(x[1], 100.0);
    QCOMPARE(y[0], 0.5);
    // The number of values picks the colour space: six values are CMYK plus two further inks.
    KcColorRef six = QuarzelUtilities::colorFromValues({10, 20, 30, 40, 50, 60});
    int status = -1;
    QCOMPARE(KcColorGetColorSpace(six, &status), int(kKcColorSpaceCMYKPlus2));
    KcColorRelease(six);
}

void TestEngineMaths::attributeMaps()
{
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    // The é in the last value checks that non-ASCII text survives both directions of the
    // conversion.
    const QMap<QString, QString> entries = {{"M0MeasurementsObjectType", "Measurement_M0"},
                                            {"IsBWProfile", "False"},
                                            {"Name", QString::fromUtf8("Fein\u00e9")}};
    QuarzelUtilities::qmapToNameValueMap(map, entries);
    QCOMPARE(QuarzelUtilities::nameValueMapToQMap(map), entries);
    QMap<QString, QString> loaded;
    // Reads the same map through the loader, which reports success separately and must deliver the
    // same entries.
    QVERIFY(QuarzelUtilities::loadCxf3NameValueMap(map, loaded));
    QCOMPARE(loaded, entries);
    QuarzelSDKWrapper::addColorGroupName(map, "OBCGrayValuesObjectType", QStringLiteral("GrayTarget"),
                                         &status);
    QCOMPARE(status, 0);
    // value() returns an empty string for an absent key, so a name that was not added fails here.
    QCOMPARE(QuarzelUtilities::nameValueMapToQMap(map).value("OBCGrayValuesObjectType"),
             QStringLiteral("GrayTarget"));
    KcNameValueMapRelease(map);
    QVERIFY(QuarzelUtilities::nameValueMapToQMap(nullptr).isEmpty());
}

QTEST_MAIN(TestEngineMaths)
#include "tst_engine_maths.moc"
