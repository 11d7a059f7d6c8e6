#pragma once
// TKoGraphicsPassword: opens the picture-pattern lock screen (TFormGraphicsPassword) in
// one of four looks. Reading GraphicsPasswordForm creates the screen when none is open,
// builds its pattern control in the current Appearance and hands it the settings.
// Setting NoteMessage or UseName updates an open screen only.

#include <kokit/screens/GraphicsPasswordForm.h>
#include <kokit/screens/KoPasswordComponent.h>

namespace kokit {

enum class TAppearance { ApFirst, ApSecond, ApThird, ApFourth };

class TKoGraphicsPassword : public TKoPasswordComponent {
public:
    explicit TKoGraphicsPassword(fw::TComponent* AOwner) : TKoPasswordComponent(AOwner) {}

    TAppearance Appearance() const { return FAppearance; }
    /// With a screen open, shows the new look's number (1 … 4) in a message box and
    /// rebuilds the pattern control in it.
    void SetAppearance(TAppearance v);

    /// The open screen, created (owned by the application) when there is none.
    TFormGraphicsPassword* GraphicsPasswordForm();

protected:
    TKoPasswordScreen* CurrentScreen() const override { return TFormGraphicsPassword::Current(); }
    TKoPasswordScreen* ScreenForTexts() override { return TFormGraphicsPassword::Current(); }

private:
    int LookNumber() const { return int(FAppearance) + 1; }

    TAppearance FAppearance = TAppearance::ApFirst;
};

} // namespace kokit
