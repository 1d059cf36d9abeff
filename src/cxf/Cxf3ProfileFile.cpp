/*
 * Builds printer profiles from a measured chart and opens existing profiles to reach the CxF text
 * inside them. A build takes the colour handles from a copy of the chart's patches, fills a meta
 * data map and the CxF document, and passes all of it to the engine in one call; it needs the
 * build engine and the file path set beforehand. Opening goes the other way: the version of the
 * embedded text decides the class, and the new object then takes over the profile handle. The
 * version 1.0 class can read but refuses to build, so building is left to its 1.1 subclass.
 */
#include "cxf/Cxf3ProfileFile.h"

#include "cxf/Cxf3ExternalProfileFile.h"
#include "cxf/CxfFactory.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"
#include "cxf/ProfileBuildEngine.h"

#include "KcMap.h"
#include "KcPrinterBuild.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

#include <QFileInfo>

#include <memory>

namespace {

// A stop by the user. The functions that test for it return true, so a caller has to look at the
// status as well to tell a stopped run from a finished one.
constexpr int kStopped = 53;
// The last resort in saveProfile(), for a chart with no chosen condition and none found common to
// its patches.
constexpr int kConditionM2 = 2;

// Lets the map be released on each way out of saveProfile(), early returns included.
struct MapReleaser
{
    void operator()(_KcNameValueMap* map) const { KcNameValueMapRelease(map); }
};
using OwnedMap = std::unique_ptr<_KcNameValueMap, MapReleaser>;

// The profile carries the chart as it was read: a patch read once more in a condition the rest of the
// chart was not read in gives no set of that condition, which the other patches could not fill.
void keepReadInConditions(TestChartInfo& chart)
{
    // With conditions 0 and 2 on all patches and 1 on a single patch read again, the list holds 0
    // and 2, and the readings in 1 are dropped. When no such list can be had, the chart stays
    // whole.
    QList<int> conditions;
    KcCT::PatchVec patches(chart.allPatches());
    if (patches.conditionsOfEveryMeasuredPatch(conditions))
        patches.keepConditions(conditions);
}

} // namespace

bool createProfileWithDocument(KcStreamHandle document, const QVector<KcColorRef>& targets,
                               const QVector<KcColorRef>& measurements, const QString& path,
                               KcProfileParamsRef params, KcNameValueMapRef meta,
                               KcProgressControlRef progress, int* status, LogStream* log)
{
    // The engine gets one count, that of the targets, for both arrays: measurements must hold as
    // many handles, in the same patch order. The status pointer is read below without a test and
    // must not be null.
    KcUniStringRef output = CxfText::toEngine(path);
    KcProfileRef profile = KcCxf3CreateProfileAdv(document, targets.constData(), measurements.constData(),
                                                  output, targets.size(), params, meta, progress, status);
    KcUniStringRelease(output);
    KcProfileRelease(profile);
    // Tested before the general error check, because 53 is not zero either and would be logged as
    // a failed build.
    if (*status == kStopped) {
        if (log)
            log->message(QStringLiteral("KcCxf3CreateProfileAdv() canceled by user. %1").arg(*status));
        return true;
    }
    // A null handle is a failure even with status 0. The profile has been released by now, so the
    // handle may be compared here but not used.
    if (*status != 0 || !profile) {
        if (log)
            log->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Error creating profile in KcCxf3CreateProfileAdv(). Error %1").arg(*status));
        return false;
    }
    return true;
}

Cxf3ProfileFile::Cxf3ProfileFile(LogStream* log) : Cxf3MeasurementFile1_1(log) {}

// The object owns the handle it got from openFromProfile() or setProfileHandle(). Whoever borrows
// it through profileHandle() must be done before the file is deleted.
Cxf3ProfileFile::~Cxf3ProfileFile()
{
    KcProfileRelease(profile_);
}

bool Cxf3ProfileFile::saveProfile(TestChartInfo&, const ProfileSettingsInfo&, const KcCT::ViewingIlluminant&,
                                  KcProgressControlRef, int*)
{
    logError(TINTORRA_LOG_LOCATION,
             QStringLiteral("Cxf3ProfileFile::saveProfile(%1): creating v1.0 profiles is not supported.")
                 .arg(filePath()));
    return false;
}

// Refuses without a log line and without touching the status, so the caller must go by the return
// value.
bool Cxf3ProfileFile::applyAbstractProfile(const QString&, const QString&, int*)
{
    return false;
}

// Writes colorSpace on success alone. A file made for building holds no profile until one is
// opened or set, which is answered with false but not logged; an engine failure is logged.
bool Cxf3ProfileFile::getProfileColorSpace(int& colorSpace)
{
    if (!profile_) {
        return false;
    }
    int status = 0;
    const int space = KcProfileGetColorSpace(profile_, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcProfileGetColorSpace() failed, error = %1.").arg(status));
        return false;
    }
    colorSpace = space;
    return true;
}

// The new profile is opened before anything in the object changes, so a failed call leaves the
// earlier handle, name, text and path in place.
bool Cxf3ProfileFile::openFromProfile(const QString& profilePath, const QString& cxfText)
{
    KcUniStringRef path = CxfText::toEngine(profilePath);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(path, &status);
    KcUniStringRelease(path);
    if (status != 0 || !profile) {
        KcProfileRelease(profile);
        return false;
    }
    // Just the last suffix is cut: "Matte.v2.icc" gives "Matte.v2".
    setName(QFileInfo(profilePath).completeBaseName());
    KcProfileRelease(profile_);
    profile_ = profile;
    setFileText(cxfText);
    profilePath_ = profilePath;
    return true;
}

// Profiles of earlier releases carry version 1.0 data, read by that
// version's loader although the class derives from the 1.1 file.
bool Cxf3ProfileFile::load(TestChartInfo& chart, int workflowType)
{
    return Cxf3MeasurementFile::load(chart, workflowType);
}

Cxf3ProfileFile1_1::Cxf3ProfileFile1_1(LogStream* log) : Cxf3ProfileFile(log) {}

// Names the 1.1 loader outright, since the load() inherited from Cxf3ProfileFile would read the
// data as version 1.0.
bool Cxf3ProfileFile1_1::load(TestChartInfo& chart, int workflowType)
{
    return Cxf3MeasurementFile1_1::load(chart, workflowType);
}

bool Cxf3ProfileFile1_1::attachMetaData(KcNameValueMapRef meta)
{
    int status = 0;
    engine()->setCreatorApp(meta, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error attaching meta data"));
        return false;
    }
    // The product marks every profile it saves, whether a client printer's
    // or a black-and-white one.
    const eWorkflowType type = WorkflowModel::workflowType();
    engine()->setIsKestraProfile(meta, type == eWorkflowType::StralePrinterProfile, &status);
    // Both calls write to the same status, so the second runs only after the first succeeded;
    // otherwise its success would hide the first one's error. Each mark is written as true or
    // false, so a profile of neither kind gets two false marks.
    if (status == 0) {
        engine()->setIsBWProfile(meta, type == eWorkflowType::TavikBWPrinterProfile, &status);
    }
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error attaching strale meta data"));
        return false;
    }
    return true;
}

// Fills the document in the order measurements, settings, viewing light, and stops at the first
// step that fails. What was added before stays in the document.
bool Cxf3ProfileFile1_1::fillDocument(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                                      const KcCT::ViewingIlluminant& lighting)
{
    // The conditions are thinned out on this copy, not on the caller's chart.
    TestChartInfo read;
    read = chart;
    keepReadInConditions(read);
    if (!saveMeasurements(read, {})) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving measurement data"));
        return false;
    }
    // The settings are stored twice: here as named attributes of the CxF data, and below as
    // printer parameters for the engine.
    if (!addCustomAttributes(settings.toAttributeMap())) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error adding profile settings attributes"));
        return false;
    }
    if (!profileParams() || !engine()->fillPrinterParams(profileParams(), settings)) {
        // A failed fill has released the parameters already.
        forgetProfileParams();
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving profile settings info"));
        return false;
    }
    if (!engine()->setViewIlluminant(profileParams(), lighting)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving lighting info"));
        return false;
    }
    // Comes last, once the parameters hold both the printer settings and the viewing light.
    setProfileParams();
    return true;
}

bool Cxf3ProfileFile1_1::saveProfile(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                                     const KcCT::ViewingIlluminant& lighting, KcProgressControlRef progress,
                                     int* status)
{
    // Checked first because attachMetaData() and fillDocument() use the engine without a test of
    // their own.
    if (!engine()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No colour engine to build the profile with."));
        return false;
    }
    // A copy: the document is filled from the chart again below, which renews its merged list, and the
    // engine handles taken here must outlive that.
    KcCT::PatchList_t patches = chart.currentPatches();
    // Without a chosen condition the profile is built from the one the chart was read in.
    QList<int> readIn;
    KcCT::PatchVec(patches).conditionsOfEveryMeasuredPatch(readIn);
    const int selected = chart.selectedMeasurementCondition();
    // A chosen condition wins, so 1 stays 1 whatever was read. With -1 and conditions 0 and 2 read
    // in, the first, 0, is taken; with -1 and an empty list it is 2.
    const int condition = selected < 0 ? readIn.value(0, kConditionM2) : selected;
    QVector<KcColorRef> measured;
    if (!conditionColorHandles(patches, condition, KcCT::ColorValue::reflectiveColorSpaces(), measured)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("%1 -> Failed to create measurement KcColor Array from list of patches in "
                                "createPrinterProfile()")
                     .arg(TINTORRA_LOG_LOCATION));
        return false;
    }
    QVector<KcColorRef> targets;
    // Taken from the same copy as the measurements, so that index i means the same patch in both
    // arrays. The chart's colour space is translated to the engine's number first.
    if (!KcCT::PatchVec(patches).kcTargets(TestChartEnums::toEngineColorSpace(chart.colorSpace()), targets)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("%1 -> Failed to create target KcColor Array from list of patches in "
                                "createPrinterProfile()")
                     .arg(TINTORRA_LOG_LOCATION));
        return false;
    }
    int mapStatus = 0;
    OwnedMap meta(KcNameValueMapCreate(&mapStatus));
    if (!meta || mapStatus != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error attaching meta data"));
        return false;
    }
    // Both helpers log their own failures, so nothing is added here.
    if (!attachMetaData(meta.get()) || !fillDocument(chart, settings, lighting)) {
        return false;
    }
    // The document and its parameters are fetched only now, after fillDocument() has completed
    // them. The patch copy and the map must stay in scope until this call returns.
    return createProfileWithDocument(document(), targets, measured, filePath(), profileParams(), meta.get(),
                                     progress, status, logStream());
}

// Reads the profile from the file path, so it has to be built and on disk already. The strings are
// released before the status is judged, which covers all three returns.
bool Cxf3ProfileFile1_1::applyAbstractProfile(const QString& abstractPath, const QString& outputPath,
                                              int* status)
{
    KcUniStringRef look = CxfText::toEngine(abstractPath);
    KcUniStringRef source = CxfText::toEngine(filePath());
    KcUniStringRef output = CxfText::toEngine(outputPath);
    *status = KcApplyAbstractProfileToProfile(look, source, output, nullptr);
    CxfText::release({look, source, output});
    if (*status == 0) {
        return true;
    }
    if (*status == kStopped) {
        logMessage(QStringLiteral("KcCxf3CreateProfileAdv() canceled by user. %1").arg(*status));
        return true;
    }
    logError(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("Error creating profile in KcApplyAbstractProfileToProfile(). Error %1").arg(*status));
    return false;
}

Cxf3ProfileFile* createProfileFile(const QString& name, int version)
{
    // The first type is the one returned, the other two are the classes for versions 2 and 3 in
    // that order.
    return CxfFactory::create<Cxf3ProfileFile, Cxf3ProfileFile, Cxf3ProfileFile1_1>(name, version);
}

Cxf3ProfileFile* openProfileFileFromProfile(const QString& profilePath, int& version)
{
    KcUniStringRef path = CxfText::toEngine(profilePath);
    int status = 0;
    KcUniStringRef data = KcProfileGetCxfDataBuffer(path, &status);
    KcUniStringRelease(path);
    const QString text = CxfText::fromEngine(data);
    KcUniStringRelease(data);
    // Empty text, as from a profile without CxF data, counts as version 1 and is not passed to the
    // version reader.
    version = text.isEmpty() ? 1 : CxfVersions::getCxfTextVersion(text);
    std::unique_ptr<Cxf3ProfileFile> file;
    if (version == 0) {
        CxfFactory::colorLog()->message(QStringLiteral("Unsupported cxf but continue getting patches"));
    }
    // Another creator's data is logged but not refused: it shares the external class with version
    // 1.
    if (version == 0 || version == 1) {
        file = std::make_unique<Cxf3ExternalProfileFile>(CxfFactory::colorLog());
    } else if (version == 2) {
        file = std::make_unique<Cxf3ProfileFile>(CxfFactory::colorLog());
    } else if (version == 3) {
        file = std::make_unique<Cxf3ProfileFile1_1>(CxfFactory::colorLog());
    }
    // An unknown version, say 4, leaves file null and ends here, with version still telling the
    // caller what was found. If the profile cannot be opened, the new object is deleted on return.
    if (!file || !file->openFromProfile(profilePath, text)) {
        return nullptr;
    }
    return file.release();
}
