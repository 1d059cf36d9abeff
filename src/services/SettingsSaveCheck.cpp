#include "services/SettingsSaveCheck.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/SaveFailureNotice.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

// Every value of `expected` is in `actual` with the same value, and `actual` holds no other key.
bool sameValues(const QSettings& expected, const QSettings& actual)
{
    const QStringList keys = expected.allKeys();
    if (keys.size() != actual.allKeys().size())
        return false;
    for (const QString& key : keys) {
        if (!actual.contains(key) || actual.value(key) != expected.value(key))
            return false;
    }
    return true;
}

// Whether the store's file, read afresh, holds the store's values and no others. Stores of one file
// share their values within the process, those not yet written included, so the file is read from a
// copy.
bool matchesFile(const QSettings& settings)
{
    const QString fileName = settings.fileName();
    const QSettings held(fileName, settings.format());
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(fileName).fileName());
    if (!folder.isValid())
        return false;
    if (!QFile::copy(fileName, copy))
        return held.allKeys().isEmpty() && !QFileInfo::exists(fileName);
    const QSettings disk(copy, settings.format());
    return disk.status() == QSettings::NoError && sameValues(held, disk);
}

// Tells the user of the first failure of the file, unless its folder was told already; a second
// failure is logged only. A box can be shown only on the GUI thread, so a failure met elsewhere (a
// store living in a worker's thread) is handed to it, and a file counts as told once its box was
// asked where a box can be shown. Before the application object exists nobody can be told: the file
// stays untold and its next failure tells.
void reportFailure(const QString& fileName)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(
            application, [fileName] { reportFailure(fileName); }, Qt::QueuedConnection);
        return;
    }
    os::SaveFailureNotice::warnOnce(fileName, QCoreApplication::applicationName(),
                                    SettingsSaveCheck::message(fileName));
}

} // namespace

bool SettingsSaveCheck::save(QSettings& settings)
{
    settings.sync();
    // A store keeps the first error it ever met, also one of reading it before this save, so an error
    // is checked against the file itself: the save held when the file holds what the store holds.
    if (settings.status() == QSettings::NoError || matchesFile(settings))
        return true;
    const QString fileName = settings.fileName();
    loggerForFile(Customization::mainLogFileName())
        ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Settings could not be saved: %1").arg(fileName));
    reportFailure(fileName);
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
