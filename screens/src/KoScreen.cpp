#include <kokit/screens/KoScreen.h>

namespace kokit {

using namespace kokit::fw;

TKoScreen::TKoScreen(TComponent* AOwner, TScreenTiming timing) : TForm(AOwner), FTiming(timing) {
    OnClose = [this](TComponent*, TCloseAction& action) { HandleClose(action); };
}

void TKoScreen::CoverMainForm() {
    const TApplication* app = Application();
    const TCommonCustomForm* main = app ? app->MainForm() : nullptr;
    if (main && main != this) SetClientSize(main->ClientSize());
    SetPosition(TFormPosition::MainFormCenter);
}

void TKoScreen::BeginClosing() {
    if (FClosing) return;
    FClosing = true;
    // The name goes with the place: a new screen of this kind may be made before this
    // one is freed.
    SetName("");
    ClosingStarted();
}

void TKoScreen::HandleClose(TCloseAction& action) {
    if (FClosed) {
        // Closed already and about to be freed: nothing is left to do.
        action = TCloseAction::None;
        return;
    }
    FClosed = true;
    BeginClosing(); // closed from outside: the closing starts here
    AnswerOnClose();
    Closed();
    if (FTiming.ReleaseDelayMs <= 0) {
        action = TCloseAction::Free;
        return;
    }
    action = TCloseAction::Hide;
    NewDelayedStep(FTiming.ReleaseDelayMs, [this] { Release(); })->SetEnabled(true);
}

TTimer* TKoScreen::NewDelayedStep(int ms, std::function<void()> step) {
    auto* timer = new TTimer(this);
    timer->SetEnabled(false);
    timer->SetInterval(ms);
    timer->OnTimer = [step = std::move(step)](TComponent* sender) {
        static_cast<TTimer*>(sender)->SetEnabled(false);
        step();
    };
    return timer;
}

} // namespace kokit
