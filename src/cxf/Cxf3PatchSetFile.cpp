/*
 * Reads and writes the patches and custom attributes of a CxF chart file through the engine's
 * document. The base class reads one target group and the chart's attributes; the 1.1 class
 * handles separate core, secondary, image and spot groups and can add colours, a placeholder
 * target and printer parameters. Patches read gather in targets_ and the last stored attributes in
 * attributes_, which attribute() and attributes() answer from without reading the document again.
 * Reading needs a document that has been read already, and the adding methods change the document
 * without writing the file.
 */
#include "cxf/Cxf3PatchSetFile.h"

#include "cxf/CxfFactory.h"
#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"
#include "cxf/CxfWrapper.h"

#include "KcColor.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/PatchVec.h"
#include "colour/RgbColorValue.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

Cxf3PatchSetFile::Cxf3PatchSetFile(LogStream* log) : CxfIO(log) {}

// The log stream may be null; the message is then dropped, so callers need no test of their own.
void Cxf3PatchSetFile::logError(const QString& location, const QString& text) const
{
    if (logStream()) {
        logStream()->error(location, text);
    }
}

void Cxf3PatchSetFile::logMessage(const QString& text) const
{
    if (logStream()) {
        logStream()->message(text);
    }
}

bool Cxf3PatchSetFile::load(TestChartInfo& chart)
{
    // The order matters: targets and attributes come out of the document that read() fills, and
    // the first failure skips the rest.
    return read() && readTargets(chart) && readChartAttributes(chart);
}

bool Cxf3PatchSetFile::readTargets(TestChartInfo& chart)
{
    if (!getTargetColors(targets_)) {
        return false;
    }
    chart.setPatches(targets_, PatchCollection::All);
    return true;
}

bool Cxf3PatchSetFile::getTargetColors(KcCT::PatchList_t& patches)
{
    int status = 0;
    int count = 0;
    KcColorRef* colors = nullptr;
    // The not-yet-defined group is tried first, and the first group found wins. A file holding
    // both therefore yields the not-yet-defined one, and "Target" is looked up only when that
    // fails.
    for (const QString& group : {CxfNames::kTargetNotYetDefined, CxfNames::kTarget}) {
        KcUniStringRef name = CxfText::toEngine(group);
        colors = KcCxf3GetColors(document(), name, &count, &status);
        KcUniStringRelease(name);
        if (status == 0) {
            break;
        }
    }
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error getting target colors. targetID=%1, error=%2.")
                                            .arg(CxfNames::kTarget)
                                            .arg(status));
        return false;
    }
    // PatchVec works on the caller's list, so adding through this temporary fills patches itself.
    const bool added = KcCT::PatchVec(patches).kcAddTargets(colors, count);
    // The engine's array is released whether or not the patches were added, using the count it
    // came with.
    KcReleaseChart(colors, count);
    if (!added) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("kcAddTargets() failed."));
    }
    return added;
}

// The output is assigned only on success. After a failure the caller's map keeps its contents,
// which setTargetGroups relies on when it ignores the result.
bool Cxf3PatchSetFile::getCustomAttributes(QMap<QString, QString>& attributes)
{
    int status = 0;
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcNameValueMapCreate() failed. Error = %1.").arg(status));
        return false;
    }
    KcCxf3GetCustomAttributes(document(), map, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcCxf3GetCustomAttributes() failed. Error = %1.").arg(status));
        KcNameValueMapRelease(map);
        return false;
    }
    // The entries are copied into the Qt map before the engine map is released.
    attributes = CxfMaps::fromEngine(map);
    KcNameValueMapRelease(map);
    return true;
}

bool Cxf3PatchSetFile::readChartAttributes(TestChartInfo& chart)
{
    if (!getCustomAttributes(attributes_)) {
        return false;
    }
    chart.readAttributes(attributes_, int(WorkflowModel::workflowType()), 6);
    return true;
}

bool Cxf3PatchSetFile::getEngineCustomAttributes(KcNameValueMapRef map)
{
    // The qualified name picks the CxfIO overload that fills an engine map, not this class's
    // version for a QMap.
    return CxfIO::getCustomAttributes(map);
}

// Answers true even when no attributes have been read yet; the map is then empty.
bool Cxf3PatchSetFile::attributes(QMap<QString, QString>& out)
{
    out = attributes_;
    return true;
}

bool Cxf3PatchSetFile::save()
{
    logMessage(QStringLiteral("Cxf3PatchSetFile::save(): [NYI]."));
    return false;
}

bool Cxf3PatchSetFile::addCustomAttributes(const QMap<QString, QString>& attributes)
{
    KcNameValueMapRef map = CxfMaps::toEngine(attributes);
    if (!map) {
        // toEngine answers null without a status, so the log shows a fixed code of 1.
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("%1 -> Cxf3PatchSetFile1_1::addCustomAttributes(): KcNameValueMapCreate() failed. "
                           "Error code: %2")
                .arg(TINTORRA_LOG_LOCATION)
                .arg(1));
        return false;
    }
    int status = 0;
    KcCxf3AddCustomAttributes(document(), map, &status);
    KcNameValueMapRelease(map);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("%1 -> Cxf3PatchSetFile1_1::addCustomAttributes(): "
                                                       "KcCxf3AddCustomAttributes() failed. Error code: %2")
                                            .arg(TINTORRA_LOG_LOCATION)
                                            .arg(status));
        return false;
    }
    return true;
}

// Tells a missing key from an empty value: a missing one gives false and leaves value untouched,
// an empty one gives true and an empty string.
bool Cxf3PatchSetFile::attribute(const QString& key, QString& value)
{
    if (!attributes_.contains(key)) {
        return false;
    }
    value = attributes_.value(key);
    return true;
}

Cxf3PatchSetFile1_1::Cxf3PatchSetFile1_1(LogStream* log) : Cxf3PatchSetFile(log) {}

// Failure is raised as Exception, not returned. addPatchColors and saveChart do not catch it, so
// their callers have to expect it.
void Cxf3PatchSetFile1_1::addCurrentVersionInfo()
{
    KcUniStringRef application = CxfText::toEngine(Customization::instance()->applicationName());
    KcUniStringRef version = CxfText::toEngine(CxfVersions::kCurrentVersion);
    int status = 0;
    KcCxf3SetAppVersion(document(), application, version, &status);
    CxfText::release({application, version});
    if (status != 0) {
        throw Exception(
            QStringLiteral("[%1] addCurrentVersionInfo(): KcCxf3SetAppVersion failed. Error = %2.")
                .arg(TINTORRA_LOG_LOCATION)
                .arg(status));
    }
}

bool Cxf3PatchSetFile1_1::addPatchColors(const QString& objectType, int colorSpace,
                                         KcCT::PatchList_t& patches)
{
    addCurrentVersionInfo();
    QVector<KcColorRef> handles;
    if (!KcCT::PatchVec(patches).kcTargets(colorSpace, handles)) {
        return false;
    }
    KcUniStringRef name = CxfText::toEngine(objectType);
    int status = 0;
    KcUniStringRef message =
        KcCxf3AddColors(document(), name, handles.data(), handles.size(), nullptr, &status);
    // The message is copied before its engine string is released, because the error log below
    // still needs it.
    const QString text = CxfText::fromEngine(message);
    CxfText::release({message, name});
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcCxf3AddColors() failed. Error = %1, Msg=%2.").arg(status).arg(text));
        return false;
    }
    return true;
}

// Adds a single black RGB patch under the not-yet-defined group, the one getTargetColors looks for
// first. This gives a document without real targets something to read back.
bool Cxf3PatchSetFile1_1::addPlaceholderTarget()
{
    KcCT::PatchList_t placeholder;
    placeholder.append(KcCT::Patch());
    placeholder.first().setTargetColor(KcCT::RgbColorValue(QVector<double>{0.0, 0.0, 0.0}));
    return addPatchColors(CxfNames::kTargetNotYetDefined, 5, placeholder);
}

bool Cxf3PatchSetFile1_1::loadAttributesIntoWorkflow()
{
    if (!getCustomAttributes(attributes_)) {
        return false;
    }
    // Without a workflow model the attributes are still kept in attributes_, and the call counts
    // as a success.
    if (WorkflowModel* model = WorkflowModel::instance()) {
        model->updateFromAttributeMap(attributes_);
    }
    return true;
}

// Replaces the caller's list but adds to targets_. Reading 10 core patches and then 5 image
// patches leaves 5 in the second list and 15 more in targets_.
bool Cxf3PatchSetFile1_1::readObjectTypeTargets(const QString& objectType, int colorSpace,
                                                KcCT::PatchList_t& patches)
{
    KcColorRef* colors = nullptr;
    int count = 0;
    if (!getColorObjects(objectType, colorSpace, colors, count)) {
        return false;
    }
    patches.clear();
    const bool added = KcCT::PatchVec(patches).kcAddTargets(colors, count);
    KcReleaseChart(colors, count);
    if (!added) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("kcAddTargets() failed."));
        return false;
    }
    targets_.append(patches);
    return true;
}

bool Cxf3PatchSetFile1_1::loadChart(TestChartInfo& chart)
{
    // The colour space comes from the current workflow, not from the chart passed in, so a file
    // made for another space is refused.
    const int space = TestChartEnums::toEngineColorSpace(WorkflowModel::colorSpace());
    QStringList found;
    if (!getObjectTypesForColorSpaces({space}, found)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("No patches in this CxF file match the current color space."));
        return false;
    }
    // Cleared only after matching patches are known to exist, so a refused file leaves the chart's
    // patches in place.
    chart.clearPatches();
    const std::pair<QString, QString> groups[] = {{CxfNames::kCorePatch, PatchCollection::Core},
                                                  {CxfNames::kSecondaryPatch, PatchCollection::Secondary},
                                                  {CxfNames::kImagePatch, PatchCollection::Image},
                                                  {CxfNames::kSpotPatch, PatchCollection::Spot}};
    bool grouped = false;
    // A group missing from the file is passed over, and its list stays out of the chart. One group
    // read here is enough to keep the "Target" fallback below from running.
    for (const auto& [objectType, group] : groups) {
        KcCT::PatchList_t patches;
        if (found.contains(objectType) && readObjectTypeTargets(objectType, space, patches)) {
            chart.setPatches(patches, group);
            grouped = true;
        }
    }
    // A measurement file keeps its targets as one "Target" group; without
    // this they would be lost on reading it back.
    KcCT::PatchList_t patches;
    if (!grouped && found.contains(CxfNames::kTarget) &&
        readObjectTypeTargets(CxfNames::kTarget, space, patches)) {
        setTargetGroups(chart, patches);
    }
    return true;
}

// The "Target" group holds the chart's patches in its flat order; the group
// sizes the file's attributes name split it back, so that a two-chart
// profile gives its first and second chart again. Sizes that do not add up
// leave every patch in the core group.
void Cxf3PatchSetFile1_1::setTargetGroups(TestChartInfo& chart, const KcCT::PatchList_t& patches)
{
    QMap<QString, QString> attributes;
    // The result may be ignored: a failed read leaves the map empty, the counts add up to 0, and
    // the patches go to the core group.
    getCustomAttributes(attributes);
    // This is the flat order, with image before secondary, and the slices below depend on it. It
    // differs from the group order in loadChart.
    const std::pair<const char*, QString> counted[] = {{"numberCorePatches", PatchCollection::Core},
                                                       {"numberImagePatches", PatchCollection::Image},
                                                       {"numberSecondaryPatches", PatchCollection::Secondary},
                                                       {"numberSpotPatches", PatchCollection::Spot}};
    int total = 0;
    for (const auto& [key, group] : counted) {
        // A missing or unreadable count becomes 0 through toInt, and a negative one through qMax.
        // The loop below must clamp in the same way, or its slices would not match this total.
        total += qMax(0, attributes.value(QLatin1String(key)).toInt());
    }
    if (total != patches.size()) {
        chart.setPatches(patches, PatchCollection::Core);
        return;
    }
    // With counts of 10 core, 5 image, 0 secondary and 3 spot, 18 patches split into 0 to 9, 10 to
    // 14, none, and 15 to 17. With 17 patches the total differs and the test above sends them to
    // core.
    int start = 0;
    for (const auto& [key, group] : counted) {
        const int size = qMax(0, attributes.value(QLatin1String(key)).toInt());
        chart.setPatches(patches.mid(start, size), group);
        start += size;
    }
}

// The caller owns the returned parameters and must release them. Null means failure, with anything
// created after a good status already released here.
KcProfileParamsRef createChartPrinterParams(const TestChartInfo& chart)
{
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    if (status != 0) {
        return nullptr;
    }
    const int space = TestChartEnums::toEngineColorSpace(chart.colorSpace());
    // An unknown colour space is no failure: the parameters are then returned without one.
    if (space != TestChartEnums::UnknownEngineColorSpace) {
        KcProfilePrinterParamsSetColorSpace(params, space, &status);
    }
    if (status != 0 || !CxfWrapper::instance()->setExtraColorNames(params, chart)) {
        KcProfilePrinterParamsRelease(params);
        return nullptr;
    }
    return params;
}

bool Cxf3PatchSetFile1_1::saveChart(TestChartInfo& chart)
{
    KcProfileParamsRef params = createChartPrinterParams(chart);
    if (!params) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("%1 -> Error adding profile params. Error code: %2")
                                            .arg(TINTORRA_LOG_LOCATION)
                                            .arg(1));
        return false;
    }
    addCurrentVersionInfo();
    int status = 0;
    KcCxf3AddProfileParams(document(), params, &status);
    bool saved = status == 0;
    if (!saved) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("%1 -> Error adding profile params. Error code: %2")
                                            .arg(TINTORRA_LOG_LOCATION)
                                            .arg(status));
    }
    const int space = TestChartEnums::toEngineColorSpace(chart.colorSpace());
    // The pairs hold pointers to the chart's own lists, so no patches are copied.
    const std::pair<QString, KcCT::PatchList_t*> groups[] = {
        {CxfNames::kCorePatch, &chart.corePatches()},
        {CxfNames::kSecondaryPatch, &chart.secondaryPatches()},
        {CxfNames::kImagePatch, &chart.imagePatches()},
        {CxfNames::kSpotPatch, &chart.spotPatches()}};
    for (const auto& [objectType, patches] : groups) {
        // After the first failure the remaining groups are skipped, but the loop runs out normally
        // so that the parameters are still released. Groups added earlier stay in the document.
        saved = saved && addGroupColors(objectType, *patches, params, space);
    }
    KcProfilePrinterParamsRelease(params);
    return saved;
}

bool Cxf3PatchSetFile1_1::addGroupColors(const QString& objectType, KcCT::PatchList_t& patches,
                                         KcProfileParamsRef params, int colorSpace)
{
    // An empty group is a success that leaves no entry in the document, so loadChart will not find
    // that group later.
    if (patches.isEmpty()) {
        return true;
    }
    try {
        QVector<KcColorRef> handles;
        if (!KcCT::PatchVec(patches).kcTargets(colorSpace, handles)) {
            throw Exception(QStringLiteral("%1: Error converting '%2' Patches to KcColor Array")
                                .arg(TINTORRA_LOG_LOCATION, objectType));
        }
        KcUniStringRef name = CxfText::toEngine(objectType);
        int status = 0;
        KcUniStringRef message =
            KcCxf3AddColors(document(), name, handles.data(), handles.size(), params, &status);
        const QString text = CxfText::fromEngine(message);
        KcUniStringRelease(message);
        if (status == 0) {
            // The group name is needed a second time here, so it is released after this call, or
            // further down when adding the colours failed.
            KcCxf3AddSpotColorNames(document(), name, params, &status);
            KcUniStringRelease(name);
            if (status != 0) {
                throw Exception(QStringLiteral("%1: Error adding spot color names. Error code: %2")
                                    .arg(TINTORRA_LOG_LOCATION)
                                    .arg(status));
            }
            return true;
        }
        KcUniStringRelease(name);
        // Thrown and caught within this method, so that the failures share one place for logging.
        throw Exception(
            QStringLiteral("%1: %2. Error code = %3.").arg(TINTORRA_LOG_LOCATION, text).arg(status));
    } catch (const Exception& e) {
        logError(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
    } catch (...) {
        // Nothing may escape from here: saveChart releases the parameters after its loop, and an
        // exception would pass that by.
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unexpected exception."));
    }
    return false;
}

Cxf3PatchSetFile* openPatchSetFile(const QString& path, int& version)
{
    // The version is handed back even when no class fits. A version of 4, for example, gives null
    // with version set to 4.
    version = CxfVersions::getCxfFileVersion(path);
    LogStream* log = CxfFactory::colorLog();
    Cxf3PatchSetFile* file = nullptr;
    if (version == 2) {
        file = new Cxf3PatchSetFile(log);
    } else if (version == 3) {
        file = new Cxf3PatchSetFile1_1(log);
    }
    if (file) {
        // Only the path is set; the file is not read until load is called. The caller owns the
        // returned object.
        file->setFilePath(path);
    }
    return file;
}
