/*
 * Finds the current user's processes by the file name of their executable, reading a folder laid
 * out like /proc on each call.
 */
#include "os/ProcessList.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

bool ownedByCurrentUser(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::getuid();
}

} // namespace

ProcessList::ProcessList(const QString& procFolder) : m_procFolder(procFolder) {}

QList<qint64> ProcessList::processIdsNamed(const QString& name) const
{
    QList<qint64> ids;
    // A process whose link cannot be read has an empty base name, so an empty name would match it.
    if (name.isEmpty()) {
        return ids;
    }
    const QDir proc(m_procFolder);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 id = entry.toLongLong(&isNumber);
        const QString folder = proc.filePath(entry);
        // Entries that are not numbers are no processes, and those of other users are left out.
        if (!isNumber || !ownedByCurrentUser(folder)) {
            continue;
        }
        // The executable link names the program even when it changed its
        // displayed name; a deleted executable keeps its name with a suffix.
        const QString executable = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        // "/usr/bin/tool (deleted)" gives "tool (deleted)" here and "tool" after the next step.
        QString baseName = QFileInfo(executable).fileName();
        baseName.remove(QStringLiteral(" (deleted)"));
        if (baseName == name) {
            ids.append(id);
        }
    }
    return ids;
}

int ProcessList::countNamed(const QString& name) const
{
    return processIdsNamed(name).size();
}

} // namespace os
