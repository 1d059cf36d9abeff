// Display profiles built and saved by the display-profile object from the
// simulated world's display, measured through the video-card table the
// engine loads, and checked in lcms2.
#include "CorvaneSim.h"
#include "KcColor.h"
#include "KcDisplay.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcProgress.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "os/GammaTables.h"
#include "quarzel/EngineText.h"
#include "support/SimulatedScreen.h"

#include <QtTest>

#include <lcms2.h>

#include <array>
#include <vector>

using Vec3 = std::array<double, 3>;

namespace {

using enginetest::text;
using enginetest::textOf;

// Drives run from 0 to 255 and the answer is absolute XYZ, with Y in cd/m². The tables loaded at
// the moment of the call count, so the same drive reads differently before and after KcSetLUTs.
Vec3 measure(const Vec3& rgb)
{
    return simulatedScreenXyz(0, rgb);
}

// The caller owns the colour and releases it.
KcColorRef colour(const Vec3& v, int space)
{
    int status = -1;
    return KcColorCreate(v.data(), 3, space, nullptr, &status);
}

// Room for three coordinates, enough for the RGB targets it is used on.
Vec3 coordinatesOf(KcColorRef c)
{
    Vec3 v{};
    int status = -1;
    KcColorGetCoordinates(c, v.data(), &status);
    return v;
}

// Measures every batch the object asks for until it is done.
void measureAll(KcDisplayProfileObjectRef object)
{
    for (;;) {
        int count = -1;
        int status = -1;
        KcColorRef* batch = KcDisplayProfileObjectGetNextTarget(object, &count, &status);
        QCOMPARE(status, 0);
        if (!batch) {
            return;
        }
        std::vector<KcColorRef> drives;
        std::vector<KcColorRef> readings;
        for (int i = 0; i < count; ++i) {
            const Vec3 drive = coordinatesOf(batch[i]);
            // Drives and readings are paired by index, so both vectors must be filled in the same
            // order. Both sets are made here and released after the hand-over.
            drives.push_back(colour(drive, kKcColorSpaceRGB));
            readings.push_back(colour(measure(drive), kKcColorSpaceXYZ));
        }
        QCOMPARE(KcDiplayProfileObjectSetPatches(object, drives.data(), readings.data(), count), 0);
        for (int i = 0; i < count; ++i) {
            KcColorRelease(drives[std::size_t(i)]);
            KcColorRelease(readings[std::size_t(i)]);
        }
    }
}

// Collects what lcms2 reports. Its log handler is a plain function pointer without a user
// argument, so the list has to be static and is shared by all tests; init empties it.
struct LcmsWarnings
{
    static QStringList& lines()
    {
        static QStringList seen;
        return seen;
    }
    static void record(cmsContext, cmsUInt32Number, const char* text)
    {
        lines().append(QString::fromUtf8(text));
    }
};

} // namespace

class TestQuarzelDisplayBuild : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every row. The gamma tables have to be reset because buildAndSave
    // loads its calibration into them, and the next row must measure an uncalibrated display.
    void init()
    {
        CorvaneSim::World::instance().reset(7);
        os::GammaTables::reset();
        cmsSetLogErrorHandler(&LcmsWarnings::record);
        LcmsWarnings::lines().clear();
    }

    void buildAndSave_data();
    void buildAndSave();
    void monitorTable();
    void refusals();
    void progressAndStop();
};

// Type 1 is a matrix profile and type 0 a table profile, which shows in the AToB0 check below.
void TestQuarzelDisplayBuild::buildAndSave_data()
{
    QTest::addColumn<int>("profileType");
    QTest::addColumn<int>("version");
    QTest::newRow("matrix v2") << 1 << 2;
    QTest::newRow("matrix v4") << 1 << 4;
    QTest::newRow("table v2") << 0 << 2;
    QTest::newRow("table v4") << 0 << 4;
}

// Engine defaults aim at D65 and 120 cd/m² with gamma 2.2; the display is
// an sRGB-like panel of 160 cd/m².
void TestQuarzelDisplayBuild::buildAndSave()
{
    QFETCH(int, profileType);
    QFETCH(int, version);
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetProfileType(params, profileType, &status);
    KcProfileDisplayParamsSetProfileVersion(params, version, &status);
    // The entry is looked for again in the saved profile's metadata. The map is released as soon
    // as the parameters have it, and the parameters once the object is made from them.
    KcNameValueMapRef dictionary = enginetest::nameValueMap({{"CreatorApp", "Tintorra"}});
    KcProfileDisplayParamsSetDictTagMap(params, dictionary, &status);
    KcNameValueMapRelease(dictionary);
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    KcProfileDisplayParamsRelease(params);
    QVERIFY(object);
    // The measurements have to come before the build; an object without any answers
    // KC_BUILD_NO_WHITE_PATCH, as refusals shows.
    measureAll(object);
    QCOMPARE(KcDiplayProfileObjectBuildProfile(object), 0);

    QTemporaryDir folder;
    const QString path = folder.filePath("display.icc");
    // Only the root element, since the test merely asks for the same text back from the saved
    // profile.
    const QString cxf = "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>";
    KcUniStringRef cxfText = text(cxf);
    KcUniStringRef pathText = text(path);
    QCOMPARE(KcDisplayProfileObjectSaveProfile(object, cxfText, pathText), 0);
    KcDisplayProfileObjectRefRelease(object);

    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // The cast drops the minor version, so any 4.x counts as 4.
    QCOMPARE(int(cmsGetProfileVersion(profile)), version);
    QCOMPARE(cmsGetDeviceClass(profile), cmsSigDisplayClass);
    QCOMPARE(bool(cmsIsTag(profile, cmsSigAToB0Tag)), profileType == 0);
    QVERIFY(cmsIsTag(profile, cmsSigVcgtTag));

    uint16_t table[768] = {};
    int count = 0;
    KcProfileExtractLutData(pathText, table, &count, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 768);
    // Takes the calibration from the saved file and loads it into the display. Every measure()
    // from here on sees the calibrated display, so this has to stand before the checks of white
    // and grey.
    KcSetLUTs(0, table, count, &status);
    QCOMPARE(status, 0);

    // The calibrated white meets the target within what a calibration is
    // judged by: 0.003 in x and y, 2 % in luminance.
    const Vec3 white = measure({255, 255, 255});
    // Chromaticity from XYZ: x = X / (X + Y + Z) and y = Y / (X + Y + Z), compared with D65's
    // 0.3127 and 0.3290. The luminance limit of 2.4 is 2 % of 120 cd/m².
    const double sum = white[0] + white[1] + white[2];
    QVERIFY2(std::abs(white[0] / sum - 0.3127) < 0.003, qPrintable(QString::number(white[0] / sum)));
    QVERIFY2(std::abs(white[1] / sum - 0.3290) < 0.003, qPrintable(QString::number(white[1] / sum)));
    QVERIFY2(std::abs(white[1] - 120.0) < 2.4, qPrintable(QString::number(white[1])));

    // The profile predicts what the calibrated display shows.
    const double error = meanPredictionError(profile, 0, white, 100, 42);
    QVERIFY2(error < 1.0, qPrintable(QString::number(error)));

    // Black and the first grey steps of the grid come back at the luminance
    // measured, relative to the white, in both kinds of profile.
    cmsHPROFILE xyzSpace = cmsCreateXYZProfile();
    // Relative colorimetric puts the profile's white at Y = 1, which is why the measured luminance
    // is divided by white[1] below. The transform stays usable after the XYZ profile is closed.
    cmsHTRANSFORM toXyz =
        cmsCreateTransform(profile, TYPE_RGB_DBL, xyzSpace, TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsCloseProfile(xyzSpace);
    QVERIFY(toXyz);
    for (double drive : {0.0, 32.0, 48.0, 64.0}) {
        // lcms2 takes doubles for RGB from 0 to 1, while measure() takes 0 to 255.
        const double in[3] = {drive / 255.0, drive / 255.0, drive / 255.0};
        cmsCIEXYZ predicted;
        cmsDoTransform(toXyz, in, &predicted, 1);
        const double seen = measure({drive, drive, drive})[1] / white[1];
        // The limit is relative to the reading, which keeps it strict in the dark: a grey of 6
        // cd/m² under a white of 120 gives 0.05, and the prediction may be off by 0.0025.
        QVERIFY2(std::abs(predicted.Y - seen) <= 0.05 * seen,
                 qPrintable(QStringLiteral("grey %1: Y %2 predicted, %3 measured (of white 1)")
                                .arg(drive)
                                .arg(predicted.Y, 0, 'g', 4)
                                .arg(seen, 0, 'g', 4)));
    }
    cmsDeleteTransform(toXyz);

    // A table profile carries the B2A side of every pair it writes: without it a version 2 profile
    // falls back on its matrix and a version 4 one, which has none, takes no transform into it.
    if (profileType == 0) {
        QVERIFY(cmsIsTag(profile, cmsSigBToA0Tag));
        // BToA1 is expected in version 4 tables only; a version 2 table profile has just the BToA0
        // checked above.
        QCOMPARE(bool(cmsIsTag(profile, cmsSigBToA1Tag)), version == 4);
    }
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    for (int intent : {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC}) {
        cmsHTRANSFORM toDisplay = cmsCreateTransform(srgb, TYPE_RGB_8, profile, TYPE_RGB_8, intent, 0);
        QVERIFY2(toDisplay,
                 qPrintable(QStringLiteral("no sRGB to display transform, intent %1").arg(intent)));
        // An 8-bit sRGB input that hides the measured white of the outer scope. It should come out
        // as nearly full drive, at least 250 of 255 in each channel, for both intents.
        const uint8_t white[3] = {255, 255, 255};
        uint8_t shown[3] = {};
        cmsDoTransform(toDisplay, white, shown, 1);
        cmsDeleteTransform(toDisplay);
        QVERIFY2(shown[0] >= 250 && shown[1] >= 250 && shown[2] >= 250,
                 qPrintable(QStringLiteral("sRGB white shown as %1 %2 %3, intent %4")
                                .arg(shown[0])
                                .arg(shown[1])
                                .arg(shown[2])
                                .arg(intent)));
    }
    cmsCloseProfile(srgb);

    auto* meta = static_cast<cmsHANDLE>(cmsReadTag(profile, cmsSigMetaTag));
    QVERIFY(meta);
    // The dictionary belongs to the open profile, so its text is turned into a QString before the
    // profile is closed.
    QCOMPARE(QString::fromWCharArray(cmsDictGetEntryList(meta)->Value), QString("Tintorra"));
    cmsCloseProfile(profile);
    KcUniStringRef embedded = KcProfileGetCxfDataBuffer(pathText, &status);
    QCOMPARE(status, 0);
    QCOMPARE(textOf(embedded), cxf);
    KcUniStringRelease(embedded);
    KcUniStringRelease(cxfText);
    KcUniStringRelease(pathText);
    // Checked last so that it covers everything lcms2 logged since init, in the build as well as
    // in the checks above.
    QVERIFY2(LcmsWarnings::lines().isEmpty(), qPrintable(LcmsWarnings::lines().join('\n')));
}

// A monitor calibrated in its own tables gets identity video-card tables and
// carries its calibration for the monitor.
void TestQuarzelDisplayBuild::monitorTable()
{
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    // This setting makes the difference from buildAndSave: the calibration goes into a table meant
    // for the monitor, and the one for the video card stays linear.
    KcProfileDisplayParamsSetHasInternalLUTs(params, true, &status);
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    KcProfileDisplayParamsRelease(params);
    measureAll(object);
    QCOMPARE(KcDiplayProfileObjectBuildProfile(object), 0);
    QTemporaryDir folder;
    KcUniStringRef path = text(folder.filePath("internal.icc"));
    KcUniStringRef empty = text(QString());
    QCOMPARE(KcDisplayProfileObjectSaveProfile(object, empty, path), 0);
    KcDisplayProfileObjectRefRelease(object);

    uint16_t video[768] = {};
    int count = 0;
    KcProfileExtractLutData(path, video, &count, &status);
    // An identity table holds 128 * 257 = 32896 at position 128.
    QCOMPARE(video[128], uint16_t(128 * 257));
    count = 0;
    // With no buffer the call only reports the number of entries needed; count was cleared first
    // so that 768 must come from here.
    KcProfileExtractDisplayLutData(path, nullptr, &count, &status);
    QCOMPARE(status, 0);
    QCOMPARE(count, 768);
    std::vector<uint16_t> monitor(767);
    // A separate variable, so that the refused call cannot disturb the 768 in count used for the
    // next one. One entry too few is enough for PR_BUFFER_TOO_SMALL.
    int room = 767;
    KcProfileExtractDisplayLutData(path, monitor.data(), &room, &status);
    QCOMPARE(status, int(PR_BUFFER_TOO_SMALL));
    monitor.resize(768);
    KcProfileExtractDisplayLutData(path, monitor.data(), &count, &status);
    QCOMPARE(status, 0);
    // Dimming 160 to 120 cd/m² lowers every channel's top entry.
    QVERIFY(monitor[255] < 65535 && monitor[511] < 65535 && monitor[767] < 65535);
    // Red must never fall as the drive rises.
    QVERIFY(std::is_sorted(monitor.begin(), monitor.begin() + 256));
    KcUniStringRelease(path);
    KcUniStringRelease(empty);
}

void TestQuarzelDisplayBuild::refusals()
{
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    KcProfileDisplayParamsRelease(params);
    // Nothing was measured, so there is no white to build from. Saving then finds no profile, and
    // no file may appear at the path.
    QCOMPARE(KcDiplayProfileObjectBuildProfile(object), int(KC_BUILD_NO_WHITE_PATCH));
    QTemporaryDir folder;
    KcUniStringRef path = text(folder.filePath("never.icc"));
    KcUniStringRef empty = text(QString());
    QCOMPARE(KcDisplayProfileObjectSaveProfile(object, empty, path), int(PR_OBJECT_NOT_INITIALIZED));
    QVERIFY(!QFile::exists(folder.filePath("never.icc")));
    KcColorRef flare = colour({0.5, 0.5, 0.5}, kKcColorSpaceXYZ);
    // The same reading is refused with -1.0 as the last argument and accepted with 250.0, so the
    // refusal is due to that number alone.
    QCOMPARE(KcDiplayProfileObjectAddFlareMeasurements(object, &flare, 1, -1.0), int(PR_BAD_PARAMETER));
    QCOMPARE(KcDiplayProfileObjectAddFlareMeasurements(object, &flare, 1, 250.0), 0);
    KcColorRelease(flare);
    int count = 0;
    // The file was never written, so the status has to be an error.
    KcProfileExtractDisplayLutData(path, nullptr, &count, &status);
    QVERIFY(status != 0);
    KcDisplayProfileObjectRefRelease(object);
    KcUniStringRelease(path);
    KcUniStringRelease(empty);
}

// A build raises the control to its maximum; a stopped one ends with 53
// and leaves the profile built before.
void TestQuarzelDisplayBuild::progressAndStop()
{
    int status = -1;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetProfileType(params, 0, &status);
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    KcProfileDisplayParamsRelease(params);
    measureAll(object);
    // The control's maximum is 100, and the finished build must leave it at exactly that value.
    KcProgressControlRef progress = KcProgressControlObjectCreate(100, &status);
    KcDisplayProfileObjectSetProgressControl(object, progress, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcDiplayProfileObjectBuildProfile(object), 0);
    QCOMPARE(KcProgressControlGetCurrentValue(progress, &status), 100);
    // Stops the control still attached to the object, so the second build on the same object ends
    // early. The save below must succeed nevertheless, from the result of the first build.
    KcProgressControlStopProcess(progress, &status);
    QCOMPARE(KcDiplayProfileObjectBuildProfile(object), int(PR_NOT_TIFF_FILE));
    KcProgressControlObjectRelease(progress);
    QTemporaryDir folder;
    KcUniStringRef path = text(folder.filePath("kept.icc"));
    KcUniStringRef empty = text(QString());
    QCOMPARE(KcDisplayProfileObjectSaveProfile(object, empty, path), 0);
    KcDisplayProfileObjectRefRelease(object);
    KcUniStringRelease(path);
    KcUniStringRelease(empty);
}

QTEST_MAIN(TestQuarzelDisplayBuild)
#include "tst_quarzel_displaybuild.moc"
