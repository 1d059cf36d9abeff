#pragma once

#include "workflow/WorkflowProfilePage.h"

#include <QObject>
#include <QPointer>
#include <functional>

// The profile page and model of one side of the window, as the step bar asks them before the user
// leaves an easy workflow. They are reached through their meta-objects, by the names the window
// publishes them under; the page is only made when the model holds measurements to lose.
class ProfileLeaveCheck : public WorkflowProfilePage
{
public:
    using Lookup = std::function<QObject*()>;

    ProfileLeaveCheck(QObject* model, Lookup page);

    bool isDataComplete() const override;
    bool isProfileSaved() const override;
    void createAndSaveProfile() override;

private:
    QPointer<QObject> m_model;
    Lookup m_page;
};
