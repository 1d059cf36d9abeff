#include "os/ShellOpener.h"

#include "OsLog.h"

#include <QDesktopServices>
#include <QUrl>

namespace os {

bool ShellOpener::openLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    // A one-letter scheme is a drive letter of a path written the Windows way.
    if (url.isValid() && url.scheme().size() > 1) {
        return openUrl(url);
    }
    return openFile(link);
}

bool ShellOpener::openFile(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool ShellOpener::openUrl(const QUrl& url)
{
    if (url.isEmpty() || !url.isValid()) {
        qCWarning(lcOs) << "Refused to open an invalid address:" << url.toString();
        return false;
    }
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened) {
        qCWarning(lcOs) << "The desktop could not open" << url.toString();
    }
    return opened;
}

} // namespace os
