#pragma once
// Internal: the queue behind TThread::Synchronize/Queue and CheckSynchronize.

#include <kokit/framework/Clock.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace kokit::fw {

class TMainThreadQueue {
public:
    struct TRequest {
        enum class TState { Waiting, Done, Cancelled };
        std::function<void()> Work;
        /// Someone waits for the request and takes its Error (Synchronize).
        bool Awaited = false;
        std::exception_ptr Error;
        std::mutex Mutex;
        std::condition_variable Finished;
        TState State = TState::Waiting;

        void Finish(TState state);
        TState Wait();
    };

    static TMainThreadQueue& Instance();

    /// False when the queue is closed (the request will never run).
    bool Post(std::shared_ptr<TRequest> request);
    bool RunPending(TTimeMs timeoutMs);
    void SetWake(std::function<void()> wake);
    void SetExceptionHandler(std::function<void()> handler);
    void SetOpen(bool open);

private:
    std::mutex FMutex;
    std::condition_variable FArrived;
    std::deque<std::shared_ptr<TRequest>> FPending;
    std::function<void()> FWake;
    std::function<void()> FExceptionHandler; // used on the main thread only
    bool FOpen = true;
};

} // namespace kokit::fw
