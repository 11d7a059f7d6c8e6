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

bool TFullScreenWindow::TakeAnswer() {
    if (FAnswered) return false;
    FAnswered = true;
    return true;
}

} // namespace kokit
