#pragma once

#include <QtGlobal>

namespace os {

// The program's memory as the system counts it.
class ProcessMemory
{
public:
    // The resident size in bytes; 0 where the system does not tell.
    static qint64 residentBytes();
    // The part of it that is the program's own data, without the pages of libraries and mapped files,
    // which the system can drop and read again; 0 where the system does not tell.
    static qint64 residentDataBytes();
    // Hands the pages the program has freed back to the system, where the allocator would keep them for
    // later use: after a finished workflow the program shrinks to what it still holds. Answers whether
    // any were handed back.
    static bool releaseFreedPages();
    // Large blocks (images, chart pages, lookup tables) come from the system of their own and go back to
    // it when freed. Left to itself the allocator raises that limit after each large block freed, up
    // to 32 MB, and serves the next ones from its heaps, whose freed tops it then keeps: road after road
    // the program grew by what its largest passing buffers had taken. Called once at start.
    static void returnLargeBlocksWhenFreed();
    // The program's threads share two heaps. Left to itself the allocator gives each thread that
    // allocates at once a heap of its own, up to eight for each core, and each heap keeps its own freed
    // blocks between workflows: pass after pass over the same roads the program's resident data grew,
    // though what it held did not. Called once at start, before any thread of the program's own.
    static void shareFewHeaps();
};

} // namespace os
