#pragma once

#include <QString>

namespace os {

// Where the program's own settings store lives (QSettings native format, user
// scope: ~/.config/<organisation>/<application>.conf) and how outside names
// become group names. QSettings reads '/' and '\' in a key as group
// separators, so a display called "DELL U2720Q/1" would otherwise split into
// two groups.
class SettingsStore
{
public:
    static QString filePath();
    static QString escapeGroupName(const QString& name);
    static QString unescapeGroupName(const QString& group);
};

} // namespace os
