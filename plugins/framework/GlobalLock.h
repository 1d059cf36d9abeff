#pragma once

#include <memory>
#include <string>

namespace os {
class UserLockFile;
}

namespace CorvaneDevice {

// A lock that plug-in processes of this user share by name: held by one process at a time, and
// open to no other user's processes.
class GlobalLock
{
public:
    explicit GlobalLock(const std::string& sourceText);
    ~GlobalLock();
    // Waits without a time-out while another process holds the lock; false at once when the lock
    // cannot be had at all (its folder unusable).
    bool take();
    void release();
    bool held() const { return m_held; }
    const std::string& name() const { return m_name; }

    // The system name of a source text: backslashes become "_", the text ends before the character
    // in front of a third "#", everything else is lower-cased, and "Global\" goes in front.
    static std::string systemName(const std::string& sourceText);

private:
    std::string m_name;
    std::unique_ptr<os::UserLockFile> m_file;
    bool m_held = false;
};

} // namespace CorvaneDevice
