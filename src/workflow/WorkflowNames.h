#pragma once

#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QString>

// The names under which kinds and steps are written into workflow files and
// help-topic names. Both tables are ordered by value, which decides the
// reverse lookup where several steps share one name.
class WorkflowNames
{
public:
    static QString typeName(eWorkflowType type);
    static QString stepName(eWorkflowStep step);

    // First value (in ascending order) whose stored name equals the text
    // exactly; Unknown when none does.
    static eWorkflowType typeForName(const QString& name);
    static eWorkflowStep stepForName(const QString& name);
    // The same for a step of a file of that kind: the projector's steps carry the display steps'
    // names, so a projector kind takes the projector's step (the later value) of a shared name.
    static eWorkflowStep stepForName(const QString& name, eWorkflowType type);

    static const QMap<int, QString>& typeNames();
    static const QMap<int, QString>& stepNames();
};
