#pragma once

#include "colour/Patch.h"
#include "records/display/measurement/DisplayInfo.h"
#include "records/profiles/BlackCoordinate.h"

#include "KcBlackGeneration.h"
#include "KcCxf3.h"
#include "KcIlluminant.h"
#include "KcImage.h"
#include "KcPreview.h"
#include "KcProgress.h"
#include "KcTransform.h"
#include "KcTypes.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <QColor>
#include <QVector>

#include <memory>
#include <mutex>

class DeviceMatrixSelector;
class ProfileBuildEngine;
class ProfileSettingsInfo;
class QImage;
class EngineString;

namespace KcCT {
class ColorValue;
class LabColorValue;
class ViewingIlluminant;
} // namespace KcCT

class OBCInfo;
class PlusNColorInfo;
class TestChartInfo;

// The one object through which the suite reaches the colour engine. main
// creates it on the GUI thread before any worker exists and deletes it at
// exit; the operations of the separate engine concerns are its members.
class QuarzelSDKWrapper : public QObject
{
    Q_OBJECT

public:
    // Created on the first call. Not locked: the first call comes from main
    // before any other thread runs.
    static QuarzelSDKWrapper* instance();
    ~QuarzelSDKWrapper() override;

    // The printed name of an engine status code; "Unknown Error" for a code
    // outside the name table.
    static QString statusName(int status);

    // Colour-space id to translated display name.
    static const QMap<int, QString>& colorSpaceNames();
    static QString colorSpaceName(int colorSpace);
    // The engine's version value of an ICC profile version; 0 when unknown.
    static int profileVersion(int iccVersion);

    // The profile checks show their warning boxes only while this is set.
    bool profileErrorDialogsEnabled() const { return profileErrorDialogsEnabled_; }
    void setProfileErrorDialogsEnabled(bool enabled) { profileErrorDialogsEnabled_ = enabled; }

    // Where the display's profile is kept while it is measured; empty when
    // the process has no private temporary folder.
    static QString cachedBeforeProfilePath();
    // Deletes the copy of the display's profile taken before measuring; a
    // missing copy is no error.
    void removeCachedBeforeProfile();

    // Displays and display profiles; failures go to the display log.
    QList<DisplayInfo> getDisplayList();
    int displayCount();
    // The name, or "Display %1" with the next display counter value when it
    // is empty; the counter starts again with each display list.
    QString displayNameOrDefault(const QString& name);
    bool readLuminanceTag(const QString& profilePath, QList<double>& xyz);
    bool readChromaticAdaptationMatrix(const QString& profilePath, QList<double>& matrix);
    bool hasLuminanceTag(const QString& profilePath);
    bool hasChromaticAdaptationTag(const QString& profilePath);
    bool getContrastRatio(const QString& profilePath, double& ratio);
    bool canMatchDisplays(const QString& first, const QStringList& texts, const QString& second);
    // Copies the monitor's current profile to cachedBeforeProfilePath().
    void cacheBeforeProfile(int monitorIndex);

    // The attribute vocabulary of the profiles the product builds.
    static const QString kCreatorAppKey;
    static const QString kCreatorTypeKey;
    static const QString kBlackAndWhiteKey;
    static const QString kClientPrinterKey;
    static const QString kOBCPrinterType;
    static const QString kTrue;
    static const QString kFalse;

    // Profile attributes: a missing key answers false.
    void readProfileMetadata(const QString& profilePath, QMap<QString, QString>& metadata);
    bool isCreatedByProduct(const QString& profilePath);
    bool isBWProfile(const QString& profilePath);
    bool isKestraProfile(const QString& profilePath);
    bool isOBCPrinterProfile(const QString& profilePath);
    // Each adds its attribute to a map the caller hands to a profile build;
    // a null map sets the status to 1, a non-zero status on entry adds nothing.
    void setCreatorApp(KcNameValueMapRef map, int* status);
    void setOBCPrinter(KcNameValueMapRef map, int* status);
    void setIsKestraProfile(KcNameValueMapRef map, bool isKestra, int* status);
    void setIsBWProfile(KcNameValueMapRef map, bool isBlackAndWhite, int* status);
    void setDeviceLinkProfileNames(KcNameValueMapRef map, const QString& source, const QString& destination,
                                   int* status);
    QString profileDescription(const QString& profilePath);
    QDateTime profileCreationTime(const QString& profilePath);
    // True when the profile may be used on the current page; refusals show a
    // warning box unless one was shown in the last 2000 ms.
    bool checkProfileForWorkflow(const QString& profilePath, bool cmykExpected, int workflowType);
    bool getProfileWhitePoint(const QString& profilePath, KcCT::LabColorValue& white);
    bool setProfileWhitePoint(const QString& profilePath, const KcCT::LabColorValue& white);
    double fixedProfileValue(const QString& profilePath);

    // Colour maths; the colour differences leave the output alone on failure.
    static QColor labToQColor(double L, double a, double b);
    bool convertTargetColorToEstimatedLab(const QVector<double>& deviceValues, KcCT::ColorValue& out);
    bool calculateDeltaE2000(const QVector<double>& lab1, const QVector<double>& lab2, double kL, double kC,
                             double kH, double& difference);
    bool calculateDeltaE94(const QVector<double>& lab1, const QVector<double>& lab2, double kL, double kC,
                           double kH, double& difference);
    bool calculateDeltaECMC(const QVector<double>& lab1, const QVector<double>& lab2, double l, double c,
                            double& difference);
    bool calculateDeltaE(const QVector<double>& lab1, const QVector<double>& lab2, double& difference);
    // Spectra of 36 values from 380 to 730 nm; the call's status name goes to
    // `statusText` whether or not it succeeded.
    double colorTemperatureFromReflectance(const QList<double>& spectrum, QString& statusText);
    double colorTemperatureFromEmissive(const QList<double>& spectrum, QString& statusText);
    double colorRenderingIndex(const QList<double>& spectrum, int first, int second, QString& statusText);
    double luxFromSpectral(const QList<double>& spectrum, QString& statusText);
    // Robertson's method; whole kelvin rounded down to a multiple of 5, 0
    // outside the isotemperature lines.
    static double correlatedColorTemperature(double x, double y);
    // A new transform (intent 3) the caller releases, or null.
    KcTransformRef createProfileTransform(const QString& sourcePath, const QString& destinationPath);
    // The preset an ink-generation curve was made from, or -1.
    static int inkCurveTypeFromPoints(const QList<double>& y, const QList<double>& x, int count);
    // A new viewing environment of the light, or null with `status` set.
    KcViewingEnvironmentRef createViewingEnvRef(const KcCT::ViewingIlluminant& illuminant, int& status);

    // Images through profiles by path; the engine reads and writes the files.
    QPixmap transformImageToPixmap(const QString& imagePath, const QString& outputPath,
                                   const QString& profilePath);
    QString transformImage(const QString& imagePath, const QString& outputPath, const QString& profilePath);
    bool extractProfileFromImage(const QString& imagePath, const QString& profilePath);
    // Appends one patch with an L*a*b* target per dominant colour of the image.
    bool extractColorsFromImage(KcCT::PatchList_t& patches, const QString& imagePath, int count);
    // The L*a*b* solids of a printer profile's extra inks; the list is left
    // as it was when the profile has none.
    bool profileExtraColors(const QString& profilePath, QList<KcCT::LabColorValue>& colors);

    // Engine colours the suite made: each released, then the array (made
    // with new[]) freed; a null array does nothing.
    static void releaseColorArray(KcColorRef* colours, int count);
    static void releaseColorList(const QList<KcColorRef>& colours);
    static QList<double> colorCoordinates(KcColorRef colour);

    // Adds a colour-group name of the CxF data to an engine map.
    static void addColorGroupName(KcNameValueMapRef map, const char* key, const QString& value, int* status);

    // Profile kind flags: 1 monitor, 4 RGB printer, 8 CMYK printer, 16 to 128
    // printers of 5 to 8 colours, 256 device link, 0 anything else.
    int getProfileClassAndColorSpace(const QString& profilePath);
    // "0x" and the header version in lower-case hexadecimal.
    QString getProfileVersionString(const QString& profilePath);

    // CxF data in profiles: the brightener record's grey patches and
    // attributes, and the colour-group names of the profile's measurement data
    // (null for a version 1.0 file; the caller releases the parameters).
    bool getOBCDataFromProfile(const QString& profilePath, OBCInfo& obcInfo);
    KcCxf3ProcessFileParamsRef createCxfProcessParams(const QString& profilePath);

    // Printer side: OBC-corrected M2 spectra, optimisation patches, spot-colour profile space.
    bool getOBCCorrectedMeasurements(const KcCT::PatchList_t& patches, const KcCT::PatchList_t& grayPatches,
                                     const int* grayIndices, int grayIndexCount,
                                     KcCT::PatchList_t& corrected);
    bool generateOptimizationPatchesFromProfile(const EngineString& profilePath, int count,
                                                KcCT::PatchList_t& patches);
    int getSpotColorProfileColorSpace(const QString& profilePath);
    // The spot colours (device targets in the profile's space) with the engine's
    // correction patches around each, as device targets; engineCount is 1, 2 or
    // 3. False, with out untouched, when a colour or the engine fails.
    bool generateSpotClusters(const QString& profilePath, int engineCount, const KcCT::PatchList_t& spots,
                              KcCT::PatchList_t& out);

    // Printer profile parameters from the settings, the light and the chart.
    // fillPrinterParams releases the parameters when it fails; the creators
    // answer null on any failure and leave nothing behind.
    KcBlackGenerationRef createBlackGen(const ProfileSettingsInfo& settings, int* status);
    // The number of extra inks given a generation, or -1 when the colour
    // space has none or a step failed.
    int createExtraColorInkGenerations(const ProfileSettingsInfo& settings, int engineColorSpace,
                                       KcProfileParamsRef params);
    bool fillPrinterParams(KcProfileParamsRef params, const ProfileSettingsInfo& settings);
    bool setViewIlluminant(KcProfileParamsRef params, const KcCT::ViewingIlluminant& illuminant);
    KcProfileParamsRef createPrinterParams(const ProfileSettingsInfo& settings);
    KcProfileParamsRef createPrinterParams(const ProfileSettingsInfo& settings,
                                           const KcCT::ViewingIlluminant& illuminant);
    // Parameters that hold the viewing light alone.
    KcProfileParamsRef createPrinterParamsWithViewIlluminant(const KcCT::ViewingIlluminant& illuminant);
    KcProfileParamsRef createPrinterParamsWithAttributes(const ProfileSettingsInfo& settings,
                                                         const KcCT::ViewingIlluminant& illuminant,
                                                         const TestChartInfo& chart,
                                                         const QMap<QString, QString>& extra);
    // Defaults for the chart's colour space (null: CMYK) and extra inks.
    KcProfileParamsRef createDefaultPrinterParams(const int* chartColorSpace,
                                                  const PlusNColorInfo* extraInks);
    // With the brightener data: the grey chart always, the chart's M0 and
    // M2 spectra (and then the parameters' OBC data) when every patch has both.
    KcProfileParamsRef createPrinterProfileParams(const ProfileSettingsInfo& settings,
                                                  const KcCT::ViewingIlluminant& illuminant,
                                                  const TestChartInfo& chart, const OBCInfo& obc,
                                                  const QMap<QString, QString>& extra);
    // Releases each non-null object and the count colours of each array.
    static void releasePrinterParamsObjects(KcProfileParamsRef params, KcInkLimitRef inkLimit,
                                            KcBlackGenerationRef blackGeneration,
                                            KcViewingEnvironmentRef environment, KcColorRef* colours1,
                                            KcColorRef* colours2, int count);

    // Settings and light back from printer parameters; the record and the
    // light change only when every read succeeded.
    bool populatePrinterProfileSettingsWithProfileParams(KcProfileParamsRef params,
                                                         ProfileSettingsInfo& settings, bool resetWhitePoint);
    bool readViewIlluminantFromProfile(KcProfileParamsRef params, KcCT::ViewingIlluminant& illuminant);
    BlackCoordinates blackCurvePresetPoints(int maximumBlack, double blackStart, int preset);
    int getBlackCurveInterpolation(const double* K, const double* L, int count, double* positions,
                                   double* results, int length);

    // The long printer jobs, run on the profile-creation thread. Each makes
    // its own progress control, which the GUI thread may poll and stop
    // while the job runs; status 27 for no patches, 53 when stopped.
    // A black-and-white print names the abstract profile of its style: the
    // profile is built beside and then given that look.
    bool createPrinterProfile(const QString& profilePath, const ProfileSettingsInfo& settings,
                              const KcCT::ViewingIlluminant& illuminant, const TestChartInfo& chart,
                              KcCT::PatchList_t patches, int* status,
                              const QString& abstractProfilePath = QString());
    bool createOBCPrinterProfile(const QString& profilePath, const TestChartInfo& chart,
                                 const ProfileSettingsInfo& settings,
                                 const KcCT::ViewingIlluminant& illuminant, const OBCInfo& obc, int* status);
    // The optimized profile keeps the separation the source was made with
    // (see setSourceSeparation); settings give the rest.
    bool optimizePrinterProfile(const QString& destinationPath, const QString& sourceProfilePath,
                                const ProfileSettingsInfo& settings, const TestChartInfo& chart,
                                KcCT::PatchList_t patches, QString* errorMessage, int measurementCondition,
                                int workflowType, int* status);
    // Puts into params the black generation (curve, black start, maximum
    // black, width, separation method), the ink limit and the extra inks'
    // generations of the printer parameters the source profile's CxF data
    // carries; where it has none, the black generation and the ink limit of
    // the settings, in the engine colour space given.
    bool setSourceSeparation(KcProfileParamsRef params, const QString& sourceProfilePath,
                             const ProfileSettingsInfo& settings, int engineColorSpace);
    // The standard CMYK+N profile of 6 to 9 solids (paper, C, M, Y, K and
    // the extra inks) at profilePath; the caller picks the path by count.
    bool createCmykPlusNProfile(const KcCT::PatchList_t& patches, const QString& profilePath,
                                QString* errorMessage);
    // The wrapper as the profile files' builder.
    ProfileBuildEngine* profileBuildEngine();
    // -1 with no job; never above 100; the optimisation's never goes back.
    int getBuildProgress();
    int getOptimizationProgress();
    bool cancelProfileBuild();
    bool cancelProfileOptimization();

public slots:
    void onEnableProfileErrorDialogs();

private:
    QuarzelSDKWrapper();
    static void initColorSpaceNames();
    void suppressProfileErrorDialogs();
    // One refusal of checkProfileForWorkflow: the warning box when boxes are
    // enabled; `suppress` then mutes further boxes for a while.
    void refuseProfile(const QString& text, bool suppress);
    bool profileHasCxfData(const QString& profilePath);
    bool runImageTransform(const QString& imagePath, const QString& outputPath, const QString& profilePath);
    void addAttribute(KcNameValueMapRef map, const QString& key, const QString& value, int* status);
    // A new empty printer parameter object, or null (logged).
    KcProfileParamsRef newPrinterParams();

    static QuarzelSDKWrapper* instance_;
    static QMap<int, QString> colorSpaceNames_;
    static QMap<int, int> profileVersions_;

    // Progress of the running printer jobs: the worker swaps them in and out
    // while the GUI thread polls and stops them, so every use holds the lock
    // and a poll takes its own reference for the engine call.
    KcProgressControlRef beginJob(KcProgressControlRef& slot);
    void endJob(KcProgressControlRef& slot);
    int pollProgress(KcProgressControlRef& slot, bool remember);
    bool stopJob(KcProgressControlRef& slot, const QString& success, const QString& failure);
    // The custom paper white of the settings into a new profile.
    void applyWhitePoint(const QString& profilePath, const ProfileSettingsInfo& settings);
    std::mutex progressMutex_;
    KcProgressControlRef buildProgress_ = nullptr;
    KcProgressControlRef optimizationProgress_ = nullptr;
    int lastProgress_ = 0;

    bool profileErrorDialogsEnabled_ = true;
    int displayCounter_ = 0;

    // Display technology of the display list: the customization's selector, kept for the wrapper's lifetime.
public:
    // The hardware id the display list gives an iMac with a 4K or larger panel.
    static const QString kIMac4kHardwareId;

private:
    struct MatrixSelectorDeleter
    {
        void operator()(DeviceMatrixSelector* selector) const;
    };
    // Null when the product names no selector; the technology type then stays empty.
    static DeviceMatrixSelector* createMatrixSelector();
    std::unique_ptr<DeviceMatrixSelector, MatrixSelectorDeleter> matrixSelector_{createMatrixSelector()};

    // Print preview of the printer profile settings page.
public:
    // Loads the picture the preview shows (an existing file) and makes its
    // two preview transforms; false when it has no embedded profile or a
    // transform cannot be made.
    bool loadPrintPreviewImage(const QString& imagePath);
    // Renders the loaded picture under the settings into the image, scaled
    // to the picture's size: mode 0 composite, 1 to 4 one ink as white whose
    // opacity falls as the ink rises.
    void updateProfileSettingsPreview(const ProfileSettingsInfo* settings, QImage* image, int mode);
    void releasePrintPreviewTransforms();

private:
    bool makePrintPreviewTransforms();
    using PreviewImagePtr = std::unique_ptr<_KcQuarzelImage, void (*)(KcQuarzelImageRef)>;
    PreviewImagePtr previewImage_{nullptr, KcQuarzelImageRelease};
    KcPrintPreviewTransformRef cmykPreviewTransform_ = nullptr;
    KcPrintPreviewTransformRef labPreviewTransform_ = nullptr;
};
