/*
 * Builds screen 4 as a stack of full-width button rows, each with a caption at the left and a
 * field at the right. The rows hold three edits, a check box, a two-way choice, a memo and a
 * recommendation headline, with a search bar docked at the bottom. The constructor places rows top
 * to bottom through a running offset. AddRow, AddEdit and AddCheck create the children and record
 * each numbered button in FButtons, which KoButton(number) reads with map::at and so throws for a
 * number never recorded.
 */
#include "Unit4.h"

#include "DemoAssets.h"
#include "DemoStyle.h"
#include "ScreenRegistry.h"

#include <kokit/framework/ClearEditButton.h>
#include <kokit/framework/ShadowEffect.h>

#include <algorithm>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
const TScreenRegistration registration(4, [](TComponent* owner) { return new TForm4(owner); });

using M = TButtonMode;
// Rows are kRowHeight tall. Captions span x 14 to 110 and fields start at x 116, leaving a 6-point
// gap after the caption.
constexpr float kRowHeight = 50, kCaptionLeft = 14, kCaptionWidth = 96, kFieldLeft = 116;
constexpr float kFontSize = 15.1f;
constexpr TAlphaColor kRowLine = 0xFFE2E2E2, kCaptionColor = 0xFF555555;
constexpr char kMemoLine[] = "请在这里填写详情，这里用的是memo，其它的用的是edit。";
constexpr char kHeadline[] =
    "<font color=\"#E33636\">[热点]</font>Kokit 2.9 发布：按钮、图片和签名板一次更新";
} // namespace

TForm4::TForm4(TComponent* AOwner) : TDemoScreen(AOwner, 4) {
    TLoadingScope loading(this);
    float top = 0;
    // Returns the current offset and moves it down by height, so three 50-point rows land at 0, 50
    // and 100, and the next row starts at 150.
    const auto next = [&](float height) {
        const float at = top;
        top += height;
        return at;
    };
    edit_danhao1 = AddEdit(*AddRow(66, "单号", next(kRowHeight), kRowHeight), "edit_danhao1",
                           "88888888888", "请输入单号");
    // Only the order-number row is given its edit through SetEdit; the customer and warehouse rows
    // are not.
    KoButton(66)->SetEdit(edit_danhao1);
    edit_kehu = AddEdit(*AddRow(67, "客户", next(kRowHeight), kRowHeight), "edit_kehu", "", "请输入客户");
    edit_cangku = AddEdit(*AddRow(68, "仓库", next(kRowHeight), kRowHeight), "edit_cangku", "", "请输入仓库");
    TKoButton& allow = *AddRow(69, "允许修改", next(kRowHeight), kRowHeight);
    AddCheck(70, allow, "允许", kFieldLeft);
    TKoButton& sex = *AddRow(71, "姓别", next(kRowHeight), kRowHeight);
    AddCheck(72, sex, "男", kFieldLeft)->SetIsChecked(true);
    AddCheck(73, sex, "女", kFieldLeft + 80);
    // Check boxes 72 and 73 share group 21, making them a two-way choice; 72 is marked checked
    // both before and after joining the group.
    KoButton(72)->SetGroupID(21);
    KoButton(73)->SetGroupID(21);
    KoButton(72)->SetIsChecked(true);

    constexpr float memoRowHeight = 110;
    TKoButton& notes = *AddRow(74, "各种详细备注", next(memoRowHeight), memoRowHeight);
    Memo1 = new TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(&notes);
    Memo1->SetBounds(kFieldLeft, 8, kScreenWidth - kFieldLeft - 20, memoRowHeight - 16);
    Memo1->TextSettings().SetWordWrap(true);
    Memo1->Lines().Add(kMemoLine);

    // Leaves a 12-point gap before the recommendation row; the returned offset is not needed.
    next(12);
    AddRow(77, "推荐产品", next(kRowHeight), kRowHeight);
    // The headline row is built here instead of through AddRow because it uses a picture-caption
    // mode, a 64-point height and wrapped mark-up text, so it is also stored under 78 by hand.
    TKoButton* news = CreateButton(this, Layout_Form, "KoButton78", M::bmBitmapCaptionMore, kScreenWidth,
                                   64, [](TKoButton& b) {
        LoadPicture(b.KoBitmap1().MultiResBitmap(), "photo_landscape");
        b.KoText1().SetText(kHeadline);
    });
    news->SetPosition({0, next(64)});
    SetSolidFill(*news, TAlphaColors::White);
    news->Stroke().SetColor(kRowLine);
    news->SetSides({TSide::Bottom});
    news->KoText1().TextSettings().SetWordWrap(true);
    news->KoText1().TextSettings().Font().SetSize(14.1f);
    FButtons[78] = news;
    BuildSearchBar();
}

// Creates a white row named KoButton<number> at the given top, with a right-arrow picture, a line
// on the bottom side only, and a grey leading-aligned caption.
TKoButton* TForm4::AddRow(int number, const char* caption, float top, float height) {
    TKoButton* row = CreateButton(this, Layout_Form, "KoButton" + std::to_string(number),
                                  M::bmCaptionAndMore, kScreenWidth, height, [&](TKoButton& b) {
        b.KoText1().SetText(caption);
        LoadPicture(b.KoBitmap1().MultiResBitmap(), "arrow_right");
    });
    row->SetPosition({0, top});
    SetSolidFill(*row, TAlphaColors::White);
    row->Stroke().SetColor(kRowLine);
    row->SetSides({TSide::Bottom});
    row->KoText1().TextSettings().Font().SetSize(kFontSize);
    row->KoText1().TextSettings().SetFontColor(kCaptionColor);
    row->KoText1().TextSettings().SetHorzAlign(TTextAlign::Leading);
    // The caption height is capped at kRowHeight, so the 110-point memo row keeps its caption in
    // its first 50 points instead of centred in the whole row.
    row->KoText1().SetBoundsRect({kCaptionLeft, 0, kCaptionLeft + kCaptionWidth, std::min(height, kRowHeight)});
    row->SetMouseEnterColor(0x08000000);
    FButtons[number] = row;
    return row;
}

TEdit* TForm4::AddEdit(TKoButton& row, const char* name, const char* text, const char* prompt) {
    auto* edit = new TEdit(this);
    edit->SetName(name);
    edit->SetParent(&row);
    // The edit is inset 9 points top and bottom of a 50-point row, giving height 32. It runs from
    // x 116 to 44 points short of the right edge.
    edit->SetBounds(kFieldLeft, 9, kScreenWidth - kFieldLeft - 44, kRowHeight - 18);
    edit->SetText(text);
    edit->SetTextPrompt(prompt);
    edit->SetFrameless(true);
    // The clear button is owned by the screen but parented to the edit, so it is drawn inside it.
    auto* clear = new TClearEditButton(this);
    clear->SetParent(edit);
    return edit;
}

// Check boxes are 76 by 34, centred vertically in a standard row at (50 - 34) / 2 = 8. Group
// selection colours are cleared except the font, so a selected box shows only as title-bar blue
// text.
TKoButton* TForm4::AddCheck(int number, TKoButton& row, const char* caption, float left) {
    TKoButton* check = CreateButton(this, &row, "KoButton" + std::to_string(number), M::bmCheckBox, 76,
                                    34, [&](TKoButton& b) {
        LoadPicture(b.KoBitmap1().MultiResBitmap(), "check_off");
        LoadPicture(b.KoBitmap2().MultiResBitmap(), "check_on");
        b.KoText1().SetText(caption);
    });
    check->SetPosition({left, (kRowHeight - 34) / 2});
    SetSolidFill(*check, kNone);
    RemoveStroke(*check);
    check->KoText1().TextSettings().Font().SetSize(kFontSize);
    check->SetGroupSelectedColor(kNone);
    check->SetGroupSelectedBorderColor(kNone);
    check->SetGroupSelectedFontColor(kTitleBarBlue);
    FButtons[number] = check;
    return check;
}

// Docks a 56-point white bar at the bottom of Rectangle_form with a shadow effect at direction
// -90. It places the scan and voice icons at its two ends and a rounded search field between them
// holding Edit_SouSuo.
void TForm4::BuildSearchBar() {
    constexpr float barHeight = 56;
    Rectangle2 = new TRectangle(this);
    Rectangle2->SetName("Rectangle2");
    Rectangle2->SetParent(Rectangle_form);
    Rectangle2->SetHeight(barHeight);
    Rectangle2->SetAlign(TAlignLayout::Bottom);
    Rectangle2->Fill().SetColor(TAlphaColors::White);
    Rectangle2->Stroke().SetKind(TBrushKind::None);
    auto* shadow = new TShadowEffect(this);
    shadow->SetParent(Rectangle2);
    shadow->SetDirection(-90);
    shadow->SetDistance(1);

    const std::pair<const char*, const char*> icons[] = {{"KoButton80", "icon_scan"},
                                                         {"KoButton81", "icon_voice"}};
    float left = 8;
    for (const auto& [name, picture] : icons) {
        TKoButton* b = CreateButton(this, Rectangle2, name, M::bmBitmapCenter, 40, 40, [&](TKoButton& p) {
            LoadPicture(p.KoBitmap1().MultiResBitmap(), picture);
        });
        b->SetPosition({left, (barHeight - 40) / 2});
        SetSolidFill(*b, kNone);
        RemoveStroke(*b);
        b->SetPressOpacity(0.6f);
        // After the first icon at x 8, left jumps to kScreenWidth - 48, so the second 40-wide icon
        // ends 8 points from the right edge.
        left = kScreenWidth - 48;
    }

    // The field is kScreenWidth - 112 wide at x 56, leaving 56 points at each end: 8 margin + 40
    // icon + 8 gap.
    TKoButton* field = CreateButton(this, Rectangle2, "KoButton79", M::bmOneText, kScreenWidth - 112, 36);
    field->SetPosition({56, (barHeight - 36) / 2});
    SetSolidFill(*field, 0xFFF1F3F6);
    RemoveStroke(*field);
    // A radius of 18 is half the 36-point height, which gives fully round ends.
    field->SetXRadius(18);
    field->SetYRadius(18);
    field->KoText1().SetText("");
    Edit_SouSuo = new TEdit(this);
    Edit_SouSuo->SetName("Edit_SouSuo");
    Edit_SouSuo->SetParent(field);
    // The edit sits 14 points inside each side of the field and 4 below its top.
    Edit_SouSuo->SetBounds(14, 4, field->Width() - 28, 28);
    Edit_SouSuo->SetFrameless(true);
    Edit_SouSuo->SetTextPrompt("搜索商品、订单或客户");
    field->SetEdit(Edit_SouSuo);
    FButtons[79] = field;
}

} // namespace pkokit
