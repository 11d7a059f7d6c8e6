#pragma once
// What Kokit's full-screen windows share. Each kind has at most one window per process
// (TScreenSlot), created on demand by the component that opens it; the window frees
// itself when it closes, so every opening starts fresh, and it gives its caller exactly
// one answer through the procedure passed to KoShowModal: mrOk with the result, or
// mrCancel with an empty one. Closing the window any other way (a link, the window
// system's close button) answers Cancel, so a caller never waits for nothing.

#include <kokit/framework/Application.h>
#include <kokit/framework/Form.h>

#include <functional>
#include <utility>

namespace kokit {

/// The one window of a kind in the process. Held weakly, so a freed window simply reads
/// as gone; released only by the window it still names, so that a window closing late
/// never clears the place of the window that followed it.
template <typename TWindow> class TScreenSlot {
public:
    TWindow* Get() const { return FWindow.Get(); }
    void Set(TWindow* window) { FWindow = window; }
    void Release(const TWindow* window) {
        if (FWindow.Get() == window) FWindow.Reset();
    }

private:
    fw::TWeakRef<TWindow> FWindow;
};

/// A form that covers the application's main window (a phone's whole screen), answers
/// once and frees itself when it closes.
template <typename TResult> class TKoModalScreen : public fw::TForm {
public:
    using TResultProc = std::function<void(fw::TModalResult, const TResult&)>;

    explicit TKoModalScreen(fw::TComponent* AOwner) : fw::TForm(AOwner) {
        OnClose = [this](fw::TComponent*, fw::TCloseAction& Action) {
            Action = fw::TCloseAction::Free;
            // Closed from outside (the window system): that is a Cancel.
            if (!FClosing) BeginClosing(fw::mrCancel, TResult{}, {});
        };
    }

    /// Shows the screen; ResultProc receives its one answer.
    void KoShowModal(TResultProc ResultProc) {
        FResultProc = std::move(ResultProc);
        ShowModal({});
    }

    /// True from the moment the screen has given its answer (or started to close): input
    /// arriving after that, in the same frame or later, is ignored.
    bool Closing() const { return FClosing; }

    /// Gives the size of the application's main window (or keeps the designed size when
    /// there is none, or when this is the main window) and centres on it.
    void CoverMainForm() {
        fw::TApplication* app = fw::Application();
        fw::TCommonCustomForm* main = app ? app->MainForm() : nullptr;
        if (main && main != this) SetClientSize(main->ClientSize());
        SetPosition(fw::TFormPosition::MainFormCenter);
    }

protected:
    /// The first call answers and closes: notify runs first (the application's own
    /// handler for what closed the screen), then the result procedure, then the screen
    /// closes. Later calls do nothing.
    void Finish(fw::TModalResult Result, TResult Value, const std::function<void()>& notify = {}) {
        if (FClosing) return;
        fw::TWeakRef<fw::TCommonCustomForm> self(this);
        BeginClosing(Result, Value, notify);
        if (self) Close();
    }

    /// Called once, when the screen starts to close and before any answer: the screen
    /// leaves its slot here, so that a handler opening the screen again gets a new one.
    virtual void ClosingStarted() {}

private:
    // Value is a copy: ClosingStarted may clear what it was taken from.
    void BeginClosing(fw::TModalResult Result, TResult Value, const std::function<void()>& notify) {
        FClosing = true;
        // The name goes with the place: a new screen of this kind may be made before this
        // one is freed.
        SetName("");
        ClosingStarted();
        fw::TWeakRef<fw::TCommonCustomForm> self(this);
        if (notify) notify();
        if (!self) return;
        if (TResultProc proc = std::exchange(FResultProc, nullptr)) proc(Result, Value);
    }

    TResultProc FResultProc;
    bool FClosing = false;
};

} // namespace kokit
