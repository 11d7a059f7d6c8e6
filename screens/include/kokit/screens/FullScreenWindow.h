#pragma once
// The shape every full-screen window of Kokit shares: one live instance per window
// class, made on first use by the component that opens it, which frees itself when it
// closes so that every opening starts fresh; its answer (modal result 1 with a value,
// or 2) reaches the caller once, through the callback given to KoShowModal.

#include <kokit/framework/Application.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Form.h>

namespace kokit {

/// The one live window of a class: created (owned by the application) on first Get,
/// forgotten by itself when the window dies.
template <class TWindow> class TSingleWindow {
public:
    TWindow* Peek() const { return FWindow.Get(); }
    TWindow* Get() {
        if (!FWindow) FWindow = new TWindow(fw::Application());
        return FWindow.Get();
    }
    /// Forgets the window without closing it; the next Get makes a new one.
    void Forget() { FWindow.Reset(); }

private:
    fw::TWeakRef<TWindow> FWindow;
};

/// A form that frees itself when it closes and gives its answer once.
class TFullScreenWindow : public fw::TForm {
public:
    explicit TFullScreenWindow(fw::TComponent* AOwner);

    /// True until the window has answered or begun to close.
    bool Open() const { return !FAnswered; }

protected:
    /// Marks the answer as given: true the first time, false after (drop the answer).
    bool TakeAnswer();
    /// Called once, while closing. The window is freed after the current event unless
    /// Action is changed (a window that frees itself later hides now).
    virtual void FormClose(fw::TCloseAction& /*Action*/) {}

private:
    bool FAnswered = false;
};

} // namespace kokit
