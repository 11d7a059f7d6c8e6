#include <kokit/screens/KoGesturePassword.h>

#include <kokit/framework/Application.h>

namespace kokit {

TFormGesturePassword* TKoGesturePassword::GesturePasswordForm() {
    TFormGesturePassword* screen = TFormGesturePassword::Current();
    if (!screen) screen = new TFormGesturePassword(fw::Application());
    Configure(*screen);
    return screen;
}

} // namespace kokit
