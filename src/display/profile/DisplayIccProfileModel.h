#pragma once

#include "profilepages/IccProfileModel.h"

#include <QMap>
#include <QPixmap>
#include <QStringList>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The model of the display and projector profile step: it decides when the
// measurements suffice, names the profile after the display, builds it on the
// creation thread, installs and activates it with its video-card table, and
// computes the achieved white, luminance and contrast.
class DisplayIccProfileModel : public IccProfileModel
{
    Q_OBJECT

public:
    DisplayIccProfileModel(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurements);

    void clearProfileName() override;
    void setProfileName(const QString& name) override;
    QString profileName() const override;
    bool isDataComplete() const override;
    void createProfile(const QString& name) override;
    QString getHotFolderPath() const override { return QString(); }
    bool isHotFolderEnabled() const override { return false; }
    int measuredPatchCount() const override;
    bool hasMeasurements() const override;
    KcCT::PatchList_t measuredPatches() const override;
    bool supportsAmbientMonitoring() const override;
    bool isCxfIncluded() const override;
    void setCxfIncluded(bool on) override;
    int profileVersionIndex() const override;
    void setProfileVersion(const QString& text) override;

    // True when the profile was installed and activated; the results are then computed.
    bool installAndActivateProfile();
    QString installErrorText() const { return m_installError; }

    bool computeResults();
    void resetResults();
    // The results' white: its colour temperature text, its x/y text and its u'v' text.
    bool achievedWhitePointTexts(QString& whitePoint, QString& xy, QString& uv) const;
    QList<double> achievedWhiteXy() const { return m_whiteChromaticity; }
    double achievedColorTemperature() const { return m_colorTemperature; }
    double achievedLuminance() const { return m_luminanceValue; }
    QString achievedLuminanceText() const { return m_luminance; }
    QString achievedContrastText() const { return m_contrast; }
    double achievedBlackLuminance() const;
    bool targetWhitePointTexts(QString& whitePoint, QString& xy, QString& uv) const;
    bool targetWhiteXy(QList<double>& xy) const;
    QString targetLuminanceText() const;
    QString targetContrastText() const;
    // The target black as the results show it, by the kind of contrast asked for.
    QString targetBlackPointText() const;
    bool extractProfileLuts(double red[256], double green[256], double blue[256]) const;

    // The before/after comparison: the display is switched between the
    // profile it had before calibration and the new one, and the image is
    // shown as converted for the side that is active.
    bool applyBeforeProfile();
    bool applyAfterProfile();
    bool previousProfileExists() const;
    QPixmap transformImage(const QString& imagePath, bool after, bool linear);
    void clearPreviewCache();
    QString profileTitle() const;
    void setProfileTitle(const QString& title);

    // The re-profiling reminder and ambient-light choices of the current display.
    int reminderWeeks();
    void setReminderWeeks(int weeks);
    QString ambientMonitoringModeName();
    void setAmbientMonitoringMode(int code);
    int ambientCheckInterval();
    void setAmbientCheckInterval(int code);

public slots:
    // The window calls these by name: a fresh profile on every entry into a display workflow, and a
    // profile file the user opened.
    void reset();
    void loadProfile(const QString& path) override { IccProfileModel::loadProfile(path); }
    void onDisplayNameChanged(const QString& displayName);
    void onDisplayMeasurementsUpdated(const QString& title);

protected:
    ProfileBuild* makeProfileBuild(int workflowType, int workflowStep) override;

private:
    static QString defaultNameBase(const QString& displayName);
    struct DisplayReminderRecord
    {
        int ambientCheckInterval = 4;
        int reminderWeeks = 0;
        int ambientMonitoringMode = 1;
    };

    void recordInstalledProfile();
    bool writeMonitorSettings(const QString& path);
    void showInstallError(const QString& text);
    DisplayReminderRecord& ensureDisplayRecord();
    void saveReminderSettings();
    static QString luminanceText(double luminance);
    static QString luminanceText(const QString& number);

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurements;
    QString m_notAvailable;
    QString m_whitePoint;
    QString m_whiteXy;
    QString m_whiteUv;
    QList<double> m_whiteChromaticity;
    double m_colorTemperature = 0.0;
    double m_luminanceValue = 0.0;
    QString m_luminance;
    QString m_contrast;
    QString m_installError;
    QMap<QString, DisplayReminderRecord> m_displayRecords;
    QPixmap m_beforePixmap;
    QString m_beforeImagePath;
    QPixmap m_afterPixmap;
    QString m_afterImagePath;
};
