#pragma once
// Worker threads and the hand-over of work to the main thread.
//
// All component state lives on the main thread. A worker that has a result calls
// TThread::Synchronize (blocks until the main thread ran the work) or TThread::Queue
// (returns at once). Both backends wake their event loop for such work. Waiting for a
// thread on the main thread keeps serving synchronized work, so a worker that
// synchronizes while the main thread waits for it never deadlocks.

#include <kokit/framework/Clock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace kokit::fw {

class TThread {
public:
    using TBody = std::function<void(TThread&)>;

    /// A thread that runs body once Start is called.
    explicit TThread(TBody body);
    /// Terminates and waits for the thread if it is still running.
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void Start();
    /// Asks the body to stop: sets Terminated and wakes its Sleep.
    void Terminate();
    bool Terminated() const { return FTerminated.load(std::memory_order_acquire); }
    bool Finished() const { return FFinished.load(std::memory_order_acquire); }
    /// Blocks until the body returned. On the main thread it keeps running synchronized
    /// work meanwhile.
    void WaitFor();

    /// Sleeps on the framework clock; returns false when the thread was terminated.
    bool Sleep(TTimeMs ms);

    /// Runs work on the main thread and waits for it; inline when already there. Returns
    /// false when the application shut down before the work could run.
    static bool Synchronize(std::function<void()> work);
    /// Runs work on the main thread later; never blocks.
    static void Queue(std::function<void()> work);
    /// Starts a self-managed thread; the application waits for such threads when it ends.
    static void CreateAnonymousThread(std::function<void()> work);
    static bool IsMainThread();

private:
    TBody FBody;
    std::thread FThread;
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FFinished{false};
};

/// Raised while the application object is destroyed, before it waits for its background
/// work (anonymous threads and pool tasks): work that may wait long — a transfer, a poll,
/// a sleep — checks it and ends early, so quitting never waits on it. A TThread is
/// stopped by its owner instead (Terminate).
bool ShutdownRequested();
/// Sleeps ms on the framework clock; returns false, at once or as soon as it is raised,
/// when shutdown is requested.
bool SleepUnlessShutdown(TTimeMs ms);

/// The shared pool for short background tasks.
class TTask {
public:
    static void Run(std::function<void()> work);
};

} // namespace kokit::fw
