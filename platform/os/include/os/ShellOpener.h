#pragma once

#include <QString>

class QUrl;

namespace os {

// Opens documents, folders and web addresses with the desktop's own handler
// (QDesktopServices). Nothing runs through a shell, so no text handed in can
// become a command. False, with a log line, when the desktop has no handler.
class ShellOpener
{
public:
    // A URL with a scheme ("https://…", "file:///…", "mailto:…") opens as
    // such; any other text is taken as a local file path.
    static bool openLink(const QString& link);
    static bool openFile(const QString& path);
    static bool openUrl(const QUrl& url);
};

} // namespace os
