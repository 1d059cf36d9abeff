#pragma once

#include <QString>

namespace os {

// The operating-system class the program's version checks expect: 0 for the
// oldest supported generation, 1 for the generation after it, 2 for every
// modern system. This system is always modern; tests may inject another class
// to reach the branches written for old systems.
class OsVersion
{
public:
    enum VersionClass
    {
        Legacy = 0,
        Intermediate = 1,
        Modern = 2,
        Undetermined = 5
    };

    static int versionClass();
    static bool isWindows7OrLater();
    // The system's own name and version, for texts that show it.
    static QString systemDescription();

    static void setVersionClassOverride(int versionClass);
    static void clearVersionClassOverride();
};

} // namespace os
