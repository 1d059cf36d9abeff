#pragma once

#include <QString>

namespace os {

// A lock shared by the current user's processes and by no one else's: a
// file in a folder of the user's runtime folder (KnownFolders::runtimePath()/<folder>,
// mode 0700; file mode 0600), held with flock. The file is named by a hash of
// the lock's name, so any text can name a lock without becoming a path. A
// planted link or a folder open to others makes the lock unusable instead of
// shared. The lock ends with its holder, also when the process dies.
class UserLockFile
{
public:
    UserLockFile(const QString& folderName, const QString& lockName);
    ~UserLockFile();
    UserLockFile(const UserLockFile&) = delete;
    UserLockFile& operator=(const UserLockFile&) = delete;

    bool tryLock();
    // Waits up to timeoutMs for another holder to let go; false at once when the lock cannot be used.
    bool lock(int timeoutMs);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    QString filePath() const { return m_path; }

private:
    enum class Attempt
    {
        Taken,
        Busy,
        Unusable
    };
    Attempt attempt();

    QString m_folder;
    QString m_path;
    int m_fd = -1;
};

} // namespace os
