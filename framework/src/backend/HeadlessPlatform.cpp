#include <kokit/framework/backend/HeadlessPlatform.h>

namespace kokit::fw {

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

THeadlessPlatform::THeadlessPlatform(float scale, TSizeF screen) : FScale(scale), FScreen(screen) {}

std::unique_ptr<IWindow> THeadlessPlatform::CreateWindow(TCommonCustomForm&) {
    return std::make_unique<THeadlessWindow>(*this);
}

void THeadlessPlatform::PumpEvents(TTimeMs) {
    // Input is injected directly into the forms; there is nothing to wait for.
}

void THeadlessPlatform::ShowMessage(const std::string& title, const std::string& message) {
    FMessages.push_back(title.empty() ? message : title + ": " + message);
}

std::optional<std::string> THeadlessPlatform::OpenFileDialog(const std::string&,
                                                             const std::vector<TFileFilter>&) {
    if (FFileAnswers.empty()) return std::nullopt;
    auto answer = FFileAnswers.front();
    FFileAnswers.pop_front();
    return answer;
}

void THeadlessPlatform::QueueOpenFileAnswer(std::optional<std::string> answer) {
    FFileAnswers.push_back(std::move(answer));
}

} // namespace kokit::fw
