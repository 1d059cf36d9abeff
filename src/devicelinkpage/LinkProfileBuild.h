#pragma once

#include "profilepages/ProfileBuild.h"

#include <memory>

class CreateProfileThread;
class LinkProfileInfo;

// A device-link build on the profile-creation thread; its stop command goes to the link builder.
class LinkProfileBuild : public ProfileBuild
{
    Q_OBJECT
public:
    LinkProfileBuild(int workflowType, int workflowStep);
    ~LinkProfileBuild() override;

    void start(LinkProfileInfo* info, const QString& profilePath);
    bool isRunning() const override;
    QString lastError() const override;
    void cancelBuild() override;
    void cancelOptimization() override {}

private:
    std::unique_ptr<CreateProfileThread> m_thread;
};
