#pragma once

#include "workflow/WorkflowTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// What entering a workflow kind resets in the models and pages the kinds share, in order: each call
// names the shared object, its slot and the argument it takes. Objects whose subsystem is not in the
// build are not found and their calls are skipped.
class WorkflowTypeResets
{
public:
    enum class Argument
    {
        None,
        // The window's initialise flag.
        Initialize,
        True,
        // The kind and the device value (the chart colour space).
        TypeAndDevice,
        Type,
        Text
    };
    struct Call
    {
        const char* object;
        const char* method;
        Argument argument;
        // The untranslated text of a Text argument (context MainFrame).
        const char* text;
    };
    using Lookup = std::function<QObject*(const QString& name)>;
    // Every object published under a name: the display's and the projector's steps each make their own
    // page and models under the same names, and entering a workflow resets them all.
    using EveryLookup = std::function<QList<QObject*>(const QString& name)>;

    static QList<Call> calls(eWorkflowType type);
    // Runs the kind's calls on the objects found; the calls whose object exists but refused them,
    // described.
    static QStringList apply(eWorkflowType type, TestChartColorSpace device, bool initialize,
                             const Lookup& lookup);
    static QStringList applyToEvery(eWorkflowType type, TestChartColorSpace device, bool initialize,
                                    const EveryLookup& lookup);
    // What a finished workflow held and no other needs, let go of on the landing page: its measurements,
    // data sets and chart. Each workflow starts from its own state, so nothing is lost.
    static QList<Call> releaseCalls();
    static QStringList release(const Lookup& lookup);
};
