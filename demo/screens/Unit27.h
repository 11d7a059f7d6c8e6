#pragma once
// Screen 27: the picture-pattern lock screen in its four looks, in capture mode, in
// verification mode, and in capture mode with the application checking the pattern.

#include "DemoScreen.h"
#include "PatternLockDemo.h"

#include <kokit/framework/ComboBox.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>
#include <kokit/framework/Text.h>
#include <kokit/screens/KoGraphicsPassword.h>

namespace pkokit {

class TForm27 : public TDemoScreen {
public:
    explicit TForm27(kokit::fw::TComponent* AOwner);

    kokit::TKoGraphicsPassword* KoGraphicsPassword1 = nullptr;
    kokit::fw::TEdit* Edit1 = nullptr;
    kokit::fw::TMemo* Memo1 = nullptr;
    kokit::fw::TText* Label1 = nullptr; ///< "外观："
    kokit::fw::TComboBox* ComboBox1 = nullptr;

    void KoButton35MouseUp();
    void KoButton3MouseUp();
    void KoButton1MouseUp();
    void KoGraphicsPassword1GetPassword(const std::string& S);
    void ComboBox1Change();

private:
    void BuildAppearanceRow();
};

} // namespace pkokit
