// The profile-creation thread with the engine wrapper's printer jobs: a
// CMYK profile from the published FOGRA39L data built on the worker with
// progress and stop, its optimisation, the OBC branch's refusal without
// M0 and M2, the printer parameters filled from settings and read back.
#include "CgatsChart.h"
#include "TemporaryHome.h"

#include "printer/profilecreation/CreateProfileThread.h"

#include "KcPrinterParams.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "printer/charts/PlusNColorInfo.h"
#include "printer/charts/TestChartInfo.h"
#include "printer/lighting/LightingInfo.h"
#include "printer/lighting/OBCInfo.h"
#include "printer/profiles/ProfileSettingsInfo.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

// The patches are stored under this condition and the chart selects the same one; with different
// numbers the build would find no measurements.
constexpr int kM2 = 2;

// Global because the lcms error handler is a plain function without a pointer to user data.
QStringList lcmsMessages;

void collectLcmsMessage(cmsContext, cmsUInt32Number, const char* text)
{
    lcmsMessages << QString::fromUtf8(text);
}

// The FOGRA39L patches (every second one keeps the test quick), measured
// under M2.
KcCT::PatchList_t fograPatches()
{
    // A file that cannot be loaded gives an empty list, which initTestCase() turns into a hint
    // about the package to install.
    cgats::Chart chart;
    if (!cgats::load("/usr/share/color/icc/FOGRA39L.ti3", chart))
        return {};
    KcCT::PatchList_t patches;
    // Device values and measurements are parallel lists, so both are read at the same index: 0, 2,
    // 4 and so on.
    for (std::size_t i = 0; i < chart.device.size(); i += 2) {
        KcCT::Patch patch;
        const auto& d = chart.device[i];
        patch.addTargetColor(KcCT::CmykColorValue(QVector<double>{d[0], d[1], d[2], d[3]}));
        const auto& m = chart.measurement[i];
        patch.addMeasurement(kM2, new KcCT::LabColorValue(m[0], m[1], m[2]));
        patches.append(patch);
    }
    return patches;
}

// The last lines of the main log, which tell why a build failed.
QString mainLogTail()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Cuts by characters and not by lines, so the first line shown may be incomplete.
    return QString::fromUtf8(file.readAll()).right(1500);
}

struct Outcome
{
    bool result = false;
    // Differs from the statuses the tests expect, which are 0, 7, 27 and 53.
    int status = -1;
    QString lastError;
};

// Runs one build on the worker and waits for its finish signal; stopAt > 0
// sends the page's stop once the build progress reaches it.
template <class Start> Outcome run(int type, Start start, int stopAt = 0, bool optimisation = false)
{
    CreateProfileThread thread(type, int(eWorkflowStep::IccProfile));
    // Connected before the start, so even a branch that finishes at once cannot send its signal
    // unheard.
    QSignalSpy spy(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    start(thread);
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    while (spy.isEmpty()) {
        // Builds and optimisations keep separate progress counters and separate stops, so the flag
        // has to match the job; with the wrong one stopAt would never be reached.
        const int progress = optimisation ? engine->getOptimizationProgress() : engine->getBuildProgress();
        // Repeated on each pass while the progress is at or above stopAt, until the finish signal
        // arrives. With stopAt at 0 the job runs to its end.
        if (stopAt > 0 && progress >= stopAt)
            optimisation ? engine->cancelProfileOptimization() : engine->cancelProfileBuild();
        // Returns early when the signal comes and otherwise after 20 milliseconds, which sets the
        // pace at which the progress is polled.
        spy.wait(20);
    }
    // The signal is sent while the worker is still running. Waiting here lets it end before
    // lastError() is read, and before the thread object is destroyed on return, which Qt does not
    // permit for a running thread.
    thread.wait();
    Outcome o;
    o.result = spy.first().at(0).toBool();
    o.status = spy.first().at(1).toInt();
    o.lastError = thread.lastError();
    return o;
}

} // namespace

class TestPrinterProfileCreation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printerProfileOnTheWorker();
    void stoppedBuildLeavesNothing();
    void optimisation();
    void branchesWithoutBuilds_data();
    void branchesWithoutBuilds();
    void obcWithoutM0AndM2();
    void parametersRoundTrip();

private:
    // Kept for the whole run and not per test, because a profile written by one test is read by a
    // later one.
    QTemporaryDir dir_;
    TestChartInfo chart_;
    ProfileSettingsInfo settings_;
    LightingInfo lighting_;
    // Written by printerProfileOnTheWorker() and used as the input of optimisation(). QtTest runs
    // the slots in the order of their declaration, so the first must stay ahead of the second.
    QString built_;
};

void TestPrinterProfileCreation::initTestCase()
{
    // Installed before the tests make their lcms calls, so the check for an empty message list
    // covers them.
    cmsSetLogErrorHandler(collectLcmsMessage);
    const KcCT::PatchList_t patches = fograPatches();
    QVERIFY2(!patches.isEmpty(), "install icc-profiles-free (tools/deps.sh)");
    chart_.setColorSpace(1);
    chart_.setSelectedMeasurementCondition(kM2);
    chart_.setCorePatches(patches);
    lighting_ = KcCT::ViewingIlluminant(1);
    // Defaults come first and the test's own values after them; the other way round they would be
    // overwritten.
    settings_.setDefaults(true);
    settings_.setColorSpace(1);
    settings_.setInkLimit(330.0);
    settings_.setAtoBTableSize(0);
    settings_.setBtoATableSize(0);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    built_ = dir_.filePath(QStringLiteral("printer.icc"));
}

void TestPrinterProfileCreation::printerProfileOnTheWorker()
{
    // A progress of -1 means that no build is running. It is checked before and after, so the
    // build must also put the counter back.
    QCOMPARE(QuarzelSDKWrapper::instance()->getBuildProgress(), -1);
    const Outcome o = run(int(eWorkflowType::PrinterProfilePro), [&](CreateProfileThread& t) {
        t.startPrinterProfile(&chart_, &settings_, &lighting_, built_);
    });
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    QCOMPARE(o.status, 0);
    QVERIFY(o.lastError.isEmpty());
    QCOMPARE(QuarzelSDKWrapper::instance()->getBuildProgress(), -1);
    QVERIFY(QuarzelSDKWrapper::instance()->isCreatedByProduct(built_));

    // The finished file is read back through lcms, independently of the engine that wrote it.
    cmsHPROFILE profile = cmsOpenProfileFromFile(built_.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    QCOMPARE(cmsGetDeviceClass(profile), cmsSigOutputClass);
    QCOMPARE(cmsGetColorSpace(profile), cmsSigCmykData);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
    QVERIFY(t);
    // The CMYK double format of lcms counts ink in percent, so 100 is the full solid.
    const double solidCyan[4] = {100.0, 0.0, 0.0, 0.0};
    cmsCIELab out;
    cmsDoTransform(t, solidCyan, &out, 1);
    // Solid cyan is clearly green on the a axis and blue on the b axis. The wide limits prove that
    // the tables hold real colour data without tying the test to exact values.
    QVERIFY(out.a < -20.0 && out.b < -30.0);
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    // The messages are joined into the failure text, so a failed check shows what lcms complained
    // about.
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestPrinterProfileCreation::stoppedBuildLeavesNothing()
{
    const QString path = dir_.filePath(QStringLiteral("stopped.icc"));
    // The stop goes out at the first progress of 1 or more, so the build is interrupted after it
    // has begun and not before.
    const Outcome o = run(
        int(eWorkflowType::PrinterProfilePro),
        [&](CreateProfileThread& t) { t.startPrinterProfile(&chart_, &settings_, &lighting_, path); }, 1);
    QVERIFY(!o.result);
    // Status 53 stands for a stop by the user; the cancelled optimisation reports the same number.
    QCOMPARE(o.status, 53);
    QVERIFY(!QFile::exists(path));
}

void TestPrinterProfileCreation::optimisation()
{
    // Needs the profile from the first test, so running this function alone stops here.
    QVERIFY(QFile::exists(built_));
    // The profile to improve travels inside the chart and is not an argument of
    // startPrinterProfile().
    chart_.setOptimizeProfile(built_);
    // The thread takes the condition of the workflow's first data set.
    WorkFlow::switchTo(eWorkflowType::PrinterProfileOptimization)->setMeasurementCondition(1, KcCT::kIlluminationM2);
    const QString path = dir_.filePath(QStringLiteral("optimised.icc"));
    // The first run goes through to the end, which shows that the refused second one fails because
    // of the stop and not because of its input.
    const Outcome done = run(int(eWorkflowType::PrinterProfileOptimization),
                             [&](CreateProfileThread& t) { t.startPrinterProfile(&chart_, &settings_, &lighting_, path); });
    QVERIFY2(done.result, qPrintable(mainLogTail()));
    QCOMPARE(done.status, 0);
    QVERIFY(QFile::exists(path));

    // Stopped by the user: cancelled, never reported as created.
    const QString stopped = dir_.filePath(QStringLiteral("optimised-stopped.icc"));
    const Outcome cancelled = run(
        int(eWorkflowType::PrinterProfileOptimization),
        [&](CreateProfileThread& t) { t.startPrinterProfile(&chart_, &settings_, &lighting_, stopped); }, 1, true);
    // A stop is not an error: the result is false with status 53, but the error text stays empty.
    QVERIFY(!cancelled.result);
    QCOMPARE(cancelled.status, 53);
    QVERIFY(cancelled.lastError.isEmpty());
    QVERIFY(!QFile::exists(stopped));
    // The chart is shared by the later tests, so the profile is taken out again.
    chart_.setOptimizeProfile(QString());
}

void TestPrinterProfileCreation::branchesWithoutBuilds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("emptyChart");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("status");
    // A chart without patches is refused with status 27, the same for a new profile and for an
    // optimisation.
    QTest::newRow("printer, empty chart") << int(eWorkflowType::PrinterProfileEasy) << true << false << 27;
    QTest::newRow("optimisation, empty chart") << int(eWorkflowType::PrinterProfileOptimization) << true << false << 27;
    // This type counts as a success with status 0 although no file is written.
    QTest::newRow("linearisation builds nothing") << int(eWorkflowType::PrinterProfileLinearization) << false << true << 0;
}

void TestPrinterProfileCreation::branchesWithoutBuilds()
{
    QFETCH(int, type);
    QFETCH(bool, emptyChart);
    QFETCH(bool, result);
    QFETCH(int, status);
    TestChartInfo empty;
    const Outcome o = run(type, [&](CreateProfileThread& t) {
        // The empty chart is a local of this test; run() returns only after the worker has ended,
        // so the pointer stays valid for as long as it is used.
        t.startPrinterProfile(emptyChart ? &empty : &chart_, &settings_, &lighting_,
                              dir_.filePath(QStringLiteral("none.icc")));
    });
    QCOMPARE(o.result, result);
    QCOMPARE(o.status, status);
    QVERIFY(o.lastError.isEmpty());
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("none.icc"))));
}

void TestPrinterProfileCreation::obcWithoutM0AndM2()
{
    OBCInfo obc;
    const QString path = dir_.filePath(QStringLiteral("obc.icc"));
    // The chart's patches were measured under M2 only, so one of the two conditions is missing and
    // the build is refused with status 7.
    const Outcome o = run(int(eWorkflowType::PrinterProfileOBC), [&](CreateProfileThread& t) {
        t.startOBCProfile(&chart_, &settings_, &lighting_, &obc, path);
    });
    QVERIFY(!o.result);
    QCOMPARE(o.status, 7);
    // The reason is looked for in the main log, which tells this refusal from other failures with
    // the same result.
    QVERIFY(mainLogTail().contains(QStringLiteral("an OBC profile needs both")));
    QVERIFY(!QFile::exists(path));
    // The refusal must not leave the progress counter looking like a running build.
    QCOMPARE(QuarzelSDKWrapper::instance()->getBuildProgress(), -1);
}

void TestPrinterProfileCreation::parametersRoundTrip()
{
    // CMYK+2 with two of the fixed extra-ink curves.
    PlusNColorInfo inks;
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    // Both settings objects get an ink list of their own, so the values read back below cannot
    // come from the first one.
    settings.setExtraInkInfo(&inks, false);
    settings.setColorSpace(3);
    settings.setInkLimit(320.0);
    settings.setBlackWidth(40);
    settings.setSaturation(60.0);
    settings.setAtoBTableSize(2);
    settings.setChromaticAdaptation(1);
    // The two inks get different curve types, so a mix-up of their order would show.
    settings.setExtraInkCurveType(1, 1);
    settings.setExtraInkCurveType(2, 0);
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    KcProfileParamsRef params = engine->createPrinterParams(settings);
    QVERIFY(params);
    int status = 0;
    // The parameters number colour spaces in their own way: 3 in the settings becomes 14 here and
    // must turn into 3 again on the way back.
    QCOMPARE(KcProfilePrinterParamsGetColorSpace(params, &status), 14);
    // Extra inks are counted from 1. CMYK+2 has numbers 1 and 2, so 2 must be there and 3 must
    // not.
    QVERIFY(KcProfilePrinterParamsHasExtraColorInkGeneration(params, 2, &status));
    QVERIFY(!KcProfilePrinterParamsHasExtraColorInkGeneration(params, 3, &status));

    PlusNColorInfo backInks;
    ProfileSettingsInfo back;
    back.setExtraInkInfo(&backInks, false);
    QVERIFY(engine->populatePrinterProfileSettingsWithProfileParams(params, back, true));
    // The caller has to release the parameters. This comes after they have been copied into the
    // settings, whose values are compared next.
    KcProfilePrinterParamsRelease(params);
    QCOMPARE(back.getColorSpace(), 3);
    QCOMPARE(back.getInkLimit(), 320.0);
    QCOMPARE(back.getBlackWidth(), 40);
    QCOMPARE(back.getSaturation(), 60.0);
    QCOMPARE(back.getAtoBTableSize(), 2);
    QCOMPARE(back.getChromaticAdaptation(), 1);
    QCOMPARE(back.getExtraInkCurveType(1), 1);
    QCOMPARE(back.getExtraInkCurveType(2), 0);
}

// Written out because QTEST_MAIN leaves no room for anything before the application. The temporary
// home is built first and, as locals are destroyed in reverse order, is removed last, after the
// test object and the application.
int main(int argc, char** argv)
{
    TemporaryHome home;
    QApplication app(argc, argv);
    TestPrinterProfileCreation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printer_profilecreation.moc"
