#pragma once

#include "workflow/WorkflowTypes.h"

#include <QList>
#include <QString>
#include <functional>

// Where a file double-clicked in the asset tree goes: the workspace folder that holds it, chosen by the
// file's ending and the workflow kind, and the page slots that receive it at the current step, or the
// workflow model for a workflow file. Endings are compared without regard to letter case.
class FileRouting
{
public:
    enum class Argument
    {
        // The folder followed by the file name.
        Path,
        // The file name alone.
        FileName,
        // The path and an empty selection.
        PathAndNoSelection
    };
    struct Receiver
    {
        // The object name under which the main window publishes the page; "mainFrame" is the window.
        const char* object;
        const char* slot;
        Argument argument;
    };
    struct Route
    {
        // The ending is one of the routed kinds.
        bool recognised = false;
        // With a trailing separator; empty when the file's folder is not known.
        QString folder;
        QList<Receiver> receivers;
        bool workflowFile = false;

        QString path(const QString& fileName) const { return folder + fileName; }
    };
    // The folder in which the asset tree lists a profile of that name; empty when it lists none.
    using ProfileFolder = std::function<QString(const QString& fileName)>;

    static Route route(const QString& fileName, eWorkflowType type, eWorkflowStep step, int colorSpace,
                       const ProfileFolder& profileFolder);
};
