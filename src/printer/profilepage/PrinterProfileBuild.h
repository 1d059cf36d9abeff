#pragma once

#include "profilepages/ProfileBuild.h"

#include <memory>

class CreateProfileThread;
class LightingInfo;
class OBCInfo;
class ProfileSettingsInfo;
class TestChartInfo;

// The profile pages' worker for printer profiles: the profile-creation
// thread's printer, optical-brightener and optimisation branches. The page
// model keeps the records it hands over alive and unchanged until the
// finished signal.
class PrinterProfileBuild : public ProfileBuild
{
    Q_OBJECT

public:
    PrinterProfileBuild(int workflowType, int workflowStep);
    ~PrinterProfileBuild() override;

    void startPrinterProfile(TestChartInfo* chart, ProfileSettingsInfo* settings, LightingInfo* lighting,
                             const QString& profilePath);
    void startOBCProfile(TestChartInfo* chart, ProfileSettingsInfo* settings, LightingInfo* lighting,
                         OBCInfo* obc, const QString& profilePath);
    bool isRunning() const override;
    QString lastError() const override;
    void cancelBuild() override;
    void cancelOptimization() override;

private:
    std::unique_ptr<CreateProfileThread> m_thread;
};
