#pragma once

#include "workflow/WorkflowModel.h"

#include <QList>
#include <QObject>
#include <QString>

class MainFrame;
class QLabel;
class QWidget;

// The product selector's buttons, one a workflow.
extern const char* const kWorkflows[6];

// A label's text: plain text from rich text, without mnemonics.
QString plainText(const QLabel* label);
// A widget's class, name and the start of its text, for the message of a failure.
QString describe(const QWidget* widget);
// The outermost hidden widget on the way from the window to a widget, for the message of a failure.
QString hiddenAncestor(const QWidget* widget);

// The tests that walk the running program's workflows and their step pages.
class PageWalk : public QObject
{
    Q_OBJECT

public:
    explicit PageWalk(MainFrame* window) : m_window(window) {}

protected:
    void openWorkflow(const QString& button);
    // Opens a workflow by its kind in a device, as the base product's selectors do.
    void openWorkflowType(eWorkflowType type, TestChartColorSpace device);
    void openStep(eWorkflowStep step);
    // The steps the current workflow's step bar shows.
    QList<eWorkflowStep> steps() const;
    // A sliding panel or a folding section of the window is still moving.
    bool animating() const;
    // Waits until the window has settled: its panels and sections have ended their animations, and
    // rounds of every event posted since leave every shown widget where it was and show or hide none
    // (a scroll area shows or hides its bars a round after their range changed). False if it never
    // settles.
    bool settle() const;

    MainFrame* m_window;
    // The selector button of the workflow open; empty when the next test opens its own afresh.
    QString m_workflow;
};
