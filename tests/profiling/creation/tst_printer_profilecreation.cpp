// The profile-creation thread with the engine wrapper's printer jobs: a
// CMYK profile from the published FOGRA39L data built on the worker with
// progress and stop, its embedded chart read back through the profile
// files, a black-and-white look, its optimisation, the OBC branch with its
// workflow file, the printer parameters filled from settings and read back.
#include "BrightenedPrint.h"
#include "FograPatches.h"
#include "GreyLook.h"
#include "KeepStandard.h"
#include "TemporaryHome.h"

#include "profiling/creation/CmykPlusNProfile.h"
#include "profiling/creation/CreateProfileThread.h"

#include "KcBlackGeneration.h"
#include "KcColor.h"
#include "KcCxf3.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "cxf/Cxf3OBCProfileFile.h"
#include "cxf/Cxf3ProfileFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/Logger.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

namespace {

// The number by which charts select the condition and patches are asked for their measurement. The
// FOGRA39L chart has measurements under this one but none under condition 1, which profileFiles()
// uses to make a build fail.
constexpr int kM2 = 2;

// Grows for the whole run and isn't cleared between tests, so a later check that it is empty also
// fails on a message raised by an earlier test.
QStringList lcmsMessages;

// The signature is the one cmsSetLogErrorHandler() requires. The context and error code are
// dropped, since the tests just need to know that lcms complained and with what text.
void collectLcmsMessage(cmsContext, cmsUInt32Number, const char* text)
{
    lcmsMessages << QString::fromUtf8(text);
}

// The last lines of the main log, which tell why a build failed.
QString mainLogTail()
{
    // The path comes from the logger itself, so the file read is the one being written. The cut is
    // made after decoding and so counts characters, not bytes, and a shorter log comes back whole.
    // obcWithoutM0AndM2() also searches this tail, so the message it looks for has to lie within
    // these last 1500 characters.
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).right(1500);
}

// How many patch lists the builds wrote to the measurement log.
int loggedPatchLists()
{
    // Counts the heading that starts a logged list, over the entire file. A log that can't be
    // opened counts as 0, and the number includes earlier builds, so callers take it before a
    // build and expect exactly one more afterwards.
    QFile file(loggerForFile(Customization::measurementLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(QStringLiteral("---------- Logging Data"));
}

using brightenedprint::kBands;
using brightenedprint::kM0;
using brightenedprint::spectralPatch;

// What one finished build reported. The tests below expect status 0 on success, 53 after a stop,
// 27 for an empty chart and 7 for an OBC build without both conditions; -1 is just the value
// before a signal has been read.
struct Outcome
{
    bool result = false;
    int status = -1;
    QString lastError;
};

// Runs one build on the worker and waits for its finish signal; stopAt > 0
// sends the page's stop once the build progress reaches it.
template <class Start> Outcome run(int type, Start start, int stopAt = 0, bool optimisation = false)
{
    CreateProfileThread thread(type, int(eWorkflowStep::IccProfile));
    // The spy has to exist before start() is called, otherwise a build that ends at once, as with
    // an empty chart, could emit its signal unseen and the loop below would not end.
    QSignalSpy spy(&thread, &CreateProfileThread::sgProfilingThreadFinished);
    start(thread);
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    // There is no time limit here: the loop ends when the finish signal has been recorded, so each
    // path through the thread has to emit it.
    while (spy.isEmpty()) {
        // Builds and optimisations have separate progress counters and separate cancel calls, so
        // the flag has to match the type of the run. The build counter reads -1 while nothing is
        // being built, so a stopAt of 1 holds the stop back until work is under way.
        const int progress = optimisation ? engine->getOptimizationProgress() : engine->getBuildProgress();
        // The test for stopAt > 0 keeps the default of 0 from cancelling a build as soon as its
        // progress reads 0. The cancel is sent again on each poll until the thread reports its
        // end.
        if (stopAt > 0 && progress >= stopAt)
            optimisation ? engine->cancelProfileOptimization() : engine->cancelProfileBuild();
        // Runs the event loop for up to 20 ms and returns early when the signal arrives, so the
        // progress is polled about fifty times a second.
        spy.wait(20);
    }
    // The signal can arrive while the worker is still leaving its run function. Waiting for its
    // end comes before reading lastError() and before the thread object is destroyed on return.
    thread.wait();
    Outcome o;
    o.result = spy.first().at(0).toBool();
    o.status = spy.first().at(1).toInt();
    o.lastError = thread.lastError();
    return o;
}

// The coordinates of a patch's measurement under the condition, in the
// space (12 spectral, 1 L*a*b*); empty without one.
QVector<double> measuredIn(const KcCT::Patch& patch, int condition, int space)
{
    // Two lookups that fill pointers: first the measurement for the condition, then its value in
    // the wanted space. The || stops after a failed first lookup, so the null measurement is not
    // dereferenced. For example, space 1 gives three coordinates and space 12 gives one per band.
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(condition, measured) || !measured->getColorValue(space, value))
        return {};
    return value->coordinates();
}

// The coordinates of the patch's first target colour, or an empty vector without one, which near()
// then counts as a mismatch.
QVector<double> targetOf(const KcCT::Patch& patch)
{
    KcCT::ColorValue* target = nullptr;
    return patch.firstTargetColor(target) ? target->coordinates() : QVector<double>();
}

// Compares coordinate by coordinate, not by colour distance. Two empty vectors do not match, so a
// measurement missing on both sides can't pass for equal. The size check also keeps b[i] within
// bounds. A difference equal to the tolerance still passes: with 1e-4, 50.00005 against 50 is
// accepted and 50.0002 is not.
bool near(const QVector<double>& a, const QVector<double>& b, double tolerance)
{
    if (a.isEmpty() || a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

// The 4-level CMYK grid measured with and without UV, and the grey chart:
// four columns of 19 greys, each measured the same two ways.
void obcChart(TestChartInfo& chart, OBCInfo& obc)
{
    // Colour space 1 is CMYK. The grid has four levels for each of four inks, so 4 x 4 x 4 x 4 =
    // 256 patches, the number the tests expect to read back.
    chart.setColorSpace(1);
    chart.setSelectedMeasurementCondition(kM2);
    chart.setCorePatches(brightenedprint::gridPatches());
    KcCT::PatchList_t greys;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 19; ++row) {
            // Black is constant within a column: 20, 35, 50 and 65 percent.
            const double k = 20.0 + 15.0 * column;
            // Runs from -13.5 in row 0 through 0 in row 9 to 13.5 in row 18. A negative value is
            // printed as that much cyan and a positive one as yellow, so row 0 of the first column
            // is cyan 13.5 with black 20, and row 18 is yellow 13.5 with black 20.
            const double yellow = (row - 9) * 1.5;
            greys.append(spectralPatch({yellow < 0 ? -yellow : 0.0, 0.0, yellow > 0 ? yellow : 0.0, k}));
        }
    obc.setGrayPatches(greys);
    // All four indexes are 9, the row in which the tint is 0 and the patch is black ink alone.
    obc.setN8Index(9);
    obc.setN65Index(9);
    obc.setN5Index(9);
    obc.setN35Index(9);
}

} // namespace

// QtTest runs the slots in the order declared here, and they share the members below.
// printerProfileOnTheWorker() has to come before blackAndWhiteLook() and optimisation(), which
// open the profile it leaves at built_; optimisation() run by itself stops at its first check. The
// workflow type in WorkflowModel is shared as well, so tests that change it put PrinterProfilePro,
// or the value they found, back.
class TestPrinterProfileCreation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printerProfileOnTheWorker();
    void stoppedBuildLeavesNothing();
    void embeddedMeasurements();
    void profileFiles();
    void blackAndWhiteLook();
    void optimisation();
    void branchesWithoutBuilds_data();
    void branchesWithoutBuilds();
    void obcWithoutM0AndM2();
    void obcOnTheWorker();
    void buildKeepsTheChartItStartedWith_data();
    void buildKeepsTheChartItStartedWith();
    void obcWorkflowRoundTrip();
    void parametersRoundTrip();
    void parametersFromSettings_data();
    void parametersFromSettings();
    void cmykPlusN();

private:
    // A member and not a local of initTestCase(), because CxfWrapper is given its address there
    // and the later tests still go through the wrapper.
    KeepStandard keepStandard_;
    // Holds the files the tests write and is deleted with its contents when the test object goes.
    // Tests that check a file was not written need a name no other test has used.
    QTemporaryDir dir_;
    // The FOGRA39L chart under condition M2. Most tests just build from it; optimisation() also
    // sets the profile to optimise on it and clears that again.
    TestChartInfo chart_;
    // Shared by the builds, so the CxF flag and the black-and-white style are switched on for one
    // run and reset straight after it.
    ProfileSettingsInfo settings_;
    LightingInfo lighting_;
    // Set in initTestCase(), but the file behind it exists only once printerProfileOnTheWorker()
    // has succeeded.
    QString built_;
};

void TestPrinterProfileCreation::initTestCase()
{
    // Installed before any profile is opened, so that messages from the first one are caught too.
    cmsSetLogErrorHandler(collectLcmsMessage);
    CxfWrapper::setCalibrationQuestion(&keepStandard_);
    const KcCT::PatchList_t patches = fograPatches();
    // A failure here makes QtTest skip the test functions, so missing data shows up as this one
    // message and not as a row of failed builds.
    QVERIFY2(!patches.isEmpty(), "install icc-profiles-free (tools/deps.sh)");
    chart_.setColorSpace(1);
    chart_.setSelectedMeasurementCondition(kM2);
    chart_.setCorePatches(patches);
    lighting_ = KcCT::ViewingIlluminant(1);
    // The defaults come first so that the values set below them stand.
    settings_.setDefaults(true);
    settings_.setColorSpace(1);
    settings_.setInkLimit(330.0);
    settings_.setAtoBTableSize(0);
    settings_.setBtoATableSize(0);
    // The workflow type is kept outside the thread and the settings, and createPrinterParams()
    // depends on it, so it has to agree with the type given to run().
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    built_ = dir_.filePath(QStringLiteral("printer.icc"));
}

void TestPrinterProfileCreation::printerProfileOnTheWorker()
{
    // -1 means that no build is running. It is checked again after the build to show that the
    // engine has returned to that state.
    QCOMPARE(QuarzelSDKWrapper::instance()->getBuildProgress(), -1);
    const int logged = loggedPatchLists();
    const Outcome o = run(int(eWorkflowType::PrinterProfilePro), [&](CreateProfileThread& t) {
        t.startPrinterProfile(&chart_, &settings_, &lighting_, built_);
    });
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    // One build writes its patch list to the measurement log exactly once.
    QCOMPARE(loggedPatchLists(), logged + 1);
    QCOMPARE(o.status, 0);
    QVERIFY(o.lastError.isEmpty());
    QCOMPARE(QuarzelSDKWrapper::instance()->getBuildProgress(), -1);
    QVERIFY(QuarzelSDKWrapper::instance()->isCreatedByProduct(built_));

    cmsHPROFILE profile = cmsOpenProfileFromFile(built_.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    QCOMPARE(cmsGetDeviceClass(profile), cmsSigOutputClass);
    QCOMPARE(cmsGetColorSpace(profile), cmsSigCmykData);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
    QVERIFY(t);
    // lcms takes CMYK in double format as ink percentages from 0 to 100, not as fractions, so
    // 100.0 is a solid.
    const double solidCyan[4] = {100.0, 0.0, 0.0, 0.0};
    cmsCIELab out;
    cmsDoTransform(t, solidCyan, &out, 1);
    // Wide bounds that show the ink channels are in the right order and the table holds real
    // colours: a cyan solid near a* -37, b* -50, like the one in cmykPlusN(), passes easily, while
    // a swapped magenta or yellow does not.
    QVERIFY(out.a < -20.0 && out.b < -30.0);
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestPrinterProfileCreation::stoppedBuildLeavesNothing()
{
    const QString path = dir_.filePath(QStringLiteral("stopped.icc"));
    // With stopAt at 1 the first poll that sees the build under way cancels it. The build
    // therefore has to last beyond that poll for the stop to take effect.
    const Outcome o = run(
        int(eWorkflowType::PrinterProfilePro),
        [&](CreateProfileThread& t) { t.startPrinterProfile(&chart_, &settings_, &lighting_, path); }, 1);
    QVERIFY(!o.result);
    QCOMPARE(o.status, 53);
    // A stop must not leave a partly written profile at the target path.
    QVERIFY(!QFile::exists(path));
}

void TestPrinterProfileCreation::embeddedMeasurements()
{
    // With CxF embedding on, the profile carries the chart it was built
    // from: opened as a profile file, the targets, the measurements of the
    // condition and the settings read back in full.
    settings_.setEnableCxfData(true);
    const QString path = dir_.filePath(QStringLiteral("with-cxf.icc"));
    const Outcome o = run(int(eWorkflowType::PrinterProfilePro), [&](CreateProfileThread& t) {
        t.startPrinterProfile(&chart_, &settings_, &lighting_, path);
    });
    // Reset before the first check, because a failing QVERIFY returns from the function at once
    // and would leave embedding on for the tests that follow.
    settings_.setEnableCxfData(false);
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    int version = -1;
    // The caller owns the returned object. The version is filled in by the call: 3 for a profile
    // with embedded CxF data, and 1 for one without, as profileFiles() shows.
    std::unique_ptr<Cxf3ProfileFile> file(openProfileFileFromProfile(path, version));
    QVERIFY(file);
    QCOMPARE(version, 3);
    QVERIFY(file->isCxfBased());
    QCOMPARE(file->name(), QStringLiteral("with-cxf"));
    int space = -1;
    QVERIFY(file->getProfileColorSpace(space));
    TestChartInfo back;
    QVERIFY(file->load(back, int(eWorkflowType::PrinterProfilePro)));
    const KcCT::PatchList_t& built = chart_.corePatches();
    const KcCT::PatchList_t& read = back.allPatches();
    QCOMPARE(read.size(), built.size());
    // Samples the first two patches, the middle one and the last. They are compared by index, so
    // this also shows that the order of the patches survives.
    for (int i : {0, 1, built.size() / 2, built.size() - 1}) {
        // Targets must agree more closely than measurements, 1e-6 against 1e-4.
        QVERIFY2(near(targetOf(read[i]), targetOf(built[i]), 1e-6), qPrintable(QString::number(i)));
        QVERIFY2(near(measuredIn(read[i], kM2, 1), measuredIn(built[i], kM2, 1), 1e-4),
                 qPrintable(QString::number(i)));
    }
    QMap<QString, QString> attributes;
    QVERIFY(file->getCustomAttributes(attributes));
    const QMap<QString, QString> expected = settings_.toAttributeMap();
    // Checks one direction: each setting must be found with its value, while further attributes in
    // the file are allowed. A missing key reads as an empty string.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(attributes.value(it.key()), it.value());
    QVERIFY(QuarzelSDKWrapper::instance()->isCreatedByProduct(path));
    QVERIFY(!QuarzelSDKWrapper::instance()->isBWProfile(path));
}

void TestPrinterProfileCreation::profileFiles()
{
    // A profile without our CxF data is read from its forward table, as
    // measured with UV included.
    settings_.setEnableCxfData(false);
    const QString plain = dir_.filePath(QStringLiteral("without-cxf.icc"));
    const Outcome o = run(int(eWorkflowType::PrinterProfilePro), [&](CreateProfileThread& t) {
        t.startPrinterProfile(&chart_, &settings_, &lighting_, plain);
    });
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    int version = -1;
    std::unique_ptr<Cxf3ProfileFile> external(openProfileFileFromProfile(plain, version));
    QVERIFY(external);
    QCOMPARE(version, 1);
    QVERIFY(!external->isCxfBased());
    TestChartInfo fromTable;
    QVERIFY(external->load(fromTable, int(eWorkflowType::PrinterProfilePro)));
    // The chart was built under M2, but nothing in a plain profile gives that back, so the
    // condition read differs from the one used for the build.
    QCOMPARE(fromTable.selectedMeasurementCondition(), kM0);
    QVERIFY(!fromTable.allPatches().isEmpty());
    // Three coordinates, L*, a* and b*; a table can't give back spectra.
    QCOMPARE(measuredIn(fromTable.allPatches().first(), kM0, 1).size(), 3);
    // A file that doesn't exist gives a null pointer, not an empty object.
    QVERIFY(!openProfileFileFromProfile(dir_.filePath(QStringLiteral("missing.icc")), version));

    // Build objects: only version 1.1 builds; none has a profile handle.
    QVERIFY(!createProfileFile(built_, 1));
    std::unique_ptr<Cxf3ProfileFile> old(createProfileFile(dir_.filePath(QStringLiteral("old.icc")), 2));
    int status = 0;
    QVERIFY(!old->saveProfile(chart_, settings_, lighting_, nullptr, &status));
    QVERIFY(!old->applyAbstractProfile(built_, dir_.filePath(QStringLiteral("old-look.icc")), &status));
    int space = -1;
    QVERIFY(!old->getProfileColorSpace(space));

    // A chart without measurements of its selected condition fails before
    // anything is written.
    const QString unmeasured = dir_.filePath(QStringLiteral("unmeasured.icc"));
    std::unique_ptr<Cxf3ProfileFile> file(createProfileFile(unmeasured, 3));
    // The engine is set so that the failure below comes from the chart's missing measurements and
    // not from a missing engine.
    file->setBuildEngine(QuarzelSDKWrapper::instance()->profileBuildEngine());
    TestChartInfo m1;
    // A copy, so that choosing another condition does not touch the chart the other tests share.
    m1 = chart_;
    m1.setSelectedMeasurementCondition(1);
    QVERIFY(!file->saveProfile(m1, settings_, lighting_, nullptr, &status));
    QVERIFY(!QFile::exists(unmeasured));
}

void TestPrinterProfileCreation::blackAndWhiteLook()
{
    // The style's abstract profile takes every colour to neutral.
    const QString style = QStringLiteral("Neutral.icc");
    const QString folder = WorkspaceUtilities::bwProfilesPath();
    QVERIFY(QDir().mkpath(folder));
    // The name is appended to the folder without a separator, so bwProfilesPath() has to end with
    // one. The settings then carry just the file name.
    QVERIFY(writeGreyLook(folder + style));
    settings_.setBWStyleName(style);
    // Set in addition to the type given to run(), because the printer parameters take their black
    // setting from the workflow model; parametersFromSettings() checks that rule.
    WorkflowModel::setWorkflowType(eWorkflowType::TavikBWPrinterProfile, TestChartColorSpace(1));
    const QString path = dir_.filePath(QStringLiteral("bw.icc"));
    const Outcome o = run(int(eWorkflowType::TavikBWPrinterProfile), [&](CreateProfileThread& t) {
        t.startPrinterProfile(&chart_, &settings_, &lighting_, path);
    });
    // Model and style are both restored ahead of the checks, so a failed build does not turn the
    // following tests into black-and-white ones.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    settings_.setBWStyleName(QString());
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    QCOMPARE(o.status, 0);

    // A saturated red printed through the look and read back through the
    // plain profile is nearly grey.
    cmsHPROFILE look = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE plain = cmsOpenProfileFromFile(built_.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    QVERIFY(look && plain);
    // The look is used from L*a*b* to CMYK, as for printing, and the plain profile below from CMYK
    // back to L*a*b*, which tells what those inks would look like on paper. Reading back through
    // the look itself would not be an independent check.
    cmsHTRANSFORM in =
        cmsCreateTransform(lab, TYPE_Lab_DBL, look, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHTRANSFORM out =
        cmsCreateTransform(plain, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    QVERIFY(in && out);
    const cmsCIELab red{50.0, 60.0, 40.0};
    double cmyk[4] = {0, 0, 0, 0};
    cmsCIELab printed{0, 0, 0};
    cmsDoTransform(in, &red, cmyk, 1);
    cmsDoTransform(out, cmyk, &printed, 1);
    // The distance from the grey axis. The red that goes in has hypot(60, 40), about 72, so a
    // result under 8 means that nearly all of its colour is gone.
    QVERIFY2(std::hypot(printed.a, printed.b) < 8.0,
             qPrintable(QStringLiteral("a* %1 b* %2").arg(printed.a).arg(printed.b)));
    cmsDeleteTransform(in);
    cmsDeleteTransform(out);
    cmsCloseProfile(lab);
    cmsCloseProfile(plain);
    cmsCloseProfile(look);
}

void TestPrinterProfileCreation::optimisation()
{
    // Optimisation starts from an existing profile, the one printerProfileOnTheWorker() built.
    QVERIFY(QFile::exists(built_));
    chart_.setOptimizeProfile(built_);
    // The thread takes the condition of the workflow's first data set.
    WorkFlow::switchTo(eWorkflowType::PrinterProfileOptimization)
        ->setMeasurementCondition(1, KcCT::kIlluminationM2);
    const QString path = dir_.filePath(QStringLiteral("optimised.icc"));
    const int logged = loggedPatchLists();
    const Outcome done = run(int(eWorkflowType::PrinterProfileOptimization), [&](CreateProfileThread& t) {
        t.startPrinterProfile(&chart_, &settings_, &lighting_, path);
    });
    QVERIFY2(done.result, qPrintable(mainLogTail()));
    QCOMPARE(loggedPatchLists(), logged + 1);
    QCOMPARE(done.status, 0);
    QVERIFY(QFile::exists(path));

    // Stopped by the user: cancelled, never reported as created.
    const QString stopped = dir_.filePath(QStringLiteral("optimised-stopped.icc"));
    // The last argument makes run() watch the optimisation's progress and use its cancel call; the
    // build's counter and cancel belong to a different job.
    const Outcome cancelled = run(
        int(eWorkflowType::PrinterProfileOptimization),
        [&](CreateProfileThread& t) { t.startPrinterProfile(&chart_, &settings_, &lighting_, stopped); }, 1,
        true);
    QVERIFY(!cancelled.result);
    QCOMPARE(cancelled.status, 53);
    // A stop by the user is told by the status alone and leaves no error text to show.
    QVERIFY(cancelled.lastError.isEmpty());
    QVERIFY(!QFile::exists(stopped));
    // Cleared because buildKeepsTheChartItStartedWith() later copies this chart.
    chart_.setOptimizeProfile(QString());
}

void TestPrinterProfileCreation::branchesWithoutBuilds_data()
{
    // QFETCH finds a column by name and type, so both have to match the test function below.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("emptyChart");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("status");
    QTest::newRow("printer, empty chart") << int(eWorkflowType::PrinterProfileEasy) << true << false << 27;
    QTest::newRow("optimisation, empty chart")
        << int(eWorkflowType::PrinterProfileOptimization) << true << false << 27;
    // Linearisation reports success although no profile is written, so a true result from the
    // thread does not by itself mean that a file exists.
    QTest::newRow("linearisation builds nothing")
        << int(eWorkflowType::PrinterProfileLinearization) << false << true << 0;
}

void TestPrinterProfileCreation::branchesWithoutBuilds()
{
    QFETCH(int, type);
    QFETCH(bool, emptyChart);
    QFETCH(bool, result);
    QFETCH(int, status);
    TestChartInfo empty;
    const Outcome o = run(type, [&](CreateProfileThread& t) {
        // The empty chart outlives the build, since run() returns only after the thread has ended.
        t.startPrinterProfile(emptyChart ? &empty : &chart_, &settings_, &lighting_,
                              dir_.filePath(QStringLiteral("none.icc")));
    });
    QCOMPARE(o.result, result);
    QCOMPARE(o.status, status);
    QVERIFY(o.lastError.isEmpty());
    // Holds for the successful row too, which is why the rows can share one file name.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("none.icc"))));
}

void TestPrinterProfileCreation::obcWithoutM0AndM2()
{
    OBCInfo obc;
    const QString path = dir_.filePath(QStringLiteral("obc.icc"));
    const Outcome o = run(int(eWorkflowType::PrinterProfileOBC), [&](CreateProfileThread& t) {
        // The shared chart has M2 measurements but none under M0, so the request is refused with
        // status 7.
        t.startOBCProfile(&chart_, &settings_, &lighting_, &obc, path);
    });
    QVERIFY(!o.result);
    QCOMPARE(o.status, 7);
    QVERIFY(mainLogTail().contains(QStringLiteral("an OBC profile needs both")));
    QVERIFY(!QFile::exists(path));
    // A refused build must also leave the engine idle, or the next test would start from a stale
    // progress value.
    QCOMPARE(QuarzelSDKWrapper::instance()->getBuildProgress(), -1);
}

void TestPrinterProfileCreation::buildKeepsTheChartItStartedWith_data()
{
    QTest::addColumn<bool>("obc");
    QTest::newRow("printer") << false;
    QTest::newRow("OBC") << true;
}

// Once a build has started, the page's chart is the page's again: it reads it as it repaints and may
// drop it, and the build goes on with the chart as it was when it started.
void TestPrinterProfileCreation::buildKeepsTheChartItStartedWith()
{
    QFETCH(bool, obc);
    // A copy on the heap, so that it can be destroyed in the middle of the build without harming
    // the shared chart.
    auto chart = std::make_unique<TestChartInfo>(chart_);
    OBCInfo brightened;
    if (obc)
        obcChart(*chart, brightened);
    const QString path = dir_.filePath(QStringLiteral("kept-chart.icc"));
    int shown = 0;
    const Outcome o = run(obc ? int(eWorkflowType::PrinterProfileOBC) : int(eWorkflowType::PrinterProfilePro),
                          [&](CreateProfileThread& t) {
                              // run() calls this on the test's thread and starts polling
                              // afterwards, so the lines below execute while the worker may
                              // already be building.
                              if (obc)
                                  t.startOBCProfile(chart.get(), &settings_, &lighting_, &brightened, path);
                              else
                                  t.startPrinterProfile(chart.get(), &settings_, &lighting_, path);
                              // Reads the chart right after the start, as a repainting page does.
                              // The sum is kept outside the lambda because the chart is gone by
                              // the time it can be checked.
                              shown = chart->currentPatches().size() + chart->corePatches().size();
                              // From here on the pointer given to the thread dangles. The build
                              // can only succeed if the thread took what it needs before its start
                              // function returned.
                              chart.reset();
                          });
    QVERIFY(shown > 0);
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    QCOMPARE(o.status, 0);
    QVERIFY(QFile::exists(path));
    // Both rows use this path. Without the removal, the file left by the first row would satisfy
    // the existence check of the second.
    QVERIFY(QFile::remove(path));
}

void TestPrinterProfileCreation::obcOnTheWorker()
{
    TestChartInfo chart;
    OBCInfo obc;
    obcChart(chart, obc);
    // Taken before the build, which corrects the M2 spectra for the brightener, so that a change
    // to the page's own patches would show up below.
    const QVector<double> measuredM2 = measuredIn(chart.corePatches().at(5), kM2, 12);
    settings_.setEnableCxfData(true);
    const QString path = dir_.filePath(QStringLiteral("obc-built.icc"));
    const Outcome o = run(int(eWorkflowType::PrinterProfileOBC), [&](CreateProfileThread& t) {
        t.startOBCProfile(&chart, &settings_, &lighting_, &obc, path);
    });
    settings_.setEnableCxfData(false);
    QVERIFY2(o.result, qPrintable(mainLogTail()));
    QCOMPARE(o.status, 0);
    QVERIFY(QuarzelSDKWrapper::instance()->isOBCPrinterProfile(path));
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // BToA1 is the table from colour to ink for the relative colorimetric intent.
    QVERIFY(cmsIsTag(profile, cmsSigBToA1Tag));
    cmsCloseProfile(profile);
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
    // The page's chart keeps its spectra as measured.
    QCOMPARE(measuredIn(chart.corePatches().at(5), kM2, 12), measuredM2);

    // The profile carries the chart with both conditions, the corrected M2
    // differing from the measured one where the brightener glows.
    int version = -1;
    std::unique_ptr<Cxf3ProfileFile> file(openProfileFileFromProfile(path, version));
    QVERIFY(file);
    QCOMPARE(version, 3);
    TestChartInfo back;
    QVERIFY(file->load(back, int(eWorkflowType::PrinterProfileOBC)));
    // The grid's 256 patches alone; the 76 greys are not counted among the chart's patches.
    QCOMPARE(back.allPatches().size(), 256);
    const KcCT::Patch& paper = back.allPatches().first();
    QVERIFY(near(measuredIn(paper, kM0, 12), measuredIn(chart.corePatches().first(), kM0, 12), 1e-4));
    // The values may differ from the measured ones after the correction, so just the number of
    // bands is checked.
    QCOMPARE(measuredIn(paper, kM2, 12).size(), kBands);
}

void TestPrinterProfileCreation::obcWorkflowRoundTrip()
{
    // Opening a workflow file reports an unreadable one through the running
    // workflow.
    WorkFlow::switchTo(eWorkflowType::PrinterProfileOBC);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
    TestChartInfo chart;
    OBCInfo obc;
    obcChart(chart, obc);
    obc.setTitle(QStringLiteral("Satin 240"));
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setColorSpace(1);
    settings.setSaturation(70.0);
    settings.setAtoBTableSize(2);
    settings.setInkLimit(310.0);
    settings.setBlackWidth(35);
    const KcCT::ViewingIlluminant light(6500.0);
    const QString path = dir_.filePath(QStringLiteral("workflow.cxf"));
    // The same engine serves the writers and readers below, and each of them is given it before it
    // saves or loads.
    ProfileBuildEngine* engine = QuarzelSDKWrapper::instance()->profileBuildEngine();
    std::unique_ptr<Cxf3OBCProfileFile> writer(createOBCProfileFile(path, 3));
    writer->setBuildEngine(engine);
    // The map carries free attributes of the workflow next to the chart, greys, settings and
    // light; "Step" is read back further down.
    QVERIFY(
        writer->saveWorkflow(chart, obc, settings, light, {{QStringLiteral("Step"), QStringLiteral("9")}}));

    int version = -1;
    // The reader is chosen from the file's content, and the version found is returned through the
    // second argument.
    std::unique_ptr<Cxf3OBCProfileFile> reader(openOBCProfileFile(path, version));
    QVERIFY(reader);
    QCOMPARE(version, 3);
    reader->setBuildEngine(engine);
    TestChartInfo chartBack;
    OBCInfo obcBack;
    ProfileSettingsInfo settingsBack;
    KcCT::ViewingIlluminant lightBack;
    QMap<QString, QString> attributes;
    PrinterQAInfo qa;
    QVERIFY2(reader->loadWorkflow(chartBack, obcBack, settingsBack, lightBack, attributes, qa),
             qPrintable(mainLogTail()));
    QCOMPARE(chartBack.allPatches().size(), 256);
    QVERIFY(near(measuredIn(chartBack.allPatches().at(7), kM0, 12),
                 measuredIn(chart.corePatches().at(7), kM0, 12), 1e-4));
    QVERIFY(near(measuredIn(chartBack.allPatches().at(7), kM2, 12),
                 measuredIn(chart.corePatches().at(7), kM2, 12), 1e-4));
    const KcCT::PatchList_t greys = obcBack.getGrayPatches();
    // Four columns of 19 greys.
    QCOMPARE(greys.size(), 76);
    // Patch 20 is row 1 of the second column, as 19 + 1 = 20: cyan 12 with black 35. A mix-up of
    // rows and columns would therefore show.
    QVERIFY(near(measuredIn(greys.at(20), kM0, 12), measuredIn(obc.getGrayPatches().at(20), kM0, 12), 1e-4));
    QVERIFY(near(measuredIn(greys.at(20), kM2, 12), measuredIn(obc.getGrayPatches().at(20), kM2, 12), 1e-4));
    QCOMPARE(obcBack.title(), QStringLiteral("Satin 240"));
    QCOMPARE(obcBack.n8Index(), 9);
    QCOMPARE(settingsBack.getColorSpace(), 1);
    QCOMPARE(settingsBack.getSaturation(), 70.0);
    QCOMPARE(settingsBack.getAtoBTableSize(), 2);
    QCOMPARE(settingsBack.getInkLimit(), 310.0);
    QCOMPARE(settingsBack.getBlackWidth(), 35);
    QCOMPARE(lightBack.daylightTemperature(), 6500.0);
    QCOMPARE(attributes.value(QStringLiteral("Step")), QStringLiteral("9"));

    // Version 1.0 workflows are read and written as one workflow text, but
    // build no profiles.
    const QString oldPath = dir_.filePath(QStringLiteral("old.cxf"));
    std::unique_ptr<Cxf3OBCProfileFile> old(createOBCProfileFile(oldPath, 2));
    old->setBuildEngine(engine);
    // "Step" is 7 here and was 9 before, so that the attribute map, which is used again for
    // reading, shows that it was really filled anew.
    QVERIFY(old->saveWorkflow(chart, obc, settings, light, {{QStringLiteral("Step"), QStringLiteral("7")}}));
    int status = 0;
    // Saving the workflow works for this version, building a profile from it does not.
    QVERIFY(!old->saveProfile(chart, settings, light, obc, nullptr, &status));
    std::unique_ptr<Cxf3OBCProfileFile> oldReader(openOBCProfileFile(oldPath, version));
    QVERIFY(oldReader);
    QCOMPARE(version, 2);
    oldReader->setBuildEngine(engine);
    TestChartInfo oldChart;
    OBCInfo oldObc;
    ProfileSettingsInfo oldSettings;
    KcCT::ViewingIlluminant oldLight;
    QVERIFY2(oldReader->loadWorkflow(oldChart, oldObc, oldSettings, oldLight, attributes, qa),
             qPrintable(mainLogTail()));
    QCOMPARE(oldChart.corePatches().size(), 256);
    QVERIFY(near(measuredIn(oldChart.corePatches().at(7), kM0, 12),
                 measuredIn(chart.corePatches().at(7), kM0, 12), 1e-4));
    QCOMPARE(oldObc.getGrayPatches().size(), 76);
    QCOMPARE(oldObc.title(), QStringLiteral("Satin 240"));
    QCOMPARE(oldSettings.getSaturation(), 70.0);
    QCOMPARE(oldSettings.getInkLimit(), 310.0);
    QCOMPARE(oldLight.daylightTemperature(), 6500.0);
    QCOMPARE(attributes.value(QStringLiteral("Step")), QStringLiteral("7"));
    // The chart takes its title from the name of the file, old.cxf, without the extension.
    QCOMPARE(oldChart.title(), QStringLiteral("old"));

    // A version 1.0 print-QA workflow fills the print-QA record instead.
    PrinterQAInfo wedge;
    wedge.setControlWedgePatches(chart.corePatches().mid(0, 12));
    // The text comes straight from the wrapper and is written to the file by hand, so the reader
    // has to recognise a print-QA workflow from its content.
    const QString qaText = CxfWrapper::instance()->serializePrinterQAWorkflowToCxf(wedge, {});
    QVERIFY(!qaText.isEmpty());
    const QString qaPath = dir_.filePath(QStringLiteral("qa.cxf"));
    QFile qaFile(qaPath);
    QVERIFY(qaFile.open(QIODevice::WriteOnly));
    qaFile.write(qaText.toUtf8());
    qaFile.close();
    std::unique_ptr<Cxf3OBCProfileFile> qaReader(openOBCProfileFile(qaPath, version));
    QVERIFY(qaReader);
    QCOMPARE(version, 2);
    qaReader->setBuildEngine(engine);
    TestChartInfo qaChart;
    // Starts from a value other than the expected one, so that the 1 checked below must have been
    // set by the loading.
    qaChart.setColorSpace(0);
    QVERIFY(qaReader->loadWorkflow(qaChart, oldObc, oldSettings, oldLight, attributes, qa));
    QCOMPARE(qa.controlWedgePatches().size(), 12);
    QCOMPARE(qaChart.colorSpace(), 1);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
}

void TestPrinterProfileCreation::parametersRoundTrip()
{
    // CMYK+2 with two of the fixed extra-ink curves.
    PlusNColorInfo inks;
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setExtraInkInfo(&inks, false);
    // The settings count 1 for CMYK, 2 for CMYK+1 and 3 for CMYK+2. The engine has its own
    // numbering, which is why 14 is expected from the parameters.
    settings.setColorSpace(3);
    settings.setInkLimit(320.0);
    settings.setBlackWidth(40);
    settings.setSaturation(60.0);
    settings.setAtoBTableSize(2);
    settings.setChromaticAdaptation(1);
    settings.setExtraInkCurveType(1, 1);
    settings.setExtraInkCurveType(2, 0);
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    KcProfileParamsRef params = engine->createPrinterParams(settings);
    QVERIFY(params);
    int status = 0;
    QCOMPARE(KcProfilePrinterParamsGetColorSpace(params, &status), 14);
    // Extra inks are numbered from 1, so CMYK+2 has curves for inks 1 and 2 and none for 3.
    QVERIFY(KcProfilePrinterParamsHasExtraColorInkGeneration(params, 2, &status));
    QVERIFY(!KcProfilePrinterParamsHasExtraColorInkGeneration(params, 3, &status));

    PlusNColorInfo backInks;
    ProfileSettingsInfo back;
    // The receiving settings need an ink record of their own; sharing the first one would make the
    // curve types match without having been read.
    back.setExtraInkInfo(&backInks, false);
    QVERIFY(engine->populatePrinterProfileSettingsWithProfileParams(params, back, true));
    // The caller owns the parameters and releases them after the last read; the settings filled
    // from them remain usable.
    KcProfilePrinterParamsRelease(params);
    QCOMPARE(back.getColorSpace(), 3);
    QCOMPARE(back.getInkLimit(), 320.0);
    QCOMPARE(back.getBlackWidth(), 40);
    QCOMPARE(back.getSaturation(), 60.0);
    QCOMPARE(back.getAtoBTableSize(), 2);
    QCOMPARE(back.getChromaticAdaptation(), 1);
    QCOMPARE(back.getExtraInkCurveType(1), 1);
    QCOMPARE(back.getExtraInkCurveType(2), 0);
    // The parameters' geometry (the engine's 45/0) replaces the reset value.
    QCOMPARE(settings.getGeometry(), 45.0);
    QCOMPARE(back.getGeometry(), 0.0);
}

void TestPrinterProfileCreation::parametersFromSettings_data()
{
    // inkCurvePoints and curveTypeBack belong together: with 0 points no extra-ink curve is
    // expected, and the -1 beside it is not looked at.
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("iccVersion");
    QTest::addColumn<int>("curveType");
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<int>("engineVersion");
    QTest::addColumn<int>("inkCurvePoints");
    QTest::addColumn<int>("curveTypeBack");
    QTest::addColumn<bool>("maximumBlack");
    const int profiling = int(eWorkflowType::PrinterProfileEasy);
    // CMYK has no extra inks, and filling goes on to the end.
    QTest::newRow("CMYK") << 1 << 4 << 0 << profiling << 4 << 0 << -1 << false;
    // ICC version 3 goes as 0, which the engine takes for its default.
    QTest::newRow("ICC version 3") << 1 << 3 << 0 << profiling << 4 << 0 << -1 << false;
    QTest::newRow("ICC version 2") << 1 << 2 << 0 << profiling << 2 << 0 << -1 << false;
    // Each ink-curve type the ink record keeps sends its own curve, which
    // reads back as that type; the record keeps 7 as 3.
    QTest::newRow("CMYK+1, curve type 0") << 2 << 4 << 0 << profiling << 4 << 4 << 0 << false;
    QTest::newRow("CMYK+1, curve type 2") << 2 << 4 << 2 << profiling << 4 << 3 << 2 << false;
    QTest::newRow("CMYK+1, curve type 7") << 2 << 4 << 7 << profiling << 4 << 3 << 3 << false;
    // A black-and-white print always uses the most black.
    QTest::newRow("black-and-white print")
        << 1 << 4 << 0 << int(eWorkflowType::TavikBWPrinterProfile) << 4 << 0 << -1 << true;
}

void TestPrinterProfileCreation::parametersFromSettings()
{
    QFETCH(int, colorSpace);
    QFETCH(int, iccVersion);
    QFETCH(int, curveType);
    QFETCH(int, workflowType);
    QFETCH(int, engineVersion);
    QFETCH(int, inkCurvePoints);
    QFETCH(int, curveTypeBack);
    QFETCH(bool, maximumBlack);
    PlusNColorInfo inks;
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setExtraInkInfo(&inks, false);
    settings.setColorSpace(colorSpace);
    settings.setProfileVersion(iccVersion);
    // Switched off in the settings for each row, so the true expected for the black-and-white
    // print can only come from the workflow type.
    settings.setUseMaximumBlack(false);
    // CMYK has no extra ink whose curve could be set.
    if (colorSpace > 1)
        settings.setExtraInkCurveType(1, curveType);
    // The workflow type and colour space are saved here and put back right after the parameters
    // are made, before the first check can return from the function.
    const eWorkflowType before = WorkflowModel::workflowType();
    const TestChartColorSpace beforeSpace = WorkflowModel::colorSpace();
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(colorSpace));
    KcProfileParamsRef params = QuarzelSDKWrapper::instance()->createPrinterParams(settings);
    WorkflowModel::setWorkflowType(before, beforeSpace);
    QVERIFY(params);
    int status = 0;
    QCOMPARE(KcProfilePrinterParamsGetProfileVersion(params, &status), engineVersion);
    // A function with Copy in its name hands over an object that the caller has to release, like
    // the ink curve further down.
    KcBlackGenerationRef black = KcProfilePrinterParamsBlackGenerationCopy(params, &status);
    QVERIFY(black);
    QCOMPARE(KcBlackGenerationGetUseMaximumBlack(black, &status), maximumBlack);
    KcBlackGenerationRelease(black);
    // Compares two truths: an ink curve has to exist exactly when the row expects points, so an
    // unexpected curve for CMYK fails as well.
    QCOMPARE(KcProfilePrinterParamsHasExtraColorInkGeneration(params, 1, &status), inkCurvePoints > 0);
    if (inkCurvePoints > 0) {
        KcInkGenerationRef ink = KcProfilePrinterParamsExtraColorInkGenerationCopy(params, 1, &status);
        QCOMPARE(KcInkGenerationGetCurveNumberOfPoints(ink, &status), inkCurvePoints);
        KcInkGenerationRelease(ink);
        PlusNColorInfo backInks;
        ProfileSettingsInfo back;
        back.setExtraInkInfo(&backInks, false);
        QVERIFY(QuarzelSDKWrapper::instance()->populatePrinterProfileSettingsWithProfileParams(params, back,
                                                                                               true));
        QCOMPARE(back.getExtraInkCurveType(1), curveTypeBack);
    }
    KcProfilePrinterParamsRelease(params);
}

void TestPrinterProfileCreation::cmykPlusN()
{
    // Paper, C, M, Y, K, an orange and a green as measured solids.
    const QVector<QVector<double>> labs{{95, 0, -2}, {55, -37, -50}, {48, 74, -3}, {89, -5, 93},
                                        {16, 0, 0},  {65, 50, 70},   {55, -60, 20}};
    KcCT::PatchList_t solids;
    for (const QVector<double>& lab : labs) {
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::LabColorValue(lab[0], lab[1], lab[2]));
        solids.append(patch);
    }
    const QString path = dir_.filePath(QStringLiteral("plus2.icc"));
    QString error;
    QVERIFY(QuarzelSDKWrapper::instance()->createCmykPlusNProfile(solids, path, &error));
    QVERIFY(error.isEmpty());
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // Seven solids less the paper leave six inks, hence a six-channel profile.
    QCOMPARE(cmsGetColorSpace(profile), cmsSig6colorData);
    cmsCloseProfile(profile);

    // Only 6 to 9 solids name a standard profile; others touch no file.
    QVERIFY(!CmykPlusNProfile::pathFor(7).isEmpty());
    QVERIFY(CmykPlusNProfile::pathFor(10).isEmpty());
    // Repeats the first three solids, giving 7 + 3 = 10, one more than the largest accepted count.
    // Both the direct call and the one through the wrapper must refuse it.
    solids.append(solids.mid(0, 3));
    QVERIFY(!CmykPlusNProfile::create(solids, &error));
    const QString other = dir_.filePath(QStringLiteral("plus5.icc"));
    QVERIFY(!QuarzelSDKWrapper::instance()->createCmykPlusNProfile(solids, other, &error));
    QVERIFY(!QFile::exists(other));
}

int main(int argc, char** argv)
{
    // Constructed before the application and destroyed after it, so the paths looked up by the
    // application and the tests are resolved while the temporary home is in place.
    TemporaryHome home;
    QApplication app(argc, argv);
    TestPrinterProfileCreation test;
    // qExec() returns the number of failed tests, so the process ends with 0 when all have passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printer_profilecreation.moc"
