/*
 * Installs a colour profile for a display and finds it again later. Installing copies the file
 * into the profile folder, announces its bytes on the X server and then stores the copy's path in
 * the user's settings. Lookup prefers the stored path and falls back to the profile announced on
 * the X root window. Both use one settings key, so a display must resolve to the same name each
 * time.
 */
#include "os/DisplayProfiles.h"

#include "OsLog.h"
#include "os/CheckedFileWriter.h"
#include "os/DisplayList.h"
#include "os/KnownFolders.h"
#include "os/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#ifdef TINTORRA_OS_HAS_XRANDR
#include "X11Connection.h"
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// Profiles are rarely more than a few megabytes; a far larger file is not one.
constexpr qint64 maximumProfileBytes = 64 * 1024 * 1024;

// Opened without following a link, so a link planted in place of the source
// cannot make the program copy some other file.
bool readRegularFile(const QString& path, QByteArray* bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    // The checks look at the open descriptor, not the path, so the file that was checked is the
    // one that is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maximumProfileBytes) {
        ::close(fd);
        return false;
    }
    QFile file;
    // On success the QFile owns the descriptor and closes it; only a failed open leaves that to
    // the line below.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    *bytes = file.readAll();
    // An empty file, or a read that yields nothing, counts as a failure.
    return !bytes->isEmpty();
}

// Keeps what follows the last slash and drops backslashes: "/tmp/a\b.icc" gives "ab.icc". A path
// ending in a slash gives an empty name, which install() refuses.
QString cleanFileName(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    name.remove(QLatin1Char('\\'));
    return name;
}

#ifdef TINTORRA_OS_HAS_XRANDR
// Display 0 has the bare name; display 2 has "_ICC_PROFILE_2".
QByteArray rootAtomName(int displayId)
{
    return displayId == 0 ? QByteArray("_ICC_PROFILE") : "_ICC_PROFILE_" + QByteArray::number(displayId);
}
#endif

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

void announce(int displayId, const QByteArray& profile)
{
#ifdef TINTORRA_OS_HAS_XRANDR
    // A simulated display's id means nothing to the X server, so nothing is written there.
    X11Connection* x = DisplayList::isSimulated() ? nullptr : X11Connection::shared();
    if (x) {
        x->setRootBytes(rootAtomName(displayId), profile);
        x->setOutputBytes(displayId, "_ICC_PROFILE", profile);
    }
#endif
}

QString announcedProfile(int displayId)
{
#ifdef TINTORRA_OS_HAS_XRANDR
    X11Connection* x = DisplayList::isSimulated() ? nullptr : X11Connection::shared();
    const QByteArray profile = x ? x->rootBytes(rootAtomName(displayId)) : QByteArray();
    const QString folder = KnownFolders::processTempPath();
    if (profile.isEmpty() || folder.isEmpty()) {
        return QString();
    }
    // Callers expect a path, so the bytes go to a file named by display, such as display-1.icc.
    const QString path = folder + QStringLiteral("/display-%1.icc").arg(displayId);
    if (CheckedFileWriter::writeFile(path, profile)) {
        return path;
    }
#endif
    return QString();
}

} // namespace

bool DisplayProfiles::install(int displayId, const QString& profilePath, QString* installedPath)
{
    QByteArray profile;
    const QString name = cleanFileName(profilePath);
    if (name.isEmpty() || !readRegularFile(profilePath, &profile)) {
        qCWarning(lcOs) << "Not a profile file that can be installed:" << profilePath;
        return false;
    }
    const QString target = KnownFolders::colorProfileFolder() + QLatin1Char('/') + name;
    // A target that does not exist yet has an empty canonical path, so it differs and is written.
    // A profile already in the folder is its own target and is not rewritten.
    if (QFileInfo(target).canonicalFilePath() != QFileInfo(profilePath).canonicalFilePath()) {
        QString reason;
        if (!CheckedFileWriter::writeFile(target, profile, &reason)) {
            qCWarning(lcOs) << "Could not install the profile" << target << reason;
            return false;
        }
    }
    announce(displayId, profile);
    QSettings store = openStore();
    // Stored only after the copy is in place, so a failed install leaves the earlier choice
    // standing.
    store.setValue(settingsKey(displayId), target);
    if (installedPath) {
        *installedPath = target;
    }
    return true;
}

QString DisplayProfiles::profilePath(int displayId)
{
    const QString remembered = openStore().value(settingsKey(displayId)).toString();
    // A remembered file that has since been deleted is passed over.
    if (!remembered.isEmpty() && QFileInfo(remembered).isFile()) {
        return remembered;
    }
    return announcedProfile(displayId);
}

// Displays are remembered by name, which outlives a change of the order in
// which the system lists them.
QString DisplayProfiles::settingsKey(int displayId)
{
    DisplayRecord record;
    const QString name = DisplayList::find(displayId, &record) && !record.name.isEmpty()
                             ? record.name
                             : QStringLiteral("Display %1").arg(displayId);
    return QStringLiteral("InstalledDisplayProfiles/") + SettingsStore::escapeGroupName(name);
}

} // namespace os
