#include <kokit/framework/backend/SdlPlatform.h>

#include "SdlEventRouter.h"
#include "SdlSession.h"
#include "SdlWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kokit::fw {

namespace {
/// Events handled in one pump at most, so that timers and repainting still get their
/// turn while a flood of pointer motion arrives.
constexpr int kMaxEventsPerPump = 256;
/// Used when SDL cannot tell the desktop's size.
constexpr TSizeF kFallbackScreenSize{1280, 1024};
constexpr char kExceptionTitle[] = "Error";

std::optional<float> ParseScale(const char* text) {
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < TSdlOptions::MinScale ||
        value > TSdlOptions::MaxScale)
        return std::nullopt;
    return value;
}

void ReportFailure(const char* what) {
    std::fprintf(stderr, "kokit: %s: %s\n", what, SDL_GetError());
}

struct TSdlFree {
    void operator()(char* p) const { SDL_free(p); }
};
} // namespace

TSdlOptions TSdlOptions::FromEnvironment() {
    TSdlOptions options;
    if (const char* scale = std::getenv("KOKIT_SCALE"); scale && *scale) {
        options.Scale = ParseScale(scale);
        if (!options.Scale)
            std::fprintf(stderr,
                         "kokit: KOKIT_SCALE=%s is not a number from %g to %g; using the "
                         "display's own scale\n",
                         scale, double(MinScale), double(MaxScale));
    }
    return options;
}

TSdlPlatform::TSdlPlatform(TSdlOptions options)
    : FOptions(std::move(options)),
      FSession(std::make_shared<TSdlSession>(FOptions.VideoDriver)),
      FRouter(std::make_unique<TSdlEventRouter>(*FSession)) {}

TSdlPlatform::~TSdlPlatform() = default;

const std::string& TSdlPlatform::VideoDriver() const { return FSession->VideoDriver(); }

std::unique_ptr<IWindow> TSdlPlatform::CreateWindow(TCommonCustomForm& form) {
    return std::make_unique<TSdlWindow>(FSession, form, FOptions.Scale);
}

// ---- the event pump -------------------------------------------------------------------

void TSdlPlatform::PumpEvents(TTimeMs maxWaitMs) {
    SDL_Event event;
    bool got = maxWaitMs > 0
                   ? SDL_WaitEventTimeout(&event, int(std::min<TTimeMs>(maxWaitMs, INT_MAX))) != 0
                   : SDL_PollEvent(&event) != 0;
    for (int budget = kMaxEventsPerPump; got; got = SDL_PollEvent(&event) != 0) {
        if (event.type == FSession->WakeEventType())
            FWakePending.store(false, std::memory_order_release);
        else
            FRouter->Dispatch(event);
        if (--budget == 0) break;
    }
}

void TSdlPlatform::Wake() {
    // One wake event in the queue is enough however often threads call this.
    if (FWakePending.exchange(true, std::memory_order_acq_rel)) return;
    SDL_Event event{};
    event.type = FSession->WakeEventType();
    if (SDL_PushEvent(&event) != 1) FWakePending.store(false, std::memory_order_release);
}

// ---- desktop services -----------------------------------------------------------------

float TSdlPlatform::ScreenScale() const {
    // SDL counts desktop and window sizes in device pixels on X11 and Windows.
    return FOptions.Scale.value_or(1.0f);
}

TSizeF TSdlPlatform::ScreenSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return kFallbackScreenSize;
    const float scale = ScreenScale();
    return {float(mode.w) / scale, float(mode.h) / scale};
}

std::string TSdlPlatform::ClipboardText() const {
    // SDL answers an empty string rather than null when there is nothing, but own it anyway.
    const std::unique_ptr<char, TSdlFree> text(SDL_GetClipboardText());
    return text ? std::string(text.get()) : std::string();
}

void TSdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) ReportFailure("could not set the clipboard text");
}

bool TSdlPlatform::HasPrimarySelection() const {
    return VideoDriver() == "x11" || VideoDriver() == "wayland";
}

std::string TSdlPlatform::PrimarySelectionText() const {
    if (!HasPrimarySelection()) return {};
    const std::unique_ptr<char, TSdlFree> text(SDL_GetPrimarySelectionText());
    return text ? std::string(text.get()) : std::string();
}

void TSdlPlatform::SetPrimarySelectionText(const std::string& text) {
    // Losing the primary selection costs the user nothing they asked for: no report.
    if (HasPrimarySelection()) SDL_SetPrimarySelectionText(text.c_str());
}

void TSdlPlatform::ShowMessage(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 SDL_GetKeyboardFocus()) == 0)
        return;
    // The message must not get lost where no message box can be shown.
    ReportFailure("could not show a message box");
    std::fprintf(stderr, "%s%s%s\n", title.c_str(), title.empty() ? "" : ": ", message.c_str());
}

void TSdlPlatform::ShowException(const std::string& message) {
    // Standard error keeps it too: a message box is gone once dismissed.
    std::fprintf(stderr, "Unhandled exception: %s\n", message.c_str());
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kExceptionTitle, message.c_str(),
                                 SDL_GetKeyboardFocus()) != 0)
        ReportFailure("could not show a message box");
}

std::optional<std::string> TSdlPlatform::OpenFileDialog(const std::string& title,
                                                        const std::vector<TFileFilter>& filters) {
    const TFileDialogOutcome outcome = FFileDialog.Run(title, filters);
    switch (outcome.Kind) {
    case TFileDialogOutcome::TKind::Chosen: return outcome.FileName;
    case TFileDialogOutcome::TKind::Cancelled: return std::nullopt;
    case TFileDialogOutcome::TKind::Unavailable: break;
    }
    if (FOpenFileFallback) return FOpenFileFallback(title, filters);
    return std::nullopt;
}

} // namespace kokit::fw
