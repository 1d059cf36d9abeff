#pragma once

#include "services/Customization.h"

#include <QCoreApplication>
#include <QString>

// Points the program's home, data and settings folders into `home`, so a test neither reads nor
// writes the user's own, and names the application as the program does, so its settings land where
// the program looks for them.
inline void usePrivateHome(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
    QCoreApplication::setOrganizationName(Customization::instance()->organizationName());
    QCoreApplication::setApplicationName(Customization::instance()->applicationName());
}
