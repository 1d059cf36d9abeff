#pragma once

#include <QObject>
#include <QString>

// Displays named, one per line, in "DDC-BlockedDisplays.txt" in the
// workspace root are not offered automatic display control.
class DDCBlockedDisplays : public QObject
{
public:
    // The file is read anew on every call; names compare exactly.
    static bool isBlocked(const QString& displayName);
};
