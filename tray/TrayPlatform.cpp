/*
 * Answers the tray's questions to the system with Qt, the C library and the colour engine, each
 * method standing alone except for the cached program name.
 */
#include "TrayPlatform.h"

#include "KcDisplay.h"
#include "KcUniString.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>

#include <cstdlib>

QString TrayPlatform::executableBaseName()
{
    if (m_baseName.isEmpty()) {
        QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // The ending is matched in either case and its four characters are cut: "PalvixTray.EXE"
        // becomes "PalvixTray".
        if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            name.chop(4);
        m_baseName = name;
    }
    return m_baseName;
}

void TrayPlatform::launchApplication(const QString& programName)
{
    QProcess::startDetached(QCoreApplication::applicationDirPath() + QLatin1Char('/') + programName, {});
}

QDateTime TrayPlatform::now() const
{
    return QDateTime::currentDateTime();
}

QVector<TrayDisplay> TrayPlatform::displays() const
{
    QVector<TrayDisplay> result;
    int count = 0;
    int status = 0;
    // Without a list the result is empty, and the tray then creates no dialogs.
    KcDisplayInfoRef* list = KcGetDisplayList(&count, &status, 1);
    if (!list)
        return result;
    for (int i = 0; i < count; ++i) {
        TrayDisplay display;
        display.id = KcDisplayInfoGetDisplayId(list[i], &status);
        KcUniStringRef name = KcDisplayInfoGetDisplayName(list[i], &status);
        const wchar_t* wide = name ? KcUniStringToWide(name) : nullptr;
        // fromWCharArray() copies the text, so the names outlive the release of the list below. A
        // display without a name gets an empty string, which TrayApp replaces with a numbered
        // title.
        display.name = wide ? QString::fromWCharArray(wide) : QString();
        result.append(display);
    }
    KcDisplayInfoListRelease(list, count);
    return result;
}

void TrayPlatform::exitProcess(int code)
{
    // std::exit() does not unwind the stack, so the destructors of local objects, the tray among
    // them, do not run.
    std::exit(code);
}

bool TrayPlatform::isSystemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayPlatform::showNoSystemTrayMessage()
{
    QMessageBox::critical(nullptr, QObject::tr("Systray"),
                          QObject::tr("No system tray detected on this system."), QMessageBox::Ok);
}

void TrayPlatform::runEventLoop()
{
    QApplication::exec();
}
