#pragma once

#include "profilepages/IccProfileModel.h"
#include "scanner/ScannerProfileWorkflow.h"

#include <QPointer>

// The scanner workflow's profile step: every answer comes from the current
// scanner workflow and the stored settings; without a scanner workflow the
// answers are empty. The hot folders are the ones the printer profile page
// uses too.
class ScannerIccProfileModel : public IccProfileModel
{
    Q_OBJECT

public:
    explicit ScannerIccProfileModel(QObject* parent = nullptr);
    ~ScannerIccProfileModel() override;

    void clearProfileName() override;
    void setProfileName(const QString& name) override;
    QString profileName() const override;
    void updateReadyToMakeProfile() override;
    bool isDataComplete() const override;
    void createProfile(const QString& name) override;
    int measuredPatchCount() const override;
    bool hasMeasurements() const override;
    KcCT::PatchList_t measuredPatches() const override;
    bool supportsAmbientMonitoring() const override { return false; }
    int profileVersionIndex() const override;
    void setProfileVersion(const QString& text) override;
    // The version chosen: 0 version 2, 1 version 4.
    void setProfileVersionIndex(int index);

    // A profile built for an earlier scanner workflow is no longer this
    // workflow's: the page then starts from no profile.
    void followCurrentWorkflow();

public slots:
    void onProfilingThreadFinished(bool profileCreationResult, int kcStatus) override;

protected:
    ProfileBuild* makeProfileBuild(int workflowType, int workflowStep) override;

private:
    static ScannerProfileWorkflow* workflow();

    QPointer<ScannerProfileWorkflow> m_builtFor;
};
