#pragma once

#include "profilepages/ProfileBuild.h"

#include <memory>

class CreateProfileThread;

// The profile pages' worker for scanner and camera profiles: the
// profile-creation thread's scanner branch, which builds from a snapshot of
// the workflow taken when it starts.
class ScannerIccProfileBuild : public ProfileBuild
{
    Q_OBJECT

public:
    ScannerIccProfileBuild(int workflowType, int workflowStep);
    ~ScannerIccProfileBuild() override;

    void startScannerProfile(const QString& profilePath);
    bool isRunning() const override;
    QString lastError() const override;
    // A scanner build cannot be stopped.
    void cancelBuild() override {}
    void cancelOptimization() override {}

private:
    std::unique_ptr<CreateProfileThread> m_thread;
};
