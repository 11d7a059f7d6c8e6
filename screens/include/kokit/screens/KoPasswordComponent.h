#pragma once
// What the components that open the two pattern lock screens share: the published
// settings and events, and handing them to the screen. Setting an event while the
// screen is open hands it to the screen at once; RightPassword and MaxAttempts reach the
// screen at the next read of the screen property.

#include <kokit/screens/PasswordScreen.h>

#include <kokit/framework/Component.h>

#include <string>

namespace kokit {

class TKoPasswordComponent : public fw::TComponent {
public:
    const std::string& Author() const;
    const std::string& Version() const;

    /// The pattern to verify against; empty selects capture mode.
    const std::string& RightPassword() const { return FRightPassword; }
    void SetRightPassword(const std::string& v) { FRightPassword = v; }
    /// The prompt above the grid.
    const std::string& NoteMessage() const { return FNoteMessage; }
    void SetNoteMessage(const std::string& v);
    /// The user name under the avatar.
    const std::string& UseName() const { return FUseName; }
    void SetUseName(const std::string& v);
    /// Wrong patterns a verification accepts before the screen closes, reports
    /// OnTooManyAttempts and answers Cancel to KoShowModal's procedure; 0, the default,
    /// sets no limit.
    int MaxAttempts() const { return FMaxAttempts; }
    void SetMaxAttempts(int v) { FMaxAttempts = v < 0 ? 0 : v; }

    /// Verification mode: called with the pattern when it matches.
    const TPasswordEvent& OnGetPassword() const { return FOnGetPassword; }
    void SetOnGetPassword(TPasswordEvent v);
    /// The links for a forgotten pattern and for another account (sender: the link).
    /// Without a handler a link does nothing.
    const fw::TNotifyEvent& OnForgotPasswordProc() const { return FOnForgotPasswordProc; }
    void SetOnForgotPasswordProc(fw::TNotifyEvent v);
    const fw::TNotifyEvent& OnSwitchUsers() const { return FOnSwitchUsers; }
    void SetOnSwitchUsers(fw::TNotifyEvent v);
    /// The verification gave up after MaxAttempts wrong patterns.
    const fw::TNotifyEvent& OnTooManyAttempts() const { return FOnTooManyAttempts; }
    void SetOnTooManyAttempts(fw::TNotifyEvent v);

protected:
    using fw::TComponent::TComponent;

    /// The open screen of this component's kind, or nullptr.
    virtual TKoPasswordScreen* CurrentScreen() const = 0;
    /// The screen NoteMessage and UseName are written into when set: the open one, or
    /// (where the component says so) a new one; nullptr for none.
    virtual TKoPasswordScreen* ScreenForTexts() = 0;
    /// Hands every setting and event to the screen.
    void Configure(TKoPasswordScreen& screen) const;

private:
    void CopyEventsTo(TKoPasswordScreen& screen) const;
    void EventChanged() const;

    std::string FRightPassword, FNoteMessage, FUseName;
    int FMaxAttempts = 0;
    TPasswordEvent FOnGetPassword;
    fw::TNotifyEvent FOnForgotPasswordProc, FOnSwitchUsers, FOnTooManyAttempts;
};

} // namespace kokit
