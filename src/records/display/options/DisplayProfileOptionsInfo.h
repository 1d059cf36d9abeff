/*
 * Carries a profile's targets between the setup pages, the engine parameters and the measuring
 * steps. Pages fill plain fields through setters, and for white point, luminance, contrast and
 * gamma a type number says which kind of target is meant. createDisplayParams turns the finished
 * record into engine parameters, and readFromProfileParams goes the other way, reading into a
 * working copy before the record changes. The shared record from getInstance owns the engine-side
 * colour space, which copies do not receive. Hardware preset and fast mode are static and belong
 * to no single record.
 */
#pragma once

#include "KcDisplayProfileObject.h"
#include "KcTypes.h"
#include "colour/XYZColorValue.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

// Kinds of target white point.
enum eWhitePointType
{
    WhitePointDaylightTemperature = 0,
    WhitePointXy = 1,
    WhitePointUvPrime = 2,
    WhitePointCieIlluminant = 3,
    // Tested by isWhitePointNative. The record keeps its choices as int, so the compiler does not
    // notice a number from the wrong enum: native is 4 here, 3 among the luminance sources and 0
    // among the contrast kinds.
    WhitePointNative = 4,
    WhitePointStoredMeasurement = 5,
    WhitePointMeasuredSource = 6
};

// Where the target luminance comes from.
enum eLuminanceSourceType
{
    LuminanceStandard = 0,
    LuminanceCustom = 1,
    LuminanceStoredMeasurement = 2,
    LuminanceNative = 3,
    LuminanceWithAmbient = 4,
    LuminanceMeasuredSource = 5
};

// Kinds of black point or contrast target.
enum eContrastRatioType
{
    // The record's contrast kind is written to parameters as text, so a kind added here also needs
    // its entry in contrastRatioTypeNames and a way back when it is read.
    ContrastNative = 0,
    ContrastCustomRatio = 1,
    ContrastIsoBlackPoint = 2,
    ContrastFromPrinterProfile = 3,
    ContrastCustomBlackPoint = 4,
    ContrastMeasuredBlackPoint = 5
};

// Kinds of target tone curve. The record stores the kind in m_gammaType and keeps the exponent
// separately in m_gamma, so changing one leaves the other as it was.
enum eGammaType
{
    GammaStandard = 0,
    GammaCustomCurve = 1,
    GammaSrgb = 2
};

// Transforms that carry colours from one white to another by scaling cone-like responses. They
// differ in the matrix used, so the same measurements give slightly different profile colours
// under each; Bradford is the starting value of a new record.
enum eChromaticAdaptation
{
    AdaptationBradford = 0,
    AdaptationCat02 = 1,
    AdaptationSharp = 2,
    AdaptationCmccat2000 = 3
};

// The targets and settings of a display or projector profile, and the results
// the measuring pages leave for later pages. It holds data and small derived
// values; it shows nothing and sends no signals.
class DisplayColorSpace;

class DisplayProfileOptionsInfo : public QObject
{
public:
    // The monitor's hardware calibration preset slot.
    enum eDisplayPreset
    {
        // Slots count from 1, so a preset number must be reduced by one before it can index a
        // zero-based list.
        Preset1 = 1,
        Preset2 = 2,
        Preset3 = 3
    };
    // Axis colour of the hue and saturation controls.
    enum eAxisColor
    {
        // The order puts each secondary three places after its complement: red 0 and cyan 3, green
        // 1 and magenta 4, blue 2 and yellow 5. Code that relies on this offset breaks if the axes
        // are reordered.
        AxisRed = 0,
        AxisGreen = 1,
        AxisBlue = 2,
        AxisCyan = 3,
        AxisMagenta = 4,
        AxisYellow = 5
    };

    // Gives the record the pages share. The public constructor allows separate records beside it,
    // and a setter called on one of those does not show in the shared one.
    static DisplayProfileOptionsInfo* getInstance();

    DisplayProfileOptionsInfo();
    // A copy never takes its source's colour space, primaries, display
    // controls or measured luminance: those belong to the shared record.
    DisplayProfileOptionsInfo(const DisplayProfileOptionsInfo& other);
    // Copying is written by hand because neither QObject nor the unique_ptr member can be copied
    // by generated code. A field added to the class is therefore copied only when the hand-written
    // code names it. QObject's own state, such as parent and connections, is not part of a copy.
    DisplayProfileOptionsInfo& operator=(const DisplayProfileOptionsInfo& other);
    // Must be defined where DisplayColorSpace is a complete type: this header only declares that
    // class, and the unique_ptr member needs the full definition to delete it.
    ~DisplayProfileOptionsInfo() override;

    virtual void setDefaults(int workflowType);

    // These four come with the display parameters library
    // (tintorra_profiling_display), apart from releasing.
    // New engine display-profile parameters made from the record, released
    // by the caller; null, with the reason in the display log, on failure.
    KcProfileParamsRef createDisplayParams(int workflowType);
    // The record's engine display-profile object, made on first use and
    // given fresh parameters on every later one.
    KcDisplayProfileObjectRef displayProfileObject(int workflowType);
    // Ends the life of the object that displayProfileObject keeps between calls. References
    // obtained from that method earlier must not be used afterwards; asking again makes a new
    // object.
    void releaseDisplayProfileObject();
    // Reads the record back from parameters for workflow step 16 (display
    // options), 17 (profile settings), 18 (patch set) or any other (all
    // three). A failure leaves the record as it was, apart from the colour
    // space and primaries the display-options read sets first.
    bool readFromProfileParams(KcProfileParamsRef params, int step);
    // The names of the measurement sources a white or luminance is measured
    // from: 0 ambient light, 1 second display, 2 paper in booth.
    static QMap<int, QString> measurementSourceNames();

    // Y, x, y of the target white; empty for the native white.
    QList<double> whitePointValues() const;
    // Luminance comes first, unlike the common x, y, Y order: (120, 0.3457, 0.3585) is stored as
    // {120, 0.3457, 0.3585}. The u', v' list is not recalculated, so it keeps its earlier values
    // until it is set as well.
    void setWhitePointYxy(double Y, double x, double y) { m_whiteYxy = {Y, x, y}; }
    // Returns at most two values and drops anything behind them: {0.21, 0.47, 120} gives {0.21,
    // 0.47}. When nothing has been stored the result is empty, so check the size before indexing.
    QList<double> whiteUv() const { return m_whiteUvPrime.mid(0, 2); }
    // Replaces the whole list with exactly two values and leaves m_whiteYxy untouched; no
    // conversion runs between the two forms.
    void setWhiteUv(double u, double v) { m_whiteUvPrime = {u, v}; }
    // Looks at the kind alone. Temperature, illuminant and white lists may still hold values from
    // an earlier choice, so their being filled says nothing about whether the white is native.
    bool isWhitePointNative() const { return m_whitePointType == WhitePointNative; }
    bool isLuminanceSourceNative() const { return m_luminanceSourceType == LuminanceNative; }
    double targetLuminance() const;
    bool isNativeGamutAndLuminance() const;

    // Also replaces the record's target colour space object.
    void setColorSpace(int id);
    // The number alone does not prove that a colour space object exists; test displayColorSpace()
    // for null before using it.
    int colorSpaceType() const { return m_colorSpaceType; }
    // The target colour space of the number, or null when the engine
    // refused it; copies of the record hold none.
    DisplayColorSpace* displayColorSpace() const { return m_displayColorSpace.get(); }
    // Reports through its result whether the point was accepted, so a caller that ignores the
    // result may go on with the previous primary.
    bool setRedPrimary(double x, double y);
    bool setGreenPrimary(double x, double y);
    bool setBluePrimary(double x, double y);
    bool getRedPrimary(double& x, double& y) const;
    bool getGreenPrimary(double& x, double& y) const;
    bool getBluePrimary(double& x, double& y) const;
    // Reads the stored x, y pair directly, without the success flag of getRedPrimary. A pair that
    // was never set reads as (0, 0), because QPair zero-initialises its numbers.
    QPair<double, double> redPrimary() const { return m_red; }
    QPair<double, double> greenPrimary() const { return m_green; }
    QPair<double, double> bluePrimary() const { return m_blue; }

    int iterativeGridPoints() const;
    int initialPatchSetSize() const;
    const QString& profileName() const { return m_profileName; }
    // Characters a file name cannot hold are dropped.
    void setProfileName(const QString& name);
    void updateDisplayControls();

    // Static, like the fast-mode pair below: the value belongs to no record, so copying a record
    // does not carry it and a change is seen whichever record is in use.
    static int calibrationPreset();
    static void setCalibrationPreset(int preset);
    static bool fastModeOn();
    static void setFastModeOn(bool on);

    // The texts the "ContrastRatioType" attribute is written with and read by.
    static const QMap<int, QString>& contrastRatioTypeNames();
    static const QMap<int, QString>& contrastRatioTypeNumbers();
    static QString contrastRatioTypeName(int type);

    // CIE daylight chromaticity of a correlated colour temperature (4000 K to
    // 25000 K); false outside that range.
    static bool daylightChromaticity(double kelvin, double& x, double& y);

    // Names and state the display calibration and installation code uses;
    // setDefaults and copies leave the added state alone.
    int nativeWhiteLuminance() const { return m_nativeLuminance; }
    int patchSetSize() const { return m_standardChartType; }
    // Writes the same field as setStandardChartType. After setPatchSetSize(2), standardChartType()
    // also returns 2, so the two names can never hold different values.
    void setPatchSetSize(int size) { m_standardChartType = size; }
    // Despite its name this is no getter: it runs updateDisplayControls on the record and returns
    // nothing.
    void readDisplayControls() { updateDisplayControls(); }
    // A second name for the same test. In the preset table of RGBPrimaries, number 6 is the native
    // one.
    bool isColorSpace6WithNativeLuminance() const { return isNativeGamutAndLuminance(); }
    bool eizoDisplay() const { return m_eizoDisplay; }
    void setEizoDisplay(bool on) { m_eizoDisplay = on; }
    bool hardwareCalibrated() const { return m_hardwareCalibrated; }
    void setHardwareCalibrated(bool on) { m_hardwareCalibrated = on; }
    bool ambientSmartControl() const { return m_ambientSmartControl; }
    void setAmbientSmartControl(bool on) { m_ambientSmartControl = on; }
    const QString& installedProfilePath() const { return m_installedProfilePath; }
    void setInstalledProfilePath(const QString& path) { m_installedProfilePath = path; }
    const QString& currentName() const { return m_currentName; }
    void setCurrentName(const QString& name) { m_currentName = name; }
    const QString& measurementName() const { return m_measurementName; }
    void setMeasurementName(const QString& name) { m_measurementName = name; }
    const QString& measurementTitle() const { return m_measurementTitle; }
    void setMeasurementTitle(const QString& title) { m_measurementTitle = title; }

    // The properties: each setter stores its value unchanged.
    const QString& settingsName() const { return m_settingsName; }
    void setSettingsName(const QString& value) { m_settingsName = value; }
    int whitePointType() const { return m_whitePointType; }
    // Accepts any int, including numbers outside eWhitePointType. Changing the kind does not clear
    // or fill the values that go with it, so set those in the same step.
    void setWhitePointType(int value) { m_whitePointType = value; }
    int illuminantIndex() const { return m_illuminantIndex; }
    void setIlluminantIndex(int value) { m_illuminantIndex = value; }
    int colorTemperature() const { return m_colorTemperature; }
    void setColorTemperature(int value) { m_colorTemperature = value; }
    // The list getters return references into the record. A caller that needs the old values after
    // a setter has run must take its own copy first.
    const QList<double>& measuredWhiteValues() const { return m_measuredWhiteValues; }
    void setMeasuredWhiteValues(const QList<double>& value) { m_measuredWhiteValues = value; }
    const QString& measuredWhiteName() const { return m_measuredWhiteName; }
    void setMeasuredWhiteName(const QString& value) { m_measuredWhiteName = value; }
    int whiteMeasurementMode() const { return m_whiteMeasurementMode; }
    void setWhiteMeasurementMode(int value) { m_whiteMeasurementMode = value; }
    int luminanceSourceType() const { return m_luminanceSourceType; }
    void setLuminanceSourceType(int value) { m_luminanceSourceType = value; }
    double luminance() const { return m_luminance; }
    // Stores the figure only and leaves the luminance source type alone. The private overload with
    // three arguments is a different operation that works on engine parameters.
    void setLuminance(double value) { m_luminance = value; }
    double measuredLuminance() const { return m_measuredLuminance; }
    void setMeasuredLuminance(double value) { m_measuredLuminance = value; }
    double ambient() const { return m_ambient; }
    void setAmbient(double value) { m_ambient = value; }
    const QList<double>& measuredLuminanceValues() const { return m_measuredLuminanceValues; }
    void setMeasuredLuminanceValues(const QList<double>& value) { m_measuredLuminanceValues = value; }
    const QString& measuredLuminanceName() const { return m_measuredLuminanceName; }
    void setMeasuredLuminanceName(const QString& value) { m_measuredLuminanceName = value; }
    int luminanceMeasurementMode() const { return m_luminanceMeasurementMode; }
    void setLuminanceMeasurementMode(int value) { m_luminanceMeasurementMode = value; }
    // Ambient illuminance of a luminance taken from a measurement, lux; -1 when none was measured.
    double luminanceLux() const { return m_luminanceLux; }
    void setLuminanceLux(double value) { m_luminanceLux = value; }
    bool hitTargetLuminance() const { return m_hitTargetLuminance; }
    void setHitTargetLuminance(bool value) { m_hitTargetLuminance = value; }
    bool useVeltrim() const { return m_useVeltrim; }
    void setUseVeltrim(bool value) { m_useVeltrim = value; }
    bool useCIECAM02() const { return m_useCIECAM02; }
    void setUseCIECAM02(bool value) { m_useCIECAM02 = value; }
    int contrastRatioType() const { return m_contrastRatioType; }
    void setContrastRatioType(int value) { m_contrastRatioType = value; }
    const QString& profileForContrastRatio() const { return m_profileForContrastRatio; }
    void setProfileForContrastRatio(const QString& value) { m_profileForContrastRatio = value; }
    int contrastRatio() const { return m_contrastRatio; }
    // A whole-number ratio of white to black luminance: 1000 with a white of 120 means a black of
    // 0.12.
    void setContrastRatio(int value) { m_contrastRatio = value; }
    double customBlackLuminance() const { return m_customBlackLuminance; }
    void setCustomBlackLuminance(double value) { m_customBlackLuminance = value; }
    double measuredBlackLuminance() const { return m_measuredBlackLuminance; }
    void setMeasuredBlackLuminance(double value) { m_measuredBlackLuminance = value; }
    int gammaType() const { return m_gammaType; }
    void setGammaType(int value) { m_gammaType = value; }
    double gamma() const { return m_gamma; }
    void setGamma(double value) { m_gamma = value; }
    bool useDefaults() const { return m_useDefaults; }
    void setUseDefaults(bool value) { m_useDefaults = value; }
    int profileVersion() const { return m_profileVersion; }
    void setProfileVersion(int value) { m_profileVersion = value; }
    int chromaticAdaptation() const { return m_chromaticAdaptation; }
    void setChromaticAdaptation(int value) { m_chromaticAdaptation = value; }
    int profileType() const { return m_profileType; }
    void setProfileType(int value) { m_profileType = value; }
    bool includeCxfData() const { return m_includeCxfData; }
    void setIncludeCxfData(bool value) { m_includeCxfData = value; }
    bool brightnessControl() const { return m_brightnessControl; }
    void setBrightnessControl(bool value) { m_brightnessControl = value; }
    bool contrastControl() const { return m_contrastControl; }
    void setContrastControl(bool value) { m_contrastControl = value; }
    bool rgbGainControl() const { return m_rgbGainControl; }
    void setRgbGainControl(bool value) { m_rgbGainControl = value; }
    const QString& extractedImageFilePath() const { return m_extractedImageFilePath; }
    void setExtractedImageFilePath(const QString& value) { m_extractedImageFilePath = value; }
    int nativeLuminance() const { return m_nativeLuminance; }
    // Holds whole numbers only, whereas the target luminance is a double. A reading of 249.8
    // passed in directly arrives as 249, so round it first if the nearest value is wanted.
    void setNativeLuminance(int value) { m_nativeLuminance = value; }
    int measuredWhiteLuminance() const { return m_measuredWhiteLuminance; }
    void setMeasuredWhiteLuminance(int value) { m_measuredWhiteLuminance = value; }
    const KcCT::XYZColorValue& measuredWhiteResult() const { return m_measuredWhiteResult; }
    void setMeasuredWhiteResult(const KcCT::XYZColorValue& value) { m_measuredWhiteResult = value; }
    const KcCT::XYZColorValue& measuredBlackResult() const { return m_measuredBlackResult; }
    void setMeasuredBlackResult(const KcCT::XYZColorValue& value) { m_measuredBlackResult = value; }
    const QString& displayName() const { return m_displayName; }
    void setDisplayName(const QString& value) { m_displayName = value; }
    int displayIndex() const { return m_displayIndex; }
    void setDisplayIndex(int value) { m_displayIndex = value; }
    bool isAppleDisplay() const { return m_isAppleDisplay; }
    void setIsAppleDisplay(bool value) { m_isAppleDisplay = value; }
    const QString& serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& value) { m_serialNumber = value; }
    const QString& manufacturerId() const { return m_manufacturerId; }
    void setManufacturerId(const QString& value) { m_manufacturerId = value; }
    const QString& calibrationMatrix() const { return m_calibrationMatrix; }
    void setCalibrationMatrix(const QString& value) { m_calibrationMatrix = value; }
    bool contrastClipTestResult() const { return m_contrastClipTestResult; }
    void setContrastClipTestResult(bool value) { m_contrastClipTestResult = value; }
    bool useDdcCalibration() const { return m_useDdcCalibration; }
    void setUseDdcCalibration(bool value) { m_useDdcCalibration = value; }
    bool usePreCalibration() const { return m_usePreCalibration; }
    void setUsePreCalibration(bool value) { m_usePreCalibration = value; }
    bool ddcCalibrationFailed() const { return m_ddcCalibrationFailed; }
    void setDdcCalibrationFailed(bool value) { m_ddcCalibrationFailed = value; }
    const QString& previousProfilePath() const { return m_previousProfilePath; }
    void setPreviousProfilePath(const QString& value) { m_previousProfilePath = value; }
    const QString& pendingProfilePath() const { return m_pendingProfilePath; }
    void setPendingProfilePath(const QString& value) { m_pendingProfilePath = value; }
    bool profileCreated() const { return m_profileCreated; }
    void setProfileCreated(bool value) { m_profileCreated = value; }
    const QList<double>& whiteYxy() const { return m_whiteYxy; }
    // Takes a list of any length, where setWhitePointYxy always leaves three values. Keep the
    // order Y, x, y; an empty list clears the stored white.
    void setWhiteYxy(const QList<double>& value) { m_whiteYxy = value; }
    const QList<double>& whiteUvPrime() const { return m_whiteUvPrime; }
    // Stores every value given. whiteUvPrime() returns them all, while whiteUv() cuts the list to
    // its first two.
    void setWhiteUvPrime(const QList<double>& value) { m_whiteUvPrime = value; }
    int standardChartType() const { return m_standardChartType; }
    void setStandardChartType(int value) { m_standardChartType = value; }
    bool applyLinearVideoLuts() const { return m_applyLinearVideoLuts; }
    void setApplyLinearVideoLuts(bool value) { m_applyLinearVideoLuts = value; }

private:
    void copyFrom(const DisplayProfileOptionsInfo& other);
    // The readers fill the copy so that a failure halfway does not leave the record half changed.
    // This one is not const because it also sets the colour space and primaries on the record
    // itself, which a copy does not carry.
    bool readDisplayOptions(KcProfileParamsRef params, DisplayProfileOptionsInfo& copy);
    // Const, so it can write its results only into the copy. The patch set reader below follows
    // the same rule.
    bool readProfileSettings(KcProfileParamsRef params, DisplayProfileOptionsInfo& copy) const;
    bool readPatchSetOptions(KcProfileParamsRef params, DisplayProfileOptionsInfo& copy) const;
    // Takes no copy: the primaries go straight into the record and stay there even if a later part
    // of the read fails.
    bool readPrimaries(KcNameValueMapRef attributes);
    void fillParams(KcProfileParamsRef params, int workflowType);
    void fillFullPath(KcProfileParamsRef params, KcNameValueMapRef attributes);
    void fillInternalTablePath(KcProfileParamsRef params);
    // Not an overload of the stored-value setter in meaning: it works on parameters and
    // attributes, and reports failure through its result as well as the status pointer.
    bool setLuminance(KcProfileParamsRef params, KcNameValueMapRef attributes, int* status);
    bool setWhitePoint(KcProfileParamsRef params, KcNameValueMapRef attributes, int* status);
    bool setMeasuredValue(KcProfileParamsRef params, bool luminance);

    // Null until displayProfileObject first makes the object, then kept so that later calls can
    // reuse it with fresh parameters.
    KcDisplayProfileObjectRef m_displayProfileObject = nullptr;
    // Sole owner of the colour space. displayColorSpace() lends out the bare pointer, which is
    // dangling once setColorSpace replaces the object or the record is destroyed, so callers
    // should not keep it.
    std::unique_ptr<DisplayColorSpace> m_displayColorSpace;
    void readStoredChoices(bool projector);

    QString m_settingsName;
    int m_whitePointType = WhitePointCieIlluminant;
    int m_illuminantIndex = 2;
    // In kelvin, and inside the 4000 to 25000 range that daylightChromaticity accepts. On the CIE
    // daylight locus 5000 K lies at about x 0.3457, y 0.3587.
    int m_colorTemperature = 5000;
    QList<double> m_measuredWhiteValues;
    QString m_measuredWhiteName;
    int m_whiteMeasurementMode = 0;
    int m_luminanceSourceType = LuminanceStandard;
    double m_luminance = 120.0;
    double m_measuredLuminance = 0.0;
    // Starts at -1, which no real illuminance can be, so an unset value stays distinct from a
    // measured 0 in a dark room.
    double m_ambient = -1.0;
    QList<double> m_measuredLuminanceValues;
    QString m_measuredLuminanceName;
    int m_luminanceMeasurementMode = 0;
    double m_luminanceLux = -1.0;
    bool m_hitTargetLuminance = true;
    bool m_useVeltrim = false;
    bool m_useCIECAM02 = false;
    int m_contrastRatioType = ContrastNative;
    QString m_profileForContrastRatio;
    // Starts at -1, an impossible ratio; check for it before dividing by this value.
    int m_contrastRatio = -1;
    double m_customBlackLuminance = 0.0;
    double m_measuredBlackLuminance = 0.0;
    int m_gammaType = GammaStandard;
    // Exponent of the tone curve: at 2.2 a signal of 0.5 gives about 0.218 of the white luminance.
    double m_gamma = 2.2;
    bool m_useDefaults = true;
    int m_profileVersion = 1;
    int m_chromaticAdaptation = AdaptationBradford;
    int m_profileType = 1;
    bool m_includeCxfData = true;
    bool m_brightnessControl = true;
    bool m_contrastControl = true;
    bool m_rgbGainControl = false;
    QString m_extractedImageFilePath;
    // Negative until a luminance is stored, as is the measured white luminance below. Test the
    // sign before using either in a calculation.
    int m_nativeLuminance = -1;
    int m_measuredWhiteLuminance = -1;
    KcCT::XYZColorValue m_measuredWhiteResult;
    KcCT::XYZColorValue m_measuredBlackResult;
    QString m_displayName;
    int m_displayIndex = 0;
    bool m_isAppleDisplay = false;
    QString m_serialNumber;
    QString m_manufacturerId;
    QString m_calibrationMatrix;
    bool m_contrastClipTestResult = false;
    bool m_useDdcCalibration = false;
    bool m_usePreCalibration = true;
    bool m_ddcCalibrationFailed = false;
    QString m_previousProfilePath;
    QString m_pendingProfilePath;
    bool m_profileCreated = false;
    // Empty on a new record even though its white point kind is not native, so code reading the
    // raw list must allow for that.
    QList<double> m_whiteYxy;
    QList<double> m_whiteUvPrime;
    int m_standardChartType = 0;
    bool m_applyLinearVideoLuts = false;
    bool m_eizoDisplay = false;
    bool m_hardwareCalibrated = false;
    bool m_ambientSmartControl = false;
    QString m_installedProfilePath;
    QString m_currentName;
    QString m_measurementName;
    QString m_measurementTitle;
    int m_colorSpaceType = 0;
    QPair<double, double> m_red;
    QPair<double, double> m_green;
    QPair<double, double> m_blue;
    // Holds the filtered name, which can differ from the text passed to setProfileName: "a/b"
    // becomes "ab". Read it back instead of reusing the original text when building a path.
    QString m_profileName;
};
