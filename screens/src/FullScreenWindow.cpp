#include <kokit/screens/FullScreenWindow.h>

namespace kokit {

TFullScreenWindow::TFullScreenWindow(fw::TComponent* AOwner) : TForm(AOwner) {
    OnClose = [this](fw::TComponent*, fw::TCloseAction& action) {
        FAnswered = true;
        action = fw::TCloseAction::Free;
        FormClose(action);
        // Gone for the application from now on, though freed a little later: its name is
        // free for the next opening's window.
        SetName("");
    };
}

void TFullScreenWindow::FillScreen(fw::TSizeF designSize) {
    const fw::TApplication* app = fw::Application();
    const fw::TCommonCustomForm* main = app ? app->MainForm() : nullptr;
    SetClientSize(main && main != this ? main->ClientSize() : designSize);
    SetPosition(fw::TFormPosition::MainFormCenter);
}

bool TFullScreenWindow::TakeAnswer() {
    if (FAnswered) return false;
    FAnswered = true;
    return true;
}

} // namespace kokit
