/*
 * Lets any thread hand work to the main thread. Post appends a request and calls the wake handler.
 * RunPending, reached through CheckSynchronize, waits up to the timeout and then runs the whole
 * pending batch on the caller's thread. Every request that runs finishes as Done. If the work
 * throws, the exception is stored for an awaited request and sent to the exception handler for any
 * other request. Closing the queue refuses new posts and finishes pending requests as Cancelled.
 */
#include <kokit/framework/MainThread.h>
#include <kokit/framework/Thread.h>

#include "MainThreadQueue.h"

#include <chrono>
#include <exception>

namespace kokit::fw {

TMainThreadQueue& TMainThreadQueue::Instance() {
    static auto* queue = new TMainThreadQueue(); // never destroyed: detached workers post to it
    return *queue;
}

bool TMainThreadQueue::Post(std::shared_ptr<TRequest> request) {
    {
        std::lock_guard lock(FMutex);
        // A false return tells the caller that its request will never run.
        if (!FOpen) return false;
        FPending.push_back(std::move(request));
        // Woken under the lock, so that once SetWake replaced the handler no call to the
        // old one (and to the event loop it wakes) is still under way.
        if (FWake) FWake();
    }
    // Wakes a RunPending call that is blocked waiting for requests to arrive.
    FArrived.notify_all();
    return true;
}

bool TMainThreadQueue::RunPending(TTimeMs timeoutMs) {
    std::deque<std::shared_ptr<TRequest>> batch;
    {
        std::unique_lock lock(FMutex);
        // With a timeout of 0 or less, nothing is waited for; pending requests are simply drained.
        if (FPending.empty() && timeoutMs > 0)
            FArrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return !FPending.empty(); });
        // Swapping the whole deque out lets the work run without FMutex held, so the work can Post
        // again; anything it posts runs on the next call.
        batch.swap(FPending);
    }
    for (auto& request : batch) {
        try {
            request->Work();
        } catch (...) {
            // For an awaited request, Synchronize rethrows the stored error on the waiting thread.
            if (request->Awaited)
                request->Error = std::current_exception();
            else if (FExceptionHandler)
                FExceptionHandler();
        }
        // The request is finished even when its work threw, so a waiter always wakes.
        request->Finish(TRequest::TState::Done);
    }
    return !batch.empty();
}

void TMainThreadQueue::SetWake(std::function<void()> wake) {
    std::lock_guard lock(FMutex);
    FWake = std::move(wake);
}

void TMainThreadQueue::SetExceptionHandler(std::function<void()> handler) {
    // This is not under FMutex, because the handler is set and read only on the main thread.
    FExceptionHandler = std::move(handler);
}

void TMainThreadQueue::SetOpen(bool open) {
    std::deque<std::shared_ptr<TRequest>> dropped;
    {
        std::lock_guard lock(FMutex);
        FOpen = open;
        // Pending requests are dropped only when the queue closes; reopening it leaves the queue
        // as it is.
        if (!open) dropped.swap(FPending);
    }
    // Waiters of cancelled requests wake up, and Synchronize returns false for them.
    for (auto& request : dropped) request->Finish(TRequest::TState::Cancelled);
}

void TMainThreadQueue::TRequest::Finish(TState state) {
    {
        std::lock_guard lock(Mutex);
        State = state;
    }
    Finished.notify_all();
}

TMainThreadQueue::TRequest::TState TMainThreadQueue::TRequest::Wait() {
    std::unique_lock lock(Mutex);
    // The predicate also covers the case where Finish ran before Wait.
    Finished.wait(lock, [&] { return State != TState::Waiting; });
    return State;
}

bool CheckSynchronize(TTimeMs timeoutMs) {
    // Returns whether any request ran.
    return TMainThreadQueue::Instance().RunPending(timeoutMs);
}

void SetMainThreadWakeHandler(std::function<void()> wake) {
    TMainThreadQueue::Instance().SetWake(std::move(wake));
}

void SetQueuedWorkExceptionHandler(std::function<void()> handler) {
    TMainThreadQueue::Instance().SetExceptionHandler(std::move(handler));
}

void CloseMainThreadQueue() { TMainThreadQueue::Instance().SetOpen(false); }
void OpenMainThreadQueue() { TMainThreadQueue::Instance().SetOpen(true); }

} // namespace kokit::fw
