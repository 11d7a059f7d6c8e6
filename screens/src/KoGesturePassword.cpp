/*
 * Hands out the single gesture screen, created on demand and configured from this component.
 */
#include <kokit/screens/KoGesturePassword.h>

namespace kokit {

TFormGesturePassword* TKoGesturePassword::GesturePasswordForm() {
    TFormGesturePassword* screen = TFormGesturePassword::CurrentOrNew();
    Configure(*screen);
    return screen;
}

} // namespace kokit
