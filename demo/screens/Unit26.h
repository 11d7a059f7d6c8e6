#pragma once
// Screen 26: the gesture lock screen in capture mode, in verification mode, and in
// capture mode with the application checking the pattern itself.

#include "DemoScreen.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>
#include <kokit/screens/KoGesturePassword.h>
#include <kokit/visual/KoButton.h>

namespace pkokit {

/// The pattern the demonstration screens accept (cells numbered 1 to 9).
inline constexpr char kDemoPattern[] = "85247";
/// The user name the demonstration lock screens show.
inline constexpr char kDemoUserName[] = "Kokit 演示用户";

class TForm26 : public TDemoScreen {
public:
    explicit TForm26(kokit::fw::TComponent* AOwner);

    kokit::TKoGesturePassword* KoGesturePassword1 = nullptr;
    kokit::fw::TEdit* Edit1 = nullptr;
    kokit::fw::TMemo* Memo1 = nullptr;

    void KoButton35MouseUp();
    void KoButton3MouseUp();
    void KoButton1MouseUp();
    void KoGesturePassword1GetPassword(const std::string& S);

private:
    /// Capture mode with the screen's name and prompt.
    void PrepareCapture();
};

} // namespace pkokit
