#include "display/calibration/DDCBlockedDisplays.h"

#include "assets/FileUtilities.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

bool DDCBlockedDisplays::isBlocked(const QString& displayName)
{
    QFile file(FileUtilities::instance()->workspaceRootPath() + QDir::separator() +
               QStringLiteral("DDC-BlockedDisplays.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        if (lines.readLine() == displayName) {
            return true;
        }
    }
    return false;
}
