#pragma once

#include <sched.h>

// Keeps this process, and the threads it starts from now on, to the core it
// runs on, so that the sides a bench compares run where the others ran.
inline bool keepToOneCore()
{
    const int core = sched_getcpu();
    if (core < 0)
        return false;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    return sched_setaffinity(0, sizeof cores, &cores) == 0;
}
