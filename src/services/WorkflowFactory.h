#pragma once

#include <functional>

class WorkFlow;

// Makes the workflow object of each workflow kind. The classes live in the
// workflow and page subsystems, which register a maker for their class; the
// customization only knows which class serves which kind.
class WorkflowFactory
{
public:
    enum class WorkflowClass
    {
        Plain,
        Display,
        ScannerProfile,
        MeasurePrintChart,
        MeasureReferenceChart
    };
    using Maker = std::function<WorkFlow*(int type)>;

    static WorkflowClass classFor(int workflowType);
    static void registerMaker(WorkflowClass workflowClass, Maker maker);
    // A new object of the kind, owned by the caller. A kind whose class has no
    // maker gets a plain workflow; null only when no plain maker is registered.
    static WorkFlow* create(int workflowType);
};
