#pragma once
// SDL's video subsystem for as long as the platform or any of its windows lives, and the
// state the windows share: who is who by window id, and which window asked for text input.

#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>

namespace kokit::fw {

class TSdlWindow;

class TSdlSession {
public:
    /// Starts SDL video with the given driver (empty: SDL's choice); throws ESdlError.
    explicit TSdlSession(const std::string& videoDriver);
    ~TSdlSession();
    TSdlSession(const TSdlSession&) = delete;
    TSdlSession& operator=(const TSdlSession&) = delete;

    const std::string& VideoDriver() const { return FVideoDriver; }
    /// The event type that Wake pushes.
    Uint32 WakeEventType() const { return FWakeEventType; }

    void Register(TSdlWindow& window);
    void Unregister(const TSdlWindow& window);
    TSdlWindow* Find(Uint32 windowId) const;
    /// True when some window is shown and every shown window is minimised: a desktop
    /// program's way of being in the background.
    bool EveryShownWindowMinimised() const;

    /// SDL has one text input state for the whole program: only the window that switched
    /// it on may switch it off again.
    void StartTextInput(const TSdlWindow& window, const SDL_Rect& caret);
    void StopTextInput(const TSdlWindow& window);

private:
    std::string FVideoDriver;
    Uint32 FWakeEventType;
    std::unordered_map<Uint32, TSdlWindow*> FWindows;
    const TSdlWindow* FTextInputOwner = nullptr;
};

} // namespace kokit::fw
