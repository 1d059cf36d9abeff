#include "os/KnownFolders.h"

#include "OsLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

QString KnownFolders::userDataPath()
{
    // A program without an organisation name (a helper, a test) keeps its folder right under the
    // data folder, named without an empty part.
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/');
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!part.isEmpty())
            path += part + QLatin1Char('/');
    return path;
}

QString KnownFolders::workspaceRoot()
{
    return userDataPath() + QStringLiteral("Workspace/");
}

QString KnownFolders::picturesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString KnownFolders::desktopPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString KnownFolders::processTempPath()
{
    // QTemporaryDir creates its folder with mode 0700 under a unique name, so
    // no other user can read or plant files in it.
    static QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + QCoreApplication::applicationName() +
                                QStringLiteral("-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

QString KnownFolders::runtimePath()
{
    // The session's runtime folder is used only when it is this user's alone. Without a usable one
    // (a virtual X server, a login without a session manager, a folder named that this user cannot
    // use) Qt falls back to runtime-<user> in the shared temporary folder, a name another user could
    // take first; the program, its tray and its plug-in host all take the same folder of their own
    // instead, in the user's own cache folder, so they still find each other's locks.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && isPrivateFolder(session)) {
        return session;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !ensureFolderExists(cache)) {
        return QString();
    }
    const QString own = cache + QStringLiteral("/tintorra-runtime");
    return ensurePrivateFolder(own) ? own : QString();
}

void KnownFolders::provideRuntimeFolder()
{
    const QString folder = runtimePath();
    if (!folder.isEmpty() && folder != qEnvironmentVariable("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}

QString KnownFolders::colorProfileFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/icc");
    ensureFolderExists(folder);
    return folder;
}

QStringList KnownFolders::systemColorProfileFolders()
{
    return {QStringLiteral("/usr/share/color/icc"), QStringLiteral("/var/lib/colord/icc")};
}

bool KnownFolders::ensureFolderExists(const QString& path)
{
    return QDir().mkpath(path);
}

bool KnownFolders::ensurePrivateFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    if (!isPrivateFolder(path)) {
        qCWarning(lcOs) << "The folder is not private to this user:" << path;
        return false;
    }
    return true;
}

// Read from the entry itself, never through a link, and from its mode bits rather than from access():
// the system lets root through any mode, so access() would call a folder open to all usable.
bool KnownFolders::isPrivateFolder(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

} // namespace os
