/*
 * Builds the frame shared by every numbered demo screen from its catalogue entry: the background,
 * a scrolling entry column sized to what the title bar leaves, then the title bar on top, and
 * wires the back button, show and key-up handlers. Going back tries the focused text editor first,
 * then the screen's dialogs for keys, then closes the form. CreateDemoScreen uses a registered
 * factory for the number when there is one, else this plain frame.
 */
#include "DemoScreen.h"

#include "DemoStyle.h"
#include "ScreenCatalog.h"
#include "ScreenRegistry.h"

#include <kokit/framework/TextEditor.h>

#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

bool RemoveFocusFromTextEditor(TCommonCustomForm& form) {
    // Null when nothing is focused or the focused control is not a text editor, and then nothing
    // else happens.
    auto* editor = dynamic_cast<TCustomTextEditor*>(form.Focused());
    if (!editor) return false;
    editor->ResetFocus();
    return true;
}

TDemoScreen::TDemoScreen(TComponent* AOwner, int number) : TForm(AOwner), FNumber(number) {
    const TScreenInfo& info = ScreenInfo(number);
    // Held for the whole constructor, while every child is created and named.
    TLoadingScope loading(this);
    SetName("Form" + std::to_string(number));
    // The second button screen shares its caption with the first.
    SetCaption(number == 3 ? "Form2" : Name());
    SetClientSize({kScreenWidth, info.ClientHeight});
    SetPosition(TFormPosition::MainFormCenter);

    KoMobileBars1 = new TKoMobileBars(this);
    KoMobileBars1->SetName("KoMobileBars1");
    Rectangle_form = BuildScreenBackground(*this);
    // The column's height is the client height less the title bar's.
    const TEntryColumn column =
        BuildEntryColumn(*this, Rectangle_form, info.ClientHeight - kTitleBarHeight);
    VertScrollBox_Form = column.VertScrollBox_Form;
    Layout_Form = column.Layout_Form;

    // Created last so that it lies on top and its shadow falls on the list.
    TitleBar = BuildTitleBar(this, Rectangle_form, info.Title);
    if (number == 2) UseTitleStrip(TitleBar);
    TitleBar.KoButton_Back->OnClick = [this](TComponent* s) { KoButton_BackClick(s); };
    KoMobileBars1->SetTitleBar(TitleBar.Rectangle_Top);
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnKeyUp = [this](TComponent* s, int& key, char32_t& ch, TShiftState shift) {
        FormKeyUp(s, key, ch, shift);
    };
}

void TDemoScreen::KoButton_BackClick(TComponent*) {
    if (RemoveFocusFromTextEditor(*this)) return;
    // Put back onto the form before closing, in case a dialog moved it.
    Rectangle_form->SetParent(this); // a dialog may have moved it
    Close();
}

void TDemoScreen::FormShow(TComponent*) { KoMobileBars1->SetMobileBar(); }

void TDemoScreen::FormKeyUp(TComponent* Sender, int& Key, char32_t&, TShiftState) {
    if (Key != vkKeys::Escape && Key != vkKeys::HardwareBack) return;
    // Key is cleared before acting on Escape or the hardware Back key.
    Key = 0;
    if (!CancelDialogs()) KoButton_BackClick(Sender);
}

TCommonCustomForm* CreateDemoScreen(int number, TComponent* owner) {
    // A null factory falls through to the plain frame.
    if (const TScreenFactory factory = FindScreenFactory(number)) return factory(owner);
    return new TDemoScreen(owner, number);
}

} // namespace pkokit
