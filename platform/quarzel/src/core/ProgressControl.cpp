/*
 * Keeps a job's progress and stop flag in separate atomics, so the worker and the threads watching
 * it need no lock.
 */
#include "core/ProgressControl.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace quarzel::core {

ProgressControl::ProgressControl(int maximum) : Object(kKind), maximum_(maximum) {}

void ProgressControl::advanceTo(int value) noexcept
{
    const int target = std::clamp(value, 0, maximum_);
    int current = value_.load(std::memory_order_relaxed);
    // A failed exchange reloads current, so the loop ends once another thread has reached target.
    while (current < target && !value_.compare_exchange_weak(current, target, std::memory_order_acq_rel)) {
    }
}

void ProgressControl::advanceToFraction(double fraction) noexcept
{
    // NaN would pass the clamp, and converting it to int is undefined.
    if (std::isnan(fraction)) {
        return;
    }
    // Rounding down: 0.999 of 200 gives 199.
    advanceTo(int(std::floor(std::clamp(fraction, 0.0, 1.0) * maximum_)));
}

void ProgressControl::restart() noexcept
{
    value_.store(0, std::memory_order_release);
}

void ProgressControl::requestStop() noexcept
{
    stop_.store(true, std::memory_order_release);
}

void ProgressControl::throwIfStopped() const
{
    if (stopRequested()) {
        fail(PR_NOT_TIFF_FILE, "stopped through the progress control");
    }
}

} // namespace quarzel::core
