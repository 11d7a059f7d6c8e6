#include <kokit/framework/MainThread.h>
#include <kokit/framework/Thread.h>

#include "MainThreadQueue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <vector>

namespace kokit::fw {

namespace {
// The thread that runs static initialisation is the process's main thread.
const std::thread::id gMainThreadId = std::this_thread::get_id();

constexpr TTimeMs kWaitServeSliceMs = 5;

std::atomic<bool> gShutdown{false};

/// Counts background work (anonymous threads and pool tasks) so shutdown can wait for it.
class TBackgroundCounter {
public:
    void Enter() {
        std::lock_guard lock(FMutex);
        ++FRunning;
    }
    void Leave() {
        {
            std::lock_guard lock(FMutex);
            --FRunning;
        }
        FIdle.notify_all();
    }
    bool WaitIdle(TTimeMs ms) {
        std::unique_lock lock(FMutex);
        return FIdle.wait_for(lock, std::chrono::milliseconds(ms), [&] { return FRunning == 0; });
    }

private:
    std::mutex FMutex;
    std::condition_variable FIdle;
    int FRunning = 0;
};

TBackgroundCounter& Background() {
    static auto* counter = new TBackgroundCounter(); // never destroyed: detached workers use it
    return *counter;
}

/// A fixed set of workers serving TTask::Run. Workers are detached and live for the
/// process; each task is counted as background work.
class TThreadPool {
public:
    static TThreadPool& Instance() {
        static TThreadPool* pool = new TThreadPool(); // never destroyed: workers may outlive main
        return *pool;
    }
    void Post(std::function<void()> work) {
        Background().Enter();
        {
            std::lock_guard lock(FMutex);
            FQueue.push_back(std::move(work));
        }
        FAvailable.notify_one();
    }

private:
    TThreadPool() {
        const unsigned count = std::max(4u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i) std::thread([this] { Serve(); }).detach();
    }
    void Serve() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(FMutex);
                FAvailable.wait(lock, [&] { return !FQueue.empty(); });
                work = std::move(FQueue.front());
                FQueue.pop_front();
            }
            try {
                work();
            } catch (...) {
                // Background work reports through its own results; a throw is dropped.
            }
            Background().Leave();
        }
    }
    std::mutex FMutex;
    std::condition_variable FAvailable;
    std::deque<std::function<void()>> FQueue;
};
} // namespace

TThread::TThread(TBody body) : FBody(std::move(body)) {}

TThread::~TThread() {
    Terminate();
    WaitFor();
}

void TThread::Start() {
    if (FThread.joinable()) return;
    FThread = std::thread([this] {
        try {
            FBody(*this);
        } catch (...) {
            // A worker's failure ends the worker; it never reaches the application.
        }
        FFinished.store(true, std::memory_order_release);
    });
}

void TThread::Terminate() {
    FTerminated.store(true, std::memory_order_release);
    Clock().Interrupt();
}

void TThread::WaitFor() {
    if (!FThread.joinable()) return;
    if (IsMainThread()) {
        // Keep serving the inbox: the worker may be blocked in Synchronize.
        while (!Finished()) CheckSynchronize(kWaitServeSliceMs);
    }
    FThread.join();
}

bool TThread::Sleep(TTimeMs ms) { return Clock().SleepFor(ms, &FTerminated); }

bool TThread::IsMainThread() { return std::this_thread::get_id() == gMainThreadId; }

bool TThread::Synchronize(std::function<void()> work) {
    if (IsMainThread()) {
        work();
        return true;
    }
    auto request = std::make_shared<TMainThreadQueue::TRequest>();
    request->Work = std::move(work);
    request->Awaited = true;
    if (!TMainThreadQueue::Instance().Post(request)) return false;
    if (request->Wait() == TMainThreadQueue::TRequest::TState::Cancelled) return false;
    if (request->Error) std::rethrow_exception(request->Error);
    return true;
}

void TThread::Queue(std::function<void()> work) {
    auto request = std::make_shared<TMainThreadQueue::TRequest>();
    request->Work = std::move(work);
    TMainThreadQueue::Instance().Post(std::move(request));
}

void TThread::CreateAnonymousThread(std::function<void()> work) {
    Background().Enter();
    std::thread([work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // Dropped, as for every worker.
        }
        Background().Leave();
    }).detach();
}

bool ShutdownRequested() { return gShutdown.load(std::memory_order_acquire); }

bool SleepUnlessShutdown(TTimeMs ms) { return Clock().SleepFor(ms, &gShutdown); }

void RequestShutdown() {
    gShutdown.store(true, std::memory_order_release);
    Clock().Interrupt();
}

void ClearShutdown() { gShutdown.store(false, std::memory_order_release); }

void TTask::Run(std::function<void()> work) { TThreadPool::Instance().Post(std::move(work)); }

void WaitForBackgroundWork() {
    if (TThread::IsMainThread()) {
        while (!Background().WaitIdle(0)) CheckSynchronize(kWaitServeSliceMs);
    } else {
        while (!Background().WaitIdle(kWaitServeSliceMs)) {
        }
    }
}

} // namespace kokit::fw
