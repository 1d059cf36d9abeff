/*
 * Queries the application object by class name and property, afresh on each call.
 */
#include "GuiApplication.h"

#include <QCoreApplication>
#include <QVariant>

namespace os {

bool guiApplicationRunning()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Subclasses such as QApplication match too.
    return application && application->inherits("QGuiApplication");
}

QString guiPlatformName()
{
    return guiApplicationRunning() ? QCoreApplication::instance()->property("platformName").toString()
                                   : QString();
}

} // namespace os
