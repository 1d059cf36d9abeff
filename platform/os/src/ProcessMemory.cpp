#include "os/ProcessMemory.h"

#include <QByteArray>
#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace os {

namespace {

// A size line of the process status, "VmRSS:   123456 kB", in bytes.
qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 ProcessMemory::residentBytes()
{
    return statusBytes("VmRSS:");
}

qint64 ProcessMemory::residentDataBytes()
{
    return statusBytes("RssAnon:");
}

bool ProcessMemory::releaseFreedPages()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

void ProcessMemory::returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    // The allocator's own starting limit; setting it at all keeps it from moving.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ProcessMemory::shareFewHeaps()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace os
