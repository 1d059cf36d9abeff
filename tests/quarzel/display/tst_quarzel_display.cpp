// The display list over the operating system's simulated displays: names,
// ids, clone mode and the empty list.
#include "KcDisplay.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "os/DisplayList.h"
#include "os/GammaTables.h"
#include "quarzel/EngineText.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

using enginetest::text;
using enginetest::textOf;

// The fixed values come back in another form in listedDisplays: product code 0xa0b1 as "A0B1" and
// the rate 59.95 as 60. Two records given the same crtc stand for cloned outputs.
os::DisplayRecord record(int id, const QString& output, const QString& model, quint64 crtc)
{
    os::DisplayRecord r;
    r.id = id;
    r.name = output;
    r.model = model;
    r.manufacturer = QStringLiteral("DEL");
    r.productCode = 0xa0b1;
    r.refreshRate = 59.95;
    r.crtc = crtc;
    return r;
}

} // namespace

// The simulated display list and the gamma tables are shared by the whole process, so cleanup,
// which Qt Test runs after each test and each row, puts both back.
class TestQuarzelDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup()
    {
        os::DisplayList::clearSimulatedDisplays();
        os::GammaTables::reset();
    }
    void listedDisplays_data();
    void listedDisplays();
    void noDisplays();
    void matchingDisplays();
    void videoCardTables();
    void profileTables_data();
    void profileTables();
    void installedProfiles();

private:
    QTemporaryDir home;
};

// Runs once before the tests and points the home, data and configuration folders into the
// temporary directory. It has to come first: installedProfiles installs a profile, which would
// otherwise land in the real user's folders.
void TestQuarzelDisplay::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
}

// The first display uses crtc 1, so a second one on crtc 1 makes clone mode. That status
// accompanies a full list of two displays and does not replace it.
void TestQuarzelDisplay::listedDisplays_data()
{
    QTest::addColumn<quint64>("secondCrtc");
    QTest::addColumn<int>("expectedStatus");
    QTest::newRow("two outputs") << quint64(2) << 0;
    QTest::newRow("clone mode") << quint64(1) << int(PR_ERROR_GET_TAG);
}

void TestQuarzelDisplay::listedDisplays()
{
    QFETCH(quint64, secondCrtc);
    QFETCH(int, expectedStatus);
    os::DisplayList::setSimulatedDisplays(
        {record(0, "DP-1", "U2720Q", 1), record(1, "HDMI-1", QString(), secondCrtc)});
    int count = 0;
    int status = -1;
    KcDisplayInfoRef* list = KcGetDisplayList(&count, &status, 1);
    QCOMPARE(status, expectedStatus);
    QVERIFY(list);
    QCOMPARE(count, 2);
    // The display name is the model and the device name is the output. The second display has no
    // model, and its display name stays empty instead of falling back to "HDMI-1".
    QCOMPARE(textOf(KcDisplayInfoGetDisplayName(list[0], &status)), QStringLiteral("U2720Q"));
    QCOMPARE(textOf(KcDisplayInfoGetDeviceName(list[1], &status)), QStringLiteral("HDMI-1"));
    QCOMPARE(textOf(KcDisplayInfoGetDisplayName(list[1], &status)), QString());
    QCOMPARE(textOf(KcDisplayInfoGetDisplayHardwareId(list[0], &status)), QStringLiteral("A0B1"));
    QCOMPARE(textOf(KcDisplayInfoGetManufacturerId(list[0], &status)), QStringLiteral("DEL"));
    // The caller owns this copy and releases it, unlike the strings from the getters above.
    // record() sets no serial number, which reads as "0".
    KcUniStringRef serial = KcDisplayInfoGetSerialNumberCopy(list[0], &status);
    QCOMPARE(textOf(serial), QStringLiteral("0"));
    KcUniStringRelease(serial);
    QCOMPARE(KcDisplayInfoGetDisplayId(list[1], &status), 1);
    QCOMPARE(KcDisplayInfoGetFrequency(list[0], &status), 60);
    QCOMPARE(KcDisplayInfoGetIsPrimary(list[0], &status), 1);
    QCOMPARE(KcDisplayInfoGetIsPrimary(list[1], &status), 0);
    // Holds in the clone mode row too, so the getters overwrite the status left by the list call.
    QCOMPARE(status, 0);
    KcDisplayInfoListRelease(list, count);
}

void TestQuarzelDisplay::noDisplays()
{
    os::DisplayList::setSimulatedDisplays({});
    // Starting at -1 shows that the call really writes 0 for an empty list.
    int count = -1;
    int status = -1;
    QVERIFY(!KcGetDisplayList(&count, &status, 1));
    QCOMPARE(status, int(PR_NO_DISPLAYS_FOUND));
    QCOMPARE(count, 0);
}

void TestQuarzelDisplay::matchingDisplays()
{
    os::DisplayList::setSimulatedDisplays({record(0, "DP-1", "U2720Q", 1), record(1, "HDMI-1", "P2419H", 2)});
    // The first name is a model and the second an output, so the successful match shows that
    // either kind identifies a display. "VGA-1" is neither, and as the last argument it yields
    // null and PR_DISPLAY_NAME_ERROR.
    KcUniStringRef first = text("U2720Q");
    KcUniStringRef second = text("HDMI-1");
    KcUniStringRef gone = text("VGA-1");
    int status = -1;
    KcDisplayProfileRef matched = KcDisplayProfileMatchDisplaysCreate(first, &second, 1, second, &status);
    QCOMPARE(status, 0);
    QVERIFY(matched);
    KcDisplayProfileRelease(matched);
    QVERIFY(!KcDisplayProfileMatchDisplaysCreate(first, nullptr, 0, gone, &status));
    QCOMPARE(status, int(PR_DISPLAY_NAME_ERROR));
    KcUniStringRelease(first);
    KcUniStringRelease(second);
    KcUniStringRelease(gone);
}

void TestQuarzelDisplay::videoCardTables()
{
    os::DisplayList::setSimulatedDisplays({record(0, "DP-1", "U2720Q", 1), record(1, "DP-2", "P2419H", 2)});
    // 256 entries each for red, green and blue, one channel after the other. The steepest entry is
    // 255 * 200 = 51000, which still fits in 16 bits.
    QVector<uint16_t> table(768);
    for (int i = 0; i < 768; ++i) {
        table[i] = uint16_t((i % 256) * 200);
    }
    int status = -1;
    KcSetLUTs(1, table.constData(), table.size(), &status);
    QCOMPARE(status, 0);
    const os::GammaRamp loaded = os::GammaTables::current(1);
    QCOMPARE(loaded.green[255], quint16(255 * 200));
    // Blue starts at index 512, so this is table[522], and 522 % 256 = 10 gives 10 * 200 = 2000.
    QCOMPARE(loaded.blue[10], quint16(2000));
    KcSetLinearLUTs(1, &status);
    QCOMPARE(status, 0);
    QCOMPARE(os::GammaTables::current(1), os::GammaRamp::identity(256));

    // One entry short of 768 is refused, and so is a display that does not exist. The identity set
    // before must survive both calls, which the last comparison checks.
    KcSetLUTs(1, table.constData(), 767, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcSetLUTs(5, table.constData(), 768, &status);
    QCOMPARE(status, int(PR_DISPLAY_NAME_ERROR));
    QCOMPARE(os::GammaTables::current(1), os::GammaRamp::identity(256));
}

void TestQuarzelDisplay::profileTables_data()
{
    QTest::addColumn<bool>("withVcgt");
    QTest::newRow("with 'vcgt'") << true;
    QTest::newRow("without 'vcgt'") << false;
}

void TestQuarzelDisplay::profileTables()
{
    QFETCH(bool, withVcgt);
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
    if (withVcgt) {
        // The tag takes an array of three curves, one per channel. lcms2 stores copies, so the
        // same curve can fill all three and still be evaluated below after the profile is closed.
        cmsToneCurve* curves[3] = {curve, curve, curve};
        QVERIFY(cmsWriteTag(profile, cmsSigVcgtTag, curves));
    }
    const QString file = home.filePath(withVcgt ? "vcgt.icc" : "plain.icc");
    QVERIFY(cmsSaveProfileToFile(profile, file.toLocal8Bit().constData()));
    cmsCloseProfile(profile);

    KcUniStringRef p = text(file);
    uint16_t table[768] = {};
    int count = 0;
    int status = -1;
    KcProfileExtractLutData(p, table, &count, &status);
    KcUniStringRelease(p);
    QCOMPARE(status, 0);
    QCOMPARE(count, 768);
    // An 8-bit position becomes 16-bit by the factor 257, as 255 * 257 = 65535; position 128 is
    // 32896. Without the tag the table is expected to be linear, so that number itself comes back.
    const uint16_t mid = withVcgt ? cmsEvalToneCurve16(curve, 128 * 257) : uint16_t(128 * 257);
    QCOMPARE(table[128], mid);
    // Entry 128 of the blue channel, showing that the third block is filled like the first.
    QCOMPARE(table[512 + 128], mid);
    QCOMPARE(table[767], uint16_t(65535));
    cmsFreeToneCurve(curve);
}

void TestQuarzelDisplay::installedProfiles()
{
    os::DisplayList::setSimulatedDisplays({record(0, "DP-1", "U2720Q", 1), record(1, "DP-2", "P2419H", 2)});
    const QString source = home.filePath("mine.icc");
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    QVERIFY(cmsSaveProfileToFile(srgb, source.toLocal8Bit().constData()));
    cmsCloseProfile(srgb);

    KcUniStringRef p = text(source);
    int status = -1;
    KcInstallActivateDisplayProfile(p, 0, &status);
    KcUniStringRelease(p);
    QCOMPARE(status, 0);
    KcUniStringRef installed = KcDisplayProfileGetPathWithMonitorIndex(0, &status);
    QCOMPARE(status, 0);
    // The source lies directly in the temporary home, not under "data", so this prefix proves that
    // the path names an installed copy.
    QVERIFY(textOf(installed).startsWith(home.filePath("data")));
    KcUniStringRelease(installed);

    // Nothing was installed for the second display. The call reports that in its status and still
    // hands back a usable path, here to an RGB profile, which the caller releases like any other.
    KcUniStringRef fallback = KcDisplayProfileGetPathWithMonitorIndex(1, &status);
    QCOMPARE(status, int(PR_NO_COLORGROUP_FOR_COLORSPEC));
    cmsHPROFILE opened = cmsOpenProfileFromFile(textOf(fallback).toLocal8Bit().constData(), "r");
    QVERIFY(opened);
    QCOMPARE(cmsGetColorSpace(opened), cmsSigRgbData);
    cmsCloseProfile(opened);
    KcUniStringRelease(fallback);
}

// These tests need an application object but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestQuarzelDisplay)
#include "tst_quarzel_display.moc"
