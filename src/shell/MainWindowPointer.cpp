/*
 * Keeps one guarded pointer that reads as null once the window is destroyed.
 */
#include "shell/MainWindowPointer.h"

#include <QPointer>

namespace {
QPointer<QObject>& pointer()
{
    static QPointer<QObject> window;
    return window;
}
} // namespace

void setMainWindow(QObject* window)
{
    pointer() = window;
}

QObject* mainWindow()
{
    return pointer();
}
