/*
 * Tests how worker threads hand work to the main thread. TThread::Synchronize runs a function on
 * the main thread and blocks the caller until it has run. The main thread serves that inbox in
 * CheckSynchronize, WaitFor and WaitForBackgroundWork. Sleeps follow a replaceable clock that
 * TManualClock lets a test drive, and an application's teardown raises a shutdown flag that ends
 * SleepUnlessShutdown.
 */
#include <kokit/framework/MainThread.h>
#include <kokit/framework/Thread.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace kokit::fw;

TEST(Thread, SynchronizeFromMainThreadRunsInline) {
    bool ran = false;
    // On the main thread there is no inbox to go through, so the function runs at once and
    // Synchronize returns true.
    EXPECT_TRUE(TThread::Synchronize([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

TEST(Thread, SynchronizeFromWorkerRunsOnMainThreadAndWaits) {
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> returned{false};
    TThread worker([&](TThread&) {
        TThread::Synchronize([&] { ranOnMain = TThread::IsMainThread(); });
        returned = true;
    });
    // The worker stays blocked in Synchronize until the main thread serves it, so the loop after
    // Start pumps the inbox until the worker is past that call.
    worker.Start();
    while (!returned) CheckSynchronize(5);
    worker.WaitFor();
    EXPECT_TRUE(ranOnMain);
}

TEST(Thread, WaitingOnMainThreadServesAWorkerThatSynchronizes) {
    // Would deadlock if WaitFor only joined.
    int value = 0;
    {
        TThread worker([&](TThread&) { TThread::Synchronize([&] { value = 42; }); });
        worker.Start();
        worker.WaitFor();
    }
    EXPECT_EQ(value, 42);
}

TEST(Thread, ClosedQueueRefusesWorkInsteadOfHanging) {
    // With the queue closed, Synchronize returns false. The queue is reopened before the
    // assertion, so a failing check cannot leave it closed for later tests.
    CloseMainThreadQueue();
    std::atomic<int> answer{-1};
    TThread worker([&](TThread&) { answer = TThread::Synchronize([] {}) ? 1 : 0; });
    worker.Start();
    worker.WaitFor();
    OpenMainThreadQueue();
    EXPECT_EQ(answer, 0);
}

TEST(Thread, ExceptionInSynchronizedWorkReachesTheWorker) {
    std::atomic<bool> caught{false};
    TThread worker([&](TThread&) {
        try {
            TThread::Synchronize([] { throw std::runtime_error("boom"); });
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(caught);
}

TEST(Thread, SleepFollowsTheManualClockAndEndsOnTerminate) {
    TManualClock clock;
    SetClock(&clock);
    std::atomic<int> wakes{0};
    TThread worker([&](TThread& self) {
        while (self.Sleep(100)) ++wakes;
    });
    // Time moves only on Advance, so the test first waits until the worker is registered as a
    // sleeper; an earlier Advance would not count toward its 100 ms.
    worker.Start();
    while (clock.Sleepers() == 0) std::this_thread::yield();
    clock.Advance(99);
    EXPECT_EQ(wakes, 0);
    // 99 + 1 reaches the 100 ms and wakes the worker exactly once. Terminate then makes its next
    // Sleep return false.
    clock.Advance(1);
    while (wakes == 0) std::this_thread::yield();
    worker.Terminate();
    worker.WaitFor();
    SetClock(nullptr);
    EXPECT_EQ(wakes, 1);
}

TEST(Thread, BackgroundWorkIsAwaitedWhileServingTheInbox) {
    std::atomic<int> done{0};
    for (int i = 0; i < 8; ++i)
        TTask::Run([&] { TThread::Synchronize([&] { ++done; }); });
    TThread::CreateAnonymousThread([&] { TThread::Synchronize([&] { ++done; }); });
    // Eight tasks and one anonymous thread each add one on the main thread, giving 9.
    WaitForBackgroundWork();
    EXPECT_EQ(done, 9);
}

TEST(Thread, QuittingTheApplicationStopsBackgroundWorkThatWaitsForShutdown) {
    std::atomic<int> stopped{0};
    {
        THeadlessApplication app; // manual clock: a plain sleep would never end
        const auto untilShutdown = [&] {
            while (SleepUnlessShutdown(1000)) {
            }
            EXPECT_TRUE(ShutdownRequested());
            ++stopped;
        };
        TTask::Run(untilShutdown);
        TThread::CreateAnonymousThread(untilShutdown);
        while (app.Clock().Sleepers() < 2) std::this_thread::yield();
        // Both workers are asleep when the scope ends, so the application's teardown must raise
        // the flag and wait for them to stop.
        EXPECT_FALSE(ShutdownRequested());
    }
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(ShutdownRequested()) << "lowered again for the next application";
}
