#pragma once

#include "FuzzInput.h"

#include <QApplication>
#include <QLoggingCategory>

// The widgets application the program's readers expect, offscreen, with every folder they may write
// to inside the run's own folder and the readers' own complaints kept off the terminal.
inline void startWidgetsApplication()
{
    static int argc = 1;
    static char name[] = "tintorra-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    keepRuntimeFolderInRun();
    static QApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
}
