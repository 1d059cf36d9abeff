/*
 * Gives the workflow factory a maker of display workflows; registerMaker has to run before the
 * factory can build this class.
 */
#include "display/steps/DisplayWorkflow.h"

#include "services/WorkflowFactory.h"

DisplayWorkflow::DisplayWorkflow(eWorkflowType type) : WorkFlow(type) {}

DisplayWorkflow::~DisplayWorkflow() = default;

void DisplayWorkflow::registerMaker()
{
    WorkflowFactory::registerMaker(WorkflowFactory::WorkflowClass::Display,
                                   [](int type) { return new DisplayWorkflow(eWorkflowType(type)); });
}
