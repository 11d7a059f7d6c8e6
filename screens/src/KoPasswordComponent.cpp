/*
 * Holds the password screen's settings and event handlers and pushes them onto a screen. Each
 * event setter copies all four handlers to the current screen at once. The text setters update the
 * prompt, Text1, or the name, Text2, when ScreenForTexts returns a screen. Configure copies the
 * events, the expected password, the attempt limit and both texts onto a given screen.
 */
#include <kokit/screens/KoPasswordComponent.h>

#include <kokit/core/Version.h>

namespace kokit {

using namespace kokit::fw;

const std::string& TKoPasswordComponent::Author() const { return KokitAuthor(); }
const std::string& TKoPasswordComponent::Version() const { return KokitVersion(); }

void TKoPasswordComponent::SetNoteMessage(const std::string& v) {
    FNoteMessage = v;
    if (TKoPasswordScreen* screen = ScreenForTexts()) screen->Text1->SetText(v);
}

void TKoPasswordComponent::SetUseName(const std::string& v) {
    FUseName = v;
    if (TKoPasswordScreen* screen = ScreenForTexts()) screen->Text2->SetText(v);
}

void TKoPasswordComponent::SetOnGetPassword(TPasswordEvent v) {
    FOnGetPassword = std::move(v);
    EventChanged();
}

void TKoPasswordComponent::SetOnForgotPasswordProc(TNotifyEvent v) {
    FOnForgotPasswordProc = std::move(v);
    EventChanged();
}

void TKoPasswordComponent::SetOnSwitchUsers(TNotifyEvent v) {
    FOnSwitchUsers = std::move(v);
    EventChanged();
}

void TKoPasswordComponent::SetOnTooManyAttempts(TNotifyEvent v) {
    FOnTooManyAttempts = std::move(v);
    EventChanged();
}

// Without a current screen the handlers are only stored, until Configure copies them.
void TKoPasswordComponent::EventChanged() const {
    if (TKoPasswordScreen* screen = CurrentScreen()) CopyEventsTo(*screen);
}

void TKoPasswordComponent::CopyEventsTo(TKoPasswordScreen& screen) const {
    screen.DoMyJob = FOnGetPassword;
    screen.FForgotPasswordProc = FOnForgotPasswordProc;
    screen.FSwitchUsers = FOnSwitchUsers;
    screen.FTooManyAttempts = FOnTooManyAttempts;
}

void TKoPasswordComponent::Configure(TKoPasswordScreen& screen) const {
    CopyEventsTo(screen);
    screen.RightPassword = FRightPassword;
    screen.MaxAttempts = FMaxAttempts;
    screen.Text2->SetText(FUseName);
    screen.Text1->SetText(FNoteMessage);
}

} // namespace kokit
