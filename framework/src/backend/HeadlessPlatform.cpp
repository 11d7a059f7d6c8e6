/*
 * A platform with no screen, for running forms without a display. Its windows do nothing but
 * report the platform's scale and record whether text input is on. Input comes from user steps
 * queued with QueueUserStep, and each PumpEvents call runs at most one of them. Messages are
 * collected in a list. Exceptions are printed and stored in one process-wide list that
 * TakeReportedExceptions drains. Open-file requests take queued answers unless the in-app chooser
 * is switched on.
 */
#include <kokit/framework/FileChooser.h>
#include <kokit/framework/ModalLoop.h>
#include <kokit/framework/backend/HeadlessPlatform.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace kokit::fw {

// Holds a reference to its platform, so the platform must outlive every window it creates.
class THeadlessWindow final : public IWindow {
public:
    explicit THeadlessWindow(THeadlessPlatform& platform) : FPlatform(platform) {}
    void Show() override {}
    void Hide() override {}
    void Activate() override {}
    void SetCaption(const std::string&) override {}
    void SetClientSize(TSizeF) override {}
    void SetPosition(TPointF) override {}
    void SetFullScreen(bool) override {}
    float Scale() const override { return FPlatform.FScale; }
    void Present(const TBitmap&, const TRectF&) override {}
    void SetTextInputActive(bool active, const TRectF&) override {
        FPlatform.FTextInputActive = active;
    }

private:
    THeadlessPlatform& FPlatform;
};

namespace {
struct TReportedExceptions {
    std::mutex Mutex;
    std::vector<std::string> Messages;
};
// A function-local static, so every headless platform in the process shares one list, created on
// first use.
TReportedExceptions& ReportedExceptions() {
    static TReportedExceptions reported;
    return reported;
}
} // namespace

THeadlessPlatform::THeadlessPlatform(float scale, TSizeF screen) : FScale(scale), FScreen(screen) {}

std::unique_ptr<IWindow> THeadlessPlatform::CreateWindow(TCommonCustomForm&) {
    return std::make_unique<THeadlessWindow>(*this);
}

// The wait time is ignored, and an empty queue with no modal form returns at once. A waiting modal
// form with nothing queued throws rather than returning with nothing done, since nothing else
// could ever answer it.
void THeadlessPlatform::PumpEvents(TTimeMs) {
    // Input is injected directly into the forms, or by the queued user steps while a
    // modal loop runs. A step's own event processing does not start the next one.
    if (FRunningUserStep) return;
    if (FUserSteps.empty()) {
        if (ModalForm())
            throw std::logic_error("THeadlessPlatform: a modal form waits for input and no user "
                                   "step is queued");
        return;
    }
    // The step is taken off the queue before it runs, so a step that queues further steps, or
    // throws, leaves the queue consistent.
    auto step = std::move(FUserSteps.front());
    FUserSteps.pop_front();
    // The guard clears the flag on the way out even when the step throws.
    struct TRunning {
        bool& Flag;
        explicit TRunning(bool& flag) : Flag(flag) { Flag = true; }
        ~TRunning() { Flag = false; }
    } running(FRunningUserStep);
    step();
}

void THeadlessPlatform::QueueUserStep(std::function<void()> step) {
    FUserSteps.push_back(std::move(step));
}

void THeadlessPlatform::ShowMessage(const std::string& title, const std::string& message) {
    // Title "Save" and message "Done" give "Save: Done"; an empty title keeps the message alone.
    FMessages.push_back(title.empty() ? message : title + ": " + message);
}

void THeadlessPlatform::ShowException(const std::string& message) {
    std::fprintf(stderr, "Unhandled exception: %s\n", message.c_str());
    TReportedExceptions& reported = ReportedExceptions();
    const std::lock_guard lock(reported.Mutex);
    reported.Messages.push_back(message);
}

std::vector<std::string> THeadlessPlatform::TakeReportedExceptions() {
    TReportedExceptions& reported = ReportedExceptions();
    const std::lock_guard lock(reported.Mutex);
    // Hands back everything gathered so far and leaves the list empty, so each message is returned
    // once.
    return std::exchange(reported.Messages, {});
}

std::optional<std::string> THeadlessPlatform::OpenFileDialog(
    const std::string& title, const std::vector<TFileFilter>& filters) {
    if (FUseInAppFileChooser) return RunFileChooser(title, filters);
    // With no queued answer the dialog counts as cancelled; a queued nullopt is returned as it is.
    if (FFileAnswers.empty()) return std::nullopt;
    auto answer = FFileAnswers.front();
    FFileAnswers.pop_front();
    return answer;
}

void THeadlessPlatform::QueueOpenFileAnswer(std::optional<std::string> answer) {
    FFileAnswers.push_back(std::move(answer));
}

} // namespace kokit::fw
