#pragma once

#include "colour/XYZColorValue.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

// Kinds of target white point.
enum eWhitePointType
{
    WhitePointDaylightTemperature = 0,
    WhitePointXy = 1,
    WhitePointUvPrime = 2,
    WhitePointCieIlluminant = 3,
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
    ContrastNative = 0,
    ContrastCustomRatio = 1,
    ContrastIsoBlackPoint = 2,
    ContrastFromPrinterProfile = 3,
    ContrastCustomBlackPoint = 4,
    ContrastMeasuredBlackPoint = 5
};

enum eGammaType
{
    GammaStandard = 0,
    GammaCustomCurve = 1,
    GammaSrgb = 2
};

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
class DisplayProfileOptionsInfo : public QObject
{
public:
    // The monitor's hardware calibration preset slot.
    enum eDisplayPreset
    {
        Preset1 = 1,
        Preset2 = 2,
        Preset3 = 3
    };
    // Axis colour of the hue and saturation controls.
    enum eAxisColor
    {
        AxisRed = 0,
        AxisGreen = 1,
        AxisBlue = 2,
        AxisCyan = 3,
        AxisMagenta = 4,
        AxisYellow = 5
    };

    static DisplayProfileOptionsInfo* getInstance();

    DisplayProfileOptionsInfo();
    // A copy never takes its source's colour space, primaries, display
    // controls or measured luminance: those belong to the shared record.
    DisplayProfileOptionsInfo(const DisplayProfileOptionsInfo& other);
    DisplayProfileOptionsInfo& operator=(const DisplayProfileOptionsInfo& other);
    ~DisplayProfileOptionsInfo() override;

    virtual void setDefaults(int workflowType);

    // Y, x, y of the target white; empty for the native white.
    QList<double> whitePointValues() const;
    void setWhitePointYxy(double Y, double x, double y) { whiteYxy = {Y, x, y}; }
    QList<double> whiteUv() const { return whiteUvPrime.mid(0, 2); }
    void setWhiteUv(double u, double v) { whiteUvPrime = {u, v}; }
    bool isWhitePointNative() const { return whitePointType == WhitePointNative; }
    bool isLuminanceSourceNative() const { return luminanceSourceType == LuminanceNative; }
    double targetLuminance() const;
    bool isNativeGamutAndLuminance() const;

    void setColorSpace(int id) { m_colorSpaceType = id; }
    int colorSpaceType() const { return m_colorSpaceType; }
    bool setRedPrimary(double x, double y);
    bool setGreenPrimary(double x, double y);
    bool setBluePrimary(double x, double y);
    bool getRedPrimary(double& x, double& y) const;
    bool getGreenPrimary(double& x, double& y) const;
    bool getBluePrimary(double& x, double& y) const;
    QPair<double, double> redPrimary() const { return m_red; }
    QPair<double, double> greenPrimary() const { return m_green; }
    QPair<double, double> bluePrimary() const { return m_blue; }

    int iterativeGridPoints() const;
    int initialPatchSetSize() const;
    const QString& profileName() const { return m_profileName; }
    // Characters a file name cannot hold are dropped.
    void setProfileName(const QString& name);
    void updateDisplayControls();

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

    QString settingsName;
    int whitePointType = WhitePointCieIlluminant;
    int illuminantIndex = 2;
    int colorTemperature = 5000;
    QList<double> measuredWhiteValues;
    QString measuredWhiteName;
    int whiteMeasurementMode = 0;
    int luminanceSourceType = LuminanceStandard;
    double luminance = 120.0;
    double measuredLuminance = 0.0;
    double ambient = -1.0;
    QList<double> measuredLuminanceValues;
    QString measuredLuminanceName;
    int luminanceMeasurementMode = 0;
    bool hitTargetLuminance = true;
    bool useVeltrim = false;
    bool useCIECAM02 = false;
    int contrastRatioType = ContrastNative;
    QString profileForContrastRatio;
    int contrastRatio = -1;
    double customBlackLuminance = 0.0;
    double measuredBlackLuminance = 0.0;
    int gammaType = GammaStandard;
    double gamma = 2.2;
    bool useDefaults = true;
    int profileVersion = 1;
    int chromaticAdaptation = AdaptationBradford;
    int profileType = 1;
    bool includeCxfData = true;
    bool brightnessControl = true;
    bool contrastControl = true;
    bool rgbGainControl = false;
    QString extractedImageFilePath;
    int nativeLuminance = -1;
    int measuredWhiteLuminance = -1;
    KcCT::XYZColorValue measuredWhiteResult;
    KcCT::XYZColorValue measuredBlackResult;
    QString displayName;
    int displayIndex = 0;
    bool isAppleDisplay = false;
    QString serialNumber;
    QString manufacturerId;
    QString calibrationMatrix;
    bool contrastClipTestResult = false;
    bool useDdcCalibration = false;
    bool usePreCalibration = true;
    bool ddcCalibrationFailed = false;
    QString previousProfilePath;
    QString pendingProfilePath;
    bool profileCreated = false;
    QList<double> whiteYxy;
    QList<double> whiteUvPrime;
    int standardChartType = 0;
    bool applyLinearVideoLuts = false;

private:
    void copyFrom(const DisplayProfileOptionsInfo& other);
    void readStoredChoices(bool projector);

    int m_colorSpaceType = 0;
    QPair<double, double> m_red;
    QPair<double, double> m_green;
    QPair<double, double> m_blue;
    QString m_profileName;
};
