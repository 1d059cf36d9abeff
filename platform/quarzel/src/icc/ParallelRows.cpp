/*
 * Cuts a row range into contiguous slices for the shared worker pool, or does it all on the
 * calling thread when one slice is enough.
 */
#include "icc/ParallelRows.h"

#include "core/WorkerPool.h"

#include <algorithm>
#include <cstdint>
#include <thread>

namespace quarzel::icc {

ParallelRows::ParallelRows(int workers)
    : m_workers(workers > 0 ? workers : int(std::max(1u, std::thread::hardware_concurrency())))
{
}

void ParallelRows::run(int rows, const std::function<void(int first, int count)>& work) const
{
    const int slices = std::max(1, std::min(m_workers, rows));
    if (slices == 1) {
        work(0, rows);
        return;
    }
    core::WorkerPool::run(slices, m_workers, [&](int index) {
        // Ten rows in four slices break at 0, 2, 5, 7 and 10; the 64-bit product keeps large row
        // counts from overflowing.
        const int first = int(std::int64_t(rows) * index / slices);
        const int end = int(std::int64_t(rows) * (index + 1) / slices);
        work(first, end - first);
    });
}

} // namespace quarzel::icc
