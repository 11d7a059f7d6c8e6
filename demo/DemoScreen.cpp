#include "DemoScreen.h"

#include "DemoStyle.h"
#include "ScreenCatalog.h"

#include <kokit/framework/TextEditor.h>

#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kScreenWidth = 320;
}

bool RemoveFocusFromTextEditor(TCommonCustomForm& form) {
    auto* editor = dynamic_cast<TCustomTextEditor*>(form.Focused());
    if (!editor) return false;
    editor->ResetFocus();
    return true;
}

TDemoScreen::TDemoScreen(TComponent* AOwner, int number) : TForm(AOwner), FNumber(number) {
    const TScreenInfo& info = ScreenInfo(number);
    TLoadingScope loading(this);
    SetName("Form" + std::to_string(number));
    // The second button screen shares its caption with the first.
    SetCaption(number == 3 ? "Form2" : Name());
    SetClientSize({kScreenWidth, info.ClientHeight});
    SetPosition(TFormPosition::MainFormCenter);

    Rectangle_form = new TRectangle(this);
    Rectangle_form->SetName("Rectangle_form");
    Rectangle_form->SetParent(this);
    Rectangle_form->SetAlign(TAlignLayout::Client);
    Rectangle_form->Fill().SetColor(kScreenFill);
    Rectangle_form->Stroke().SetKind(TBrushKind::None);

    VertScrollBox_Form = new TVertScrollBox(this);
    VertScrollBox_Form->SetName("VertScrollBox_Form");
    VertScrollBox_Form->SetParent(Rectangle_form);
    VertScrollBox_Form->SetAlign(TAlignLayout::Client);
    VertScrollBox_Form->SetShowScrollBars(false);

    Layout_Form = new TLayout(this);
    Layout_Form->SetName("Layout_Form");
    Layout_Form->SetParent(VertScrollBox_Form);
    Layout_Form->SetHeight(info.ClientHeight - kTitleBarHeight);
    Layout_Form->SetAlign(TAlignLayout::Top);

    // Created last so that it lies on top and its shadow falls on the list.
    TitleBar = BuildTitleBar(this, Rectangle_form, info.Title);
    if (number == 2) UseTitleStrip(TitleBar);
    TitleBar.KoButton_Back->OnClick = [this](TComponent* s) { KoButton_BackClick(s); };
    OnKeyUp = [this](TComponent* s, int& key, char32_t& ch, TShiftState shift) {
        FormKeyUp(s, key, ch, shift);
    };
}

void TDemoScreen::KoButton_BackClick(TComponent*) {
    if (RemoveFocusFromTextEditor(*this)) return;
    Rectangle_form->SetParent(this); // a dialog may have moved it
    Close();
}

void TDemoScreen::FormKeyUp(TComponent* Sender, int& Key, char32_t&, TShiftState) {
    if (Key != vkKeys::Escape && Key != vkKeys::HardwareBack) return;
    Key = 0;
    if (!CancelDialogs()) KoButton_BackClick(Sender);
}

TCommonCustomForm* CreateDemoScreen(int number, TComponent* owner) {
    return new TDemoScreen(owner, number);
}

} // namespace pkokit
