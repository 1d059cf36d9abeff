/*
 * Gives the framework a single place to ask for the answerer of its modal messages: the installed
 * one, or a message box answerer when none is installed. The global pointer does not own its
 * object, so the installer must pass null before destroying it.
 */
#include "workflow/WorkflowAnswerer.h"

#include <QApplication>

namespace {
WorkflowAnswerer* g_installed = nullptr;

QMessageBox::Icon iconFor(WorkflowAnswerer::Kind kind)
{
    switch (kind) {
    case WorkflowAnswerer::Kind::Information:
        return QMessageBox::Information;
    case WorkflowAnswerer::Kind::Warning:
        return QMessageBox::Warning;
    case WorkflowAnswerer::Kind::Critical:
        return QMessageBox::Critical;
    case WorkflowAnswerer::Kind::Question:
        return QMessageBox::Question;
    case WorkflowAnswerer::Kind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

WorkflowAnswerer& WorkflowAnswerer::current()
{
    // Created on the first call and kept until the program ends, so references to the fallback
    // stay valid.
    static MessageBoxAnswerer messageBoxes;
    return g_installed ? *g_installed : messageBoxes;
}

void WorkflowAnswerer::install(WorkflowAnswerer* answerer)
{
    g_installed = answerer;
}

QMessageBox::StandardButton MessageBoxAnswerer::answer(Kind kind, const QString& caption, const QString& text,
                                                       QMessageBox::StandardButtons buttons)
{
    // An override cursor (the wait cursor of a long operation) would hide the
    // fact that the program waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(iconFor(kind), caption, text, buttons, QApplication::activeWindow());
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // Qt keeps override cursors on a stack, so this uncovers whichever cursor was active before
    // the box.
    QApplication::restoreOverrideCursor();
    return pressed;
}
