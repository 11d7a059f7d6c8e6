#pragma once
// A backend without a display: forms render into bitmaps, message boxes and the
// clipboard are recorded, and the file dialog answers from a list the test prepared.

#include <kokit/framework/Platform.h>

#include <deque>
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
    void ShowMessage(const std::string& title, const std::string& message) override;
    std::optional<std::string> OpenFileDialog(const std::string& title,
                                              const std::vector<TFileFilter>& filters) override;

    /// Every message box shown so far, oldest first.
    const std::vector<std::string>& Messages() const { return FMessages; }
    void ClearMessages() { FMessages.clear(); }
    /// Answers for the next open-file dialogs; an empty optional stands for Cancel.
    void QueueOpenFileAnswer(std::optional<std::string> answer);
    /// Whether some window has text input switched on (an editor has the focus).
    bool TextInputActive() const { return FTextInputActive; }

private:
    friend class THeadlessWindow;
    float FScale;
    TSizeF FScreen;
    std::string FClipboard;
    std::vector<std::string> FMessages;
    std::deque<std::optional<std::string>> FFileAnswers;
    bool FTextInputActive = false;
};

} // namespace kokit::fw
