/*
 * Holds the values of a device link, turns them into engine link parameters and moves them to and
 * from string maps. One group of tables pairs each settings key with a member, so writing and
 * reading run over the same rows; the workflow and profile keys are handled by name instead.
 * createEngineParams reads the colour spaces from the two profile files, not from the stored
 * sourceColorSpace and destinationColorSpace, then applies the preferences under one running
 * status. Engine objects obtained here are released here, except the finished parameters, which
 * pass to the caller.
 */
#include "profiling/devicelink/LinkProfileInfo.h"

#include "KcCxf3Marshal.h"
#include "KcPrinterParams.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "workflow/WorkflowNames.h"

#include <QFileInfo>

namespace {

// Colour space numbers as KcProfileGetColorSpace reports them; they are compared with its results
// and passed back to the engine unchanged.
constexpr int kRgb = 5;
constexpr int kCmyk = 9;
// The table dimension depends on the target alone: 17 when it is CMYK, 33 for any other result,
// including an unknown colour space.
constexpr int kCmykGrid = 17;
constexpr int kOtherGrid = 33;
// The callers' numbering of the preserved primaries.
constexpr int kPreserveCyan = 0;
// Yellow comes before magenta here, so a primary's number cannot be taken from its place in the
// usual cyan, magenta, yellow order.
constexpr int kPreserveYellow = 1;
constexpr int kPreserveMagenta = 2;
constexpr int kPreserveBlack = 3;

// One settings key tied to the member it stands for. The pointer to member lets a single loop read
// or write the value in whichever record it is applied to.
template <class T> struct Field
{
    const char* key;
    T LinkProfileInfo::*member;
};

// Both map directions walk these tables, so a new row is saved and loaded without further code.
// The key text is what ends up in the map: renaming one makes values stored under the old key go
// unread.
const Field<int> kIntFields[] = {
    {"ProfileVersion", &LinkProfileInfo::profileVersion},
    {"ColorMapping", &LinkProfileInfo::colorMapping},
    {"LinkBlackGenerationType", &LinkProfileInfo::linkBlackGenerationType},
    {"SolidInkMappingBlack", &LinkProfileInfo::solidInkMappingBlack},
    {"SolidInkMappingCyan", &LinkProfileInfo::solidInkMappingCyan},
    {"SolidInkMappingMagenta", &LinkProfileInfo::solidInkMappingMagenta},
    {"SolidInkMappingYellow", &LinkProfileInfo::solidInkMappingYellow},
    {"SolidInkMappingRed", &LinkProfileInfo::solidInkMappingRed},
    {"SolidInkMappingGreen", &LinkProfileInfo::solidInkMappingGreen},
    {"SolidInkMappingBlue", &LinkProfileInfo::solidInkMappingBlue},
    {"ToneRangeBlack", &LinkProfileInfo::toneRangeBlack},
    {"ToneRangeRed", &LinkProfileInfo::toneRangeRed},
    {"ToneRangeGreen", &LinkProfileInfo::toneRangeGreen},
    {"ToneRangeBlue", &LinkProfileInfo::toneRangeBlue},
    {"ToneRangeCyan", &LinkProfileInfo::toneRangeCyan},
    {"ToneRangeMagenta", &LinkProfileInfo::toneRangeMagenta},
    {"ToneRangeYellow", &LinkProfileInfo::toneRangeYellow},
    {"ColorRangeBlack", &LinkProfileInfo::colorRangeBlack},
    {"ColorRangeRed", &LinkProfileInfo::colorRangeRed},
    {"ColorRangeGreen", &LinkProfileInfo::colorRangeGreen},
    {"ColorRangeBlue", &LinkProfileInfo::colorRangeBlue},
    {"ColorRangeCyan", &LinkProfileInfo::colorRangeCyan},
    {"ColorRangeMagenta", &LinkProfileInfo::colorRangeMagenta},
    {"ColorRangeYellow", &LinkProfileInfo::colorRangeYellow},
    {"BlackStart", &LinkProfileInfo::blackStart},
    {"BlackWidth", &LinkProfileInfo::blackWidth},
    {"MaxBlack", &LinkProfileInfo::maxBlack},
    {"BlackCurve", &LinkProfileInfo::blackCurve},
    {"TotalInkCoverage", &LinkProfileInfo::totalInkCoverage},
    {"LinkTableSize", &LinkProfileInfo::linkTableSize},
};

// Flags have their own table because they are written as "1" or "0" and any nonzero number reads
// back as true.
const Field<bool> kFlagFields[] = {
    {"PreserveCyan", &LinkProfileInfo::preserveCyan},
    {"PreserveMagenta", &LinkProfileInfo::preserveMagenta},
    {"PreserveYellow", &LinkProfileInfo::preserveYellow},
    {"PreserveBlack", &LinkProfileInfo::preserveBlack},
    {"PreserveBlue", &LinkProfileInfo::preserveBlue},
    {"PreserveGreen", &LinkProfileInfo::preserveGreen},
    {"PreserveRed", &LinkProfileInfo::preserveRed},
    {"MaximumBlack", &LinkProfileInfo::maximumBlack},
    {"IntelligentBlack", &LinkProfileInfo::intelligentBlack},
};

const Field<double> kSmoothingFields[] = {
    {"SourceSmoothing", &LinkProfileInfo::sourceSmoothing},
    {"DestinationSmoothing", &LinkProfileInfo::destinationSmoothing},
};

Logger* linkLog()
{
    return loggerForFile(Customization::linkLogFileName());
}

// Whether the profile at path is a printer profile. Only a printer profile's embedded CxF data carry
// printer parameters; a display profile's carry display parameters, which the printer calls refuse.
bool isPrinterProfile(const QString& path)
{
    EngineString enginePath(path);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(enginePath.uniString(), &status);
    // The device class is asked for only when the profile opened; otherwise the null pointer and
    // the status carry the failure into the test below.
    KcUniStringRef deviceClass = status == 0 && profile ? KcProfileGetDeviceClass(profile, &status) : nullptr;
    const bool printer =
        status == 0 && deviceClass && EngineString(deviceClass).equals(QStringLiteral("prtr"));
    // Both references belong to this function and are released only after the comparison, which
    // still needs the class text.
    KcUniStringRelease(deviceClass);
    KcProfileRelease(profile);
    return printer;
}

// The device colour space of the profile at path; unknown when there is no
// file or the engine cannot read it.
int colorSpaceOf(const QString& path)
{
    // An empty path is normal while no profile has been chosen, so it is answered without calling
    // the engine or logging anything.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return LinkProfileInfo::kUnknownColorSpace;
    EngineString enginePath(path);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(enginePath.uniString(), &status);
    int colorSpace = LinkProfileInfo::kUnknownColorSpace;
    if (status == 0 && profile)
        colorSpace = KcProfileGetColorSpace(profile, &status);
    KcProfileRelease(profile);
    // The status is checked again because reading the colour space can fail after the profile
    // opened; a value from a failed call is never returned.
    return status == 0 ? colorSpace : LinkProfileInfo::kUnknownColorSpace;
}

// Folds two preferences into the engine's one gamut mapping number. Paper colour wins: with both
// set the result is 0, with only black point compensation 2, and with neither 1.
int gamutMapping(bool preservePaperColor, bool blackPointCompensation)
{
    if (preservePaperColor)
        return 0;
    return blackPointCompensation ? 2 : 1;
}

} // namespace

// The constructor relies on this to give the number and flag members their first values, since
// they have no initializers of their own. A new member of those types must be set here too, or it
// starts out indeterminate.
void LinkProfileInfo::setDefaults()
{
    workflowStep = int(eWorkflowStep::SelectSourceProfile);
    linkProfileName = QStringLiteral("DeviceLinkProfile");
    sourceProfile.clear();
    targetProfile.clear();
    destinationProfileName.clear();
    profileName = QStringLiteral("LinkProfile");
    sourceColorSpace = kUnknownColorSpace;
    destinationColorSpace = kUnknownColorSpace;
    // 1 is the save page's index, not a version number; createEngineParams turns it into version
    // 4.
    profileVersion = 1;
    colorMapping = 0;
    linkBlackGenerationType = 1;
    solidInkMappingBlack = 1;
    solidInkMappingCyan = solidInkMappingMagenta = solidInkMappingYellow = 0;
    solidInkMappingRed = solidInkMappingGreen = solidInkMappingBlue = 0;
    preserveCyan = preserveMagenta = preserveYellow = preserveBlack = false;
    preserveBlue = preserveGreen = preserveRed = false;
    toneRangeBlack = toneRangeRed = toneRangeGreen = toneRangeBlue = 0;
    toneRangeCyan = toneRangeMagenta = toneRangeYellow = 0;
    colorRangeBlack = colorRangeRed = colorRangeGreen = colorRangeBlue = 0;
    colorRangeCyan = colorRangeMagenta = colorRangeYellow = 0;
    blackStart = 30;
    blackWidth = 100;
    maxBlack = 100;
    blackCurve = 0;
    totalInkCoverage = 400;
    linkTableSize = 2;
    maximumBlack = false;
    intelligentBlack = true;
    sourceSmoothing = 100.0;
    destinationSmoothing = 100.0;
    preservePaperColor = false;
    blackPointCompensation = true;
}

// The file is opened on every call and nothing is cached, so the answer follows targetProfile at
// once, at the price of a file read.
int LinkProfileInfo::targetColorSpace() const
{
    return colorSpaceOf(targetProfile);
}

// Builds the parameters in a fixed sequence: create, gamut mapping, preserved primaries, black
// generation, table dimensions, version. Colour data are not part of this;
// LinkProfileWrapper::createLinkProfile adds them later.
KcLinkProfileParamsRef LinkProfileInfo::createEngineParams() const
{
    const int cs = targetColorSpace();
    // An RGB source (a display or RGB printer profile) links from RGB; every
    // other source from CMYK.
    const int sourceCs = colorSpaceOf(sourceProfile) == kRgb ? kRgb : kCmyk;
    int status = 0;
    KcLinkProfileParamsRef params = KcLinkProfileParamsCreate(sourceCs, cs, &status);
    if (status != 0 || !params) {
        linkLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to create a reference to the profile params. "
                                        "KcLinkProfileParamsCreate() returned error code: %1")
                             .arg(status));
        return nullptr;
    }
    // One status runs through the setup. After the first failure the remaining guarded setters are
    // skipped, so the code logged at the end is that of the call that failed first.
    int setupStatus = 0;
    KcLinkProfileParamsSetGamutMapping(params, gamutMapping(preservePaperColor, blackPointCompensation),
                                       &setupStatus);
    // Only these four of the seven preserve flags reach the engine; red, green and blue live in
    // the record and the settings map alone.
    const std::pair<bool, int> preserved[] = {{preserveBlack, kPreserveBlack},
                                              {preserveCyan, kPreserveCyan},
                                              {preserveMagenta, kPreserveMagenta},
                                              {preserveYellow, kPreserveYellow}};
    for (const auto& [set, primary] : preserved) {
        if (set && setupStatus == 0)
            KcLinkProfileParamsSetPreserveColor(params, primary, &setupStatus);
    }
    // Has its own status inside, so a source without a usable black generation does not make the
    // whole setup fail.
    copySourceBlackGeneration(params);
    if (setupStatus == 0)
        KcLinkProfileParamsSetTableDimensions(params, cs == kCmyk ? kCmykGrid : kOtherGrid, &setupStatus);
    // The save page's choice: 0 "Version 2", 1 "Version 4".
    if (setupStatus == 0)
        KcLinkProfileParamsSetProfileVersion(params, profileVersion == 0 ? 2 : 4, &setupStatus);
    // Reached for a failure of any guarded setter above, not just the table dimensions, so the
    // logged code has to be read with that in mind.
    if (setupStatus != 0) {
        linkLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to set the table dimensions for DLP: %1").arg(setupStatus));
        // Half-configured parameters are not handed out: the caller gets either a complete object
        // that it must release, or null.
        KcLinkProfileParamsRelease(params);
        return nullptr;
    }
    return params;
}

// Every way out before the final setter leaves params unchanged, and none is reported, because a
// missing black generation is an ordinary case. The device class is checked first so that a
// display profile never reaches the printer calls.
void LinkProfileInfo::copySourceBlackGeneration(KcLinkProfileParamsRef params) const
{
    if (sourceProfile.isEmpty() || !isPrinterProfile(sourceProfile))
        return;
    // Printer parameters without a black generation (an RGB printer's) have none to copy, and a
    // profile whose CxF data holds display parameters has no printer parameters at all.
    KcProfileParamsRef printerParams = CxfWrapper::instance()->printerParamsFromProfile(sourceProfile);
    int status = 0;
    if (printerParams && KcProfilePrinterParamsHasBlackGeneration(printerParams, &status) && status == 0) {
        KcBlackGenerationRef blackGeneration =
            KcProfilePrinterParamsBlackGenerationCopy(printerParams, &status);
        if (blackGeneration && status == 0)
            KcLinkProfileParamsSetBlackGeneration(params, blackGeneration, &status);
        // The copy is released here even after it was set on params, and so are the printer
        // parameters it came from.
        KcBlackGenerationRelease(blackGeneration);
    }
    KcProfileParamsRelease(printerParams);
}

// Adds to the map or overwrites its keys without clearing it, so it can share one map with
// profilesToMap.
void LinkProfileInfo::settingsToMap(QMap<QString, QString>& map) const
{
    for (const Field<int>& f : kIntFields)
        map.insert(QLatin1String(f.key), QString::number(this->*f.member));
    for (const Field<bool>& f : kFlagFields)
        map.insert(QLatin1String(f.key), (this->*f.member) ? QStringLiteral("1") : QStringLiteral("0"));
    // Six fixed decimals, so 100.0 is stored as "100.000000".
    for (const Field<double>& f : kSmoothingFields)
        map.insert(QLatin1String(f.key), QString::number(this->*f.member, 'f', 6));
}

// A key that is absent leaves its member as it was, so a partial map changes only what it names.
// Text that is no number reads as 0, or false for a flag, and the result is true either way.
bool LinkProfileInfo::settingsFromMap(const QMap<QString, QString>& map)
{
    for (const Field<int>& f : kIntFields) {
        const auto it = map.constFind(QLatin1String(f.key));
        if (it != map.constEnd())
            this->*f.member = it->toInt();
    }
    for (const Field<bool>& f : kFlagFields) {
        const auto it = map.constFind(QLatin1String(f.key));
        if (it != map.constEnd())
            this->*f.member = it->toInt() != 0;
    }
    for (const Field<double>& f : kSmoothingFields) {
        const auto it = map.constFind(QLatin1String(f.key));
        if (it != map.constEnd())
            this->*f.member = it->toDouble();
    }
    return true;
}

// The step is stored by name rather than by number, and WorkflowNames supplies the text in both
// directions.
void LinkProfileInfo::profilesToMap(QMap<QString, QString>& map) const
{
    map.insert(QStringLiteral("WorkflowType"), WorkflowNames::typeName(eWorkflowType::DeviceLinkProfile));
    map.insert(QStringLiteral("WorkflowStep"), WorkflowNames::stepName(toWorkflowStep(workflowStep)));
    map.insert(QStringLiteral("LinkProfileName"), linkProfileName);
    map.insert(QStringLiteral("SourceProfileName"), sourceProfile);
    map.insert(QStringLiteral("DestinationProfileName"), destinationProfileName);
    map.insert(QStringLiteral("SourceColorSpace"), QString::number(sourceColorSpace));
    map.insert(QStringLiteral("DestinationColorSpace"), QString::number(destinationColorSpace));
}

// Walks the map and picks out the keys it knows; others are passed over, among them WorkflowType,
// which is written but not needed to fill the record.
bool LinkProfileInfo::profilesFromMap(const QMap<QString, QString>& map)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key() == QLatin1String("WorkflowStep"))
            workflowStep = toInt(WorkflowNames::stepForName(it.value()));
        else if (it.key() == QLatin1String("LinkProfileName"))
            linkProfileName = it.value();
        else if (it.key() == QLatin1String("SourceProfileName"))
            sourceProfile = it.value();
        else if (it.key() == QLatin1String("DestinationProfileName"))
            destinationProfileName = it.value();
        else if (it.key() == QLatin1String("SourceColorSpace"))
            sourceColorSpace = it.value().toInt();
        else if (it.key() == QLatin1String("DestinationColorSpace"))
            destinationColorSpace = it.value().toInt();
    }
    return true;
}
