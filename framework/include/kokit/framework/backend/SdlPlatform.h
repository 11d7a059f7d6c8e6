#pragma once
// The desktop backend on SDL2: one real window per form, input from the window system,
// the system clipboard and message box, and an open-file dialog through zenity.
// Every call except Wake belongs on the thread that created the platform (the main
// thread): SDL's video layer is not thread-safe.

#include <kokit/framework/Platform.h>
#include <kokit/framework/backend/ZenityFileDialog.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kokit::fw {

class TSdlSession;
class TSdlEventRouter;

/// SDL could not start or could not make a window; the message carries SDL's reason.
class ESdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TSdlOptions {
    /// An SDL video driver to use ("x11", "wayland", "offscreen" …); empty lets SDL choose.
    std::string VideoDriver;
    /// Device pixels per unit for every window; unset uses the display's own ratio.
    std::optional<float> Scale;

    /// The environment's choices: KOKIT_SCALE (a number from MinScale to MaxScale) sets
    /// Scale. A value outside that range is reported on stderr and ignored.
    static TSdlOptions FromEnvironment();

    static constexpr float MinScale = 0.5f;
    static constexpr float MaxScale = 8.0f;
};

/// Asks the user for a file when no system dialog is available.
using TOpenFileFallback = std::function<std::optional<std::string>(
    const std::string& title, const std::vector<TFileFilter>& filters)>;

class TSdlPlatform final : public IPlatform {
public:
    /// Starts SDL's video subsystem; throws ESdlError when it cannot.
    explicit TSdlPlatform(TSdlOptions options = TSdlOptions::FromEnvironment());
    ~TSdlPlatform() override;
    TSdlPlatform(const TSdlPlatform&) = delete;
    TSdlPlatform& operator=(const TSdlPlatform&) = delete;

    std::unique_ptr<IWindow> CreateWindow(TCommonCustomForm& form) override;
    void PumpEvents(TTimeMs maxWaitMs) override;
    void Wake() override;
    float ScreenScale() const override;
    TSizeF ScreenSize() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    /// X11 and Wayland have a primary selection; other video drivers do not.
    bool HasPrimarySelection() const override;
    std::string PrimarySelectionText() const override;
    void SetPrimarySelectionText(const std::string& text) override;
    void ShowMessage(const std::string& title, const std::string& message) override;
    void ShowException(const std::string& message) override;
    std::optional<std::string> OpenFileDialog(const std::string& title,
                                              const std::vector<TFileFilter>& filters) override;
    /// A desktop has no on-screen keyboard to switch.
    void SetVKAutoShowMode(TVKAutoShowMode) override {}

    /// The SDL video driver in use, e.g. "x11".
    const std::string& VideoDriver() const;
    /// Answers OpenFileDialog when zenity is missing or cannot show its dialog.
    void SetOpenFileFallback(TOpenFileFallback fallback) { FOpenFileFallback = std::move(fallback); }
    /// The system dialog runner (tests point it at another program).
    void SetFileDialog(TZenityFileDialog dialog) { FFileDialog = std::move(dialog); }

private:
    TSdlOptions FOptions;
    std::shared_ptr<TSdlSession> FSession;
    std::unique_ptr<TSdlEventRouter> FRouter;
    std::atomic<bool> FWakePending{false};
    TZenityFileDialog FFileDialog;
    TOpenFileFallback FOpenFileFallback;
};

} // namespace kokit::fw
