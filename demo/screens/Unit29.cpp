/*
 * Builds screen 29: three white rows (count, total, message), each with a caption, an edit and an
 * optional unit, then a group-size note and a red submit button. The count and total edits type
 * through KoNumericKeypad1. Entering either one sets the system keyboard's auto show to Never, and
 * a click shows the keypad bound to that edit. Entering the message edit, resizing the screen and
 * closing it hide the keypad or restore the system mode, so Never does not linger.
 */
#include "Unit29.h"

#include "DemoStyle.h"
#include "ScreenEntries.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {

const TScreenRegistration kRegistration{29, [](TComponent* owner) { return new TForm29(owner); }};

constexpr float kRowHeight = 50, kRowRadius = 6, kCaptionWidth = 90, kUnitWidth = 30;
constexpr float kRowPadding = 12, kFontSize = 16;
constexpr TAlphaColor kCaptionColor = 0xFF333333;
constexpr float kNoteHeight = 30, kNoteFontSize = 13;
constexpr TAlphaColor kNoteColor = 0xFF999999;
constexpr float kButtonHeight = 46, kButtonRadius = 23;
constexpr TAlphaColor kEnvelopeRed = 0xFFE25B45;

TText* MakeText(TComponent* owner, TFmxObject* parent, const std::string& text, float width,
                TAlignLayout align, TTextAlign horz) {
    auto* t = new TText(owner);
    t->SetParent(parent);
    t->SetText(text);
    t->SetWidth(width);
    t->SetAlign(align);
    // Hit testing is off, so taps on a caption or unit do not stop at the text.
    t->SetHitTest(false);
    t->TextSettings().Font().SetSize(kFontSize);
    t->TextSettings().SetFontColor(kCaptionColor);
    t->TextSettings().SetHorzAlign(horz);
    return t;
}

} // namespace

TForm29::TForm29(TComponent* AOwner) : TDemoScreen(AOwner, 29) {
    KoNumericKeypad1 = new TKoNumericKeypad(this);
    KoNumericKeypad1->SetName("KoNumericKeypad1");

    // BuildRow fills Edit1 through its reference parameter, so Edit1 is set once this call
    // returns; UseKeypad below depends on that.
    Rectangle1 = BuildRow("Rectangle1", "红包个数", Edit1, "Edit1", "个");
    Rectangle2 = BuildRow("Rectangle2", "总金额", Edit2, "Edit2", "元");
    Rectangle3 = BuildRow("Rectangle3", "留言", Edit3, "Edit3", "");
    Edit3->SetTextPrompt("恭喜发财，大吉大利");
    UseKeypad(*Edit1);
    UseKeypad(*Edit2);
    // Entering the message edit restores the system keyboard and hides any keypad a number edit
    // left open.
    Edit3->OnEnter = [this](TComponent*) {
        SetVKAutoShowMode(TVKAutoShowMode::DefinedBySystem);
        KoNumericKeypad1->hide();
    };

    Text_GroupSize = new TText(this);
    Text_GroupSize->SetName("Text_GroupSize");
    Text_GroupSize->SetText("本群共20人");
    Text_GroupSize->TextSettings().Font().SetSize(kNoteFontSize);
    Text_GroupSize->TextSettings().SetFontColor(kNoteColor);
    Text_GroupSize->TextSettings().SetHorzAlign(TTextAlign::Leading);
    StackInColumn(*this, *Text_GroupSize, kNoteHeight);

    Button_zhuce = CreateButton(this, Layout_Form, "Button_zhuce", TButtonMode::bmOneText,
                                ClientWidth(), kButtonHeight,
                                [](TKoButton& b) { b.KoText1().SetText("塞钱进红包"); });
    SetSolidFill(*Button_zhuce, kEnvelopeRed);
    RemoveStroke(*Button_zhuce);
    // A radius of 23 is half the 46 height, so both ends are fully round.
    Button_zhuce->SetXRadius(kButtonRadius);
    Button_zhuce->SetYRadius(kButtonRadius);
    // Sets the caption again, this time with font 17 (kFontSize + 1), white and centered.
    SetSlotText(Button_zhuce->KoText1(), "塞钱进红包", kFontSize + 1, TAlphaColors::White,
                TTextAlign::Center);
    StackInColumn(*this, *Button_zhuce, kButtonHeight);

    // Each resize refreshes the mobile bar and hides the keypad.
    OnResize = [this](TComponent*) {
        KoMobileBars1->SetMobileBar();
        KoNumericKeypad1->hide();
    };
    // Puts the system keyboard mode back on close, since a number edit may have left it at Never.
    OnClose = [](TComponent*, TCloseAction&) {
        SetVKAutoShowMode(TVKAutoShowMode::DefinedBySystem);
    };
}

TRectangle* TForm29::BuildRow(const std::string& name, const std::string& caption, TEdit*& edit,
                              const std::string& editName, const std::string& unit) {
    auto* row = new TRectangle(this);
    row->SetName(name);
    row->Fill().SetColor(TAlphaColors::White);
    row->Stroke().SetKind(TBrushKind::None);
    row->SetXRadius(kRowRadius);
    row->SetYRadius(kRowRadius);
    row->SetPadding({kRowPadding, 0, kRowPadding, 0});
    StackInColumn(*this, *row, kRowHeight);

    MakeText(this, row, caption, kCaptionWidth, TAlignLayout::Left, TTextAlign::Leading);
    // An empty unit adds no unit text, so the edit extends to the right padding.
    if (!unit.empty()) MakeText(this, row, unit, kUnitWidth, TAlignLayout::Right, TTextAlign::Trailing);
    edit = new TEdit(this);
    edit->SetName(editName);
    edit->SetParent(row);
    edit->SetAlign(TAlignLayout::Client);
    edit->SetFrameless(true);
    edit->TextSettings().Font().SetSize(kFontSize);
    // Number rows right-align against the unit and prompt "0"; the unit-less message row aligns
    // left with an empty prompt, which the constructor then replaces for Edit3.
    edit->TextSettings().SetHorzAlign(unit.empty() ? TTextAlign::Leading : TTextAlign::Trailing);
    edit->SetTextPrompt(unit.empty() ? "" : "0");
    return row;
}

void TForm29::UseKeypad(TEdit& edit) {
    edit.SetKeyboardType(TVirtualKeyboardType::DecimalNumberPad);
    // Never on enter keeps the system keyboard from showing while this edit has focus.
    edit.OnEnter = [](TComponent*) { SetVKAutoShowMode(TVKAutoShowMode::Never); };
    // Shows the keypad bound to the edit that was clicked.
    edit.OnClick = [this, &edit](TComponent*) { KoNumericKeypad1->show(&edit); };
}

} // namespace pkokit
