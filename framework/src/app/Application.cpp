#include <kokit/framework/Application.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/MainThread.h>
#include <kokit/framework/Timer.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace kokit::fw {

namespace {
TApplication* gApplication = nullptr;
// An idle loop still wakes this often, so nothing waits on a lost wake-up for long.
constexpr TTimeMs kMaxIdleWaitMs = 500;
} // namespace

TApplication* Application() { return gApplication; }

TApplication::TApplication(std::unique_ptr<IPlatform> platform)
    : TComponent(nullptr), FPlatform(std::move(platform)) {
    if (gApplication) throw EComponentError("An application object already exists");
    gApplication = this;
    SetMainThreadWakeHandler([p = FPlatform.get()] { p->Wake(); });
    SetQueuedWorkExceptionHandler([this] { HandleException(this); });
}

TApplication::~TApplication() {
    // Threads still at work may need the main thread to finish; the signal tells them
    // to give up what they wait for.
    RequestShutdown();
    WaitForBackgroundWork();
    BeginDestruction(); // frees the forms while the platform still exists
    SetMainThreadWakeHandler(nullptr);
    SetQueuedWorkExceptionHandler(nullptr);
    // Work still waiting for the main thread will never run now: release its threads.
    CloseMainThreadQueue();
    OpenMainThreadQueue();
    ClearShutdown();
    gApplication = nullptr;
}

void TApplication::Run() {
    while (!Terminated()) HandleMessage(kMaxIdleWaitMs);
}

void TApplication::HandleMessage(TTimeMs maxWaitMs) {
    // Input events are guarded one by one where the backend delivers them.
    CheckSynchronize();
    RunGuarded([] { TTimer::FireDueTimers(); });
    RunGuarded([this] { FreeReleased(); });
    RunGuarded([this] { RepaintForms(); });
    TTimeMs wait = maxWaitMs;
    if (const TTimeMs next = TTimer::NextDeadline(); next >= 0)
        wait = std::clamp<TTimeMs>(next - Clock().Now(), 0, wait);
    FPlatform->PumpEvents(wait);
    CheckSynchronize();
    RunGuarded([this] { FreeReleased(); });
    RunGuarded([this] { RepaintForms(); });
}

void TApplication::RunGuarded(const std::function<void()>& work) noexcept {
    try {
        work();
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::HandleException(TComponent* Sender) noexcept {
    const auto report = [&](const std::exception& e) {
        try {
            if (OnException)
                OnException(Sender, e);
            else
                ShowException(e);
        } catch (const std::exception& failed) {
            // The handler failed too: the report must still reach someone.
            FPlatform->ShowException(std::string(e.what()) + " (and then: " + failed.what() + ")");
        } catch (...) {
            FPlatform->ShowException(e.what());
        }
    };
    try {
        throw;
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        report(std::runtime_error("An error of an unknown kind occurred"));
    }
}

void TApplication::ShowException(const std::exception& E) {
    FPlatform->ShowException(E.what());
}

void TApplication::Terminate() {
    FTerminated.store(true, std::memory_order_release);
    FPlatform->Wake();
}

void TApplication::ReleaseLater(TComponent* component) {
    FReleased.push_back({component, FNesting});
    FPlatform->Wake();
}

void TApplication::FreeReleased() {
    std::vector<TReleased> due;
    const auto dueHere = [this](const TReleased& r) { return r.Nesting >= FNesting; };
    std::copy_if(FReleased.begin(), FReleased.end(), std::back_inserter(due), dueHere);
    std::erase_if(FReleased, dueHere);
    for (auto& released : due) delete released.Component.Get();
}

void TApplication::RepaintForms() {
    for (TCommonCustomForm* form : FForms)
        if (form->Visible() && form->NeedsRepaint()) form->Render();
}

void TApplication::FormCreated(TCommonCustomForm* form) { FForms.push_back(form); }

void TApplication::FormDestroyed(TCommonCustomForm* form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
    if (FMainForm == form) FMainForm = nullptr;
}

void ShowMessage(const std::string& text) {
    TApplication* app = Application();
    if (!app) return;
    app->RepaintForms();
    app->Platform().ShowMessage("", text);
}

void SetVKAutoShowMode(TVKAutoShowMode mode) {
    if (TApplication* app = Application()) app->Platform().SetVKAutoShowMode(mode);
}

} // namespace kokit::fw
