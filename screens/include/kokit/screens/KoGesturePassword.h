#pragma once
// TKoGesturePassword: opens the gesture lock screen (TFormGesturePassword). Reading
// GesturePasswordForm creates the screen when none is open and hands it the current
// settings; show it with Show (verification: OnGetPassword receives the right pattern)
// or with KoShowModal (capture: the procedure receives what was drawn). Setting
// NoteMessage or UseName writes into the screen, creating it when needed.

#include <kokit/screens/GesturePasswordForm.h>
#include <kokit/screens/KoPasswordComponent.h>

namespace kokit {

class TKoGesturePassword : public TKoPasswordComponent {
public:
    explicit TKoGesturePassword(fw::TComponent* AOwner) : TKoPasswordComponent(AOwner) {}

    /// The open screen, created (owned by the application) when there is none.
    TFormGesturePassword* GesturePasswordForm();

protected:
    TKoPasswordScreen* CurrentScreen() const override { return TFormGesturePassword::Current(); }
    TKoPasswordScreen* ScreenForTexts() override { return GesturePasswordForm(); }
};

} // namespace kokit
