#pragma once
// Screen 26: the gesture lock screen in capture mode, in verification mode, and in
// capture mode with the application checking the pattern itself.

#include "DemoScreen.h"
#include "PatternLockDemo.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>
#include <kokit/screens/KoGesturePassword.h>
#include <kokit/visual/KoButton.h>

namespace pkokit {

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
};

} // namespace pkokit
