#pragma once

#include "core/Object.h"

#include <atomic>

namespace quarzel::core {

// Progress and stop flag of one long job. The worker raises the value while
// other threads poll it and may ask for a stop; every member is safe to call
// from any thread, and the reference count lets either side release first.
class ProgressControl : public Object
{
public:
    static constexpr Kind kKind = makeKind("prog");

    explicit ProgressControl(int maximum);

    int maximum() const noexcept { return maximum_; }
    int value() const noexcept { return value_.load(std::memory_order_acquire); }

    // Raises the value to `value` (clamped to 0..maximum); a lower value is
    // ignored, so pollers never see progress go back within a job.
    void advanceTo(int value) noexcept;
    // Raises the value to `fraction` of the maximum.
    void advanceToFraction(double fraction) noexcept;
    // Starts a new job: value 0 again. A stop already asked for stays asked.
    void restart() noexcept;

    void requestStop() noexcept;
    bool stopRequested() const noexcept { return stop_.load(std::memory_order_acquire); }
    // For jobs between stages: throws Error PR_NOT_TIFF_FILE (53, "stopped").
    void throwIfStopped() const;

private:
    const int maximum_;
    std::atomic<int> value_{0};
    std::atomic<bool> stop_{false};
};

} // namespace quarzel::core
