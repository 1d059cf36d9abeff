#pragma once

#include <QList>
#include <QString>

namespace os {

// The running processes of the current user, from /proc. A process's name is
// the base name of its executable; names compare exactly, so "Tray" never
// matches "TintorraTray" and other users' processes are never counted.
class ProcessList
{
public:
    explicit ProcessList(const QString& procFolder = QStringLiteral("/proc"));

    QList<qint64> processIdsNamed(const QString& name) const;
    int countNamed(const QString& name) const;

private:
    QString m_procFolder;
};

} // namespace os
