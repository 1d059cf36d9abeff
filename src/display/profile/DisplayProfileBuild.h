#pragma once

#include "profilepages/ProfileBuild.h"

#include "KcDisplayProfileObject.h"

#include <memory>

class CreateProfileThread;

// The profile pages' worker for display and projector profiles: the
// profile-creation thread's display branch, which builds the engine object's
// profile (or only saves it when the run already built it) with the CxF text
// embedded.
class DisplayProfileBuild : public ProfileBuild
{
    Q_OBJECT

public:
    DisplayProfileBuild(int workflowType, int workflowStep);
    ~DisplayProfileBuild() override;

    void start(KcDisplayProfileObjectRef object, const QString& cxfData, const QString& profilePath,
               bool alreadyBuilt);
    bool isRunning() const override;
    QString lastError() const override;
    void cancelBuild() override;
    void cancelOptimization() override {}

private:
    std::unique_ptr<CreateProfileThread> m_thread;
};
