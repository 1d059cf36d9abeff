#include "icc/ParallelRows.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quarzel::icc {

// The threads of workers 1 and up, and the run they share: each run has a
// number of its own, which wakes them; those whose slice it has take it, and
// the last to finish wakes the caller.
class ParallelRows::Crew
{
public:
    explicit Crew(int helpers)
    {
        m_threads.reserve(std::size_t(helpers));
        for (int index = 1; index <= helpers; ++index) {
            m_threads.emplace_back([this, index] { serve(index); });
        }
    }

    ~Crew()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) {
            t.join();
        }
    }

    void run(int rows, int slices, const std::function<void(int, int)>& work)
    {
        const std::lock_guard<std::mutex> turn(m_turn);
        std::vector<std::exception_ptr> errors(static_cast<std::size_t>(slices));
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_work = &work;
            m_rows = rows;
            m_slices = slices;
            m_errors = &errors;
            m_pending = slices - 1;
            ++m_run;
        }
        m_wake.notify_all();
        slice(0);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_work = nullptr;
        lock.unlock();
        for (const std::exception_ptr& error : errors) {
            if (error) {
                std::rethrow_exception(error);
            }
        }
    }

private:
    void serve(int index)
    {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [&] { return m_stopping || m_run != seen; });
            if (m_stopping) {
                return;
            }
            seen = m_run;
            if (index >= m_slices) {
                continue;
            }
            lock.unlock();
            slice(index);
            lock.lock();
            if (--m_pending == 0) {
                m_done.notify_one();
            }
        }
    }

    // Reads the run's fields without the lock: they stay as they are until
    // every slice of it is done.
    void slice(int index)
    {
        const int first = int(std::int64_t(m_rows) * index / m_slices);
        const int end = int(std::int64_t(m_rows) * (index + 1) / m_slices);
        try {
            (*m_work)(first, end - first);
        } catch (...) {
            (*m_errors)[std::size_t(index)] = std::current_exception();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_turn;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_stopping = false;
    std::uint64_t m_run = 0;
    const std::function<void(int, int)>* m_work = nullptr;
    int m_rows = 0;
    int m_slices = 0;
    std::vector<std::exception_ptr>* m_errors = nullptr;
    int m_pending = 0;
};

ParallelRows::ParallelRows(int workers)
    : m_workers(workers > 0 ? workers : int(std::max(1u, std::thread::hardware_concurrency())))
{
}

ParallelRows::~ParallelRows() = default;

void ParallelRows::run(int rows, const std::function<void(int first, int count)>& work) const
{
    const int slices = std::max(1, std::min(m_workers, rows));
    if (slices == 1) {
        work(0, rows);
        return;
    }
    std::call_once(m_started, [this] { m_crew = std::make_unique<Crew>(m_workers - 1); });
    m_crew->run(rows, slices, work);
}

} // namespace quarzel::icc
