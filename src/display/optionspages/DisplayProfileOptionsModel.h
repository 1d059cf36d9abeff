#pragma once

#include "colour/MeasuredColorValue.h"
#include "records/display/options/RGBPrimaries.h"
#include "workflow/WorkflowTypes.h"

#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>

class DisplayMeasurementInfo;
struct DisplayInfo;
class DisplayProfileOptionsInfo;

// The model of the display and projector Settings step. Every target lives in the shared options
// record; the model adds what a choice needs besides the stored value: the white and the luminance
// measurements the user keeps on the page, the stored ambient measurement files, the gamma
// remembered per workflow kind, the option files, and clearing the display measurements whenever a
// target changes so that nothing measured for other targets is reused.
class DisplayProfileOptionsModel : public QObject
{
    Q_OBJECT

public:
    DisplayProfileOptionsModel(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurements);

    Q_INVOKABLE void initiateWorkflow(bool reset);
    void resetDisplayMeasurementInfo();
    // Takes the display's identity into the record; true when it is another display.
    bool selectDisplay(const DisplayInfo& display);

    bool keepWhitePointMeasurement(const KcCT::MeasuredColorValue& measured);
    bool keepLuminanceMeasurement(const KcCT::MeasuredColorValue& measured);
    void applySameAsWhiteLuminance();
    void setWhitePointType(int type);
    void setLuminanceSourceType(int type);
    void setMeasuredLuminance(int cd);
    void setMeasuredLuminanceWithLux(double lux, int cd);
    void setCustomBlackLuminance(double cd);
    void setMeasuredBlackLuminance(double cd);
    bool setContrastFromProfile(const QString& path);
    // The printer profiles offered as contrast references, by lower-case base name: scanned on first
    // use after a workflow start, so profiles added later appear with the next start.
    const QMap<QString, QFileInfo>& contrastProfiles();
    void setColorSpace(int id);
    // The colour space's primaries; the custom kinds carry the record's points. No choice (-1)
    // while the record has no colour space.
    RGBPrimaries customPrimaries() const;
    QPair<QString, double> defaultGammaForColorSpace() const;
    void setGammaType(const QString& name);
    void setGamma(double value);

    void setWhitePointIlluminant(int index);
    void setWhitePointTemperature(int kelvin);
    void setWhitePointXy(double x, double y);
    void setWhitePointUv(double u, double v);
    void setNativeWhitePoint();
    void setMeasuredWhitePoint(double Y, double x, double y);
    void setStandardLuminance(int index);
    void setNativeLuminance();
    void setCustomLuminance(int cd);
    void setNativeBlackPoint();
    void setCustomContrastRatio(int ratio);
    void setIccPcsBlackPoint();

    // The display type presets: photo (D65, 120 cd/m², gamma 2.2) and the video standards.
    static const QStringList& videoStandardNames();
    void applyPhotoPreset();
    void applyVideoStandard(const QString& standard);

    // Stored ambient measurements: the spectrophotometer's folder first, then the colorimeter's.
    QStringList ambientMeasurementNames() const;
    void loadAmbientMeasurement(const QString& name, bool asWhite);
    void loadAmbientMeasurementFile(const QString& path, bool asWhite, bool update);
    void setWhitePointFromFile(const QString& path);
    void setLuminanceFromFile(const QString& path, int type);
    void removeAmbientMeasurement(const QString& name, bool asWhite);

    const KcCT::MeasuredColorValue& whitePointMeasurement() const { return m_keptWhite; }
    bool hasLuminanceMeasurement() const;
    // The luminance cut towards zero: fields, lists and settings hold whole cd/m².
    int luminanceTruncated() const;
    bool hasMeasuredData() const;
    DisplayProfileOptionsInfo* options() const { return m_options; }

    bool save(const QString& path);
    bool load(const QString& path);
    bool loadFromProfile(const QString& path);
    // Why the last load refused its file (what the file holds), for the page to tell the user;
    // empty when it did not.
    const QString& loadRefusal() const { return m_loadRefusal; }

public slots:
    void onDisplayMeasurementsUpdated(QString titleString);

signals:
    void sgWorkflowChanged(eWorkflowType workflow);
    void sgWhitePointMeasured(double x, double y);
    void sgLuminanceMeasured(double Y);
    void sgUpdateView();
    void sgUpdateWhitePoints(eWorkflowType workflow);
    void sgUpdateAmbientFilenames();
    void sgUpdateLuminanceComboBox(bool hasMeasurement);
    void sgDisplayNameChanged(QString displayName);
    void sgSetDisplaySettingsTitleString(QString title);
    void sgSetDisplayProfileSettingsTitleString(QString title);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgResetProfile();

private:
    bool readBack(bool read);
    void refreshAfterLoad();
    void restoreAmbientMeasurementFiles();
    QString restoredAmbientPath(const QString& storedName) const;
    QString ambientFile(const QString& name) const;
    void warnInvalidLuminance(const QString& caption);
    bool setBlackLuminance(double cd, int type);

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurements;
    KcCT::MeasuredColorValue m_keptWhite;
    KcCT::MeasuredColorValue m_keptLuminance;
    QMap<QString, QFileInfo> m_contrastProfiles;
    bool m_busy = false;
    QString m_loadRefusal;
};
