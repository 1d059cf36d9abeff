#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace quarzel::icc {

// Runs work over a range of rows on every core: one contiguous slice per
// worker, the calling thread taking the first. run() returns when every
// slice is done and passes on the first exception a slice threw. The
// workers' threads start at the first run that needs them and wait, asleep,
// between runs until the object goes: an image's bands take hundreds of runs,
// each of which would otherwise start and end a thread per worker. Runs from
// several threads take turns; a slice's work must not run the same object.
class ParallelRows
{
public:
    // workers 0: one per core.
    explicit ParallelRows(int workers = 0);
    ~ParallelRows();
    ParallelRows(const ParallelRows&) = delete;
    ParallelRows& operator=(const ParallelRows&) = delete;

    int workers() const { return m_workers; }
    void run(int rows, const std::function<void(int first, int count)>& work) const;

private:
    class Crew;

    int m_workers;
    mutable std::once_flag m_started;
    mutable std::unique_ptr<Crew> m_crew;
};

} // namespace quarzel::icc
