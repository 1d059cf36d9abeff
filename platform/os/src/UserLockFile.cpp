/*
 * Provides a lock between processes through flock on a file in a private folder below the user's
 * runtime path. The constructor only works out the path, attempt() opens and locks the file, and
 * lock() repeats that until a timeout. The descriptor is the lock, so m_fd is set exactly while it
 * is held.
 */
#include "os/UserLockFile.h"

#include "os/KnownFolders.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

UserLockFile::UserLockFile(const QString& folderName, const QString& lockName)
{
    const QString runtime = KnownFolders::runtimePath();
    QString folder = folderName;
    // Without slashes, and with "." and ".." refused, the name stays one folder directly below the
    // runtime path.
    folder.remove(QLatin1Char('/'));
    if (runtime.isEmpty() || folder.isEmpty() || folder == QLatin1String("..") ||
        folder == QLatin1String(".")) {
        return;
    }
    m_folder = runtime + QLatin1Char('/') + folder;
    // Hashing turns any lock name into a file name of fixed length, the same in every process.
    const QByteArray hash = QCryptographicHash::hash(lockName.toUtf8(), QCryptographicHash::Sha256).toHex();
    m_path = m_folder + QLatin1Char('/') + QString::fromLatin1(hash.left(32)) + QStringLiteral(".lock");
}

UserLockFile::~UserLockFile()
{
    unlock();
}

UserLockFile::Attempt UserLockFile::attempt()
{
    if (isLocked()) {
        return Attempt::Taken;
    }
    if (m_path.isEmpty() || !KnownFolders::ensurePrivateFolder(m_folder)) {
        return Attempt::Unusable;
    }
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Attempt::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close(), which may change errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Attempt::Busy : Attempt::Unusable;
    }
    m_fd = fd;
    return Attempt::Taken;
}

bool UserLockFile::tryLock()
{
    return attempt() == Attempt::Taken;
}

// Only another holder is waited for: a lock that cannot be used at all stays so.
bool UserLockFile::lock(int timeoutMs)
{
    const int pollMs = 10;
    QElapsedTimer waited;
    waited.start();
    // A timeout of 0 still makes one attempt. With 25 ms, attempts come at roughly 0, 10, 20 and
    // 30 ms before it gives up.
    for (Attempt result = attempt(); result != Attempt::Taken; result = attempt()) {
        if (result == Attempt::Unusable || waited.elapsed() >= timeoutMs) {
            return false;
        }
        QThread::msleep(pollMs);
    }
    return true;
}

void UserLockFile::unlock()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace os
