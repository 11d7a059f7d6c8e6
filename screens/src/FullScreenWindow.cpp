/*
 * A form that frees itself on close and marks itself answered, so TakeAnswer returns true only
 * once, and never after a close.
 */
#include <kokit/screens/FullScreenWindow.h>

namespace kokit {

TFullScreenWindow::TFullScreenWindow(fw::TComponent* AOwner) : TForm(AOwner) {
    OnClose = [this](fw::TComponent*, fw::TCloseAction& action) {
        FAnswered = true;
        action = fw::TCloseAction::Free;
        FormClose(action);
    };
}

bool TFullScreenWindow::TakeAnswer() {
    if (FAnswered) return false;
    FAnswered = true;
    return true;
}

} // namespace kokit
