/*
 * Opens an ini file in the workspace root and passes changes to it, asking for a save after each
 * write. write() and writeMissing() need open() to have run first.
 */
#include "services/BaseSettings.h"

#include "os/KnownFolders.h"
#include "services/SettingsSaveCheck.h"

#include <QSettings>

BaseSettings::BaseSettings() = default;

// The settings object writes pending changes when it is destroyed.
BaseSettings::~BaseSettings() = default;

QString BaseSettings::filePath() const
{
    return settings ? settings->fileName() : QString();
}

void BaseSettings::open()
{
    const QString folder = os::KnownFolders::workspaceRoot();
    os::KnownFolders::ensureFolderExists(folder);
    // The old object goes first, so its pending changes are written before the file is opened
    // again.
    settings.reset();
    // The two parts are joined as they stand, so the folder has to end with a separator.
    settings = std::make_unique<QSettings>(folder + fileName, QSettings::IniFormat);
}

void BaseSettings::writeMissing(const QString& key, const QVariant& value)
{
    if (!settings->contains(key)) {
        write(key, value);
    }
}

void BaseSettings::write(const QString& key, const QVariant& value)
{
    settings->setValue(key, value);
    SettingsSaveCheck::saveSoon(*settings);
}
