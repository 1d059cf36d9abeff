#pragma once

#include <functional>

namespace quarzel::icc {

// Runs work over a range of rows on every core: one contiguous slice per
// worker, the calling thread taking a share. run() returns when every slice
// is done and passes on the first exception a slice threw. The slices run
// on the engine's kept worker threads, so an image's hundreds of bands start
// no thread of their own.
class ParallelRows
{
public:
    // workers 0: one per core.
    explicit ParallelRows(int workers = 0);

    int workers() const { return m_workers; }
    void run(int rows, const std::function<void(int first, int count)>& work) const;

private:
    int m_workers;
};

} // namespace quarzel::icc
