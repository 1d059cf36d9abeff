/*
 * Turns a source text into a fixed system name and guards it with a lock file that processes of
 * one user share. The constructor only computes the name; take creates the lock file and waits on
 * it, and release, which the destructor also runs, unlocks and drops it.
 */
#include "GlobalLock.h"

#include "CorvaneDevice.h"

#include "os/UserLockFile.h"

#include <cctype>
#include <climits>

namespace CorvaneDevice {

std::string GlobalLock::systemName(const std::string& sourceText)
{
    std::string name = sourceText;
    int hashes = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '\\') {
            name[i] = '_';
        } else if (c == '#' && ++hashes == 3) {
            // For A\B#C#D#E the third # is at index 7, so six characters stay and the result is
            // Global\a_b#c#.
            name.resize(i == 0 ? 0 : i - 1);
            break;
        } else if (c != '#') {
            name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return "Global\\" + name;
}

GlobalLock::GlobalLock(const std::string& sourceText) : m_name(systemName(sourceText)) {}

GlobalLock::~GlobalLock()
{
    release();
}

bool GlobalLock::take()
{
    m_file = std::make_unique<os::UserLockFile>(QStringLiteral("corvane"), QString::fromStdString(m_name));
    if (m_file->filePath().isEmpty()) {
        KcLogError("[GlobalLock] - Unable to create a mutex {%s}\n", m_name.c_str());
        return false;
    }
    KcLogRuntime("Created the mutex named %s\n", m_name.c_str());
    m_held = m_file->lock(INT_MAX);
    if (m_held)
        KcLogRuntime("Obtained the mutex named %s\n", m_name.c_str());
    else
        KcLogError("Could not obtain the mutex, but failed miserably!\n");
    return m_held;
}

void GlobalLock::release()
{
    // There is no file before the first take or after an earlier release, so a repeated call does
    // nothing.
    if (m_file)
        m_file->unlock();
    m_file.reset();
    m_held = false;
}

} // namespace CorvaneDevice
