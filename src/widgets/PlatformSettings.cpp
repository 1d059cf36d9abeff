/*
 * Opens the native per-user settings under the current organisation and application names, so both
 * must be set before the call; the caller owns the object returned.
 */
#include "widgets/PlatformSettings.h"

#include <QCoreApplication>

std::unique_ptr<QSettings> PlatformSettings::open()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}
