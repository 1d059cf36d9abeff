#include "os/TrayAutostart.h"

#include "os/CheckedFileWriter.h"
#include "os/KnownFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace os {

namespace {

// The Exec key quotes its argument and escapes what the desktop entry format
// treats specially inside quotes, so a program path with spaces or quotes
// stays one argument and is never read as more.
QString execArgument(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // The entry format escapes backslashes once more at the level of the file.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString TrayAutostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/TintorraTray.desktop");
}

bool TrayAutostart::setEnabled(bool enabled, const QString& trayProgram)
{
    const QString path = entryPath();
    if (!enabled) {
        return !QFile::exists(path) || QFile::remove(path);
    }
    if (trayProgram.isEmpty() || trayProgram.contains(QLatin1Char('\n')) ||
        !KnownFolders::ensureFolderExists(QFileInfo(path).path())) {
        return false;
    }
    const QByteArray entry = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=TintorraTray\n"
                                            "Exec=%1\n"
                                            "Terminal=false\n"
                                            "X-GNOME-Autostart-enabled=true\n")
                                 .arg(execArgument(trayProgram))
                                 .toUtf8();
    return CheckedFileWriter::writeFile(path, entry);
}

bool TrayAutostart::isEnabled()
{
    return QFileInfo(entryPath()).isFile();
}

} // namespace os
