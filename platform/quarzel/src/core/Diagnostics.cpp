#include "core/Diagnostics.h"

#include "KcStatus.h"

// Information lines (lookups that found nothing) show only when asked for, with the rule quarzel.info=true.
Q_LOGGING_CATEGORY(lcQuarzel, "quarzel", QtWarningMsg)

namespace quarzel::core {

namespace {
thread_local std::string lastError;

// A lookup of a key, a colour group or a measurement that the document or map does not hold, or of
// the measurement data of a profile that carries none (most profiles from elsewhere), is an answer the
// caller asked for, not a fault: it is noted at information level.
bool isLookupMiss(int status)
{
    return status == PR_ID_NOT_FOUND || status == PR_COLORGROUP_ID_NOT_FOUND ||
           status == PR_COLORSPEC_ID_NOT_FOUND || status == PR_CXF_NO_DATA;
}
} // namespace

void reportRefusal(const char* call, int status, const char* text) noexcept
{
    try {
        lastError = std::string(call) + ": " + text;
        if (isLookupMiss(status)) {
            qCInfo(lcQuarzel, "%s (status %d)", lastError.c_str(), status);
            return;
        }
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
