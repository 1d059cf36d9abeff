/*
 * Runs one profile build on a worker thread and reports its outcome by signal. A start method
 * stores the inputs in members and starts the thread; run() then picks the branch by workflow
 * type, and that branch checks its inputs before it hands them to an engine wrapper. The start
 * method has to match the type given at construction, since each branch reads only the members its
 * own start method fills. The members are shared without a lock, so they are written before
 * start() and left alone until the finish signal.
 */
#include "profiling/creation/CreateProfileThread.h"

#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profiling/devicelink/LinkProfileInfo.h"
#include "profiling/devicelink/LinkProfileWrapper.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowTypes.h"

#include <QFileInfo>

namespace {

constexpr int kDataSetOne = 1;
// These two statuses are set by this class, before any engine call: the first for an empty patch
// list, the second for a missing record.
constexpr int kNoPatches = 27;
constexpr int kMissingRecord = 28;

// The display and projector kinds.
bool isDisplayKind(int type)
{
    return type >= 1 && type <= 4;
}

// The scanner and camera kinds.
bool isScannerKind(int type)
{
    return type == 16 || type == 17;
}

// A function-local static, so the holder is constructed at first use and does not depend on the
// initialisation order of other static objects.
CreateProfileThread::ScannerBuildSource& scannerBuildSource()
{
    static CreateProfileThread::ScannerBuildSource source;
    return source;
}

} // namespace

bool CreateProfileThread::isPrinterKind(int type)
{
    switch (eWorkflowType(type)) {
    case eWorkflowType::PrinterProfileEasy:
    case eWorkflowType::PrinterProfilePro:
    case eWorkflowType::StralePrinterProfile:
    case eWorkflowType::TavikBWPrinterProfile:
    case eWorkflowType::TavikPrinterProfile:
        return true;
    default:
        return false;
    }
}

void CreateProfileThread::setScannerBuildSource(ScannerBuildSource source)
{
    scannerBuildSource() = std::move(source);
}

CreateProfileThread::CreateProfileThread(int workflowType, int workflowStep)
    : workflowType_(workflowType), workflowStep_(workflowStep)
{
}

// Serves both the printer kinds and the optimisation, which is the one branch to read
// optimizeSourcePath_.
void CreateProfileThread::startPrinterProfile(TestChartInfo* chart, ProfileSettingsInfo* settings,
                                              LightingInfo* lighting, const QString& profilePath)
{
    testChartInfo_ = chart ? std::optional<TestChartInfo>(*chart) : std::nullopt;
    // At the second-chart step the build takes the patches of the whole chart, at other steps only
    // the current ones. With a null chart patches_ is not filled, so a new thread object ends with
    // kNoPatches.
    if (chart) {
        patches_ = workflowStep_ == int(eWorkflowStep::SecondChartPrint) ? chart->allPatches()
                                                                         : chart->currentPatches();
        optimizeSourcePath_ = chart->optimizeProfile();
    }
    lightingInfo_ = lighting;
    profileSettings_ = settings;
    profilePath_ = profilePath;
    start(QThread::InheritPriority);
}

// Does not fill patches_: the OBC branch passes the chart copy to the engine instead and makes no
// check for patches.
void CreateProfileThread::startOBCProfile(TestChartInfo* chart, ProfileSettingsInfo* settings,
                                          LightingInfo* lighting, OBCInfo* obc, const QString& profilePath)
{
    testChartInfo_ = chart ? std::optional<TestChartInfo>(*chart) : std::nullopt;
    profileSettings_ = settings;
    lightingInfo_ = lighting;
    obcInfo_ = obc;
    profilePath_ = profilePath;
    start(QThread::InheritPriority);
}

void CreateProfileThread::startDisplayProfile(KcDisplayProfileObjectRef displayProfileObject,
                                              const QString& cxfData, const QString& profilePath,
                                              bool alreadyBuilt)
{
    displayProfileObject_ = displayProfileObject;
    displayCxfData_ = cxfData;
    profilePath_ = profilePath;
    // A profile object that is already built is only saved by run().
    buildDisplayProfile_ = !alreadyBuilt;
    start(QThread::InheritPriority);
}

void CreateProfileThread::startLinkProfile(LinkProfileInfo* linkInfo, const QString& profilePath)
{
    linkInfo_ = linkInfo;
    profilePath_ = profilePath;
    start(QThread::InheritPriority);
}

void CreateProfileThread::startScannerProfile(const QString& profilePath)
{
    profilePath_ = profilePath;
    // The source runs here, on the caller's thread, and returns the function that run() will call
    // later. With no source installed scannerBuild_ stays empty.
    if (scannerBuildSource())
        scannerBuild_ = scannerBuildSource()(profilePath, this);
    start(QThread::InheritPriority);
}

void CreateProfileThread::run()
{
    bool result = true;
    int status = 0;
    if (isPrinterKind(workflowType_))
        result = runPrinterProfile(&status);
    else if (workflowType_ == int(eWorkflowType::PrinterProfileOBC))
        result = runOBCProfile(&status);
    else if (workflowType_ == int(eWorkflowType::PrinterProfileOptimization))
        result = runOptimization(&status);
    else if (isDisplayKind(workflowType_))
        result = runDisplayProfile();
    else if (isScannerKind(workflowType_))
        result = scannerBuild_ && scannerBuild_(&status);
    else if (workflowType_ == int(eWorkflowType::DeviceLinkProfile))
        result = runLinkProfile(&status);
    // Emitted from the worker thread, so a receiver living in another thread gets it queued under
    // the default connection type.
    emit sgProfilingThreadFinished(result, status);
}

// Reads profileSettings_ without a null check, so it may be called only after runPrinterProfile
// has checked the records. The look applies only when edition, step and workflow type all match;
// otherwise the result is empty.
QString CreateProfileThread::blackAndWhiteLook() const
{
    if (!Customization::instance()->isTintorraEdition() || workflowStep_ != int(eWorkflowStep::IccProfile) ||
        workflowType_ != int(eWorkflowType::TavikBWPrinterProfile))
        return {};
    // An empty style and the translated "None" both mean no look. Otherwise only the file name is
    // kept: "a/b/Look.icc" becomes "Look.icc" in the black-and-white folder.
    const QString style = profileSettings_->getBWStyleName();
    if (style.isEmpty() || style == tr("None"))
        return {};
    // The style names a profile of the workspace's black-and-white folder,
    // never a path elsewhere.
    return WorkspaceUtilities::bwProfilesPath() + QFileInfo(style).fileName();
}

bool CreateProfileThread::runPrinterProfile(int* status)
{
    // The patches are tested before the records, so a build started with a null chart reports 27,
    // not 28.
    if (patches_.isEmpty()) {
        *status = kNoPatches;
        return false;
    }
    if (!profileSettings_ || !lightingInfo_ || !testChartInfo_) {
        *status = kMissingRecord;
        return false;
    }
    return QuarzelSDKWrapper::instance()->createPrinterProfile(profilePath_, *profileSettings_,
                                                               *lightingInfo_, *testChartInfo_, patches_,
                                                               status, blackAndWhiteLook());
}

bool CreateProfileThread::runOBCProfile(int* status)
{
    if (!profileSettings_ || !lightingInfo_ || !testChartInfo_ || !obcInfo_) {
        *status = kMissingRecord;
        return false;
    }
    return QuarzelSDKWrapper::instance()->createOBCPrinterProfile(
        profilePath_, *testChartInfo_, *profileSettings_, *lightingInfo_, *obcInfo_, status);
}

// Needs no lighting record, unlike the printer and OBC branches.
bool CreateProfileThread::runOptimization(int* status)
{
    if (patches_.isEmpty()) {
        *status = kNoPatches;
        return false;
    }
    if (!profileSettings_ || !testChartInfo_) {
        *status = kMissingRecord;
        return false;
    }
    // The measurement condition comes from the running workflow; -1 is passed when there is no
    // workflow instance.
    const int condition =
        WorkFlow::hasInstance() ? int(WorkFlow::getInstance()->getMeasurementCondition(kDataSetOne)) : -1;
    // The engine writes its explanation into lastError_ on this thread, so the page should read
    // lastError() after the finish signal.
    return QuarzelSDKWrapper::instance()->optimizePrinterProfile(
        profilePath_, optimizeSourcePath_, *profileSettings_, *testChartInfo_, patches_, &lastError_,
        condition, workflowType_, status);
}

// The display operations log their own failures; the status stays 0.
bool CreateProfileThread::runDisplayProfile()
{
    // Starting from true lets an already built object go straight to saving, while a failed build
    // skips the save.
    bool result = true;
    if (buildDisplayProfile_)
        result = DisplayProfileWrapper::buildProfile(displayProfileObject_);
    if (result)
        result = DisplayProfileWrapper::saveProfile(displayProfileObject_, displayCxfData_, profilePath_);
    return result;
}

bool CreateProfileThread::runLinkProfile(int* status)
{
    // A null linkInfo_ gives null params, so the one test below covers both cases and linkInfo_
    // can be dereferenced after it.
    KcLinkProfileParamsRef params = linkInfo_ ? linkInfo_->createEngineParams() : nullptr;
    if (!params) {
        *status = kMissingRecord;
        return false;
    }
    lastError_.clear();
    const bool result = LinkProfileWrapper::instance()->createLinkProfile(
        params, linkInfo_->targetProfile, linkInfo_->sourceProfile, profilePath_, status, &lastError_);
    // The params belong to this method and are released whether or not the link was created.
    KcLinkProfileParamsRelease(params);
    return result;
}
