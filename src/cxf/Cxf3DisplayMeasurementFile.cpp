/*
 * Moves display measurements between a record and a CxF3 document together with profile parameters
 * and custom attributes. Saving merges the attributes into the parameters, collects colours into
 * named groups, adds groups, attributes and parameters to the document, and then writes it.
 * Loading goes the other way but gathers patches and flare readings in local containers, so the
 * record changes only once all reads have succeeded. Both directions follow one table of patch
 * kinds, whose positions are the record's kind numbers.
 */
#include "cxf/Cxf3DisplayMeasurementFile.h"

#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"

#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcMap.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "services/Customization.h"

#include <memory>

namespace {

// kEmissive and kRGB share the number 5 but are not interchangeable: the first is a measurement
// condition, the second a colour space, as are the three below.
constexpr int kEmissive = 5;
constexpr int kRGB = 5;
constexpr int kXYZ = 0;
constexpr int kLab = 1;
constexpr int kSpectral = 12;

// The object types of the four kinds of display patches, and the spaces
// their targets are kept in besides RGB.
struct KindGroups
{
    QString target;
    QString measurement;
    QList<int> extraTargetSpaces;
};

// The position in this list is the kind number given to getDisplayMeasurements and
// addDisplayMeasurement, so reordering the entries would save and load patches under the wrong
// kind.
const QList<KindGroups>& kindGroups()
{
    static const QList<KindGroups> groups{
        {CxfNames::kTarget, CxfNames::kMeasurement, {}},
        {CxfNames::kOptTarget, CxfNames::kOptMeasurement, {}},
        {CxfNames::kSpotColorTarget, CxfNames::kSpotColorMeasurement, {kLab, kSpectral}},
        {CxfNames::kImageExtractedTarget, CxfNames::kImageExtractedMeasurement, {kLab}}};
    return groups;
}

// Each space other than Lab gets the spectral name, and extraTargetFailure chooses its text the
// same way. A third extra space would need its own case in both, or its group name would collide
// with the spectral one.
QString extraGroupName(const QString& target, int space)
{
    return target + (space == kLab ? CxfNames::kLab : CxfNames::kSpectral);
}

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

QString extraTargetFailure(int space)
{
    return space == kLab
               ? QStringLiteral("Could not add target colors (With lab color space) into display patches vec")
               : QStringLiteral(
                     "Could not add target colors (With Specral color space) into display patches vec");
}

} // namespace

Cxf3DisplayMeasurementFile::Cxf3DisplayMeasurementFile(LogStream* log) : Cxf3MeasurementFile(log) {}

Cxf3DisplayMeasurementFile::~Cxf3DisplayMeasurementFile() = default;

// Builds the groups in the order they will be added. Trouble with one kind is logged and costs
// only groups of that kind; a flare reading without XYZ fails the whole collection.
bool Cxf3DisplayMeasurementFile::collectGroups(const DisplayMeasurementInfo& record, bool includeMeasurements,
                                               QList<Group>& groups)
{
    // The accessor hands out a modifiable list, which PatchVec takes, so the constness of the
    // record is dropped to reach it.
    auto& measurements = const_cast<DisplayMeasurementInfo&>(record);
    for (int kind = 0; kind < kindGroups().size(); ++kind) {
        KcCT::PatchList_t& patches = measurements.getDisplayMeasurements(kind);
        if (patches.isEmpty()) {
            continue;
        }
        const KindGroups& names = kindGroups()[kind];
        KcCT::PatchVec vec(patches);
        Group targets{names.target, {}};
        if (!vec.kcTargets(kRGB, targets.colors)) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Missing target colors from patch list"));
            continue;
        }
        groups << targets;
        // A kind measured only in part is saved with its targets and extra targets, without a
        // measurement group.
        if (includeMeasurements && record.hasCompleteMeasurements(kind)) {
            Group measured{names.measurement, {}};
            if (!vec.kcMeasurements(kEmissive, kXYZ, measured.colors)) {
                mainLog()->error(TINTORRA_LOG_LOCATION,
                                 QStringLiteral("Missing Measurement colors from patch list"));
                // Goes on to the next kind, so its extra targets are left out too, while the RGB
                // targets added above remain.
                continue;
            }
            groups << measured;
        }
        for (int space : names.extraTargetSpaces) {
            Group extra{extraGroupName(names.target, space), {}};
            if (!vec.kcTargets(space, extra.colors)) {
                mainLog()->error(TINTORRA_LOG_LOCATION,
                                 QStringLiteral("Unable to add extra patches into display patches"));
                // Applies to the inner loop: just this extra space is dropped, and the next one is
                // still tried.
                continue;
            }
            groups << extra;
        }
    }
    if (includeMeasurements && record.hasMeasurements()) {
        Group flare{CxfNames::kFlareMeasurement, {}};
        for (KcCT::MeasuredColorValue* measurement : record.flareMeasurements()) {
            KcCT::ColorValue* value = nullptr;
            if (!measurement->getColorValue(kXYZ, value)) {
                return false;
            }
            flare.colors << value->kcUpdate();
        }
        groups << flare;
    }
    return true;
}

bool Cxf3DisplayMeasurementFile::saveDisplayDataToCxf3(const QList<Group>& groups, KcProfileParamsRef params)
{
    // Starts as failure, so null parameters with no groups end in false: no engine call has set it
    // to 0 by the final return.
    int status = 1;
    // The parameters own their attribute map.
    KcNameValueMapRef attributes =
        params ? KcProfilePrinterParamsGetCustomAttributes(params, &status) : nullptr;
    // Worked out now because the calls below reuse status. Parameters without readable attributes
    // are no error; the attribute step is then skipped.
    const bool haveAttributes = params && status == 0 && attributes;
    for (const Group& group : groups) {
        KcUniStringRef name = CxfText::toEngine(group.name);
        KcUniStringRef error =
            KcCxf3AddColors(document(), name, group.colors.data(), group.colors.size(), params, &status);
        // The engine's message is copied into a QString before the release, since the log call
        // below still needs it.
        const QString text = CxfText::fromEngine(error);
        CxfText::release({error, name});
        if (status != 0) {
            loggerForFile(Customization::displayLogFileName())
                ->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral(
                            "Cxf3DisplayMeasurementFile::saveDisplayDataToCxf3() failed: Error %1 = %2")
                            .arg(status)
                            .arg(text));
            return false;
        }
    }
    if (haveAttributes) {
        KcCxf3AddCustomAttributes(document(), attributes, &status);
        if (status != 0) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("KcCxf3AddCustomAttributes() failed: Error %1").arg(status));
            return false;
        }
    }
    if (params) {
        KcCxf3AddProfileParams(document(), params, &status);
        if (status != 0) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("KcCxf3AddProfileParams() failed: Error %1").arg(status));
            return false;
        }
    }
    return status == 0;
}

// On a failed collection or document step the caller's text is left alone; if serializing yields
// nothing, it is overwritten with that empty result and the answer is false.
bool Cxf3DisplayMeasurementFile::saveToString(const DisplayMeasurementInfo& record, KcProfileParamsRef params,
                                              QString& text, bool includeMeasurements)
{
    QList<Group> groups;
    if (!collectGroups(record, includeMeasurements, groups) || !saveDisplayDataToCxf3(groups, params)) {
        return false;
    }
    text = writeToString();
    return !text.isEmpty();
}

// Merges instead of replacing: attributes already in the parameters are read first, then the new
// ones are laid over them. Existing A=1, B=2 with new B=3 gives A=1, B=3. Existing attributes that
// cannot be read count as none.
bool Cxf3DisplayMeasurementFile::addAttributesToParams(KcProfileParamsRef params,
                                                       const QMap<QString, QString>& attributes)
{
    if (attributes.isEmpty()) {
        return true;
    }
    int status = 0;
    KcNameValueMapRef existing = KcProfilePrinterParamsGetCustomAttributes(params, &status);
    QMap<QString, QString> merged =
        status == 0 && existing ? CxfMaps::fromEngine(existing) : QMap<QString, QString>();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        merged.insert(it.key(), it.value());
    }
    KcNameValueMapRef map = CxfMaps::toEngine(merged);
    // A map that could not be built counts as failure; otherwise the set call decides.
    status = map ? 0 : 1;
    if (map) {
        KcProfileDisplayParamsSetCustomAttributes(params, map, &status);
        KcNameValueMapRelease(map);
    }
    return status == 0;
}

bool Cxf3DisplayMeasurementFile::saveWithAttributes(const DisplayMeasurementInfo& record,
                                                    KcProfileParamsRef params,
                                                    const QMap<QString, QString>& attributes,
                                                    const QString& path, bool includeMeasurements)
{
    workflowFlag_ = true;
    if (!params) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Failed to build KcProfileParamsRef from DisplayProfileOptionsInfo"));
        return false;
    }
    QString text;
    // The order carries the data: the attributes must be in the parameters before saveToString,
    // which reads them back from there, and the document must be filled before write. The merged
    // attributes stay in the caller's parameters even if a later step fails.
    return addAttributesToParams(params, attributes) &&
           saveToString(record, params, text, includeMeasurements) && write(path);
}

bool Cxf3DisplayMeasurementFile::loadWithAttributes(const QString& path, DisplayMeasurementInfo& record,
                                                    KcProfileParamsRef params,
                                                    QMap<QString, QString>& attributes, int code)
{
    workflowFlag_ = true;
    return readFile(path) && loadDisplayData(record, params, code, attributes);
}

bool Cxf3DisplayMeasurementFile::loadDisplayData(DisplayMeasurementInfo& record, KcProfileParamsRef params,
                                                 int code, QMap<QString, QString>& attributes)
{
    workflowFlag_ = true;
    // Measurements and flare are read for these two codes. With another code the record still
    // loses its old measurements and gets the targets, but no flare readings are set.
    const bool withMeasurements = code == 19 || code == 39;
    QList<KcCT::PatchList_t> kinds;
    for (const KindGroups& names : kindGroups()) {
        KcCT::PatchList_t patches;
        KcColorRef* targets = nullptr;
        int count = 0;
        getColorObjects(names.target, kRGB, targets, count, true);
        // A kind without targets is not an error. Its empty list is still appended below, which
        // keeps the index in kinds equal to the kind number.
        if (targets && count > 0) {
            KcCT::PatchVec vec(patches);
            if (!vec.kcAddTargets(targets, count)) {
                mainLog()->error(TINTORRA_LOG_LOCATION,
                                 QStringLiteral("Could not add target colors into display patches vec"));
            }
            // The RGB targets had to be added first: the extra targets and the measurements are
            // set on the patches already in vec. A failure in either is logged and loading goes
            // on.
            for (int space : names.extraTargetSpaces) {
                KcColorRef* extra = nullptr;
                int extraCount = 0;
                // A kind whose extra targets do not fit keeps its own targets and measurements.
                if (getColorObjects(extraGroupName(names.target, space), space, extra, extraCount, true) &&
                    extra && !vec.kcSetTargets(extra, extraCount)) {
                    mainLog()->error(TINTORRA_LOG_LOCATION, extraTargetFailure(space));
                }
                KcReleaseChart(extra, extraCount);
            }
            KcColorRef* measured = nullptr;
            int measuredCount = 0;
            if (withMeasurements && getColorObjects(names.measurement, kXYZ, measured, measuredCount) &&
                !vec.kcSetMeasurements(kEmissive, measured, measuredCount)) {
                mainLog()->error(TINTORRA_LOG_LOCATION,
                                 QStringLiteral("Could not add Measure colors into display patches vec"));
            }
            // Reached with the initial null and 0 when measurements were not asked for.
            KcReleaseChart(measured, measuredCount);
        }
        KcReleaseChart(targets, count);
        kinds << patches;
    }
    // Owns the flare readings until the end of the method, so the early returns below free them
    // without further code.
    std::vector<std::unique_ptr<KcCT::MeasuredColorValue>> flare;
    if (withMeasurements) {
        KcColorRef* colors = nullptr;
        int count = 0;
        getColorObjects(CxfNames::kFlareMeasurement, kXYZ, colors, count, true);
        for (int i = 0; colors && i < count; ++i) {
            auto measurement = std::make_unique<KcCT::MeasuredColorValue>(kEmissive, nullptr);
            if (!measurement->addColorValue(KcCT::ColorValue::colorValueFactory(colors[i]))) {
                mainLog()->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("Could not add flare emissive measurement into measure color class"));
                // The remaining colours must be released here, as this return skips the release
                // after the loop.
                KcReleaseChart(colors, count);
                return false;
            }
            flare.push_back(std::move(measurement));
        }
        KcReleaseChart(colors, count);
    }
    int status = 0;
    // Fills the caller's parameters directly. Unlike the record, they may already be changed when
    // a later step returns false.
    KcCxf3GetDisplayProfileParams(document(), params, &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CxF3 error calling KcCxf3GetDisplayProfileParams. Error: %1").arg(status));
        return false;
    }
    KcNameValueMapRef map = KcNameValueMapCreate(&status);
    if (!getEngineCustomAttributes(map)) {
        KcNameValueMapRelease(map);
        return false;
    }
    KcProfileDisplayParamsSetCustomAttributes(params, map, &status);
    // Copied out before the map is released, and before the status test, so the caller gets the
    // attributes even if setting them on the parameters failed.
    attributes = CxfMaps::fromEngine(map);
    KcNameValueMapRelease(map);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("CxF3 error calling KcProfileDisplayParamsSetCustomAttributes. Error: %1")
                     .arg(status));
        return false;
    }
    // Everything was read: the record takes it over.
    record.deleteAllMeasurements();
    for (int kind = 0; kind < kinds.size(); ++kind) {
        // Empties the kind's list before adding, so that the record holds just what came from the
        // file.
        record.getDisplayMeasurements(kind).clear();
        record.addDisplayMeasurement(kind, kinds[kind]);
    }
    if (withMeasurements) {
        QVector<KcCT::MeasuredColorValue*> values;
        for (const auto& measurement : flare) {
            // These pointers are only lent: flare still owns the objects and destroys them when
            // the method returns, so the record must not rely on them afterwards.
            values << measurement.get();
        }
        record.setFlareMeasurements(values);
    }
    return true;
}
