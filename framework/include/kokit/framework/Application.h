#pragma once
// The application object: the backend, the forms, and the event loop that serves input,
// timers, synchronized work from threads and repainting.

#include <kokit/framework/Component.h>
#include <kokit/framework/Platform.h>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kokit::fw {

class TCommonCustomForm;

class TApplication : public TComponent {
public:
    explicit TApplication(std::unique_ptr<IPlatform> platform);
    ~TApplication() override;

    IPlatform& Platform() const { return *FPlatform; }

    /// Handles what an event handler, timer, queued work or painting let escape. Unset,
    /// ShowException reports it. Either way the event loop goes on with the next event.
    std::function<void(TComponent* Sender, const std::exception& E)> OnException;
    /// Hands the exception being handled (call it inside a catch block) to OnException,
    /// or to ShowException when that is unset. Never throws.
    void HandleException(TComponent* Sender) noexcept;
    /// The default report: a message box in a window, standard error without a display.
    void ShowException(const std::exception& E);
    /// Runs one piece of event work; what it throws goes to HandleException.
    void RunGuarded(const std::function<void()>& work) noexcept;

    /// Creates a form owned by the application; the first one becomes the main form.
    template <typename F, typename... Args> F* CreateForm(Args&&... args) {
        auto* form = new F(this, std::forward<Args>(args)...);
        if (!FMainForm) FMainForm = form;
        form->DoCreate();
        return form;
    }
    TCommonCustomForm* MainForm() const { return FMainForm; }
    void SetMainForm(TCommonCustomForm* form) { FMainForm = form; }
    /// Every live form, in creation order.
    const std::vector<TCommonCustomForm*>& Forms() const { return FForms; }

    /// Serves events until Terminate is called.
    void Run();
    /// Serves what is pending now, without waiting.
    void ProcessMessages() { HandleMessage(0); }
    /// One round of the loop: synchronized work, timers, deferred frees, repaint, input.
    /// Waits up to maxWaitMs (capped by the next timer) when nothing is pending.
    void HandleMessage(TTimeMs maxWaitMs);
    void Terminate();
    bool Terminated() const { return FTerminated.load(std::memory_order_acquire); }
    /// Paints what changed in every visible form now; called before a blocking box, so
    /// the windows behind it show what the user's last action did.
    void RepaintForms();

    /// Frees a component from the loop, after the event being handled. A nested loop
    /// (a modal dialog opened by that event's handler) leaves it alone until it is over,
    /// so the handler that opened the dialog never returns into a freed object.
    void ReleaseLater(TComponent* component);

    /// Marks a nested event loop (a modal dialog) for as long as it lives.
    class TNestedLoop {
    public:
        explicit TNestedLoop(TApplication& app) : FApp(app) { ++FApp.FNesting; }
        ~TNestedLoop() { --FApp.FNesting; }
        TNestedLoop(const TNestedLoop&) = delete;
        TNestedLoop& operator=(const TNestedLoop&) = delete;

    private:
        TApplication& FApp;
    };

private:
    friend class TCommonCustomForm;
    void FormCreated(TCommonCustomForm* form);
    void FormDestroyed(TCommonCustomForm* form);
    void FreeReleased();

    std::unique_ptr<IPlatform> FPlatform;
    TCommonCustomForm* FMainForm = nullptr;
    std::vector<TCommonCustomForm*> FForms;
    struct TReleased {
        TWeakRef<TComponent> Component;
        int Nesting; // how many nested loops ran when it was released
    };
    std::vector<TReleased> FReleased;
    /// How many nested loops run now, one inside another.
    int FNesting = 0;
    std::atomic<bool> FTerminated{false};
};

/// The application of this process, or nullptr before one exists.
TApplication* Application();

/// A blocking message box with an OK button.
void ShowMessage(const std::string& text);

/// Sets when the on-screen keyboard shows by itself (see IPlatform::SetVKAutoShowMode);
/// nothing without an application.
void SetVKAutoShowMode(TVKAutoShowMode mode);

} // namespace kokit::fw
