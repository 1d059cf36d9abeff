#pragma once

namespace os {

// Processor features the program needs before it starts its colour work.
class CpuFeatures
{
public:
    // SSE2 on x86; other processors have what the build needs.
    static bool hasSse2();
};

} // namespace os
