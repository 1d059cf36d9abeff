/*
 * Returns the system locale, or the override while one is set; a mutex lets threads mix these
 * calls.
 */
#include "os/SystemLocale.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace os {

namespace {

QMutex& lock()
{
    static QMutex mutex;
    return mutex;
}

// A static inside the function exists from its first use, even during static initialization.
std::optional<QLocale>& injected()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QLocale SystemLocale::system()
{
    QMutexLocker locker(&lock());
    return injected().value_or(QLocale::system());
}

void SystemLocale::setOverride(const QLocale& locale)
{
    QMutexLocker locker(&lock());
    injected() = locale;
}

void SystemLocale::clearOverride()
{
    QMutexLocker locker(&lock());
    injected().reset();
}

} // namespace os
