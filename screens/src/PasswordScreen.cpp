/*
 * Handles the password screen's outcomes: a finished pattern, wrong attempts, clicks on links and
 * the back key. Each path closes the screen through Finish with a result and, where needed, a
 * callback.
 */
#include <kokit/screens/PasswordScreen.h>

#include <kokit/framework/Control.h>

namespace kokit {

using namespace kokit::fw;

void TKoPasswordScreen::PatternEntered(const std::string& pattern) {
    if (Closing()) return;
    FResultPassword = pattern;
    // With no RightPassword set, any pattern is accepted.
    if (RightPassword.empty()) {
        Finish(mrOk, pattern);
    } else if (pattern != RightPassword) {
        WrongPattern();
    } else {
        const TPasswordEvent job = DoMyJob; // the screen may be gone when it returns
        // The callback captures copies and not the screen, so it can still run after the screen is
        // gone.
        Finish(mrOk, pattern, [job, pattern] {
            if (job) job(pattern);
        });
    }
}

void TKoPasswordScreen::WrongPattern() {
    if (Text1) Text1->SetText(WrongPasswordText);
    // A MaxAttempts of zero or less allows unlimited tries; otherwise the screen closes with
    // mrCancel once the count reaches MaxAttempts.
    if (MaxAttempts <= 0 || ++FWrongAttempts < MaxAttempts) return;
    const TNotifyEvent report = FTooManyAttempts;
    Finish(mrCancel, {}, [report, this] {
        if (report) report(this);
    });
}

void TKoPasswordScreen::LinkClicked(TComponent* link, const TNotifyEvent& handler, bool closes) {
    if (!handler || Closing()) return;
    const TNotifyEvent call = handler;
    if (closes)
        Finish(mrCancel, {}, [call, link] { call(link); });
    else
        call(link);
}

void TKoPasswordScreen::HandleBackKey(int& Key) {
    if (Key != vkKeys::HardwareBack && Key != vkKeys::Escape) return;
    // Setting Key to zero marks the key as handled.
    Key = 0;
    Cancel();
}

} // namespace kokit
