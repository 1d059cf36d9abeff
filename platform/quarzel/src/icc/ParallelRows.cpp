#include "icc/ParallelRows.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace quarzel::icc {

ParallelRows::ParallelRows(int workers)
    : m_workers(workers > 0 ? workers : int(std::max(1u, std::thread::hardware_concurrency())))
{
}

void ParallelRows::run(int rows, const std::function<void(int first, int count)>& work) const
{
    const int slices = std::max(1, std::min(m_workers, rows));
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(slices));
    auto slice = [&](int index) {
        const int first = int(std::int64_t(rows) * index / slices);
        const int end = int(std::int64_t(rows) * (index + 1) / slices);
        try {
            work(first, end - first);
        } catch (...) {
            errors[std::size_t(index)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(slices - 1));
    for (int index = 1; index < slices; ++index) {
        threads.emplace_back(slice, index);
    }
    slice(0);
    for (std::thread& t : threads) {
        t.join();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace quarzel::icc
