// The engine's kept worker threads: every task of a job once, jobs run from
// within tasks, and a task's exception passed on.
#include "core/WorkerPool.h"

#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

class TestQuarzelWorkerPool : public QObject
{
    Q_OBJECT

private slots:
    void poolRunsEveryTaskOnce_data();
    void poolRunsEveryTaskOnce();
    void poolRunsJobsOfTasks();
    void poolPassesOnTheFirstException_data();
    void poolPassesOnTheFirstException();
};

void TestQuarzelWorkerPool::poolRunsEveryTaskOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("workers");
    QTest::newRow("no task") << 0 << 4;
    QTest::newRow("one task, many workers") << 1 << 8;
    QTest::newRow("fewer tasks than workers") << 3 << 8;
    QTest::newRow("one worker") << 50 << 1;
    QTest::newRow("one worker per core") << 2000 << 0;
}

void TestQuarzelWorkerPool::poolRunsEveryTaskOnce()
{
    QFETCH(int, count);
    QFETCH(int, workers);
    std::vector<std::atomic<int>> runs(std::size_t(count) + 1);
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    quarzel::core::WorkerPool::run(count, workers, [&](int t) {
        const int now = ++running;
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        ++runs[std::size_t(t)];
        std::this_thread::yield();
        --running;
    });
    for (int t = 0; t < count; ++t)
        QCOMPARE(runs[std::size_t(t)].load(), 1);
    QCOMPARE(runs[std::size_t(count)].load(), 0);
    if (workers > 0)
        QVERIFY(most <= workers);
}

void TestQuarzelWorkerPool::poolRunsJobsOfTasks()
{
    // The link's two sides are fitted side by side, each fit's channels
    // again: jobs run from within a task must finish as well.
    std::vector<std::atomic<int>> runs(4 * 3 * 50);
    quarzel::core::WorkerPool::run(4, 4, [&](int outer) {
        quarzel::core::WorkerPool::run(3, 3, [&](int middle) {
            quarzel::core::WorkerPool::run(
                50, 0, [&](int inner) { ++runs[std::size_t((outer * 3 + middle) * 50 + inner)]; });
        });
    });
    for (const std::atomic<int>& r : runs)
        QCOMPARE(r.load(), 1);
}

void TestQuarzelWorkerPool::poolPassesOnTheFirstException_data()
{
    // One worker runs the tasks in order: those after the failure are
    // left out. On every core, the tasks begun beside it end first.
    QTest::addColumn<int>("workers");
    QTest::newRow("one worker") << 1;
    QTest::newRow("one worker per core") << 0;
}

void TestQuarzelWorkerPool::poolPassesOnTheFirstException()
{
    QFETCH(int, workers);
    std::atomic<int> running{0};
    std::atomic<int> started{0};
    bool thrown = false;
    try {
        quarzel::core::WorkerPool::run(1000, workers, [&](int t) {
            ++running;
            ++started;
            std::this_thread::yield();
            --running;
            if (t == 5)
                throw std::runtime_error("task 5 failed");
        });
    } catch (const std::runtime_error& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("task 5 failed"));
        QCOMPARE(running.load(), 0);
    }
    QVERIFY(thrown);
    if (workers == 1)
        QCOMPARE(started.load(), 6);
}

QTEST_GUILESS_MAIN(TestQuarzelWorkerPool)
#include "tst_quarzel_workerpool.moc"
