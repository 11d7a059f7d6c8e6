#include "SdlSession.h"
#include "SdlWindow.h"

#include <kokit/framework/Form.h>
#include <kokit/framework/backend/SdlPlatform.h>

namespace kokit::fw {

namespace {
Uint32 RegisteredWakeEventType() {
    // Event types are a finite process-wide resource: take one for all sessions.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void StartVideo(const std::string& videoDriver) {
    const bool firstUser = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (!videoDriver.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver.c_str(), SDL_HINT_OVERRIDE);
    // Closing the last window is the application's business (its main form decides);
    // SDL_QUIT then only means that the system or the user asked the program to end.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Our frames are finished pictures that only need copying to the window. Left alone,
    // SDL would route that copy through an OpenGL texture, starting a GL driver (on
    // machines without a GPU a JIT compiler with worker threads) for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!videoDriver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0)
        throw ESdlError(std::string("SDL could not start its video subsystem: ") + SDL_GetError());
    // SDL starts with text input on; editors switch it on when they get the focus.
    if (firstUser) SDL_StopTextInput();
}
} // namespace

TSdlSession::TSdlSession(const std::string& videoDriver) : FWakeEventType(RegisteredWakeEventType()) {
    if (FWakeEventType == Uint32(-1))
        throw ESdlError("SDL has no user event types left for waking the event loop");
    StartVideo(videoDriver);
    const char* driver = SDL_GetCurrentVideoDriver();
    FVideoDriver = driver ? driver : "";
}

TSdlSession::~TSdlSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void TSdlSession::Register(TSdlWindow& window) { FWindows[window.Id()] = &window; }

void TSdlSession::Unregister(const TSdlWindow& window) {
    FWindows.erase(window.Id());
    if (FTextInputOwner == &window) StopTextInput(window);
}

TSdlWindow* TSdlSession::Find(Uint32 windowId) const {
    const auto it = FWindows.find(windowId);
    return it == FWindows.end() ? nullptr : it->second;
}

bool TSdlSession::EveryShownWindowMinimised() const {
    bool anyShown = false;
    for (const auto& [id, window] : FWindows) {
        if (!window->Form().Visible()) continue;
        if (!window->Minimised()) return false;
        anyShown = true;
    }
    return anyShown;
}

void TSdlSession::StartTextInput(const TSdlWindow& window, const SDL_Rect& caret) {
    FTextInputOwner = &window;
    SDL_SetTextInputRect(&caret);
    SDL_StartTextInput();
}

void TSdlSession::StopTextInput(const TSdlWindow& window) {
    if (FTextInputOwner != &window) return;
    FTextInputOwner = nullptr;
    SDL_StopTextInput();
}

} // namespace kokit::fw
