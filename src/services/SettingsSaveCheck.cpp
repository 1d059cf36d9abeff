#include "services/SettingsSaveCheck.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QDir>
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

} // namespace

bool SettingsSaveCheck::save(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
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
