#include "core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quarzel::core {

namespace {

// The cores, read once: the count comes from a file of the system's each
// time it is asked for.
int cores()
{
    static const int count = std::max(1, int(std::thread::hardware_concurrency()));
    return count;
}

// One call of run(): its tasks, handed out one by one to whoever runs them.
struct Job
{
    const std::function<void(int)>* task = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::exception_ptr error;
    // Pool threads the job may still take, and those on it now (both
    // under the pool's lock).
    int wanted = 0;
    int helping = 0;
    std::condition_variable helped;

    // Runs tasks until none is left.
    void work()
    {
        for (int t = next++; t < count && !failed; t = next++) {
            try {
                (*task)(t);
            } catch (...) {
                std::lock_guard<std::mutex> guard(errorLock);
                if (!error)
                    error = std::current_exception();
                failed = true;
            }
        }
    }
};

class Pool
{
public:
    ~Pool()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
        }
        waiting_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    static Pool& instance()
    {
        static Pool pool;
        return pool;
    }

    void run(Job& job, int helpers)
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            jobs_.push_back(&job);
            job.wanted = helpers;
            wanted_ += helpers;
            startThreads();
        }
        waiting_.notify_all();
        job.work();
        std::unique_lock<std::mutex> guard(lock_);
        // No thread joins the job once its tasks are handed out.
        wanted_ -= job.wanted;
        job.wanted = 0;
        jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), &job), jobs_.end());
        job.helped.wait(guard, [&] { return job.helping == 0; });
    }

private:
    // An idle thread for every helper the queued jobs want, up to one per
    // core beside the caller, as far as threads can be had: where none
    // can, the calling threads run their tasks themselves.
    void startThreads()
    {
        const int most = cores() - 1;
        while (idle_ < wanted_ && int(threads_.size()) < most) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (...) {
                return;
            }
            ++idle_;
        }
    }

    void serve()
    {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            waiting_.wait(guard, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            Job* job = jobs_.front();
            --wanted_;
            if (--job->wanted == 0)
                jobs_.pop_front();
            ++job->helping;
            --idle_;
            guard.unlock();
            job->work();
            guard.lock();
            ++idle_;
            if (--job->helping == 0)
                job->helped.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable waiting_;
    std::deque<Job*> jobs_;
    std::vector<std::thread> threads_;
    // Threads waiting for a job, and helpers the queued jobs still want.
    int idle_ = 0;
    int wanted_ = 0;
    bool stopping_ = false;
};

} // namespace

void WorkerPool::run(int count, int workers, const std::function<void(int)>& task)
{
    if (count <= 0)
        return;
    if (workers <= 0)
        workers = cores();
    Job job;
    job.task = &task;
    job.count = count;
    const int helpers = std::min(workers, count) - 1;
    if (helpers > 0)
        Pool::instance().run(job, helpers);
    else
        job.work();
    if (job.error)
        std::rethrow_exception(job.error);
}

} // namespace quarzel::core
