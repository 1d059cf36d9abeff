// The wrapper's long printer jobs: a profile built from a measured chart, an
// optical-brightener-compensated profile, and the optimisation of an
// existing profile, with the progress the page polls and stops.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"

#include "KcColor.h"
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
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/charts/TestChartEnums.h"
#include "printer/charts/TestChartInfo.h"
#include "printer/lighting/OBCInfo.h"
#include "printer/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <memory>

namespace {

constexpr int kNoPatches = 27;
constexpr int kStopped = 53;
constexpr int kMissingMeasurements = 7;
constexpr int kConditionM0 = 0;
constexpr int kConditionM2 = 2;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

struct Releaser
{
    void operator()(_KcNameValueMap* map) const { KcNameValueMapRelease(map); }
    void operator()(_KcProfileParams* params) const { KcProfilePrinterParamsRelease(params); }
    void operator()(_KcProfile* profile) const { KcProfileRelease(profile); }
    void operator()(_KcStream* stream) const { KcCxf3CloseStream(stream, nullptr); }
};
template <class T> using Owned = std::unique_ptr<T, Releaser>;

// The engine colour of each patch's measurement of the condition, its first
// spectral or L*a*b* value; the colours belong to the patches.
bool conditionColors(KcCT::PatchList_t& patches, int condition, QVector<KcColorRef>& out)
{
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
    KcCT::PatchList_t first = patches.mid(0, 1);
    QVector<KcColorRef> ignored;
    return !first.isEmpty() && conditionColors(first, condition, ignored);
}

QString groupName(int condition)
{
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

// The measured chart as the CxF document embedded in the profile.
Owned<_KcStream> chartDocument(const QVector<KcColorRef>& targets, const QVector<KcColorRef>& measured,
                               KcProfileParamsRef params, int condition)
{
    int status = 0;
    Owned<_KcStream> document(KcCxf3OpenStream(&status));
    if (!document || status != 0)
        throw Exception(QStringLiteral("%1 -> KcCxf3OpenStream() failed. Error=%2").arg(TINTORRA_LOG_LOCATION).arg(status));
    EngineString targetGroup(QStringLiteral("Target"));
    EngineString measuredGroup(groupName(condition));
    KcUniStringRelease(KcCxf3AddColors(document.get(), targetGroup.uniString(), targets.constData(),
                                       targets.size(), params, &status));
    if (status == 0)
        KcUniStringRelease(KcCxf3AddColors(document.get(), measuredGroup.uniString(), measured.constData(),
                                           measured.size(), params, &status));
    if (status == 0)
        KcCxf3AddProfileParams(document.get(), params, &status);
    if (status != 0)
        throw Exception(QStringLiteral("%1 -> Failed to write the chart into the profile's CxF data. Error=%2")
                            .arg(TINTORRA_LOG_LOCATION)
                            .arg(status));
    return document;
}

Owned<_KcNameValueMap> newMap()
{
    int status = 0;
    Owned<_KcNameValueMap> map(KcNameValueMapCreate(&status));
    if (!map || status != 0)
        throw Exception(QStringLiteral("%1 -> KcNameValueMapCreate() failed.").arg(TINTORRA_LOG_LOCATION));
    return map;
}

} // namespace

KcProgressControlRef QuarzelSDKWrapper::beginJob(KcProgressControlRef& slot)
{
    int status = 0;
    KcProgressControlRef progress = KcProgressControlObjectCreate(100, &status);
    if (!progress || status != 0) {
        KcProgressControlObjectRelease(progress);
        throw Exception(QStringLiteral("%1 -> Failed to create progress control. Error Code: %2")
                            .arg(TINTORRA_LOG_LOCATION)
                            .arg(status));
    }
    std::lock_guard<std::mutex> lock(progressMutex_);
    if (slot) {
        KcProgressControlStopProcess(slot, nullptr);
        KcProgressControlObjectRelease(slot);
    }
    slot = progress;
    lastProgress_ = 0;
    return progress;
}

void QuarzelSDKWrapper::endJob(KcProgressControlRef& slot)
{
    std::lock_guard<std::mutex> lock(progressMutex_);
    KcProgressControlObjectRelease(slot);
    slot = nullptr;
}

int QuarzelSDKWrapper::pollProgress(KcProgressControlRef& slot, bool remember)
{
    std::lock_guard<std::mutex> lock(progressMutex_);
    if (!slot)
        return -1;
    int status = 0;
    int value = KcProgressControlGetCurrentValue(slot, &status);
    if (status != 0)
        value = -1;
    if (value < lastProgress_ || value > 100)
        value = lastProgress_;
    if (remember)
        lastProgress_ = value;
    return value;
}

bool QuarzelSDKWrapper::stopJob(KcProgressControlRef& slot, const QString& success, const QString& failure)
{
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
                                             const KcCT::ViewingIlluminant& illuminant, const TestChartInfo& chart,
                                             KcCT::PatchList_t patches, int* status)
{
    mainLog()->info(QStringLiteral("START profile creation in createPrinterProfile()"));
    *status = 0;
    if (patches.isEmpty()) {
        *status = kNoPatches;
        return false;
    }
    bool result = false;
    try {
        KcProgressControlRef progress = beginJob(buildProgress_);
        const int condition = chart.selectedMeasurementCondition();
        QVector<KcColorRef> measured;
        if (!conditionColors(patches, condition < 0 ? kConditionM2 : condition, measured))
            throw Exception(QStringLiteral("%1 -> Failed to create measurement KcColor Array from list of patches "
                                           "in createPrinterProfile()")
                                .arg(TINTORRA_LOG_LOCATION));
        QVector<KcColorRef> targets;
        if (!KcCT::PatchVec(patches).kcTargets(TestChartEnums::toEngineColorSpace(chart.colorSpace()), targets))
            throw Exception(QStringLiteral("%1 -> Failed to create target KcColor Array from list of patches in "
                                           "createPrinterProfile()")
                                .arg(TINTORRA_LOG_LOCATION));
        Owned<_KcNameValueMap> meta = newMap();
        int metaStatus = 0;
        setCreatorApp(meta.get(), &metaStatus);
        setIsBWProfile(meta.get(), WorkflowModel::workflowType() == eWorkflowType::TavikBWPrinterProfile,
                       &metaStatus);
        if (metaStatus != 0)
            throw Exception(QStringLiteral("%1 -> Error attaching meta data").arg(TINTORRA_LOG_LOCATION));
        Owned<_KcProfileParams> params(createPrinterParamsWithAttributes(settings, illuminant, chart, {}));
        if (!params)
            throw Exception(QStringLiteral("%1 -> Error saving profile settings info").arg(TINTORRA_LOG_LOCATION));
        Owned<_KcStream> document = chartDocument(targets, measured, params.get(), condition);
        EngineString path(profilePath);
        Owned<_KcProfile> profile(KcCxf3CreateProfileAdv(document.get(), targets.constData(), measured.constData(),
                                                         path.uniString(), targets.size(), params.get(),
                                                         meta.get(), progress, status));
        if (*status == kStopped) {
            mainLog()->info(QStringLiteral("KcCxf3CreateProfileAdv() canceled by user. %1").arg(*status));
        } else if (*status != 0 || !profile) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error creating profile in KcCxf3CreateProfileAdv(). Error %1").arg(*status));
        } else {
            result = true;
        }
        if (result && WorkflowModel::workflowType() != eWorkflowType::PrinterProfileEasy &&
            settings.getWhitePointType() > 0)
            setProfileWhitePoint(profilePath, settings.getWhitePoint());
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
        if (*status == 0)
            *status = 1;
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error createPrinterProfile"));
        if (*status == 0)
            *status = 1;
    }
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
        KcCT::PatchList_t patches = const_cast<TestChartInfo&>(chart).currentPatches();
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
        const QVector<int> indices = obc.getGrayPatchIndices();
        KcCT::PatchList_t corrected;
        if (!getOBCCorrectedMeasurements(patches, obc.getGrayPatches(), indices.constData(), indices.size(),
                                         corrected))
            throw Exception(QStringLiteral("Cxf3OBCParametersFile1_1::saveProfile(): getOBCCorrectedMeasurements() "
                                           "failed."));
        QVector<KcColorRef> targets;
        QVector<KcColorRef> measured;
        KcCT::PatchVec correctedVec(corrected);
        if (!correctedVec.kcTargets(TestChartEnums::toEngineColorSpace(chart.colorSpace()), targets) ||
            !correctedVec.kcMeasurements(kConditionM2, 12, measured))
            throw Exception(QStringLiteral("Cxf3OBCProfileFile1_1::saveProfile(): M2 lookup failed."));
        Owned<_KcNameValueMap> meta = newMap();
        int metaStatus = 0;
        setOBCPrinter(meta.get(), &metaStatus);
        if (metaStatus != 0)
            throw Exception(QStringLiteral("Cxf3OBCParametersFile1_1::saveProfile(): KcNameValueMapCreate() failed."));
        Owned<_KcProfileParams> params(createPrinterParamsWithAttributes(settings, illuminant, chart, {}));
        if (!params)
            throw Exception(QStringLiteral("%1 -> Error saving profile settings params").arg(TINTORRA_LOG_LOCATION));
        Owned<_KcStream> document = chartDocument(targets, measured, params.get(), kConditionM2);
        EngineString path(profilePath);
        Owned<_KcProfile> profile(KcCxf3CreateProfileAdv(document.get(), targets.constData(), measured.constData(),
                                                         path.uniString(), targets.size(), params.get(),
                                                         meta.get(), progress, status));
        if (*status == kStopped) {
            mainLog()->info(QStringLiteral("KcCxf3CreateProfileAdv() canceled by user. %1").arg(*status));
        } else if (*status != 0 || !profile) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error creating profile in KcCxf3CreateProfileAdv(). Error %1").arg(*status));
        } else {
            result = true;
        }
        if (result && WorkflowModel::workflowType() != eWorkflowType::PrinterProfileEasy &&
            settings.getWhitePointType() > 0)
            setProfileWhitePoint(profilePath, settings.getWhitePoint());
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
        if (*status == 0)
            *status = 1;
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error createOBCPrinterProfile"));
        if (*status == 0)
            *status = 1;
    }
    endJob(buildProgress_);
    return result;
}

bool QuarzelSDKWrapper::optimizePrinterProfile(const QString& destinationPath, const QString& sourceProfilePath,
                                               const ProfileSettingsInfo& settings, const TestChartInfo& chart,
                                               KcCT::PatchList_t patches, QString* errorMessage,
                                               int measurementCondition, int workflowType, int* status)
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
            throw Exception(QStringLiteral("%1 -> Error calling KcProfilePrinterParamsCreate()").arg(TINTORRA_LOG_LOCATION));
        KcProfilePrinterParamsSetEnableCxfData(params.get(), settings.getEnableCxfData(), &st);
        Owned<_KcNameValueMap> meta = newMap();
        const bool obcSource = isOBCPrinterProfile(sourceProfilePath);
        QVector<KcColorRef> targets;
        QVector<KcColorRef> measured;
        const int engineSpace = TestChartEnums::toEngineColorSpace(chart.colorSpace());
        if (obcSource) {
            mainLog()->info(QStringLiteral("%1 Is an OBC Profile.").arg(sourceProfilePath));
            if (!hasCondition(patches, kConditionM0) || !hasCondition(patches, kConditionM2)) {
                if (errorMessage)
                    *errorMessage = tr("The measured data does not contain M0 and M2 measurement. To optimize an "
                                       "OBC profile, you need both.");
                throw Exception(QStringLiteral("%1 -> Failed to read UVIncluded and UVExcluded measurements. To "
                                               "optimize an OBC profile, you need both.")
                                    .arg(TINTORRA_LOG_LOCATION));
            }
            OBCInfo obc;
            getOBCDataFromProfile(sourceProfilePath, obc);
            const QVector<int> indices = obc.getGrayPatchIndices();
            KcCT::PatchList_t corrected;
            if (!getOBCCorrectedMeasurements(patches, obc.getGrayPatches(), indices.constData(), indices.size(),
                                             corrected))
                throw Exception(QStringLiteral("%1 -> getOBCCorrectedMeasurements() failed.").arg(TINTORRA_LOG_LOCATION));
            KcCT::PatchVec correctedVec(corrected);
            if (!correctedVec.kcTargets(engineSpace, targets))
                throw Exception(QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcTargets() failed."));
            if (!conditionColors(corrected, kConditionM2, measured))
                throw Exception(QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcMeasurements() failed."));
            patches = corrected;
            int metaStatus = 0;
            setOBCPrinter(meta.get(), &metaStatus);
            if (metaStatus != 0)
                throw Exception(QStringLiteral("attachOBCPrinterMetadata() failed. Error=%1.").arg(metaStatus));
        } else {
            if (!hasCondition(patches, measurementCondition)) {
                if (errorMessage)
                    *errorMessage = tr("The profile's measurement condition does not match the selected measurement "
                                       "condition. To optimize a profile the same measurement condition is "
                                       "required.");
                throw Exception(QStringLiteral("Measurement data does not contain profile measurement condition to "
                                               "optimized [%1]")
                                    .arg(measurementCondition));
            }
            mainLog()->info(QStringLiteral("%1 Is not an OBC Profile.").arg(sourceProfilePath));
            if (!KcCT::PatchVec(patches).kcTargets(engineSpace, targets))
                throw Exception(QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcTargets() failed."));
            if (!conditionColors(patches, measurementCondition, measured))
                throw Exception(QStringLiteral("QuarzelSDKWrapper::optimizePrinterProfile(): kcMeasurements() failed."));
            int metaStatus = 0;
            setCreatorApp(meta.get(), &metaStatus);
        }
        KcProgressControlRef progress = beginJob(optimizationProgress_);
        KcCxf3ProcessFileParamsRef process = createCxfProcessParams(sourceProfilePath);
        if (process && !obcSource) {
            EngineString group(groupName(chart.selectedMeasurementCondition()));
            EngineString spec(specName(chart.selectedMeasurementCondition()));
            KcCxf3ProcessFileParamsSetSelectedColorGroupName(process, group.uniString(), nullptr);
            KcCxf3ProcessFileParamsSetSelectedColorSpecName(process, spec.uniString(), nullptr);
        }
        EngineString source(sourceProfilePath);
        EngineString destination(destinationPath);
        Owned<_KcProfile> profile(KcProfileCreateOptimizedAdv(source.uniString(), targets.constData(),
                                                              measured.constData(), destination.uniString(),
                                                              targets.size(), params.get(), progress, meta.get(),
                                                              process, status));
        KcCxf3ProcessFileParamsRelease(process);
        if (*status == kStopped) {
            // A stopped optimisation wrote nothing: it is no success.
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("KcProfileCreateOptimizedAdv() canceled by user. %1").arg(*status));
        } else if (*status != 0 || !profile) {
            throw Exception(QStringLiteral("%1 -> Failed calling KcProfileCreateOptimizedAdv() with Error Code %2")
                                .arg(TINTORRA_LOG_LOCATION)
                                .arg(*status));
        } else {
            result = true;
            if (workflowType != int(eWorkflowType::PrinterProfileEasy) && settings.getWhitePointType() > 0)
                setProfileWhitePoint(destinationPath, settings.getWhitePoint());
        }
    } catch (const Exception& e) {
        mainLog()->info(QString::fromUtf8(e.what()));
        if (*status == 0)
            *status = 1;
    } catch (...) {
        if (errorMessage)
            *errorMessage = tr("Error optimizing profile:%1").arg(statusName(*status));
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown Error optimizePrinterProfile"));
        if (*status == 0)
            *status = 1;
    }
    endJob(optimizationProgress_);
    return result;
}
