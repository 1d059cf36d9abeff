/*
 * Holds the white point, luminance, gamma and profile settings of a display or projector profile
 * and derives small values from them. Default construction runs setDefaults, which sets fixed
 * values first and then lays the remembered choices from WorkflowSettings and QSettings over them,
 * depending on the workflow type. whitePointValues and targetLuminance work out the target on
 * demand from the type fields, so a changed type needs no update step. The display control flags
 * are different: they are looked up by displayName and stay as they are until
 * updateDisplayControls runs again.
 */
#include "display/options/DisplayProfileOptionsInfo.h"

#include "display/options/DisplayOptionsEnvironment.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <QSettings>

namespace {

// The black luminance defaults are single-precision 0.3 widened to double,
// the value stored files carry.
const double kDefaultBlackLuminance = double(0.3f);
constexpr double kFallbackLuminance = 120.0;
// Index 2 is the 6504 K entry of illuminantTemperature.
constexpr int kDefaultIlluminantIndex = 2;
// The profile version 1 is ICC version 4; every system this runs on takes it.
constexpr int kDefaultProfileVersion = 1;

// The position in this table is the remembered choice number, so inserting or reordering values
// would change what a stored choice means. The length is repeated as 8 in presetLuminance, and the
// choices that are not presets are numbered from 8 up.
const double kPresetLuminances[] = {60, 80, 90, 100, 120, 140, 160, 250};

// Gives -1.0 for an index outside the table, which setDefaults turns into the fallback: 3 gives
// 100, 11 gives -1.0 and so 120.
double presetLuminance(int index)
{
    return index >= 0 && index < 8 ? kPresetLuminances[index] : -1.0;
}

// Correlated colour temperatures of the CIE daylight illuminants D50, D55, D65 and D75. An index
// outside 0 to 3, such as the -1 set for projectors, gives -1.
int illuminantTemperature(int index)
{
    switch (index) {
    case 0:
        return 5003;
    case 1:
        return 5503;
    case 2:
        return 6504;
    case 3:
        return 7504;
    default:
        return -1;
    }
}

// The result has three values, or the single value 1.0 when the temperature lies outside 4000 K to
// 25000 K. Code that reads x and y must check the size first.
QList<double> whiteOfTemperature(double kelvin)
{
    double x = 0;
    double y = 0;
    if (!DisplayProfileOptionsInfo::daylightChromaticity(kelvin, x, y))
        return {1.0};
    return {1.0, x, y};
}

} // namespace

DisplayProfileOptionsInfo* DisplayProfileOptionsInfo::getInstance()
{
    // The record is created on the first call and never deleted, so it stays valid while other
    // static objects are being destroyed at exit.
    static DisplayProfileOptionsInfo* record = new DisplayProfileOptionsInfo;
    return record;
}

DisplayProfileOptionsInfo::DisplayProfileOptionsInfo()
{
    // These two calls only force the static text maps to be built; their results are not used.
    contrastRatioTypeNames();
    contrastRatioTypeNumbers();
    DisplayProfileOptionsInfo::setDefaults(1);
}

// The QObject base starts fresh, since a QObject cannot be copied, so the new record has no
// parent. setDefaults does not run here: members that copyFrom leaves out keep their in-class
// initial values, whereas in an assignment they keep what the target held before.
DisplayProfileOptionsInfo::DisplayProfileOptionsInfo(const DisplayProfileOptionsInfo& other) : QObject()
{
    copyFrom(other);
}

DisplayProfileOptionsInfo& DisplayProfileOptionsInfo::operator=(const DisplayProfileOptionsInfo& other)
{
    // Copying a record onto itself would not be neutral, because copyFrom replaces whiteYxy with
    // the worked-out white.
    if (this != &other)
        copyFrom(other);
    return *this;
}

DisplayProfileOptionsInfo::~DisplayProfileOptionsInfo() = default;

void DisplayProfileOptionsInfo::copyFrom(const DisplayProfileOptionsInfo& other)
{
    settingsName = other.settingsName;
    whitePointType = other.whitePointType;
    illuminantIndex = other.illuminantIndex;
    colorTemperature = other.colorTemperature;
    measuredWhiteValues = other.measuredWhiteValues;
    // Takes the resolved white, not the source's stored whiteYxy. With illuminant index 2 the copy
    // holds about 1.0, 0.3127, 0.3291; with a native white it holds an empty list, which
    // whitePointValues would then return if the copy's type were switched to x, y.
    whiteYxy = other.whitePointValues();
    whiteUvPrime = other.whiteUv();
    measuredWhiteName = other.measuredWhiteName;
    whiteMeasurementMode = other.whiteMeasurementMode;
    luminanceSourceType = other.luminanceSourceType;
    ambient = other.ambient;
    luminance = other.luminance;
    measuredWhiteLuminance = other.measuredWhiteLuminance;
    measuredLuminanceName = other.measuredLuminanceName;
    measuredLuminanceValues = other.measuredLuminanceValues;
    luminanceMeasurementMode = other.luminanceMeasurementMode;
    useVeltrim = other.useVeltrim;
    useCIECAM02 = other.useCIECAM02;
    contrastRatio = other.contrastRatio;
    contrastRatioType = other.contrastRatioType;
    profileForContrastRatio = other.profileForContrastRatio;
    customBlackLuminance = other.customBlackLuminance;
    measuredBlackLuminance = other.measuredBlackLuminance;
    gammaType = other.gammaType;
    gamma = other.gamma;
    profileVersion = other.profileVersion;
    profileType = other.profileType;
    setProfileName(other.m_profileName);
    chromaticAdaptation = other.chromaticAdaptation;
    includeCxfData = other.includeCxfData;
    extractedImageFilePath = other.extractedImageFilePath;
    standardChartType = other.standardChartType;
    displayName = other.displayName;
    displayIndex = other.displayIndex;
    isAppleDisplay = other.isAppleDisplay;
    contrastClipTestResult = other.contrastClipTestResult;
    useDdcCalibration = other.useDdcCalibration;
    usePreCalibration = other.usePreCalibration;
    ddcCalibrationFailed = other.ddcCalibrationFailed;
    previousProfilePath = other.previousProfilePath;
    pendingProfilePath = other.pendingProfilePath;
    applyLinearVideoLuts = other.applyLinearVideoLuts;
    measuredWhiteResult = other.measuredWhiteResult;
    measuredBlackResult = other.measuredBlackResult;
    nativeLuminance = other.nativeLuminance;
}

void DisplayProfileOptionsInfo::setDefaults(int workflowType)
{
    settingsName = tr("Default Settings");
    measuredWhiteValues.clear();
    whiteYxy = {1.0, 0.313, 0.329};
    whiteUvPrime = {0.198, 0.468};
    colorTemperature = 5000;
    measuredWhiteName.clear();
    whiteMeasurementMode = 0;

    WorkflowSettings* preferences = WorkflowSettings::instance();
    const int luminanceType = preferences->lastLuminanceTypeSelected();
    // Choices 8 to 10 have no preset, so their value is the one remembered beside the choice. A
    // result of -1, from either path, becomes 120.
    const double remembered = luminanceType >= 8 && luminanceType <= 10 ? preferences->lastLuminanceValue()
                                                                        : presetLuminance(luminanceType);
    luminance = remembered == -1.0 ? kFallbackLuminance : remembered;

    nativeLuminance = -1;
    ambient = -1.0;
    measuredLuminanceValues.clear();
    measuredLuminanceName.clear();
    luminanceMeasurementMode = 0;
    customBlackLuminance = measuredBlackLuminance = kDefaultBlackLuminance;
    contrastRatioType = ContrastNative;
    profileForContrastRatio.clear();
    contrastRatio = -1;
    useVeltrim = useCIECAM02 = false;
    gammaType = GammaStandard;
    gamma = 2.2;
    useDefaults = true;
    profileVersion = kDefaultProfileVersion;
    profileType = 1;
    m_profileName.clear();
    chromaticAdaptation = AdaptationBradford;
    includeCxfData = true;
    extractedImageFilePath.clear();
    displayName.clear();
    displayIndex = 0;
    isAppleDisplay = false;
    contrastClipTestResult = false;
    ddcCalibrationFailed = false;
    applyLinearVideoLuts = false;
    standardChartType = 0;
    previousProfilePath.clear();
    pendingProfilePath.clear();
    measuredWhiteResult = KcCT::XYZColorValue(0, 0, 0);
    measuredBlackResult = KcCT::XYZColorValue(0, 0, 0);
    profileCreated = false;
    setColorSpace(0);

    // Types 1 and 3 take the display choices, 2 and 4 the projector ones. Any other number leaves
    // the white point type, luminance source and pre-calibration flags as they were before the
    // call.
    if (workflowType == 1 || workflowType == 3) {
        // Must come after the fixed values above: it overwrites the gamma, adaptation and profile
        // fields, and uses the current profileVersion as the fallback when none is stored.
        readStoredChoices(false);
        const int lastSource = preferences->lastLuminanceSourceSelected();
        luminanceSourceType = lastSource == -1 ? LuminanceStandard : lastSource;
        whitePointType = WhitePointCieIlluminant;
        useDdcCalibration = false;
        usePreCalibration = true;
        hitTargetLuminance = true;
    } else if (workflowType == 2 || workflowType == 4) {
        readStoredChoices(true);
        // No illuminant is chosen for a projector. If the type is later changed to the CIE
        // illuminant, an index must be set too, or whitePointValues gives only 1.0.
        illuminantIndex = -1;
        whitePointType = WhitePointNative;
        luminanceSourceType = LuminanceNative;
        usePreCalibration = true;
        useDdcCalibration = false;
        hitTargetLuminance = false;
    }

    measuredWhiteLuminance = -1;
    updateDisplayControls();
}

// Displays and projectors keep separate keys through the prefix, for example DisplayGammaType and
// ProjectorGammaType.
void DisplayProfileOptionsInfo::readStoredChoices(bool projector)
{
    const Customization* customization = Customization::instance();
    QSettings store(customization->organizationName(), customization->applicationName());
    const QString kind = projector ? QStringLiteral("Projector") : QStringLiteral("Display");
    useDefaults = store.value(kind + QStringLiteral("UseDefaults"), true).toBool();
    chromaticAdaptation = store.value(kind + QStringLiteral("ChromaticAdaptation"), 0).toInt();
    gammaType = store.value(kind + QStringLiteral("GammaType"), 0).toInt();
    gamma = store.value(kind + QStringLiteral("GammaValue"), 2.2).toDouble();
    profileVersion = store.value(kind + QStringLiteral("ProfileVersion"), profileVersion).toInt();
    profileType = store.value(kind + QStringLiteral("ProfileType"), 1).toInt();
    if (!projector) {
        // This key has no prefix and is read for displays only. A stored index outside 0 to 3 is
        // replaced, so 7 becomes 2.
        const int index = store.value(QStringLiteral("White Point Index"), kDefaultIlluminantIndex).toInt();
        illuminantIndex = index >= 0 && index <= 3 ? index : kDefaultIlluminantIndex;
    }
}

// The list may hold three values, one or none, so callers must look at its size before indexing.
QList<double> DisplayProfileOptionsInfo::whitePointValues() const
{
    switch (whitePointType) {
    case WhitePointDaylightTemperature:
        return whiteOfTemperature(colorTemperature);
    case WhitePointCieIlluminant: {
        const int kelvin = illuminantTemperature(illuminantIndex);
        return kelvin < 0 ? QList<double>{1.0} : whiteOfTemperature(kelvin);
    }
    case WhitePointNative:
        return {};
    default:
        // Every other type relies on whiteYxy having been filled in. setWhiteUv does not change
        // it, so a white given as u', v' needs its Y, x, y stored as well.
        return whiteYxy;
    }
}

double DisplayProfileOptionsInfo::targetLuminance() const
{
    // With a native source the result is -1 until a measured value has been put in
    // nativeLuminance, because setDefaults resets it to that.
    return isLuminanceSourceNative() ? double(nativeLuminance) : luminance;
}

bool DisplayProfileOptionsInfo::isNativeGamutAndLuminance() const
{
    return m_colorSpaceType == 6 && isLuminanceSourceNative();
}

// The primaries are stored as given and the result is true for any input. They are independent of
// setColorSpace, which keeps only the id, and setDefaults does not reset them.
bool DisplayProfileOptionsInfo::setRedPrimary(double x, double y)
{
    m_red = {x, y};
    return true;
}

bool DisplayProfileOptionsInfo::setGreenPrimary(double x, double y)
{
    m_green = {x, y};
    return true;
}

bool DisplayProfileOptionsInfo::setBluePrimary(double x, double y)
{
    m_blue = {x, y};
    return true;
}

bool DisplayProfileOptionsInfo::getRedPrimary(double& x, double& y) const
{
    x = m_red.first;
    y = m_red.second;
    return true;
}

bool DisplayProfileOptionsInfo::getGreenPrimary(double& x, double& y) const
{
    x = m_green.first;
    y = m_green.second;
    return true;
}

bool DisplayProfileOptionsInfo::getBluePrimary(double& x, double& y) const
{
    x = m_blue.first;
    y = m_blue.second;
    return true;
}

// Uses the same chart type as initialPatchSetSize, so the two switches must cover the same types:
// type 1 gives 5 here and 19 there. An unknown type gives 0 in both.
int DisplayProfileOptionsInfo::iterativeGridPoints() const
{
    switch (standardChartType) {
    case 0:
        return 4;
    case 1:
        return 5;
    case 2:
        return 7;
    default:
        return 0;
    }
}

int DisplayProfileOptionsInfo::initialPatchSetSize() const
{
    switch (standardChartType) {
    case 0:
        return 11;
    case 1:
        return 19;
    case 2:
        return 27;
    default:
        return 0;
    }
}

// "Lab: east/2" becomes "Lab east2". A name made up only of dropped characters ends up empty, with
// no substitute put in.
void DisplayProfileOptionsInfo::setProfileName(const QString& name)
{
    static const QString illegal = QStringLiteral("<>:|\"/\\?*");
    QString clean;
    for (const QChar c : name) {
        if (!illegal.contains(c))
            clean.append(c);
    }
    m_profileName = clean;
}

// Call this after changing displayName, since assigning the field does not refresh the three
// flags.
void DisplayProfileOptionsInfo::updateDisplayControls()
{
    const DisplayOptionsEnvironment::DisplayControls controls =
        DisplayOptionsEnvironment::current()->displayControls(displayName);
    brightnessControl = controls.brightness;
    contrastControl = controls.contrast;
    rgbGainControl = controls.rgbGains;
}

// The preset and the fast mode are kept in WorkflowSettings, not in the record, so a change
// applies to every record and copies do not carry them.
int DisplayProfileOptionsInfo::calibrationPreset()
{
    return WorkflowSettings::instance()->calibrationPreset();
}

void DisplayProfileOptionsInfo::setCalibrationPreset(int preset)
{
    WorkflowSettings::instance()->setCalibrationPreset(preset);
}

bool DisplayProfileOptionsInfo::fastModeOn()
{
    return WorkflowSettings::instance()->fastModeOn();
}

void DisplayProfileOptionsInfo::setFastModeOn(bool on)
{
    WorkflowSettings::instance()->setFastModeOn(on);
}

const QMap<int, QString>& DisplayProfileOptionsInfo::contrastRatioTypeNames()
{
    // These texts are part of the stored format; changing one would stop existing files from
    // matching it.
    static const QMap<int, QString> names = {{0, QStringLiteral("Native")},
                                             {1, QStringLiteral("Custom")},
                                             {2, QStringLiteral("ISO_287")},
                                             {4, QStringLiteral("CustomBlackPoint")},
                                             {5, QStringLiteral("MeasuredBlackPoint")}};
    return names;
}

const QMap<int, QString>& DisplayProfileOptionsInfo::contrastRatioTypeNumbers()
{
    static const QMap<int, QString> numbers = {{-1, QStringLiteral("-1")},
                                               {0, QStringLiteral("0")},
                                               {1, QStringLiteral("1")},
                                               {2, QStringLiteral("2")},
                                               {3, QStringLiteral("3")}};
    return numbers;
}

QString DisplayProfileOptionsInfo::contrastRatioTypeName(int type)
{
    // A type with no entry, such as 3, gives "Unknown".
    return contrastRatioTypeNames().value(type, QStringLiteral("Unknown"));
}

// On false, x and y are left untouched, so callers must test the result before using them.
bool DisplayProfileOptionsInfo::daylightChromaticity(double kelvin, double& x, double& y)
{
    if (kelvin < 4000.0 || kelvin > 25000.0)
        return false;
    // CIE 15 daylight locus.
    const double t = kelvin;
    // Two cubic fits in 1/T cover the range and meet at 7000 K, where both give x of about 0.3054.
    // At 6504 K the first gives x = 0.3127, and y then follows from x alone as 0.3291.
    if (t <= 7000.0)
        x = -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063;
    else
        x = -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    y = -3.000 * x * x + 2.870 * x - 0.275;
    return true;
}
