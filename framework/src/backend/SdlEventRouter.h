#pragma once
// Hands SDL's events to the forms: each event goes to the form whose window it names,
// in that form's units and with the application's key numbers; while a modal form runs,
// user input reaches only that form. The program's trips to the background and back
// become application events: a phone's own notices, or on a desktop every shown window
// minimised and one restored.

#include <kokit/framework/ApplicationEvents.h>

#include <SDL2/SDL.h>

namespace kokit::fw {

class TSdlSession;
class TSdlWindow;

class TSdlEventRouter {
public:
    explicit TSdlEventRouter(TSdlSession& session) : FSession(session) {}

    /// Delivers the event; what its handlers throw goes to the application's exception
    /// handler.
    void Dispatch(const SDL_Event& event);

private:
    void Route(const SDL_Event& event);
    TSdlWindow* WindowOf(Uint32 windowId) const;
    /// The window for user input: none while a modal form other than its own runs.
    TSdlWindow* InputWindow(Uint32 windowId) const;
    /// Keys and text for a window SDL did not name go where the keyboard or pointer is.
    TSdlWindow* KeyboardWindow(Uint32 windowId) const;
    void MouseButton(const SDL_MouseButtonEvent& event);
    void MouseMotion(const SDL_MouseMotionEvent& event);
    void MouseWheel(const SDL_MouseWheelEvent& event);
    /// Fingers on a touch screen feed the form's gesture recogniser.
    void Finger(const SDL_TouchFingerEvent& event);
    void Key(const SDL_KeyboardEvent& event);
    void TextInput(const SDL_TextInputEvent& event);
    void TextEditing(const SDL_TextEditingEvent& event);
    void WindowEvent(const SDL_WindowEvent& event);
    void QuitRequested();
    /// A phone's life-cycle notice, passed on as the application event it stands for.
    void LifeCycle(Uint32 type);
    /// Raises the background or foreground events when minimising or restoring a window
    /// changed whether every shown window is minimised.
    void FollowMinimisedWindows();

    TSdlSession& FSession;
    bool FInBackground = false;
};

} // namespace kokit::fw
