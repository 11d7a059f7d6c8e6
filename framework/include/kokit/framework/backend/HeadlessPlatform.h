#pragma once
// A backend without a display: forms render into bitmaps, message boxes, unhandled
// exceptions and the clipboard are recorded, and the file dialog answers from a list the test prepared, or
// is the in-app file chooser, driven by queued user steps.

#include <kokit/framework/Platform.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kokit::fw {

class THeadlessWindow;

class THeadlessPlatform final : public IPlatform {
public:
    explicit THeadlessPlatform(float scale = 1, TSizeF screen = {1280, 1024});

    std::unique_ptr<IWindow> CreateWindow(TCommonCustomForm& form) override;
    void PumpEvents(TTimeMs maxWaitMs) override;
    void Wake() override {}
    float ScreenScale() const override { return FScale; }
    TSizeF ScreenSize() const override { return FScreen; }
    std::string ClipboardText() const override { return FClipboard; }
    void SetClipboardText(const std::string& text) override { FClipboard = text; }
    /// Records the primary selection, as an X11 desktop keeps one.
    bool HasPrimarySelection() const override { return true; }
    std::string PrimarySelectionText() const override { return FPrimarySelection; }
    void SetPrimarySelectionText(const std::string& text) override { FPrimarySelection = text; }
    void ShowMessage(const std::string& title, const std::string& message) override;
    /// Writes the error to standard error and keeps it for TakeReportedExceptions.
    void ShowException(const std::string& message) override;
    /// The errors reported by every headless application of the process since the last
    /// call, oldest first. The test runner fails a test that leaves any behind: an
    /// exception that reached the default report went unnoticed.
    static std::vector<std::string> TakeReportedExceptions();
    std::optional<std::string> OpenFileDialog(const std::string& title,
                                              const std::vector<TFileFilter>& filters) override;
    void SetVKAutoShowMode(TVKAutoShowMode mode) override { FVKAutoShowMode = mode; }

    /// The on-screen keyboard's mode as the application last set it.
    TVKAutoShowMode VKAutoShowMode() const { return FVKAutoShowMode; }
    /// Every message box shown so far, oldest first.
    const std::vector<std::string>& Messages() const { return FMessages; }
    void ClearMessages() { FMessages.clear(); }
    /// Answers for the next open-file dialogs; an empty optional stands for Cancel.
    void QueueOpenFileAnswer(std::optional<std::string> answer);
    /// Shows the in-app file chooser for open-file dialogs instead of answering from
    /// the queue, as a desktop without a system dialog does.
    void SetUseInAppFileChooser(bool v) { FUseInAppFileChooser = v; }
    /// What the user does while a nested loop (a modal dialog) waits: each PumpEvents
    /// runs the next step, as a real backend delivers the next input event. A modal loop
    /// that waits when no step is left throws std::logic_error instead of hanging.
    void QueueUserStep(std::function<void()> step);
    /// Whether some window has text input switched on (an editor has the focus).
    bool TextInputActive() const { return FTextInputActive; }

private:
    friend class THeadlessWindow;
    float FScale;
    TSizeF FScreen;
    std::string FClipboard, FPrimarySelection;
    std::vector<std::string> FMessages;
    std::deque<std::optional<std::string>> FFileAnswers;
    std::deque<std::function<void()>> FUserSteps;
    bool FRunningUserStep = false;
    bool FUseInAppFileChooser = false;
    bool FTextInputActive = false;
    TVKAutoShowMode FVKAutoShowMode = TVKAutoShowMode::DefinedBySystem;
};

} // namespace kokit::fw
