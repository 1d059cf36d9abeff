/*
 * Tells which class of system the program runs on and describes the real system in words. The
 * class is Modern unless a process-wide atomic override is set; the description ignores that
 * override.
 */
#include "os/OsVersion.h"

#include <QSysInfo>

#include <atomic>

namespace os {

namespace {

constexpr int noOverride = -1;

std::atomic<int>& versionOverride()
{
    static std::atomic<int> value{noOverride};
    return value;
}

} // namespace

int OsVersion::versionClass()
{
    const int injected = versionOverride().load();
    // Since -1 marks "no override", storing -1 equals clearing it.
    return injected == noOverride ? Modern : injected;
}

bool OsVersion::isWindows7OrLater()
{
    return versionClass() == Modern;
}

QString OsVersion::systemDescription()
{
    return QStringLiteral("%1 (%2 %3)")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

void OsVersion::setVersionClassOverride(int versionClass)
{
    versionOverride().store(versionClass);
}

void OsVersion::clearVersionClassOverride()
{
    versionOverride().store(noOverride);
}

} // namespace os
