/*
 * Carries a scanned target from patches and reference colours to an input profile and then judges
 * the scan. setReferenceColors() pairs m_patches with reference measurements, buildJob() copies
 * them into a job, and runScannerBuild() works on that copy, either directly through
 * createScannerProfile() or through the function that prepareScannerBuild() returns. Both ways end
 * in takeBuildResult(), which replaces m_inputProfile and stores the figures. The gamut and Delta
 * E queries need that profile and checkScan() reads the stored figures, so they belong after a
 * build.
 */
#include "scanner/ScannerProfileWorkflow.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profiling/creation/CreateProfileThread.h"
#include "scanner/ScannerLog.h"
#include "scanner/TargetImage.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowFactory.h"

#include <QCoreApplication>
#include <QPointer>

using namespace KcCT;

namespace {

constexpr int kUnknownCondition = -1;
// Must stay equal to the 79 that runScannerBuild() accepts as success; otherwise such a build
// would succeed without setting m_overexposed.
constexpr int kOverexposed = 79;

// The settings key of each target type's remembered reference file.
const char* const kReferenceKeys[] = {"Corvane Referix24 Reference File",
                                      "Corvane ReferixSG Reference File",
                                      "Corvane Reflective Reference File",
                                      "Corvane Transmissive Reference File",
                                      "Kodak Reflective Reference File",
                                      "Kodak 4x5 Transmissive Reference File",
                                      "Kodak 35mm Transmissive Reference File",
                                      "Harrowick Reflective Reference File",
                                      "Harrowick 4x5 Transmissive Reference File",
                                      "Harrowick 35mm Transmissive Reference File",
                                      "LaserSoft Reflective Reference File",
                                      "LaserSoft 4x5 Transmissive Reference File",
                                      "LaserSoft 35mm Transmissive Reference File",
                                      "Brellow VJX Reflective Reference File",
                                      "Brellow VJX Transmissive Reference File",
                                      "Brellow VJX Transmissive 35mm Reference File"};

bool firstMeasurementIn(const Patch& patch, int colorSpace)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    return patch.measuredColor(0u, measurement) && measurement->colorValueAt(0, value) && value &&
           value->colorSpace() == colorSpace;
}

bool labOf(const Patch& patch, double (&lab)[3])
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    if (!patch.measuredColor(kUnknownCondition, measurement) || !measurement ||
        !measurement->getColorValue(kKcColorSpaceLab, value) || !value)
        return false;
    for (int c = 0; c < 3; ++c)
        lab[c] = value->coordinates().value(c);
    return true;
}

// A first target colour in any space but RGB makes the patch unusable and, through buildJob(),
// voids the whole job.
bool rgbOf(const Patch& patch, double (&rgb)[3])
{
    ColorValue* value = nullptr;
    if (!patch.firstTargetColor(value) || !value || value->colorSpace() != kKcColorSpaceRGB)
        return false;
    for (int c = 0; c < 3; ++c)
        rgb[c] = value->coordinates().value(c);
    return true;
}

} // namespace

ScannerProfileWorkflow::ScannerProfileWorkflow(eWorkflowType type) : WorkFlow(type)
{
    // The profile-creation thread sits below this workflow and reaches the current one through its source.
    CreateProfileThread::setScannerBuildSource([](const QString& profilePath, QObject* resultContext) {
        // Looked up at call time instead of capturing this, since the source is set through a
        // static function and could outlive the workflow. Without a current workflow the answer is
        // an empty function, which throws when called, so the receiver has to test it.
        ScannerProfileWorkflow* workflow = current();
        return workflow ? workflow->prepareScannerBuild(profilePath, resultContext)
                        : std::function<bool(int*)>();
    });
    m_patches.clear();
    m_referenceModel.clear();
}

ScannerProfileWorkflow::~ScannerProfileWorkflow()
{
    KcInputProfileRelease(m_inputProfile);
}

ScannerProfileWorkflow* ScannerProfileWorkflow::current()
{
    return currentAs<ScannerProfileWorkflow>();
}

void ScannerProfileWorkflow::registerMaker()
{
    WorkflowFactory::registerMaker(WorkflowFactory::WorkflowClass::ScannerProfile,
                                   [](int type) { return new ScannerProfileWorkflow(eWorkflowType(type)); });
}

void ScannerProfileWorkflow::setTargetImage(TargetImage* image)
{
    m_targetImage.reset(image);
}

void ScannerProfileWorkflow::setPatches(const PatchList_t& patches)
{
    m_patches = patches;
}

void ScannerProfileWorkflow::clearTargetColors()
{
    for (Patch& patch : m_patches)
        patch.clearTargets();
}

void ScannerProfileWorkflow::enter()
{
    m_versionFlag = storedVersionFlag();
}

// The version is kept as its number, so that it reads the same under every
// user-interface language. Settings of earlier releases hold the English
// item text; anything else means version 4.
int ScannerProfileWorkflow::storedVersionFlag()
{
    const QVariant stored = PalvixSettings::instance()->value(QStringLiteral("Scanner Icc Version"));
    bool isNumber = false;
    // Any number but 0 becomes 1, which buildJob() turns into version 4, while 0 stands for
    // version 2: a stored 1 or 4 gives 1. Text such as "Version 2" does not convert, leaves
    // isNumber false and is settled by the comparison below.
    const int flag = stored.toInt(&isNumber);
    if (isNumber)
        return flag == 0 ? 0 : 1;
    return stored.toString() == QLatin1String("Version 2") ? 0 : 1;
}

void ScannerProfileWorkflow::storeVersionFlag(int flag)
{
    PalvixSettings::instance()->setValue(QStringLiteral("Scanner Icc Version"), flag);
}

void ScannerProfileWorkflow::rememberReferenceFile(int targetType, const QString& path)
{
    // The Referix targets always use their own reference.
    if (targetType < 2 || targetType >= int(std::size(kReferenceKeys)))
        return;
    // The type is the index into the table of 16 keys, so types 2 to 15 get here. Reordering the
    // keys would hand a remembered path to another type.
    PalvixSettings::instance()->setValue(QLatin1String(kReferenceKeys[targetType]), path);
}

void ScannerProfileWorkflow::loadDefaultReference(int targetType)
{
    QString path;
    if (targetType >= 0 && targetType < int(std::size(kReferenceKeys))) {
        const QString fallback =
            targetType == 0
                ? WorkspaceUtilities::scannerReferenceFolders(0) + QStringLiteral("/Referix24.txt")
            : targetType == 1
                ? WorkspaceUtilities::scannerReferenceFolders(1) + QStringLiteral("/ReferixSG.txt")
                : QString();
        path =
            PalvixSettings::instance()->value(QLatin1String(kReferenceKeys[targetType]), fallback).toString();
    }
    QString error;
    if (!m_referenceModel.loadReferenceFile(path, error)) {
        scannerLog()->error(TINTORRA_LOG_LOCATION, error);
        // The failure is only logged; clearing keeps the previous target type's colours from
        // passing for this one's.
        m_referenceModel.clear();
    }
}

// Pairs by position: reference patch i belongs to scan patch i, so both lists need the same order
// as well as the same length. The result grows in a separate list and replaces m_patches only at
// the end, so a refusal leaves the patches as they were.
bool ScannerProfileWorkflow::setReferenceColors(const PatchList_t& referencePatches)
{
    if (referencePatches.size() != m_patches.size()) {
        showCritical(
            tr("Reference file specifies %1 colors.\nTarget scan specifies %2 colors.\n\nSizes must agree.")
                .arg(referencePatches.size())
                .arg(m_patches.size()));
        return false;
    }
    const int type = m_targetImage ? m_targetImage->targetType() : -1;
    // Without a target image, or for types 13 to 15, the last three in kReferenceKeys, a missing
    // reference colour drops just that patch; for other types it refuses the whole reference.
    const bool mayLackColours = !m_targetImage || (type >= 13 && type <= 15);
    PatchList_t paired;
    for (int i = 0; i < m_patches.size(); ++i) {
        MeasuredColorValue* measurement = nullptr;
        if (!referencePatches.at(i).measuredColor(0u, measurement) || !measurement) {
            if (mayLackColours)
                continue; // no reference colour: the patch stays out of the build
            showCritical(tr("Measured color not found in reference file."));
            return false;
        }
        Patch patch = m_patches.at(i);
        auto* copied = new MeasuredColorValue(*measurement);
        // The patch keeps the copy once it accepts it; after a refusal it still has to be deleted
        // here.
        if (!patch.addMeasuredColor(copied)) {
            delete copied;
            return false;
        }
        paired.append(patch);
    }
    // The list can shrink here: 288 patches of which 3 lack a reference colour leave 285. Another
    // reference of 288 would then fail the size check until the patches are set again.
    m_patches = paired;
    return true;
}

bool ScannerProfileWorkflow::hasReferenceMeasurements() const
{
    // std::all_of is true for an empty range, so an empty list has to be refused separately, here
    // and in hasScanColors().
    if (m_patches.isEmpty())
        return false;
    auto all = [this](int space) {
        return std::all_of(m_patches.cbegin(), m_patches.cend(),
                           [space](const Patch& p) { return firstMeasurementIn(p, space); });
    };
    // One space has to fit the whole set: 23 spectral patches and one in Lab fail both tests.
    return all(kKcColorSpaceSpectral) || all(kKcColorSpaceLab);
}

bool ScannerProfileWorkflow::hasScanColors() const
{
    return !m_patches.isEmpty() && std::all_of(m_patches.cbegin(), m_patches.cend(), [](const Patch& p) {
        ColorValue* value = nullptr;
        return p.targetColor(kKcColorSpaceRGB, value) && value;
    });
}

// Refuses in two ways, neither of which reports an error: without a target image the job has no
// patches, and a patch lacking RGB or Lab gives a default job. In both cases runScannerBuild()
// finds nothing to convert and returns before it creates a profile or touches the status.
ScannerBuildJob ScannerProfileWorkflow::buildJob(const QString& profilePath) const
{
    ScannerBuildJob job;
    job.profilePath = profilePath;
    job.version = m_versionFlag ? 4 : 2;
    // The kind depends on the patch count, so the pairing in setReferenceColors(), which may drop
    // patches, has to come first.
    job.engineKind = m_targetImage ? m_targetImage->engineTargetType(m_patches.size()) : -1;
    if (!m_targetImage)
        return job;
    for (const Patch& patch : m_patches) {
        ScannerBuildJob::Patch p{};
        if (!rgbOf(patch, p.rgb) || !labOf(patch, p.lab))
            return ScannerBuildJob{};
        p.row = patch.location().row();
        p.column = patch.location().column();
        job.patches.append(p);
    }
    return job;
}

// Takes ownership of result.profile, so a result may be handed over only once. If the engine was
// not called, the earlier profile and figures stay.
void ScannerProfileWorkflow::takeBuildResult(const ScannerBuildResult& result)
{
    if (!result.built)
        return;
    KcInputProfileRelease(m_inputProfile);
    // Can be null after a failed creation; the old profile is released by then, and the queries
    // below report that there is none.
    m_inputProfile = result.profile;
    m_highlightClipPercent = result.figures[0];
    m_shadowClipPercent = result.figures[1];
    m_neutralRampBumps = result.figures[2];
    m_initialDeltaE = result.figures[3];
    m_maximumInitialDeltaE = result.figures[4];
    if (result.succeeded)
        m_overexposed = result.status == kOverexposed;
}

bool ScannerProfileWorkflow::createScannerProfile(const QString& profilePath, int* status)
{
    const ScannerBuildResult result = runScannerBuild(buildJob(profilePath), status);
    takeBuildResult(result);
    return result.succeeded;
}

// Splits the build over two threads. The job is copied here, on the calling thread, so later
// changes to m_patches do not reach the returned function. resultContext is held as a plain
// pointer and must still exist when the build finishes.
std::function<bool(int*)> ScannerProfileWorkflow::prepareScannerBuild(const QString& profilePath,
                                                                      QObject* resultContext)
{
    const ScannerBuildJob job = buildJob(profilePath);
    const QPointer<ScannerProfileWorkflow> self(this);
    return [job, self, resultContext](int* status) {
        const ScannerBuildResult result = runScannerBuild(job, status);
        // Runs on the context's (GUI) thread, where the workflow may be gone.
        QMetaObject::invokeMethod(
            resultContext,
            [self, result] {
                // Exactly one side ends up with the profile: the workflow adopts it, or it is
                // released here because nobody else holds it.
                if (self)
                    self->takeBuildResult(result);
                else
                    KcInputProfileRelease(result.profile);
            },
            Qt::QueuedConnection);
        // May return before the queued call has run, so success here does not yet mean that
        // m_inputProfile is set.
        return result.succeeded;
    };
}

// The common path of the Delta E queries: the engine's getter comes in as a function pointer, and
// name serves only the log. out is written on success alone.
bool ScannerProfileWorkflow::figure(bool (*call)(KcInputProfileRef, double*, int*), const char* name,
                                    double* out) const
{
    if (!m_inputProfile) {
        scannerLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No scanner profile."));
        return false;
    }
    int status = 0;
    double value = 0.0;
    if (!call(m_inputProfile, &value, &status) || status != 0) {
        scannerLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("%1() failed. Error = %2.").arg(QLatin1String(name)).arg(status));
        return false;
    }
    *out = value;
    return true;
}

bool ScannerProfileWorkflow::averageDeltaEAll(double* out) const
{
    return figure(KcInputProfileGetAverageDeltaEAll, "KcInputProfileGetAverageDeltaEAll", out);
}

bool ScannerProfileWorkflow::averageDeltaECMC(double* out) const
{
    return figure(KcInputProfileGetAverageDeltaECMC, "KcInputProfileGetAverageDeltaECMC", out);
}

bool ScannerProfileWorkflow::averageDeltaEInGamut(double* out) const
{
    return figure(KcInputProfileGetAverageDeltaEInGamut, "KcInputProfileGetAverageDeltaEInGamut", out);
}

bool ScannerProfileWorkflow::averageDeltaECMCInGamut(double* out) const
{
    return figure(KcInputProfileGetAverageDeltaECMCInGamut, "KcInputProfileGetAverageDeltaECMCInGamut", out);
}

bool ScannerProfileWorkflow::percentInGamut(double* out) const
{
    if (!m_inputProfile) {
        scannerLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No scanner profile."));
        return false;
    }
    int inside = 0;
    int outside = 0;
    int status = 0;
    if (!KcInputProfileGetPercentInAndOutGamut(m_inputProfile, &inside, &outside, &status) || status != 0) {
        scannerLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("KcInputProfileGetPercentInAndOutGamut() failed. Error = %1.").arg(status));
        return false;
    }
    // inside is treated as a number of patches and m_patches supplies the total: 270 of 288 gives
    // 93.75. The list must therefore still be the one the profile was built from, and an empty one
    // would make the divisor zero.
    if (m_patches.isEmpty()) {
        scannerLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No target patches."));
        return false;
    }
    *out = (inside * 100) / double(m_patches.size());
    return true;
}

// Returns true when a figure exceeds its limit, with the text in message. The tests stop at the
// first hit, so a highlight clip of 12 and a shadow clip of 20 yield the highlight text alone. The
// limits are exclusive: exactly 10.0 passes.
bool ScannerProfileWorkflow::checkScan(QString& message)
{
    const QString name = QCoreApplication::applicationName();
    if (m_highlightClipPercent > 10.0) {
        message =
            tr("%1 has detected a problem in your scan's highlight areas. Please verify that the scan was "
               "done with no automatic color or exposure correction and rescan.")
                .arg(name);
    } else if (m_shadowClipPercent > 17.0) {
        message =
            tr("%1 has detected a problem in your scan's shadow areas. Please verify that the scan was done "
               "with no automatic color or exposure correction and rescan.")
                .arg(name);
    } else if (m_neutralRampBumps > 6.0) {
        message =
            tr("%1 has detected a problem in your scan. Please check the orientation of your scan and make "
               "sure the entire IT8 target, including the gray scale at the bottom, is part of your scanned "
               "image.")
                .arg(name);
    } else if (m_initialDeltaE > 6.0) {
        message =
            tr("%1 has detected a problem with your scan's color accuracy. Please verify that the scan was "
               "with color management and automatic color correction turned off and that you selected the "
               "correct reference file for your IT8 target.")
                .arg(name);
    } else if (m_maximumInitialDeltaE > 45.0) {
        message =
            tr("%1 has detected a color accuracy problem with one or more of your IT8 patches. Please verify "
               "that the scan was done with color management and automatic color correction turned off.  "
               "Also, examine your IT8 target for scratches, fingerprints, or damage.")
                .arg(name);
    } else if (m_overexposed) {
        message =
            tr("%1 has detected that the scanned target might be overexposed. To improve results, please "
               "rescan the target under improved lighting conditions.")
                .arg(name);
        // Overexposure does not fail the check: the user is told here, and the result is false as
        // for a scan without findings, although message is filled.
        showWarning(message);
        return false;
    } else {
        return false;
    }
    return true;
}
