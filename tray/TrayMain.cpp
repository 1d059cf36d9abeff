/*
 * Sets the names and the translation first, so that even the message about a missing system tray
 * can be translated, then builds the tray and enters the event loop.
 */
#include "TrayMain.h"

#include "TrayApp.h"
#include "TrayPlatform.h"
#include "TrayTranslation.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace TrayMain {

int run(TrayPlatform& platform)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvane.com"));
    static QTranslator translator;
    TrayTranslation::load(translator, QLocale::system().name(),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/Translations"));
    QCoreApplication::installTranslator(&translator);
    if (!platform.isSystemTrayAvailable()) {
        platform.showNoSystemTrayMessage();
        return 1;
    }
    try {
        // Otherwise closing the last preferences dialog would end the tray.
        QApplication::setQuitOnLastWindowClosed(false);
        auto tray = std::make_unique<TrayApp>(&platform);
        tray->init();
        // The lock can be tried only after init(), which finds the product that its name contains.
        if (!tray->isAlreadyRunning())
            platform.runEventLoop();
        return 0;
    } catch (...) {
        return 2;
    }
}

} // namespace TrayMain
