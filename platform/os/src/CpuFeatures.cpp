/*
 * Asks the processor about SSE2 on x86; other architectures answer true.
 */
#include "os/CpuFeatures.h"

namespace os {

bool CpuFeatures::hasSse2()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
#else
    return true;
#endif
}

} // namespace os
