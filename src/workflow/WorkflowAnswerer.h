#pragma once

#include <QMessageBox>
#include <QString>

// Every modal question and message of the workflow framework goes through the
// installed answerer, so that a test (or a scripted session) can answer it
// without a dialog blocking the event loop.
class WorkflowAnswerer
{
public:
    enum class Kind
    {
        Plain,
        Information,
        Warning,
        Critical,
        Question
    };

    virtual ~WorkflowAnswerer() = default;

    // Shows the message modally and returns the pressed button.
    virtual QMessageBox::StandardButton answer(Kind kind, const QString& caption, const QString& text,
                                               QMessageBox::StandardButtons buttons) = 0;

    // The process-wide answerer; a message box answerer until another is installed.
    static WorkflowAnswerer& current();
    // Installs an answerer that the caller keeps alive; null restores the message boxes.
    static void install(WorkflowAnswerer* answerer);
};

class MessageBoxAnswerer : public WorkflowAnswerer
{
public:
    QMessageBox::StandardButton answer(Kind kind, const QString& caption, const QString& text,
                                       QMessageBox::StandardButtons buttons) override;
};
