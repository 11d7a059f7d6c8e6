/*
 * Keeps the chosen appearance and applies it to the graphics screen. Setting it shows the look
 * number in a message box and then rebuilds an open screen's pattern control. GraphicsPasswordForm
 * applies the look before configuring the screen.
 */
#include <kokit/screens/KoGraphicsPassword.h>

#include <kokit/framework/Application.h>

#include <string>

namespace kokit {

void TKoGraphicsPassword::SetAppearance(TAppearance v) {
    FAppearance = v;
    TFormGraphicsPassword* screen = TFormGraphicsPassword::Current();
    if (!screen) return;
    fw::ShowMessage(std::to_string(LookNumber()));
    // The message box may have let the screen close meanwhile.
    if ((screen = TFormGraphicsPassword::Current())) screen->ShowPasswordLayout(LookNumber());
}

TFormGraphicsPassword* TKoGraphicsPassword::GraphicsPasswordForm() {
    TFormGraphicsPassword* screen = TFormGraphicsPassword::CurrentOrNew();
    screen->ShowPasswordLayout(LookNumber());
    Configure(*screen);
    return screen;
}

} // namespace kokit
