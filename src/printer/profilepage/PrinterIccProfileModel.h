#pragma once

#include "profilepages/IccProfileModel.h"
#include "workflow/WorkflowTypes.h"

#include <QStringList>

class LightingInfo;
class OBCInfo;
class PlusNColorInfo;
class ProfileSettingsInfo;
class TestChartInfo;

// The model of the profile step of the printer workflows: the default name
// from the chart's printer and paper, the readiness over the measurements,
// the check of a profile to optimise, the build on the profile-creation
// thread with the shared printer records, the hot folders, the
// black-and-white looks, the ICC version, and the reset of the profile
// settings when the workflow kind changes. The name, look, CxF and version
// choices live in the profile settings, so they travel with them.
class PrinterIccProfileModel : public IccProfileModel
{
    Q_OBJECT

public:
    PrinterIccProfileModel(TestChartInfo* chart, ProfileSettingsInfo* settings, LightingInfo* lighting,
                           OBCInfo* obc, PlusNColorInfo* plusNColors);

    void clearProfileName() override;
    void setProfileName(const QString& name) override;
    QString profileName() const override;
    const QString& blackAndWhiteStyle() const override;
    bool profileExists(const QString& name) override;
    bool isDataComplete() const override;
    bool validateProfileSettings(QString& message) override;
    void createProfile(const QString& name) override;
    void cancelProfileCreation() override;
    int measuredPatchCount() const override;
    bool hasMeasurements() const override;
    KcCT::PatchList_t measuredPatches() const override;
    bool supportsAmbientMonitoring() const override { return false; }
    bool isCxfIncluded() const override;
    void setCxfIncluded(bool on) override;
    int profileVersionIndex() const override;
    void setProfileVersion(const QString& text) override;

    void setBWStyle(int index);
    // The looks of the black-and-white folder ("*.icm", "*.icc"), then the
    // translated "None"; read once per run. The program's own looks are
    // put into the folder first when it lacks them.
    QStringList bwStyles();
    QString getChartTitle() const;
    void setChartTitle(const QString& title);
    void onWorkflowTypeChanged(int workflowType, int device);
    TestChartInfo* testChartInfo() const { return m_chart; }

    // Where the program keeps its black-and-white looks.
    static QString programLooksFolder();

public slots:
    void onInitializeData(bool ok);
    void onPrinterNameChanged();
    void onPatchCountChosen();
    void onProfilingThreadFinished(bool profileCreationResult, int kcStatus) override;
    void onTestChartInfoUpdated() override;
    void onChartTitleChanged();
    // The main window's call when the workflow kind changes.
    void setWorkflowType(eWorkflowType type, int device);

signals:
    void sgWorkflowButtonPressed(eWorkflowStep step);
    void sgProfileSaved(int status);

protected:
    ProfileBuild* makeProfileBuild(int workflowType, int workflowStep) override;

private:
    bool buildConditionIsRead(QString& message) const;
    QString defaultProfileName() const;
    static QString stampedName(const QString& base);
    void copyProgramLooks() const;

    TestChartInfo* m_chart;
    ProfileSettingsInfo* m_settings;
    LightingInfo* m_lighting;
    OBCInfo* m_obc;
    PlusNColorInfo* m_plusNColors;
    bool m_initializeData = true;
    bool m_cancelRequested = false;
    QStringList m_bwStyleProfiles;
};
