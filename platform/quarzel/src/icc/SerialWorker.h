#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace quarzel::icc {

// One thread that runs the jobs given to it one after another, in order:
// an image's bands read or written beside their conversion, without a thread
// started and ended for each band. Going, it runs the jobs still given and
// waits for them, so that what they use may go after it.
class SerialWorker
{
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // The job's future holds what it threw.
    std::future<void> post(std::function<void()> job);

private:
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quarzel::icc
