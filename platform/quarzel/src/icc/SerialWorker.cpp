/*
 * Runs posted jobs in order on one thread: post() queues a task and serve() takes it, with the
 * mutex guarding the queue and the stop flag they share.
 */
#include "icc/SerialWorker.h"

#include <utility>

namespace quarzel::icc {

// m_thread is declared last, so all that serve() uses exists before it starts.
SerialWorker::SerialWorker() : m_thread([this] { serve(); }) {}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::future<void> SerialWorker::post(std::function<void()> job)
{
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(task));
    }
    m_wake.notify_one();
    return done;
}

void SerialWorker::serve()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Empty here means stopping, so jobs queued before the destructor still run.
        if (m_jobs.empty()) {
            return;
        }
        std::packaged_task<void()> task = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace quarzel::icc
