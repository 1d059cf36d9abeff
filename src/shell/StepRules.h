#pragma once

#include "workflow/WorkflowTypes.h"

#include <QString>

// The fixed rules of the main window that depend only on the workflow kind and step: the page a kind
// opens on, the help topic of a step and which kinds can be saved to and loaded from workflow files.
class StepRules
{
public:
    struct Edition
    {
        bool clientPrinter = false;
        bool tintorra = false;
    };

    static eWorkflowStep firstStep(eWorkflowType type, const Edition& edition);
    // Empty when the help pane should keep what it shows. `definePageName` is the current workflow's
    // name for its chart definition page (step 62).
    static QString helpTopic(eWorkflowType type, eWorkflowStep step, const Edition& edition,
                             const QString& definePageName);
    static bool showsWorkflowFileButtons(eWorkflowType type, bool basicMode);

    // The workflow file of a kind: its extension, the dialog filters (untranslated, "%1" standing for
    // the extension) and the workspace folders the dialogs open in.
    struct WorkflowFileKind
    {
        const char* extension;
        const char* saveFilter;
        const char* loadFilter;
        const char* folder;
    };
    static WorkflowFileKind workflowFileKind(eWorkflowType type);
    // The colour-space level of a kind's workflow folder, -1 for a folder outside the levels. Printer QA
    // workflows are saved at the CMYK level and loaded from the level of the current colour space.
    static int workflowFolderLevel(eWorkflowType type, int colorSpace, bool save);
    // Whether a profile opened on a profile step goes through the engine's workflow check first.
    static bool checksOpenedProfile(eWorkflowType type);
};
