#pragma once

#include "workflow/WorkFlow.h"

// The current-workflow object of the display side: display and projector profiles, display and
// projector QA and display uniformity. It is the plain workflow under its own class, so that the
// display pages can tell a display workflow from the others.
class DisplayWorkflow : public WorkFlow
{
    Q_OBJECT

public:
    explicit DisplayWorkflow(eWorkflowType type);
    ~DisplayWorkflow() override;

    // Makes the workflow factory hand out this class for the display kinds.
    static void registerMaker();
};
