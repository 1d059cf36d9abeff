#pragma once

#include "profilepages/IccProfileModel.h"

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
    QString achievedWhitePointText() const { return m_whitePoint; }
    QString achievedWhiteXyText() const { return m_whiteXy; }
    QString achievedWhiteUvText() const { return m_whiteUv; }
    QList<double> achievedWhiteXy() const { return m_whiteChromaticity; }
    double achievedColorTemperature() const { return m_colorTemperature; }
    double achievedLuminance() const { return m_luminanceValue; }
    QString achievedLuminanceText() const { return m_luminance; }
    QString achievedContrastText() const { return m_contrast; }
    QString targetLuminanceText() const;
    QString targetContrastText() const;
    bool extractProfileLuts(double red[256], double green[256], double blue[256]) const;
    QString profileTitle() const;
    void setProfileTitle(const QString& title);

public slots:
    void onDisplayNameChanged(const QString& displayName);
    void onDisplayMeasurementsUpdated(const QString& title);

protected:
    ProfileBuild* makeProfileBuild(int workflowType, int workflowStep) override;

private:
    void recordInstalledProfile();
    static QString luminanceText(double luminance);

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
};
