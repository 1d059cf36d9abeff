#pragma once

#include "profilepages/IccProfileModel.h"
#include "workflow/WorkflowTypes.h"

#include <QStringList>

class LinkProfileInfo;
class TestChartInfo;

// The model of the device-link workflow's profile step: the link's name and ICC version in the shared
// link record, readiness once both profiles exist, the build on the profile-creation thread through the
// link builder, whose stop the page's Cancel reaches.
class LinkProfileModel : public IccProfileModel
{
    Q_OBJECT
public:
    LinkProfileModel(TestChartInfo* chart, LinkProfileInfo* info);

    void clearProfileName() override;
    void setProfileName(const QString& name) override;
    QString profileName() const override;
    bool isDataComplete() const override;
    void createProfile(const QString& name) override;
    void cancelProfileCreation() override;
    int measuredPatchCount() const override { return 0; }
    bool hasMeasurements() const override { return false; }
    KcCT::PatchList_t measuredPatches() const override;
    bool supportsAmbientMonitoring() const override { return false; }
    int profileVersionIndex() const override;
    void setProfileVersion(const QString& text) override;

    const LinkProfileInfo& info() const { return *m_info; }

public slots:
    void onInitializeData(bool ok);

signals:
    void sgWorkflowButtonPressed(eWorkflowStep step);

protected:
    ProfileBuild* makeProfileBuild(int workflowType, int workflowStep) override;

private:
    TestChartInfo* m_chart;
    LinkProfileInfo* m_info;
    bool m_initialised = true;
};
