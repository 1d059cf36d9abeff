#include "TrayApp.h"
#include "TrayPlatform.h"
#include "TrayTranslation.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvane.com"));
    QTranslator translator;
    TrayTranslation::load(translator, QLocale::system().name(),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/Translations"));
    QCoreApplication::installTranslator(&translator);
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        QMessageBox::critical(nullptr, QObject::tr("Systray"),
                              QObject::tr("No system tray detected on this system."), QMessageBox::Ok);
        return 1;
    }
    try {
        QApplication::setQuitOnLastWindowClosed(false);
        auto platform = std::make_unique<TrayPlatform>();
        auto tray = std::make_unique<TrayApp>(platform.get());
        tray->init();
        if (!tray->isAlreadyRunning())
            QApplication::exec();
        tray.reset();
        platform.reset();
        return 0;
    } catch (...) {
        return 2;
    }
}
