#pragma once

#include "workflow/WorkflowTypes.h"

#include <QString>

class QWidget;
#include <functional>

class WorkFlow;
class WorkflowPages;
class WorkflowProfilePage;

// What the workflow framework needs to know of the product it runs in and of
// the program around it. The product answers are read once from the
// customization and the workflow preferences; the main window installs the
// hooks to its own state and pages. Tests set the answers they need.
struct WorkflowEnvironment
{
    bool clientPrinterEdition = false;
    bool ownDialInstrument = false;
    bool flatStyle = false;
    bool projectorWorkflows = true;
    bool easyMode = true;
    // Whether the window has an asset pane, whose use the drag introduction tells of.
    bool assetPane = true;
    QString workflowButtonImageFolder;

    // The kind the main window entered last (a dial-instrument workflow file
    // opens into it).
    std::function<eWorkflowType()> enteredWorkflowType;
    // Whether the main window is in the middle of a workflow kind change.
    std::function<bool()> workflowTypeChanging;
    // Offers the user to copy a dropped file into the named workspace folder
    // (at the colour-space level where the folder has one); true when copied.
    std::function<bool(const QString&, TestChartColorSpace, const QString&)> copyToAssets;
    // The profile page of the display (true) or printer (false) side; null
    // while the main window has not built it.
    std::function<WorkflowProfilePage*(bool)> profilePage;
    // Whether the patch-set editor holds rows the user has not saved.
    std::function<bool()> patchSetEdited;
    // Whether the spot colour editor holds a colour or name the user has not saved to the printer.
    std::function<bool()> spotColourEdited;
    // Why the current page may not be left with Next yet, in the user's words (a chart still being
    // generated, a choice not made); empty when it may.
    std::function<QString()> forwardRefusal;
    // What leaving the workflow now would lose, asked of the user as a question (readings of a chart
    // not yet read to its end); empty when nothing is lost.
    std::function<QString()> leaveQuestion;
    // What the page of a step of the current workflow that is not shown answers to "forwardRefusal" or
    // "leaveQuestion", told first what it would be told when shown; empty where it has no page yet.
    std::function<QString(eWorkflowStep, const char*)> stepAnswer;
    // Holds the shown page's reading while the user is asked whether to leave it (true), and lets it go
    // on (false): the page asks its instrument for nothing more meanwhile.
    std::function<void(bool)> holdReading;
    // What leaving the current page by a step of the step bar would lose (the readings of a run under
    // way), asked the same way; empty when nothing is lost.
    std::function<QString()> stepLeaveQuestion;
    // Makes the drag-and-drop introduction of the step bar (a widget with the
    // signal sgDragIntroWidgetUpdate(bool)) and fades it in and out; without
    // a maker the step bar shows none.
    std::function<QWidget*(QWidget*)> createDragIntro;
    std::function<void(QWidget*)> fadeInDragIntro;
    std::function<void(QWidget*)> fadeOutDragIntro;
    // The main window's pages; null until it has built them.
    WorkflowPages* pages = nullptr;

    static WorkflowEnvironment& instance();
    // Registers the plain workflow with the services' workflow factory and
    // tells the services where the current kind and colour space are read.
    static void registerWithServices();

    WorkFlow* makeWorkflow(eWorkflowType type) const;
    // Error and information lines of the workflow framework go to the main log.
    static void error(const QString& location, const QString& message);
    static void info(const QString& message);
    eWorkflowType enteredType() const;
    bool typeChanging() const;
    bool offerCopyToAssets(const QString& folder, TestChartColorSpace colorSpace,
                           const QString& filePath) const;
};
