#pragma once

// The profile page of an easy workflow, asked before the user leaves the
// workflow with measurements that never became a profile.
class WorkflowProfilePage
{
public:
    virtual ~WorkflowProfilePage() = default;
    virtual bool isDataComplete() const = 0;
    virtual bool isProfileSaved() const = 0;
    virtual void createAndSaveProfile() = 0;
};
