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
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QLatin1Char('/');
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
    // Without $XDG_RUNTIME_DIR (a virtual X server, a login without a session manager) Qt warns on
    // the terminal at every ask; the program, its tray and its plug-in host all take the same folder
    // of their own instead, so they still find each other's locks. It lies in the user's own cache
    // folder: a name in the shared temporary folder could be taken by another user first.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QString folder = runtimePath();
    if (!folder.isEmpty()) {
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
    const QByteArray folder = QFile::encodeName(path);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info;
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 0077) != 0) {
        qCWarning(lcOs) << "The folder is not private to this user:" << path;
        return false;
    }
    return true;
}

} // namespace os
