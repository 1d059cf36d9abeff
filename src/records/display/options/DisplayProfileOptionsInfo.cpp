/*
 * Holds the choices for profiling a display or projector and works out values that follow from
 * them, such as the white point chromaticity and the target luminance. setDefaults prepares the
 * record for a workflow type, first with fixed values, then with choices from QSettings and
 * WorkflowSettings. getInstance gives the shared record, and copies are made member by member
 * through copyFrom. The engine's profile object belongs to one record, which releases it on
 * destruction and whenever the defaults are set again.
 */
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "records/display/options/DisplayColorSpace.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayOptionsEnvironment.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"

#include <QSettings>

namespace {

// The black m_luminance defaults are single-precision 0.3 widened to double,
// the value stored files carry.
const double kDefaultBlackLuminance = double(0.3f);
constexpr double kFallbackLuminance = 120.0;
constexpr int kDefaultIlluminantIndex = 2;
// The profile version 1 is ICC version 4; every system this runs on takes it.
constexpr int kDefaultProfileVersion = 1;

// Correlated colour temperatures of D50, D55, D65 and D75. They sit slightly above the round
// numbers because the radiation constant behind the temperature scale was revised after the
// illuminants were defined. Another index gives -1, which whitePointValues checks before it
// computes.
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

QList<double> whiteOfTemperature(double kelvin)
{
    double x = 0;
    double y = 0;
    // Outside the daylight range the list holds the relative luminance 1.0 alone, so 3500 K gives
    // one entry. Readers have to check the length before they take x and y.
    if (!DisplayProfileOptionsInfo::daylightChromaticity(kelvin, x, y))
        return {1.0};
    return {1.0, x, y};
}

} // namespace

DisplayProfileOptionsInfo* DisplayProfileOptionsInfo::getInstance()
{
    // A static pointer has no destructor to run at exit, so the record is not torn down with the
    // other static objects and its address stays valid.
    static DisplayProfileOptionsInfo* record = new DisplayProfileOptionsInfo;
    return record;
}

DisplayProfileOptionsInfo::DisplayProfileOptionsInfo()
{
    contrastRatioTypeNames();
    contrastRatioTypeNumbers();
    DisplayProfileOptionsInfo::setDefaults(1);
}

// QObject cannot be copied, so the base starts fresh: parent, object name and connections do not
// come over.
DisplayProfileOptionsInfo::DisplayProfileOptionsInfo(const DisplayProfileOptionsInfo& other) : QObject()
{
    copyFrom(other);
}

DisplayProfileOptionsInfo& DisplayProfileOptionsInfo::operator=(const DisplayProfileOptionsInfo& other)
{
    // More than a shortcut: copying a record onto itself would overwrite m_whiteYxy with the
    // resolved white, and with a native white point that is an empty list.
    if (this != &other)
        copyFrom(other);
    return *this;
}

DisplayProfileOptionsInfo::~DisplayProfileOptionsInfo()
{
    releaseDisplayProfileObject();
}

void DisplayProfileOptionsInfo::setColorSpace(int id)
{
    // The number is kept even when the factory returns null, so m_colorSpaceType can be set while
    // m_displayColorSpace is empty.
    m_colorSpaceType = id;
    m_displayColorSpace.reset(DisplayColorSpace::factory(id));
}

// The engine side of the record (parameters, read-back, the object's
// creation) lives in the display parameters library; releasing needs the
// engine alone, so every user of the record can.
void DisplayProfileOptionsInfo::releaseDisplayProfileObject()
{
    // Clearing the pointer lets a later call, such as the destructor's after setDefaults, skip the
    // release.
    if (m_displayProfileObject) {
        KcDisplayProfileObjectRefRelease(m_displayProfileObject);
        m_displayProfileObject = nullptr;
    }
    m_profileCreated = false;
}

// Members are listed by hand, so a new one stays behind until it gets a line here. The engine's
// profile object is not taken over, since two records holding the same pointer would both release
// it.
void DisplayProfileOptionsInfo::copyFrom(const DisplayProfileOptionsInfo& other)
{
    m_settingsName = other.m_settingsName;
    m_whitePointType = other.m_whitePointType;
    m_illuminantIndex = other.m_illuminantIndex;
    m_colorTemperature = other.m_colorTemperature;
    m_measuredWhiteValues = other.m_measuredWhiteValues;
    // Takes the white the other record resolves to and not its stored list. With CIE illuminant
    // index 2 that is about {1.0, 0.3127, 0.3291}, and with a native white point it is empty.
    m_whiteYxy = other.whitePointValues();
    m_whiteUvPrime = other.whiteUv();
    m_measuredWhiteName = other.m_measuredWhiteName;
    m_whiteMeasurementMode = other.m_whiteMeasurementMode;
    m_luminanceSourceType = other.m_luminanceSourceType;
    m_ambient = other.m_ambient;
    m_luminance = other.m_luminance;
    m_measuredWhiteLuminance = other.m_measuredWhiteLuminance;
    m_measuredLuminanceName = other.m_measuredLuminanceName;
    m_measuredLuminanceValues = other.m_measuredLuminanceValues;
    m_luminanceMeasurementMode = other.m_luminanceMeasurementMode;
    m_luminanceLux = other.m_luminanceLux;
    m_useVeltrim = other.m_useVeltrim;
    m_useCIECAM02 = other.m_useCIECAM02;
    m_contrastRatio = other.m_contrastRatio;
    m_contrastRatioType = other.m_contrastRatioType;
    m_profileForContrastRatio = other.m_profileForContrastRatio;
    m_customBlackLuminance = other.m_customBlackLuminance;
    m_measuredBlackLuminance = other.m_measuredBlackLuminance;
    m_gammaType = other.m_gammaType;
    m_gamma = other.m_gamma;
    m_profileVersion = other.m_profileVersion;
    m_profileType = other.m_profileType;
    setProfileName(other.m_profileName);
    m_chromaticAdaptation = other.m_chromaticAdaptation;
    m_includeCxfData = other.m_includeCxfData;
    m_extractedImageFilePath = other.m_extractedImageFilePath;
    m_standardChartType = other.m_standardChartType;
    m_displayName = other.m_displayName;
    m_displayIndex = other.m_displayIndex;
    m_isAppleDisplay = other.m_isAppleDisplay;
    m_contrastClipTestResult = other.m_contrastClipTestResult;
    m_useDdcCalibration = other.m_useDdcCalibration;
    m_usePreCalibration = other.m_usePreCalibration;
    m_ddcCalibrationFailed = other.m_ddcCalibrationFailed;
    m_previousProfilePath = other.m_previousProfilePath;
    m_pendingProfilePath = other.m_pendingProfilePath;
    m_applyLinearVideoLuts = other.m_applyLinearVideoLuts;
    m_measuredWhiteResult = other.m_measuredWhiteResult;
    m_measuredBlackResult = other.m_measuredBlackResult;
    m_nativeLuminance = other.m_nativeLuminance;
}

// Without a meta-object of its own the class translates in QObject's context; the calls name it so
// that the translation files them there too.
void DisplayProfileOptionsInfo::setDefaults(int workflowType)
{
    // Goes first, because an engine object built from the old choices would no longer match the
    // record.
    releaseDisplayProfileObject();
    m_settingsName = QObject::tr("Default Settings");
    m_measuredWhiteValues.clear();
    m_whiteYxy = {1.0, 0.313, 0.329};
    m_whiteUvPrime = {0.198, 0.468};
    m_colorTemperature = 5000;
    m_measuredWhiteName.clear();
    m_whiteMeasurementMode = 0;

    WorkflowSettings* preferences = WorkflowSettings::instance();
    const int luminanceType = preferences->lastLuminanceTypeSelected();
    // Types 8 to 10 use the stored value; the others look up a preset. Type 5 gives 140, type 9
    // gives the stored number, and type 11 finds -1 and ends at the fallback of 120.
    const double remembered = luminanceType >= 8 && luminanceType <= 10
                                  ? preferences->lastLuminanceValue()
                                  : luminanceForPresetIndex(luminanceType);
    m_luminance = remembered == -1.0 ? kFallbackLuminance : remembered;

    m_nativeLuminance = -1;
    m_ambient = -1.0;
    m_measuredLuminanceValues.clear();
    m_measuredLuminanceName.clear();
    m_luminanceMeasurementMode = 0;
    m_luminanceLux = -1.0;
    m_customBlackLuminance = m_measuredBlackLuminance = kDefaultBlackLuminance;
    m_contrastRatioType = ContrastNative;
    m_profileForContrastRatio.clear();
    m_contrastRatio = -1;
    m_useVeltrim = m_useCIECAM02 = false;
    m_gammaType = GammaStandard;
    m_gamma = 2.2;
    m_useDefaults = true;
    // Has to be set before readStoredChoices, which uses the present version as its fallback for a
    // missing entry.
    m_profileVersion = kDefaultProfileVersion;
    m_profileType = 1;
    m_profileName.clear();
    m_chromaticAdaptation = AdaptationBradford;
    m_includeCxfData = true;
    m_extractedImageFilePath.clear();
    m_displayName.clear();
    m_displayIndex = 0;
    m_isAppleDisplay = false;
    m_contrastClipTestResult = false;
    m_ddcCalibrationFailed = false;
    m_applyLinearVideoLuts = false;
    m_standardChartType = 0;
    m_previousProfilePath.clear();
    m_pendingProfilePath.clear();
    m_measuredWhiteResult = KcCT::XYZColorValue(0, 0, 0);
    m_measuredBlackResult = KcCT::XYZColorValue(0, 0, 0);
    m_profileCreated = false;
    setColorSpace(0);

    // Types 1 and 3 read the display settings, 2 and 4 the projector settings. For another number
    // neither branch runs, and the white point type, luminance source and calibration flags stay
    // as they were.
    if (workflowType == 1 || workflowType == 3) {
        readStoredChoices(false);
        const int lastSource = preferences->lastLuminanceSourceSelected();
        m_luminanceSourceType = lastSource == -1 ? LuminanceStandard : lastSource;
        m_whitePointType = WhitePointCieIlluminant;
        m_useDdcCalibration = false;
        m_usePreCalibration = true;
        m_hitTargetLuminance = true;
    } else if (workflowType == 2 || workflowType == 4) {
        readStoredChoices(true);
        m_illuminantIndex = -1;
        m_whitePointType = WhitePointNative;
        m_luminanceSourceType = LuminanceNative;
        m_usePreCalibration = true;
        m_useDdcCalibration = false;
        m_hitTargetLuminance = false;
    }

    m_measuredWhiteLuminance = -1;
    // Runs after m_displayName was cleared, so the flags are those of an unnamed display until
    // this is called again with a name in place.
    updateDisplayControls();
}

void DisplayProfileOptionsInfo::readStoredChoices(bool projector)
{
    const Customization* customization = Customization::instance();
    QSettings store(customization->organizationName(), customization->applicationName());
    // The kind prefixes the keys that both sorts of device have, so the two sets live side by
    // side: DisplayGammaType and ProjectorGammaType. Renaming a key loses the choice stored under
    // it.
    const QString kind = projector ? QStringLiteral("Projector") : QStringLiteral("Display");
    m_useDefaults = store.value(kind + QStringLiteral("UseDefaults"), true).toBool();
    m_chromaticAdaptation = store.value(kind + QStringLiteral("ChromaticAdaptation"), 0).toInt();
    m_gammaType = store.value(kind + QStringLiteral("GammaType"), 0).toInt();
    m_gamma = store.value(kind + QStringLiteral("GammaValue"), 2.2).toDouble();
    m_profileVersion = store.value(kind + QStringLiteral("ProfileVersion"), m_profileVersion).toInt();
    m_profileType = store.value(kind + QStringLiteral("ProfileType"), 1).toInt();
    if (!projector) {
        const int index = store.value(QStringLiteral("White Point Index"), kDefaultIlluminantIndex).toInt();
        // A stored index outside 0 to 3 has no temperature, so 7 becomes 2 (D65).
        m_illuminantIndex = index >= 0 && index <= 3 ? index : kDefaultIlluminantIndex;
    }
}

// Gives relative luminance, x and y. For a temperature or illuminant the list has three entries,
// or one when there is no daylight chromaticity; a native white gives none, and the remaining
// types return the stored list as it is.
QList<double> DisplayProfileOptionsInfo::whitePointValues() const
{
    switch (m_whitePointType) {
    case WhitePointDaylightTemperature:
        return whiteOfTemperature(m_colorTemperature);
    case WhitePointCieIlluminant: {
        const int kelvin = illuminantTemperature(m_illuminantIndex);
        return kelvin < 0 ? QList<double>{1.0} : whiteOfTemperature(kelvin);
    }
    case WhitePointNative:
        return {};
    default:
        return m_whiteYxy;
    }
}

double DisplayProfileOptionsInfo::targetLuminance() const
{
    // The native luminance is -1 after setDefaults, so a native target is negative until a value
    // is set.
    return isLuminanceSourceNative() ? double(m_nativeLuminance) : m_luminance;
}

bool DisplayProfileOptionsInfo::isNativeGamutAndLuminance() const
{
    return m_colorSpaceType == 6 && isLuminanceSourceNative();
}

// The three primaries are kept as plain x, y pairs in this record; setting them leaves the
// primaries inside m_displayColorSpace alone. The setters and getters return true whatever the
// values.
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

// Works on the same chart type as initialPatchSetSize: type 0 gives 4 grid points and 11 patches,
// type 2 gives 7 and 27. A new type needs a case in both, or it counts as 0.
int DisplayProfileOptionsInfo::iterativeGridPoints() const
{
    switch (m_standardChartType) {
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
    switch (m_standardChartType) {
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

// Drops the characters Windows forbids in file names instead of replacing them: "Lab: 5/6" becomes
// "Lab 56". A name made up of such characters alone ends up empty.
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

void DisplayProfileOptionsInfo::updateDisplayControls()
{
    // Asks whichever environment is installed at this moment, so a later setCurrent does not
    // change the flags by itself.
    const DisplayOptionsEnvironment::DisplayControls controls =
        DisplayOptionsEnvironment::current()->displayControls(m_displayName);
    m_brightnessControl = controls.brightness;
    m_contrastControl = controls.contrast;
    m_rgbGainControl = controls.rgbGains;
}

// The calibration preset and fast mode live in WorkflowSettings, so all records share them, and
// neither copyFrom nor setDefaults touches them.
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
    // A type without an entry, such as -1, gives "Unknown" and adds nothing to the table.
    return contrastRatioTypeNames().value(type, QStringLiteral("Unknown"));
}

bool DisplayProfileOptionsInfo::daylightChromaticity(double kelvin, double& x, double& y)
{
    // The locus formula is defined for 4000 to 25000 K; outside it x and y stay as the caller had
    // them.
    if (kelvin < 4000.0 || kelvin > 25000.0)
        return false;
    // CIE 15 daylight locus.
    const double t = kelvin;
    // 7000 K still belongs to the first formula. At 6504 K the terms are -0.01674 + 0.07016 +
    // 0.01524 + 0.24406, so x is about 0.3127, and y then comes out at about 0.3291.
    if (t <= 7000.0)
        x = -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063;
    else
        x = -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    y = -3.000 * x * x + 2.870 * x - 0.275;
    return true;
}
