// The wrapper's long printer jobs: a profile built from a measured chart, an
// optical-brightener-compensated profile, and the optimisation of an
// existing profile, with the progress the page polls and stops.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"

#include "KcBlackGeneration.h"
#include "KcColor.h"
#include "KcCxf3Marshal.h"
#include "KcMap.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/ViewingIlluminant.h"
#include "colour/patches/PatchUtilities.h"
#include "cxf/Cxf3OBCProfileFile.h"
#include "cxf/Cxf3ProfileFile.h"
#include "cxf/CxfWrapper.h"
#include "cxf/ProfileBuildEngine.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <QDir>
#include <QTemporaryFile>

#include <memory>

namespace {

// Codes the jobs put into their status. kNoPatches and kMissingMeasurements are set here when the
// input falls short, while kStopped is compared with what the build or the engine reports after a
// stop. A failed job never leaves the status at 0: a failure without a code of its own ends as 1.
constexpr int kNoPatches = 27;
constexpr int kStopped = 53;
constexpr int kMissingMeasurements = 7;
// Condition numbers as Patch::measuredColor() takes them. An OBC job needs both, M0 as the
// measurement with UV included and M2 as the one with UV excluded.
constexpr int kConditionM0 = 0;
constexpr int kConditionM2 = 2;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Picks the engine's release call by the type of the pointer, so one deleter serves each handle
// type held in an Owned. unique_ptr calls it only for a pointer that is not null, so an Owned that
// never got an object releases nothing. A further handle type needs its own overload here before
// Owned can hold it.
struct Releaser
{
    void operator()(_KcBlackGeneration* generation) const { KcBlackGenerationRelease(generation); }
    void operator()(_KcInkLimit* limit) const { KcInkLimitRelease(limit); }
    void operator()(_KcInkGeneration* generation) const { KcInkGenerationRelease(generation); }
    void operator()(_KcNameValueMap* map) const { KcNameValueMapRelease(map); }
    void operator()(_KcProfileParams* params) const { KcProfileParamsRelease(params); }
    void operator()(_KcProfile* profile) const { KcProfileRelease(profile); }
};
template <class T> using Owned = std::unique_ptr<T, Releaser>;

// The engine colour of each patch's measurement of the condition, its first
// spectral or L*a*b* value; the colours belong to the patches.
bool conditionColors(KcCT::PatchList_t& patches, int condition, QVector<KcColorRef>& out)
{
    // Adds one colour per patch in the order of the list, so with an empty out, entry i belongs to
    // patch i. The first patch without the measurement or without a usable value ends the walk
    // with false; out then holds the colours gathered up to there and must not be used.
    for (const KcCT::Patch& patch : patches) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* value = nullptr;
        if (!patch.measuredColor(condition, measurement) ||
            !measurement->findColorValue(KcCT::ColorValue::reflectiveColorSpaces(), value))
            return false;
        out.append(value->kcUpdate());
    }
    return true;
}

bool hasCondition(const KcCT::PatchList_t& patches, int condition)
{
    // Tests the first patch only and lets it stand for the whole chart. mid(0, 1) of an empty list
    // is empty, so a chart without patches counts as lacking the condition. A gap in a later patch
    // passes this test and shows only when the whole list is walked.
    KcCT::PatchList_t first = patches.mid(0, 1);
    QVector<KcColorRef> ignored;
    return !first.isEmpty() && conditionColors(first, condition, ignored);
}

QString groupName(int condition)
{
    // Conditions 0 and 1 have names of their own; 2 and all other numbers take the M2 name.
    // specName() must keep the same cases, because the optimisation hands both names of one
    // condition to the engine: condition 1 gives M1MeasurementsObjectType here and
    // M1MeasurementsSpecObjectType there.
    switch (condition) {
    case 0:
        return QStringLiteral("M0MeasurementsObjectType");
    case 1:
        return QStringLiteral("M1MeasurementsObjectType");
    default:
        return QStringLiteral("M2MeasurementsObjectType");
    }
}

QString specName(int condition)
{
    switch (condition) {
    case 0:
        return QStringLiteral("M0MeasurementsSpecObjectType");
    case 1:
        return QStringLiteral("M1MeasurementsSpecObjectType");
    default:
        return QStringLiteral("M2MeasurementsSpecObjectType");
    }
}

Owned<_KcNameValueMap> newMap()
{
    // Throws instead of answering null, so the caller can use the map unchecked but has to call
    // this inside its try block. A map that arrives with a nonzero status is released by its Owned
    // as the exception leaves.
    int status = 0;
    Owned<_KcNameValueMap> map(KcNameValueMapCreate(&status));
    if (!map || status != 0)
        throw Exception(QStringLiteral("%1 -> KcNameValueMapCreate() failed.").arg(TINTORRA_LOG_LOCATION));
    return map;
}

// The wrapper's part in the profile files' builds.
class WrapperBuildEngine : public ProfileBuildEngine
{
public:
    // The overrides hold no state and pass their arguments on to the single wrapper instance. They
    // let the profile file objects reach the wrapper through the ProfileBuildEngine interface, so
    // a change in a wrapper method also changes the builds that run through these objects.
    void setCreatorApp(KcNameValueMapRef map, int* status) override
    {
        QuarzelSDKWrapper::instance()->setCreatorApp(map, status);
    }
    void setOBCPrinter(KcNameValueMapRef map, int* status) override
    {
        QuarzelSDKWrapper::instance()->setOBCPrinter(map, status);
    }
    void setIsKestraProfile(KcNameValueMapRef map, bool isKestra, int* status) override
    {
        QuarzelSDKWrapper::instance()->setIsKestraProfile(map, isKestra, status);
    }
    void setIsBWProfile(KcNameValueMapRef map, bool isBlackAndWhite, int* status) override
    {
        QuarzelSDKWrapper::instance()->setIsBWProfile(map, isBlackAndWhite, status);
    }
    // On false the wrapper has already released params, so the caller must neither use nor release
    // them again. setViewIlluminant() below differs: on false it leaves them with the caller.
    bool fillPrinterParams(KcProfileParamsRef params, const ProfileSettingsInfo& settings) override
    {
        return QuarzelSDKWrapper::instance()->fillPrinterParams(params, settings);
    }
    bool setViewIlluminant(KcProfileParamsRef params, const KcCT::ViewingIlluminant& illuminant) override
    {
        return QuarzelSDKWrapper::instance()->setViewIlluminant(params, illuminant);
    }
    bool getOBCCorrectedMeasurements(const KcCT::PatchList_t& patches, const KcCT::PatchList_t& grayPatches,
                                     const int* grayIndices, int grayIndexCount,
                                     KcCT::PatchList_t& corrected) override
    {
        return QuarzelSDKWrapper::instance()->getOBCCorrectedMeasurements(patches, grayPatches, grayIndices,
                                                                          grayIndexCount, corrected);
    }
    // The caller owns the parameters it gets and has to release them; null means that nothing was
    // created or that it has been released already.
    KcProfileParamsRef createPrinterParams(const ProfileSettingsInfo& settings) override
    {
        return QuarzelSDKWrapper::instance()->createPrinterParams(settings);
    }
    KcProfileParamsRef createPrinterProfileParams(const ProfileSettingsInfo& settings,
                                                  const KcCT::ViewingIlluminant& illuminant,
                                                  const TestChartInfo& chart, const OBCInfo& obc,
                                                  const QMap<QString, QString>& extra) override
    {
        return QuarzelSDKWrapper::instance()->createPrinterProfileParams(settings, illuminant, chart, obc,
                                                                         extra);
    }
    bool readPrinterParams(KcProfileParamsRef params, ProfileSettingsInfo& settings,
                           bool resetWhitePoint) override
    {
        return QuarzelSDKWrapper::instance()->populatePrinterProfileSettingsWithProfileParams(
            params, settings, resetWhitePoint);
    }
    bool readViewIlluminant(KcProfileParamsRef params, KcCT::ViewingIlluminant& illuminant) override
    {
        return QuarzelSDKWrapper::instance()->readViewIlluminantFromProfile(params, illuminant);
    }
};

} // namespace

ProfileBuildEngine* QuarzelSDKWrapper::profileBuildEngine()
{
    // One engine for all builds, created at the first call and kept until the program ends. The
    // file objects get a plain pointer to it and must not delete it.
    static WrapperBuildEngine engine;
    return &engine;
}

void QuarzelSDKWrapper::applyWhitePoint(const QString& profilePath, const ProfileSettingsInfo& settings)
{
    // Needs the finished profile at the path, so the jobs call it only after a successful save.
    // The easy workflow and a white point type of 0 or less leave the profile's white point as the
    // build wrote it.
    if (WorkflowModel::workflowType() != eWorkflowType::PrinterProfileEasy &&
        settings.getWhitePointType() > 0)
        setProfileWhitePoint(profilePath, settings.getWhitePoint());
}

KcProgressControlRef QuarzelSDKWrapper::beginJob(KcProgressControlRef& slot)
{
    int status = 0;
    // The control is created before the lock is taken, so polls do not wait for the engine here.
    // The slot owns it from the assignment below; the pointer returned is borrowed and ends with
    // endJob() or with the next beginJob() on the same slot.
    KcProgressControlRef progress = KcProgressControlObjectCreate(100, &status);
    if (!progress || status != 0) {
        KcProgressControlObjectRelease(progress);
        throw Exception(QStringLiteral("%1 -> Failed to create progress control. Error Code: %2")
                            .arg(TINTORRA_LOG_LOCATION)
                            .arg(status));
    }
    std::lock_guard<std::mutex> lock(progressMutex_);
    // A control still in the slot is stopped and released before it is replaced. Overwriting the
    // pointer alone would leak the control and leave no way to stop its job.
    if (slot) {
        KcProgressControlStopProcess(slot, nullptr);
        KcProgressControlObjectRelease(slot);
    }
    slot = progress;
    // Each job starts from 0. Otherwise a new optimisation would show the end of the one before:
    // with 80 still remembered, a first reading of 5 would come out as 80.
    lastProgress_ = 0;
    return progress;
}

void QuarzelSDKWrapper::endJob(KcProgressControlRef& slot)
{
    // Release and reset happen under the lock that pollProgress() and stopJob() also take, so
    // neither can pick up a control that has just been released. Once the slot is null they answer
    // -1 and true.
    std::lock_guard<std::mutex> lock(progressMutex_);
    KcProgressControlObjectRelease(slot);
    slot = nullptr;
}

int QuarzelSDKWrapper::pollProgress(KcProgressControlRef& slot, bool remember)
{
    // Answers -1 when no job is running, otherwise a value between lastProgress_ and 100. The lock
    // is held over the engine call as well, so the job cannot release the control while it is
    // being read.
    std::lock_guard<std::mutex> lock(progressMutex_);
    if (!slot)
        return -1;
    int status = 0;
    int value = KcProgressControlGetCurrentValue(slot, &status);
    if (status != 0)
        value = -1;
    // A failed reading is -1 at this point and so lies below lastProgress_, which is 0 or more
    // during a job. It is replaced like other readings out of range, which keeps -1 free to mean
    // that there is no job. After a remembered 40, readings of 35, 120 or a failure all answer 40.
    if (value < lastProgress_ || value > 100)
        value = lastProgress_;
    // Only the optimisation remembers its value and so never runs backwards. A build's polls leave
    // lastProgress_ alone: with it at 0, a build may go from 40 back to 35, and a failed reading
    // shows as 0. Both kinds of job share this one field.
    if (remember)
        lastProgress_ = value;
    return value;
}

bool QuarzelSDKWrapper::stopJob(KcProgressControlRef& slot, const QString& success, const QString& failure)
{
    // Holding the lock keeps the control alive between the test and the stop call. With no job
    // there is nothing to stop, which counts as success. True means that the request went out, not
    // that the job has ended; the job itself reports the stop later through its status.
    std::lock_guard<std::mutex> lock(progressMutex_);
    if (!slot)
        return true;
    int status = 0;
    KcProgressControlStopProcess(slot, &status);
    mainLog()->error(TINTORRA_LOG_LOCATION, status == 0 ? success : failure);
    return status == 0;
}

int QuarzelSDKWrapper::getBuildProgress()
{
    return pollProgress(buildProgress_, false);
}

int QuarzelSDKWrapper::getOptimizationProgress()
{
    return pollProgress(optimizationProgress_, true);
}

bool QuarzelSDKWrapper::cancelProfileBuild()
{
    return stopJob(buildProgress_, tr("Sending <Cancel profile build> command successful"),
                   tr("Sending <Cancel profile build> command failed"));
}

bool QuarzelSDKWrapper::cancelProfileOptimization()
{
    return stopJob(optimizationProgress_, tr("Sending <Cancel profile optimization> command successful"),
                   tr("Sending <Cancel profile optimization> command failed"));
}

bool QuarzelSDKWrapper::createPrinterProfile(const QString& profilePath, const ProfileSettingsInfo& settings,
                                             const KcCT::ViewingIlluminant& illuminant,
                                             const TestChartInfo& chart, KcCT::PatchList_t patches,
                                             int* status, const QString& abstractProfilePath)
{
    mainLog()->info(QStringLiteral("START profile creation in createPrinterProfile()"));
    *status = 0;
    // The patch list serves this test and the measurement log. The build itself takes its data
    // from the chart, so the two have to describe the same measurement.
    if (patches.isEmpty()) {
        *status = kNoPatches;
        return false;
    }
    bool result = false;
    try {
        // Inside the try block, so that a control that cannot be created ends as a failed job with
        // a status and not as an exception in the caller.
        KcProgressControlRef progress = beginJob(buildProgress_);
        // A look is applied to a profile built beside under a unique name,
        // which goes with the temporary file whatever happens.
        std::unique_ptr<QTemporaryFile> unlooked;
        QString buildPath = profilePath;
        if (!abstractProfilePath.isEmpty()) {
            unlooked = std::make_unique<QTemporaryFile>(
                QDir(QDir::tempPath()).filePath(QStringLiteral("tempFileNW-XXXXXX.icc")));
            // Opening creates the file and so fixes its unique name; before that, fileName() would
            // still be the template. It is closed again below because only the name is needed: the
            // build writes to that path itself, and the file is removed when the object is
            // destroyed.
            if (!unlooked->open())
                throw Exception(QStringLiteral("%1 -> Failed to create the temporary profile %2")
                                    .arg(TINTORRA_LOG_LOCATION, unlooked->fileName()));
            buildPath = unlooked->fileName();
            unlooked->close();
        }
        PatchUtilities::logPatchData(patches, chart.colorSpace(), Customization::measurementLogFileName());
        // The build works on a copy: the page's chart stays as measured.
        TestChartInfo work;
        work = chart;
        std::unique_ptr<Cxf3ProfileFile> file(createProfileFile(buildPath, 3));
        file->setBuildEngine(profileBuildEngine());
        // The status counts along with the return value. If it reports a stop, the result is
        // false, and neither the look nor the white point is applied.
        result = file->saveProfile(work, settings, illuminant, progress, status) && *status != kStopped;
        // With a look, the build above wrote the temporary profile, and this step writes the real
        // one to profilePath. Without one, buildPath already was profilePath. The white point
        // comes last because it has to go into the final file.
        if (result && unlooked)
            result =
                file->applyAbstractProfile(abstractProfilePath, profilePath, status) && *status != kStopped;
        if (result)
            applyWhitePoint(profilePath, settings);
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
        // A code set before the exception is kept, since it says more than the general 1.
        if (*status == 0)
            *status = 1;
        result = false;
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error createPrinterProfile"));
        if (*status == 0)
            *status = 1;
        result = false;
    }
    // A file object that failed leaves its status 0: the page must not
    // take that for a created profile.
    if (!result && *status == 0)
        *status = 1;
    // Reached on success, failure and stop alike, because both catch blocks swallow the exception.
    // The file object ended with the try block, so it no longer holds the progress control
    // released here.
    endJob(buildProgress_);
    mainLog()->info(QStringLiteral("Done with createPrinterProfile()"));
    return result;
}

bool QuarzelSDKWrapper::createOBCPrinterProfile(const QString& profilePath, const TestChartInfo& chart,
                                                const ProfileSettingsInfo& settings,
                                                const KcCT::ViewingIlluminant& illuminant, const OBCInfo& obc,
                                                int* status)
{
    *status = 0;
    bool result = false;
    try {
        KcProgressControlRef progress = beginJob(buildProgress_);
        // The correction works on a copy: the page's chart keeps the spectra
        // as measured, so a second build does not correct them twice.
        TestChartInfo work;
        work = chart;
        const KcCT::PatchList_t& patches = work.currentPatches();
        // The code is set before the throw because the catch blocks below set none. The fallback
        // to 1 at the end replaces only a 0, so a chart without patches ends with 27 and one
        // without M2 with 7.
        if (patches.isEmpty()) {
            *status = kNoPatches;
            throw Exception(QStringLiteral("%1 -> The chart holds no patches.").arg(TINTORRA_LOG_LOCATION));
        }
        // Without both conditions there is nothing to compensate.
        if (!hasCondition(patches, kConditionM0) || !hasCondition(patches, kConditionM2)) {
            *status = kMissingMeasurements;
            throw Exception(QStringLiteral("%1 -> The measurements lack M0 or M2; an OBC profile needs both.")
                                .arg(TINTORRA_LOG_LOCATION));
        }
        std::unique_ptr<Cxf3OBCProfileFile> file(createOBCProfileFile(profilePath, 3));
        file->setBuildEngine(profileBuildEngine());
        result = file->saveProfile(work, settings, illuminant, obc, progress, status) && *status != kStopped;
        if (result)
            applyWhitePoint(profilePath, settings);
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
        result = false;
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error createOBCPrinterProfile"));
        result = false;
    }
    if (!result && *status == 0)
        *status = 1;
    endJob(buildProgress_);
    return result;
}

bool QuarzelSDKWrapper::createCmykPlusNProfile(const KcCT::PatchList_t& patches, const QString& profilePath,
                                               QString* errorMessage)
{
    // Takes six to nine patches; 5 or 10 are refused, as is an empty path. These refusals, like a
    // failure to get the target colours, leave errorMessage untouched, so a caller cannot rely on
    // a text whenever it gets false.
    if (patches.size() < 6 || patches.size() > 9 || profilePath.isEmpty())
        return false;
    KcCT::PatchList_t solids = patches;
    QVector<KcColorRef> targets;
    if (!KcCT::PatchVec(solids).kcTargets(1, targets))
        return false;
    EngineString path(profilePath);
    int status = 0;
    KcProfileCmykPlusNCreate(targets.constData(), targets.size(), path.uniString(), &status);
    if (status != 0) {
        if (errorMessage)
            *errorMessage = tr("Error in KcProfileCmykPlusNCreate()");
        return false;
    }
    return true;
}

namespace {

bool hasBlackGeneration(KcProfileParamsRef params)
{
    // Null parameters and a failed query both count as having no black generation, so
    // setSourceSeparation() then takes the settings' values. hasInkLimit() follows the same rule.
    int status = 0;
    return params && KcProfilePrinterParamsHasBlackGeneration(params, &status) && status == 0;
}

bool hasInkLimit(KcProfileParamsRef params)
{
    int status = 0;
    return params && KcProfilePrinterParamsHasInkLimit(params, &status) && status == 0;
}

// Every extra ink's generation the source has, into the target.
bool copyExtraInkGenerations(KcProfileParamsRef source, KcProfileParamsRef target)
{
    // The inks are numbered from 1. One that the source lacks, or whose query fails, is passed
    // over and leaves the target as it is. A failed copy or set ends with false, with the inks
    // before it already set in the target.
    for (int ink = 1; ink <= 4; ++ink) {
        int status = 0;
        if (!KcProfilePrinterParamsHasExtraColorInkGeneration(source, ink, &status) || status != 0)
            continue;
        Owned<_KcInkGeneration> generation(
            KcProfilePrinterParamsExtraColorInkGenerationCopy(source, ink, &status));
        if (!generation || status != 0)
            return false;
        KcProfilePrinterParamsSetExtraColorInkGeneration(target, generation.get(), ink, &status);
        if (status != 0)
            return false;
    }
    return true;
}

} // namespace

bool QuarzelSDKWrapper::setSourceSeparation(KcProfileParamsRef params, const QString& sourceProfilePath,
                                            const ProfileSettingsInfo& settings, int engineColorSpace)
{
    // May be null when the profile yields no printer parameters. The separation then comes from
    // the settings alone, and there are no extra inks to copy.
    const Owned<_KcProfileParams> source(CxfWrapper::instance()->printerParamsFromProfile(sourceProfilePath));
    int status = 0;
    // The source profile's own values win, and the settings fill in one by one what it lacks. A
    // source with a black generation but no ink limit keeps its black generation and gets the
    // limit from the settings.
    Owned<_KcBlackGeneration> black(hasBlackGeneration(source.get())
                                        ? KcProfilePrinterParamsBlackGenerationCopy(source.get(), &status)
                                        : createBlackGen(settings, &status));
    if (!black || status != 0)
        return false;
    KcProfilePrinterParamsSetBlackGeneration(params, black.get(), &status);
    if (status != 0)
        return false;
    Owned<_KcInkLimit> limit(hasInkLimit(source.get())
                                 ? KcProfilePrinterParamsInkLimitCopy(source.get(), &status)
                                 : KcInkLimitCreate(engineColorSpace, int(settings.getInkLimit()), &status));
    if (!limit || status != 0)
        return false;
    KcProfilePrinterParamsSetInkLimit(params, limit.get(), &status);
    if (status != 0)
        return false;
    return !source || copyExtraInkGenerations(source.get(), params);
}

bool QuarzelSDKWrapper::optimizePrinterProfile(const QString& destinationPath,
                                               const QString& sourceProfilePath,
                                               const ProfileSettingsInfo& settings,
                                               const TestChartInfo& chart, KcCT::PatchList_t patches,
                                               QString* errorMessage, int measurementCondition,
                                               int workflowType, int* status)
{
    *status = 0;
    if (patches.isEmpty()) {
        *status = kNoPatches;
        return false;
    }
    bool result = false;
    try {
        int st = 0;
        Owned<_KcProfileParams> params(KcProfilePrinterParamsCreate(&st));
        if (!params || st != 0)
            throw Exception(QStringLiteral("%1 -> Error calling KcProfilePrinterParamsCreate()")
                                .arg(TINTORRA_LOG_LOCATION));
        KcProfilePrinterParamsSetEnableCxfData(params.get(), settings.getEnableCxfData(), &st);
        // The optimized profile is written in the version the save page shows, like every other build.
        KcProfilePrinterParamsSetProfileVersion(params.get(), profileVersion(settings.getProfileVersion()),
                                                &st);
        if (st != 0)
            throw Exception(QStringLiteral("%1 -> Error calling KcProfilePrinterParamsSetProfileVersion()")
                                .arg(TINTORRA_LOG_LOCATION));
        // Carries the metadata for the optimised profile: the OBC mark for an OBC source, the
        // creator application for other sources.
        Owned<_KcNameValueMap> meta = newMap();
        const bool obcSource = isOBCPrinterProfile(sourceProfilePath);
        QVector<KcColorRef> targets;
        QVector<KcColorRef> measured;
        const int engineSpace = TestChartEnums::toEngineColorSpace(chart.colorSpace());
        if (!setSourceSeparation(params.get(), sourceProfilePath, settings, engineSpace))
            throw Exception(QStringLiteral("%1 -> Error taking the source profile's separation into the "
                                           "optimization's parameters")
                                .arg(TINTORRA_LOG_LOCATION));
        // The source profile decides the path, not the caller. An OBC source needs M0 and M2 and
        // is optimised with corrected M2 values, whatever measurementCondition says; other sources
        // use the measurements of that condition as they are.
        if (obcSource) {
            mainLog()->info(QStringLiteral("%1 Is an OBC Profile.").arg(sourceProfilePath));
            if (!hasCondition(patches, kConditionM0) || !hasCondition(patches, kConditionM2)) {
                if (errorMessage)
                    *errorMessage =
                        tr("The measured data does not contain M0 and M2 measurement. To optimize an "
                           "OBC profile, you need both.");
                throw Exception(
                    QStringLiteral("%1 -> Failed to read UVIncluded and UVExcluded measurements. To "
                                   "optimize an OBC profile, you need both.")
                        .arg(TINTORRA_LOG_LOCATION));
            }
            OBCInfo obc;
            getOBCDataFromProfile(sourceProfilePath, obc);
            const QVector<int> indices = obc.getGrayPatchIndices();
            // The correction goes into a separate list. Targets and measurements are then both
            // taken from that list, so their entries keep pairing up patch by patch.
            KcCT::PatchList_t corrected;
            if (!getOBCCorrectedMeasurements(patches, obc.getGrayPatches(), indices.constData(),
                                             indices.size(), corrected))
                throw Exception(
                    QStringLiteral("%1 -> getOBCCorrectedMeasurements() failed.").arg(TINTORRA_LOG_LOCATION));
            KcCT::PatchVec correctedVec(corrected);
            if (!correctedVec.kcTargets(engineSpace, targets))
                throw Exception(
                    QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcTargets() failed."));
            if (!conditionColors(corrected, kConditionM2, measured))
                throw Exception(
                    QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcMeasurements() failed."));
            // The colours gathered above belong to the corrected patches, and that list ends with
            // this branch. Taking it over into the parameter keeps the patches for the engine call
            // below and makes the log show the corrected values.
            patches = corrected;
            int metaStatus = 0;
            setOBCPrinter(meta.get(), &metaStatus);
            if (metaStatus != 0)
                throw Exception(
                    QStringLiteral("attachOBCPrinterMetadata() failed. Error=%1.").arg(metaStatus));
        } else {
            if (!hasCondition(patches, measurementCondition)) {
                if (errorMessage)
                    *errorMessage =
                        tr("The profile's measurement condition does not match the selected measurement "
                           "condition. To optimize a profile the same measurement condition is "
                           "required.");
                throw Exception(
                    QStringLiteral("Measurement data does not contain profile measurement condition to "
                                   "optimized [%1]")
                        .arg(measurementCondition));
            }
            mainLog()->info(QStringLiteral("%1 Is not an OBC Profile.").arg(sourceProfilePath));
            if (!KcCT::PatchVec(patches).kcTargets(engineSpace, targets))
                throw Exception(
                    QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcTargets() failed."));
            if (!conditionColors(patches, measurementCondition, measured))
                throw Exception(
                    QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcMeasurements() failed."));
            int metaStatus = 0;
            setCreatorApp(meta.get(), &metaStatus);
        }
        // The job starts only after the checks and the correction, so with an empty slot a poll
        // before this point answers -1 and a cancel finds nothing to stop.
        KcProgressControlRef progress = beginJob(optimizationProgress_);
        KcCxf3ProcessFileParamsRef process = createCxfProcessParams(sourceProfilePath);
        // The names follow the chart's selected condition, not the measurementCondition argument.
        // An OBC source sets none, as its values were corrected from two conditions.
        if (process && !obcSource) {
            EngineString group(groupName(chart.selectedMeasurementCondition()));
            EngineString spec(specName(chart.selectedMeasurementCondition()));
            KcCxf3ProcessFileParamsSetSelectedColorGroupName(process, group.uniString(), nullptr);
            KcCxf3ProcessFileParamsSetSelectedColorSpecName(process, spec.uniString(), nullptr);
        }
        PatchUtilities::logPatchData(patches, chart.colorSpace(), Customization::measurementLogFileName());
        EngineString source(sourceProfilePath);
        EngineString destination(destinationPath);
        // Targets and measurements go in as two plain arrays with one count, so both must hold a
        // colour for each patch in the same order. The engine writes its code straight into the
        // caller's status.
        Owned<_KcProfile> profile(KcProfileCreateOptimizedAdv(
            source.uniString(), targets.constData(), measured.constData(), destination.uniString(),
            targets.size(), params.get(), progress, meta.get(), process, status));
        // Released before the status is looked at, because the branch for a failure throws.
        KcCxf3ProcessFileParamsRelease(process);
        if (*status == kStopped) {
            // A stopped optimisation wrote nothing: it is no success.
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("KcProfileCreateOptimizedAdv() canceled by user. %1").arg(*status));
        } else if (*status != 0 || !profile) {
            throw Exception(
                QStringLiteral("%1 -> Failed calling KcProfileCreateOptimizedAdv() with Error Code %2")
                    .arg(TINTORRA_LOG_LOCATION)
                    .arg(*status));
        } else {
            result = true;
            // Here the workflow comes from the argument, where applyWhitePoint() asks the model,
            // so the caller decides whether the white point is set.
            if (workflowType != int(eWorkflowType::PrinterProfileEasy) && settings.getWhitePointType() > 0)
                setProfileWhitePoint(destinationPath, settings.getWhitePoint());
        }
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
        if (*status == 0)
            *status = 1;
    } catch (...) {
        // Exceptions of the kind above reach the page through the texts set where they were
        // thrown, if any; only an unknown one gets its text here. The text is made before the
        // status falls back to 1, so it names the code as it stood at the failure.
        if (errorMessage)
            *errorMessage = tr("Error optimizing profile:%1").arg(statusName(*status));
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error optimizePrinterProfile"));
        if (*status == 0)
            *status = 1;
    }
    endJob(optimizationProgress_);
    return result;
}
