#pragma once

#include <functional>

namespace quarzel::core {

// Threads kept for the engine's parallel work, started as a job first asks
// for them and kept until the program ends. A build's phases each asked
// for threads of their own: every thread started, and the heap it grew for
// its first allocations went again when it ended, which the next phase's
// threads paid for once more while the others worked beside them (a
// device link's table took a tenth more processor time so).
class WorkerPool
{
public:
    // Runs task(0) to task(count - 1), each once, on the calling thread and
    // on up to workers - 1 of the pool's threads, and returns when every
    // one has run. Tasks may run jobs of their own. Where a task throws,
    // the tasks not yet begun are left out and run() throws the first
    // exception once the others have ended. workers 0: one per core.
    static void run(int count, int workers, const std::function<void(int)>& task);
};

} // namespace quarzel::core
