#include "services/SettingsSaveCheck.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QTimer>

namespace {

// Files already reported this run; a second failure of the same file is logged only.
bool firstFailureOf(const QString& fileName)
{
    static QMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker lock(&mutex);
    if (reported.contains(fileName))
        return false;
    reported.insert(fileName);
    return true;
}

// A store keeps the first error it ever met, also one of reading it before this save, so an error
// is believed only when the file was not written now: missing, no file, not writable, or older than
// the save (by more than coarse file times could hide).
bool saved(const QSettings& settings, const QDateTime& started)
{
    if (settings.status() == QSettings::NoError)
        return true;
    const QFileInfo file(settings.fileName());
    return file.isFile() && file.isWritable() && file.lastModified() >= started.addSecs(-2);
}

} // namespace

bool SettingsSaveCheck::save(QSettings& settings)
{
    const QDateTime started = QDateTime::currentDateTime();
    settings.sync();
    if (saved(settings, started))
        return true;
    const QString fileName = settings.fileName();
    loggerForFile(Customization::mainLogFileName())
        ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Settings could not be saved: %1").arg(fileName));
    if (firstFailureOf(fileName))
        os::NativeMessageBox::warning(nullptr, QCoreApplication::applicationName(), message(fileName));
    return false;
}

void SettingsSaveCheck::saveSoon(QSettings& settings)
{
    static const char* const kPending = "tintorraSavePending";
    if (settings.property(kPending).toBool())
        return;
    settings.setProperty(kPending, true);
    QTimer::singleShot(0, &settings, [&settings] {
        settings.setProperty(kPending, false);
        save(settings);
    });
}

QString SettingsSaveCheck::message(const QString& fileName)
{
    return QCoreApplication::translate("SettingsSaveCheck",
                                       "Your settings could not be saved to %1. Changes you make now will "
                                       "be lost when the program ends. Check that the disk has free space "
                                       "and that the folder can be written.")
        .arg(QDir::toNativeSeparators(fileName));
}
