// One display profiling run through the suite's layers: the options'
// defaults, the first set and its readings, the second set and its
// readings, the build and save on the profile-creation thread, the
// calibration loaded, and the display checked against its profile.
#include "display/calibration/DisplayProfileUtil.h"
#include "profiling/creation/CreateProfileThread.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/SimulatedScreen.h"
#include "support/TemporaryHome.h"

#include "KcColor.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "colour/PatchVec.h"
#include "colour/XYZColorValue.h"
#include "engine/Profile.h"
#include "services/Customization.h"

#include <QtTest>

#include <lcms2.h>

namespace {

using Vec3 = std::array<double, 3>;

constexpr int kDisplayWorkflow = 1;
constexpr int kProfileStep = 20;
constexpr int kEmissive = 5;

// Reads every patch's drive value off the simulated display.
void measure(KcCT::PatchList_t& patches)
{
    // The readings are added to the caller's own list, which run then passes to setPatches. A
    // failing QVERIFY leaves only this function, so run checks the result of setPatches itself.
    for (KcCT::Patch& patch : patches) {
        KcCT::ColorValue* rgb = nullptr;
        QVERIFY(patch.targetColor(5, rgb));
        Vec3 drive{};
        int status = -1;
        KcColorGetCoordinates(rgb->kcUpdate(), drive.data(), &status);
        const Vec3 xyz = simulatedScreenXyz(0, drive);
        QVERIFY(patch.addMeasurement(kEmissive, new KcCT::XYZColorValue(xyz[0], xyz[1], xyz[2])));
    }
}

} // namespace

class TestDisplayProfileRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }
    void init()
    {
        // Runs before each row. A row ends with its own calibration loaded, so without these
        // resets the next one would start from the previous row's tables.
        CorvaneSim::World::instance().reset(11);
        os::GammaTables::reset();
    }
    void run_data();
    void run();

private:
    TemporaryHome m_home;
};

// Both profile types with both versions; version 0 must give an ICC version 2 file and 1 a version
// 4 file.
void TestDisplayProfileRun::run_data()
{
    QTest::addColumn<int>("profileType");
    QTest::addColumn<int>("profileVersion");
    QTest::newRow("matrix, ICC v2") << 1 << 0;
    QTest::newRow("matrix, ICC v4") << 1 << 1;
    QTest::newRow("table, ICC v2") << 0 << 0;
    QTest::newRow("table, ICC v4") << 0 << 1;
}

void TestDisplayProfileRun::run()
{
    QFETCH(int, profileType);
    QFETCH(int, profileVersion);
    DisplayProfileOptionsInfo options;
    options.setProfileType(profileType);
    options.setProfileVersion(profileVersion);
    // Linear tables have to be loaded before the first reading, since the calibration is worked
    // out from the readings and loaded only once the profile is saved.
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));

    KcCT::PatchList_t first;
    QVERIFY(
        DisplayProfileWrapper::targetPreview(options.displayProfileObject(kDisplayWorkflow), false, first));
    measure(first);
    QVERIFY(DisplayProfileWrapper::setPatches(options.displayProfileObject(kDisplayWorkflow), first));
    int count = -1;
    int status = -1;
    // The second set exists only after the first one's readings were accepted, so the order of
    // preview, measure, setPatches and next target is fixed.
    KcColorRef* next =
        KcDisplayProfileObjectGetNextTarget(options.displayProfileObject(kDisplayWorkflow), &count, &status);
    QVERIFY(next && count > 0);
    KcCT::PatchList_t second;
    QVERIFY(KcCT::PatchVec(second).kcAddTargets(next, count));
    measure(second);
    QVERIFY(DisplayProfileWrapper::setPatches(options.displayProfileObject(kDisplayWorkflow), second));

    // Removed with its contents when run returns, also when a check fails early.
    QTemporaryDir folder;
    const QString path = folder.filePath("Display.icc");
    const QString cxf = QStringLiteral("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>");
    CreateProfileThread thread(kDisplayWorkflow, kProfileStep);
    // Connected before the thread starts, so the signal cannot be missed. The spy records in the
    // emitting thread and needs no event loop; its list is read only after wait has returned.
    QSignalSpy finished(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    thread.startDisplayProfile(options.displayProfileObject(kDisplayWorkflow), cxf, path, false);
    QVERIFY(thread.wait(30000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().value(0).toBool(), true);
    QCOMPARE(finished.first().value(1).toInt(), 0);

    Profile profile;
    QVERIFY(profile.open(path));
    QVERIFY(profile.hasMetaDataValue("CreatorApp", Customization::instance()->productShortName()));
    KcUniStringRef pathText = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(path.utf16()));
    KcUniStringRef embedded = KcProfileGetCxfDataBuffer(pathText, &status);
    // The text must come back exactly as it was given to the thread.
    QCOMPARE(QString::fromWCharArray(KcUniStringToWide(embedded)), cxf);
    KcUniStringRelease(embedded);
    KcUniStringRelease(pathText);

    QVERIFY(DisplayProfileUtil::setLutsFromProfile(path, 0));
    // Full drive, now seen through the loaded calibration. For Y = 120 the target is about X 114.1
    // and Z 130.7, which gives x = 114.1 / 364.8 = 0.3127. Y may lie between 117.6 and 122.4.
    const Vec3 white = simulatedScreenXyz(0, {255, 255, 255});
    const double sum = white[0] + white[1] + white[2];
    QVERIFY2(std::abs(white[0] / sum - 0.3127) < 0.003 && std::abs(white[1] / sum - 0.3290) < 0.003,
             qPrintable(QString("%1 %2").arg(white[0] / sum).arg(white[1] / sum)));
    QVERIFY2(std::abs(white[1] / 120.0 - 1.0) < 0.02, qPrintable(QString::number(white[1])));

    cmsHPROFILE display = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(display);
    // The version is a decimal number, so the cast keeps only its major part.
    QCOMPARE(int(cmsGetProfileVersion(display)), profileVersion ? 4 : 2);
    // Needs the calibration still loaded, as the profile describes the calibrated display. The
    // handle is closed before the result is checked, because a failing check returns at once.
    const double error = meanPredictionError(display, 0, white, 100, 2026);
    cmsCloseProfile(display);
    QVERIFY2(error < 1.0, qPrintable(QString::number(error)));
}

QTEST_MAIN(TestDisplayProfileRun)
#include "tst_display_profile_run.moc"
