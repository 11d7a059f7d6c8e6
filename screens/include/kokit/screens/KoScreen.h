#pragma once
// What Kokit's full-screen windows share (the scanner, the image viewer, the cropper and
// the two lock screens). Each kind has at most one live window per process, kept in a
// TScreenSlot and made there on first use. A window frees itself when it closes, so every
// opening starts fresh. A window that answers its caller (TKoModalScreen) gives exactly
// one answer, through the procedure passed to KoShowModal: closing it any other way (the
// window system's close button, a plain Close) answers the kind's cancel, so a caller
// never waits for nothing. Only a window that says so (CloseWithoutAnswer) leaves its
// caller without an answer.

#include <kokit/framework/Application.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/Timer.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace kokit {

/// How a kind of screen takes its leave.
struct TScreenTiming {
    /// How long a cancel by the user waits before it answers and closes; 0: at once.
    int CancelDelayMs = 0;
    /// How long a closed screen stays, hidden, before it is freed; 0: right after the
    /// current event.
    int ReleaseDelayMs = 0;
};

/// A form that stands for a whole screen: it closes once, frees itself when it closes,
/// and from the moment it starts closing no longer counts as the screen of its kind.
class TKoScreen : public fw::TForm {
public:
    explicit TKoScreen(fw::TComponent* AOwner, TScreenTiming timing = {});

    /// True from the moment the screen started to close (its answer given or on its way):
    /// input arriving after that, in the same frame or later, is ignored, and its slot
    /// makes a new screen when asked for one.
    bool Closing() const { return FClosing; }

protected:
    const TScreenTiming& Timing() const { return FTiming; }

    /// Takes the size of the application's main window (a phone's whole screen) and
    /// centres on it; keeps the designed size when there is no main window or when this
    /// is the main window.
    void CoverMainForm();

    /// Marks the screen as closing, once: it gives up its name (a new screen of its kind
    /// may be made before this one is freed) and calls ClosingStarted. Later calls do
    /// nothing.
    void BeginClosing();

    /// Called once, when the screen starts to close and before any answer: stop what
    /// runs, drop what must not outlive the screen.
    virtual void ClosingStarted() {}
    /// Called once as the window closes, however that came about, after ClosingStarted:
    /// a screen that still owes its caller an answer gives it here.
    virtual void AnswerOnClose() {}
    /// Called once as the window closes, after any answer: undo what showing did.
    virtual void Closed() {}

    /// A stopped one-shot timer that runs step ms after each start. The screen owns it,
    /// so it never fires for a screen that is gone.
    fw::TTimer* NewDelayedStep(int ms, std::function<void()> step);

private:
    void HandleClose(fw::TCloseAction& action);

    TScreenTiming FTiming;
    bool FClosing = false;
    bool FClosed = false;
};

/// The one live screen of a kind in the process. Held weakly, so a freed screen simply
/// reads as gone; a screen that has started to close reads as gone too, so a handler
/// opening the kind again from the closing screen's answer gets a new one.
template <class TWindow> class TScreenSlot {
    static_assert(std::is_base_of_v<TKoScreen, TWindow>, "a slot holds screens");

public:
    /// The live screen, or nullptr.
    TWindow* Peek() const {
        TWindow* window = FWindow.Get();
        return window && !window->Closing() ? window : nullptr;
    }
    /// The live screen, made (owned by the application) when there is none.
    TWindow* Get() {
        if (TWindow* window = Peek()) return window;
        auto* window = new TWindow(fw::Application());
        FWindow = window;
        return window;
    }
    /// Forgets the screen without closing it: the next Get makes a new one. The forgotten
    /// screen stays open but gives up its name, which goes to its successor.
    void Forget() {
        if (TWindow* window = FWindow.Get()) window->SetName("");
        FWindow.Reset();
    }

private:
    fw::TWeakRef<TWindow> FWindow;
};

/// A screen that answers its caller once: a modal result and a value.
template <typename TResult> class TKoModalScreen : public TKoScreen {
public:
    using TResultProc = std::function<void(fw::TModalResult, const TResult&)>;

    using TKoScreen::TKoScreen;

    /// Shows the screen; ResultProc receives its one answer.
    void KoShowModal(TResultProc ResultProc) {
        SetResultProc(std::move(ResultProc));
        ShowModal({});
    }

protected:
    /// Where the one answer goes, for a screen that shows itself its own way.
    void SetResultProc(TResultProc ResultProc) { FResultProc = std::move(ResultProc); }

    /// The first call answers and closes: notify runs first (the application's own
    /// handler for what closed the screen), then the result procedure, then the screen
    /// closes. Does nothing once the screen is closing.
    void Finish(fw::TModalResult Result, TResult Value, const std::function<void()>& notify = {}) {
        if (Closing()) return;
        // Value is a copy: ClosingStarted may clear what it was taken from.
        BeginClosing();
        AnswerAndClose(Result, Value, notify);
    }

    /// The user cancels: the screen starts closing now, and after the kind's cancel delay
    /// answers mrCancel with CancelValue() and closes. Does nothing once it is closing.
    void Cancel() {
        if (Closing()) return;
        if (Timing().CancelDelayMs <= 0) {
            Finish(fw::mrCancel, CancelValue());
            return;
        }
        BeginClosing();
        FCancelTimer = NewDelayedStep(Timing().CancelDelayMs,
                                      [this] { AnswerAndClose(fw::mrCancel, CancelValue(), {}); });
        FCancelTimer->SetEnabled(true);
    }

    /// Closes without any answer: the result procedure is never called.
    void CloseWithoutAnswer() {
        if (Closing()) return;
        FAnswered = true;
        FResultProc = nullptr;
        BeginClosing();
        Close();
    }

    /// What a cancel answers besides mrCancel; by default an empty value.
    virtual TResult CancelValue() const { return TResult{}; }

private:
    void AnswerOnClose() override {
        // Closed from outside, or before a delayed cancel came: the cancel answers now.
        if (FCancelTimer) FCancelTimer->SetEnabled(false);
        Answer(fw::mrCancel, CancelValue(), {});
    }

    void AnswerAndClose(fw::TModalResult Result, const TResult& Value, const std::function<void()>& notify) {
        fw::TWeakRef<fw::TCommonCustomForm> self(this);
        Answer(Result, Value, notify);
        if (self) Close();
    }

    void Answer(fw::TModalResult Result, const TResult& Value, const std::function<void()>& notify) {
        if (FAnswered) return;
        FAnswered = true;
        fw::TWeakRef<fw::TCommonCustomForm> self(this);
        if (notify) notify();
        if (!self) return;
        if (TResultProc proc = std::exchange(FResultProc, nullptr)) proc(Result, Value);
    }

    TResultProc FResultProc;
    fw::TTimer* FCancelTimer = nullptr;
    bool FAnswered = false;
};

} // namespace kokit
