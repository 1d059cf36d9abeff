#pragma once

#include <functional>

// What the services read of the workflow framework, which sits above them:
// the kind of the current workflow object, the kind of the workflow selection
// and the selection's chart colour space. The framework installs the sources
// at start-up; until then every answer is -1 (no workflow).
class WorkflowState
{
public:
    using Source = std::function<int()>;

    // WorkFlow::currentType: the kind of the workflow object made last.
    static int currentType();
    // WorkflowModel::workflowType: the kind the user selected.
    static int selectedType();
    // WorkflowModel::workflowColorSpace: the chart colour space of the selection.
    static int colorSpace();

    static void setCurrentTypeSource(Source source);
    static void setSelectedTypeSource(Source source);
    static void setColorSpaceSource(Source source);
};
