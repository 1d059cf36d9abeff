#pragma once

#include <QtGlobal>

namespace os {

// The program's memory as the system counts it.
class ProcessMemory
{
public:
    // The resident size in bytes; 0 where the system does not tell.
    static qint64 residentBytes();
    // Hands the pages the program has freed back to the system, where the allocator would keep them for
    // later use: after a finished workflow the program shrinks to what it still holds. Answers whether
    // any were handed back.
    static bool releaseFreedPages();
};

} // namespace os
