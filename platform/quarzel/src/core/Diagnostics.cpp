#include "core/Diagnostics.h"

Q_LOGGING_CATEGORY(lcQuarzel, "quarzel")

namespace quarzel::core {

namespace {
thread_local std::string lastError;
}

void reportRefusal(const char* call, int status, const char* text) noexcept
{
    try {
        lastError = std::string(call) + ": " + text;
        qCWarning(lcQuarzel, "%s (status %d)", lastError.c_str(), status);
    } catch (...) {
        // Out of memory while reporting: the status still reaches the caller.
    }
}

const char* lastErrorText() noexcept
{
    return lastError.c_str();
}

} // namespace quarzel::core
