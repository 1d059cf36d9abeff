#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The profile-creation worker as the profile pages see it: made idle for the
// current workflow kind and step, given its data and started by the page's
// model for its kind of profile, and reporting once through its finished
// signal with the engine's result and status.
class ProfileBuild : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<ProfileBuild*(int workflowType, int workflowStep)>;

    ~ProfileBuild() override = default;

    virtual bool isRunning() const = 0;
    virtual QString lastError() const = 0;
    // Sends the engine's stop command through the running build's progress
    // control; an optimisation takes its own stop command.
    virtual void cancelBuild() = 0;
    virtual void cancelOptimization() = 0;

signals:
    void sgProfilingThreadFinished(bool result, int kcStatus);
};
