#pragma once
// The main thread's inbox: work posted by TThread::Synchronize and TThread::Queue waits
// here until the event loop (or a main-thread wait) runs it.

#include <kokit/framework/Clock.h>

#include <functional>

namespace kokit::fw {

/// Runs the pending work on the main thread. When nothing is pending it waits up to
/// timeoutMs of real time for work to arrive. Returns true when it ran anything.
bool CheckSynchronize(TTimeMs timeoutMs = 0);

/// Called from any thread whenever work is posted, so the event loop can wake up.
void SetMainThreadWakeHandler(std::function<void()> wake);

/// Called inside the catch block when work handed over by TThread::Queue throws (no
/// one waits for it to take the error); without a handler the error is dropped.
/// Synchronize hands its work's error back to the waiting thread instead.
void SetQueuedWorkExceptionHandler(std::function<void()> handler);

/// At application shutdown: pending and future Synchronize calls return false without
/// running; queued work is dropped. OpenMainThreadQueue accepts work again.
void CloseMainThreadQueue();
void OpenMainThreadQueue();

/// Blocks (serving the inbox) until every anonymous thread and pool task has finished.
void WaitForBackgroundWork();

/// Raises the shutdown signal that ShutdownRequested reads and wakes every sleeper on the
/// clock; ClearShutdown lowers it again (for the next application of the process).
void RequestShutdown();
void ClearShutdown();

} // namespace kokit::fw
