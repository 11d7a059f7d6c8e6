#include "SdlEventRouter.h"
#include "SdlKeyMap.h"
#include "SdlSession.h"
#include "SdlWindow.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/ModalLoop.h>

#include <cmath>
#include <optional>

namespace kokit::fw {

namespace {
/// Wheel units per notch, as the platform's wheel deltas are counted.
/// SDL reports a double click as the second click of a run.
constexpr Uint8 kDoubleClick = 2;

std::optional<TMouseButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return TMouseButton::Left;
    case SDL_BUTTON_RIGHT: return TMouseButton::Right;
    case SDL_BUTTON_MIDDLE: return TMouseButton::Middle;
    default: return std::nullopt;
    }
}

TShiftStateItem ShiftItemOf(TMouseButton button) {
    switch (button) {
    case TMouseButton::Left: return TShiftStateItem::Left;
    case TMouseButton::Right: return TShiftStateItem::Right;
    case TMouseButton::Middle: return TShiftStateItem::Middle;
    }
    return TShiftStateItem::Left;
}

/// Mouse events carry no modifier bits: take the keyboard's state as it is now.
TShiftState PointerShiftState(Uint32 which) {
    TShiftState shift = ShiftStateFromSdl(Uint16(SDL_GetModState()));
    if (which == SDL_TOUCH_MOUSEID) shift.Include(TShiftStateItem::Touch);
    return shift;
}

TShiftState HeldButtons(Uint32 state) {
    TShiftState shift;
    if (state & SDL_BUTTON_LMASK) shift.Include(TShiftStateItem::Left);
    if (state & SDL_BUTTON_RMASK) shift.Include(TShiftStateItem::Right);
    if (state & SDL_BUTTON_MMASK) shift.Include(TShiftStateItem::Middle);
    return shift;
}
} // namespace

void TSdlEventRouter::Dispatch(const SDL_Event& event) {
    // What a handler throws stops that event only, never the loop.
    if (TApplication* app = Application())
        app->RunGuarded([&] { Route(event); });
    else
        Route(event);
}

void TSdlEventRouter::Route(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: MouseButton(event.button); break;
    case SDL_MOUSEMOTION: MouseMotion(event.motion); break;
    case SDL_MOUSEWHEEL: MouseWheel(event.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Key(event.key); break;
    case SDL_TEXTINPUT: TextInput(event.text); break;
    case SDL_TEXTEDITING: TextEditing(event.edit); break;
    case SDL_WINDOWEVENT: WindowEvent(event.window); break;
    case SDL_QUIT: QuitRequested(); break;
    case SDL_APP_TERMINATING:
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: LifeCycle(event.type); break;
    default: break;
    }
}

TSdlWindow* TSdlEventRouter::WindowOf(Uint32 windowId) const { return FSession.Find(windowId); }

TSdlWindow* TSdlEventRouter::InputWindow(Uint32 windowId) const {
    TSdlWindow* window = WindowOf(windowId);
    return window && AcceptsUserInput(window->Form()) ? window : nullptr;
}

TSdlWindow* TSdlEventRouter::KeyboardWindow(Uint32 windowId) const {
    TSdlWindow* window = WindowOf(windowId);
    for (SDL_Window* w : {SDL_GetKeyboardFocus(), SDL_GetMouseFocus()})
        if (!window && w) window = WindowOf(SDL_GetWindowID(w));
    return window && AcceptsUserInput(window->Form()) ? window : nullptr;
}

// ---- pointer --------------------------------------------------------------------------

void TSdlEventRouter::MouseButton(const SDL_MouseButtonEvent& event) {
    TSdlWindow* window = InputWindow(event.windowID);
    const std::optional<TMouseButton> button = ButtonFromSdl(event.button);
    if (!window || !button) return;
    TShiftState shift = PointerShiftState(event.which);
    shift.Include(ShiftItemOf(*button));
    const TPointF p = window->ToFormUnits(float(event.x), float(event.y));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A finger's second tap is the recogniser's double tap: flagging SDL's synthesised
        // click as a double click too would make a control react to it twice.
        if (event.clicks == kDoubleClick && event.which != SDL_TOUCH_MOUSEID)
            shift.Include(TShiftStateItem::Double);
        window->Form().MouseDown(*button, shift, p.X, p.Y);
    } else {
        window->Form().MouseUp(*button, shift, p.X, p.Y);
    }
}

void TSdlEventRouter::MouseMotion(const SDL_MouseMotionEvent& event) {
    TSdlWindow* window = InputWindow(event.windowID);
    if (!window) return;
    const TShiftState shift = PointerShiftState(event.which) + HeldButtons(event.state);
    const TPointF p = window->ToFormUnits(float(event.x), float(event.y));
    window->Form().MouseMove(shift, p.X, p.Y);
}

void TSdlEventRouter::MouseWheel(const SDL_MouseWheelEvent& event) {
    TSdlWindow* window = InputWindow(event.windowID);
    if (!window) return;
    // Positive is away from the user, as with the platform's wheel. A "natural scrolling"
    // setting arrives already applied (SDL then marks the event flipped); a user interface
    // keeps it, as the user chose it.
    const int delta = int(std::lround(event.preciseY * WheelDeltaPerNotch));
    if (delta == 0) return;
    const TPointF p = window->ToFormUnits(float(event.mouseX), float(event.mouseY));
    window->Form().MouseWheel(PointerShiftState(event.which), delta, p.X, p.Y);
}

void TSdlEventRouter::Finger(const SDL_TouchFingerEvent& event) {
    // A trackpad's fingers move the pointer; they are no touches on the form.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    TSdlWindow* window = KeyboardWindow(event.windowID);
    if (!window) return;
    TCommonCustomForm& form = window->Form();
    // SDL gives a finger's place as shares of the window.
    const TPointF p{event.x * form.ClientWidth(), event.y * form.ClientHeight()};
    switch (event.type) {
    case SDL_FINGERDOWN: form.TouchDown(event.fingerId, p); break;
    case SDL_FINGERMOTION: form.TouchMove(event.fingerId, p); break;
    default: form.TouchUp(event.fingerId, p); break;
    }
}

// ---- keyboard -------------------------------------------------------------------------

void TSdlEventRouter::Key(const SDL_KeyboardEvent& event) {
    int key = VirtualKeyFromSdl(event.keysym.sym);
    if (key == 0) return;
    TSdlWindow* window = KeyboardWindow(event.windowID);
    if (!window) return;
    // Characters arrive separately as text input, which also covers input methods.
    char32_t keyChar = 0;
    const TShiftState shift = ShiftStateFromSdl(event.keysym.mod);
    if (event.type == SDL_KEYDOWN)
        window->Form().KeyDown(key, keyChar, shift);
    else
        window->Form().KeyUp(key, keyChar, shift);
}

void TSdlEventRouter::TextInput(const SDL_TextInputEvent& event) {
    if (TSdlWindow* window = KeyboardWindow(event.windowID)) window->Form().TextInput(event.text);
}

void TSdlEventRouter::TextEditing(const SDL_TextEditingEvent& event) {
    if (TSdlWindow* window = KeyboardWindow(event.windowID))
        window->Form().TextComposition(event.text, event.start);
}

// ---- windows and the program ----------------------------------------------------------

void TSdlEventRouter::WindowEvent(const SDL_WindowEvent& event) {
    TSdlWindow* window = WindowOf(event.windowID);
    if (!window) return;
    // Behind a modal form a window still repaints and resizes but cannot be closed.
    const bool acceptsInput = AcceptsUserInput(window->Form());
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        if (acceptsInput) window->Form().Close();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: window->WindowResized(event.data1, event.data2); break;
    case SDL_WINDOWEVENT_LEAVE:
        if (acceptsInput) window->Form().MouseLeaveWindow();
        break;
    case SDL_WINDOWEVENT_EXPOSED: window->Redraw(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        window->SetMinimised(true);
        FollowMinimisedWindows();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        window->SetMinimised(false);
        FollowMinimisedWindows();
        break;
    default: break;
    }
}

void TSdlEventRouter::LifeCycle(Uint32 type) {
    switch (type) {
    case SDL_APP_TERMINATING: RaiseApplicationEvent(TApplicationEvent::WillTerminate); break;
    case SDL_APP_WILLENTERBACKGROUND: RaiseApplicationEvent(TApplicationEvent::WillBecomeInactive); break;
    case SDL_APP_DIDENTERBACKGROUND:
        FInBackground = true;
        RaiseApplicationEvent(TApplicationEvent::EnteredBackground);
        break;
    case SDL_APP_WILLENTERFOREGROUND: RaiseApplicationEvent(TApplicationEvent::WillBecomeForeground); break;
    case SDL_APP_DIDENTERFOREGROUND:
        FInBackground = false;
        RaiseApplicationEvent(TApplicationEvent::BecameActive);
        break;
    default: break;
    }
}

void TSdlEventRouter::FollowMinimisedWindows() {
    const bool background = FSession.EveryShownWindowMinimised();
    if (background == FInBackground) return;
    FInBackground = background;
    if (background) {
        RaiseApplicationEvent(TApplicationEvent::WillBecomeInactive);
        RaiseApplicationEvent(TApplicationEvent::EnteredBackground);
    } else {
        RaiseApplicationEvent(TApplicationEvent::WillBecomeForeground);
        RaiseApplicationEvent(TApplicationEvent::BecameActive);
    }
}

void TSdlEventRouter::QuitRequested() {
    // The system or the user (Ctrl+C, a session ending) asks the program to end: close the
    // main form the normal way, so that it can still ask whether to save.
    TApplication* app = Application();
    if (!app) return;
    if (TCommonCustomForm* main = app->MainForm())
        main->Close();
    else
        app->Terminate();
}

} // namespace kokit::fw
