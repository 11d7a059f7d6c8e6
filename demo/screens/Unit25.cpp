/*
 * Builds screen 25: a memo, then two search rows, each an edit with a search picture on its right.
 * The second row sits in a rounded frame and its edit gets a clear button. Releasing an edit opens
 * or closes the one shared history drop-down for that edit, and picking an entry writes it into
 * the edit. Releasing a picture saves that edit's trimmed text through Form1's store when one
 * exists. The two edits hand themselves to the drop-down in different ways, chosen by
 * ToggleHistory's flag.
 */
#include "Unit25.h"

#include "DemoStyle.h"
#include "ScreenEntries.h"
#include "ScreenRegistry.h"
#include "Unit1.h"

#include <kokit/core/BuiltinIcons.h>
#include <kokit/framework/Application.h>
#include <kokit/framework/ClearEditButton.h>
#include <kokit/framework/Layout.h>

namespace pkokit {

using namespace kokit;

namespace {

constexpr float kMemoHeight = 60;
constexpr float kFieldHeight = 40;
constexpr float kSearchPictureWidth = 36;
constexpr float kSearchPicturePadding = 8;
constexpr float kFrameRadius = 20;
constexpr float kFrameInset = 12;
constexpr fw::TAlphaColor kFrameFill = 0xFFFFFFFF;
constexpr fw::TAlphaColor kFrameStroke = 0xFFC1A87D;

// Registers the factory under number 25 during static initialization, so the registry can create
// this screen by its number.
const TScreenRegistration kRegistration(25, [](fw::TComponent* owner) {
    return new TForm25(owner);
});

fw::TImage* SearchPicture(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name) {
    auto* image = new fw::TImage(owner);
    image->SetName(name);
    image->SetParent(parent);
    image->SetAlign(fw::TAlignLayout::Right);
    image->SetWidth(kSearchPictureWidth);
    // Margins of 8 on the second and fourth sides take 16 of the 40-high row, leaving 24 for the
    // icon, which Fit scales into that box.
    image->SetMargins({0, kSearchPicturePadding, 0, kSearchPicturePadding});
    image->SetBitmap(*BuiltinIconBitmap(TBuiltinIcon::Search));
    image->SetWrapMode(fw::TImageWrapMode::Fit);
    return image;
}

fw::TEdit* FieldEdit(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name) {
    auto* edit = new fw::TEdit(owner);
    edit->SetName(name);
    edit->SetParent(parent);
    edit->SetAlign(fw::TAlignLayout::Client);
    return edit;
}

// Strips spaces, tabs, CR and LF at both ends. For "  ab \n", first is 2 and last is 3, so
// substr(2, 2) gives "ab". Empty or all-blank input hits npos and returns an empty string, which
// SaveSearch treats as no text.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TForm25::TForm25(fw::TComponent* AOwner) : TDialogScreen(AOwner, 25) {
    KoDialogHistorySelectList1 = new TKoDialogHistorySelectList(this);
    KoDialogHistorySelectList1->SetName("KoDialogHistorySelectList1");
    Memo1 = AddMemo(*this, "Memo1", {"显示一个曾经输入过的历史记录列表"}, kMemoHeight);

    auto* row = new fw::TLayout(this);
    StackInColumn(*this, *row, kFieldHeight);
    Image1 = SearchPicture(this, row, "Image1");
    Edit1 = FieldEdit(this, row, "Edit1");

    Rectangle_Edit_001 = new fw::TRectangle(this);
    Rectangle_Edit_001->Fill().SetColor(kFrameFill);
    Rectangle_Edit_001->Stroke().SetColor(kFrameStroke);
    Rectangle_Edit_001->SetXRadius(kFrameRadius);
    Rectangle_Edit_001->SetYRadius(kFrameRadius);
    // The third side gets half the inset, 6 against the first side's 12.
    Rectangle_Edit_001->SetPadding({kFrameInset, 0, kFrameInset / 2, 0});
    StackInColumn(*this, *Rectangle_Edit_001, kFieldHeight);
    Image_Edit_001 = SearchPicture(this, Rectangle_Edit_001, "Image_Edit_001");
    Edit_001 = FieldEdit(this, Rectangle_Edit_001, "Edit_001");
    (new fw::TClearEditButton(Edit_001))->SetParent(Edit_001);

    // Assigning OnMouseUp replaces any earlier handler. The wrapper drops the mouse arguments and
    // runs only the moved-in action.
    const auto onRelease = [](fw::TControl& control, std::function<void()> action) {
        control.OnMouseUp = [action = std::move(action)](fw::TComponent*, fw::TMouseButton,
                                                         fw::TShiftState, float, float) { action(); };
    };
    // Edit1 is given to the list at Show time, while Edit_001 is set on the list beforehand (the
    // true flag).
    onRelease(*Edit1, [this] { ToggleHistory(*Edit1, false); });
    onRelease(*Edit_001, [this] { ToggleHistory(*Edit_001, true); });
    onRelease(*Image1, [this] { SaveSearch(*Edit1, "请先填写您最喜欢的东西"); });
    onRelease(*Image_Edit_001, [this] { SaveSearch(*Edit_001, "请先填写您要去的地方"); });
}

void TForm25::ToggleHistory(fw::TEdit& edit, bool asProperty) {
    // Releasing the edit again while the list is up only closes it, so each release toggles the
    // list.
    if (KoDialogHistorySelectList1->IsShowing()) {
        KoDialogHistorySelectList1->Close();
        return;
    }
    // The store is attached again on every open; without Form1 the list gets nullptr.
    KoDialogHistorySelectList1->SetKoSqlite(Form1 ? Form1->KoSqlite : nullptr);
    // A weak reference, so the pick callback writes only if the edit still exists when the list
    // answers.
    fw::TWeakRef<fw::TEdit> target(&edit);
    const auto putIntoField = [target](const std::string& text) {
        if (fw::TEdit* e = target.Get()) e->SetText(text);
    };
    if (asProperty) {
        KoDialogHistorySelectList1->SetEdit(&edit);
        KoDialogHistorySelectList1->Show(putIntoField);
    } else {
        KoDialogHistorySelectList1->Show(putIntoField, &edit);
    }
}

void TForm25::SaveSearch(fw::TEdit& edit, const std::string& emptyMessage) {
    const std::string text = Trimmed(edit.Text());
    if (text.empty()) {
        fw::ShowMessage(emptyMessage);
        return;
    }
    KoDialogHistorySelectList1->Close();
    // The edit's name is passed along with the text. Saving is skipped when Form1 or its store is
    // missing, yet the confirmation below is still shown.
    if (Form1 && Form1->KoSqlite) Form1->KoSqlite->SetLiShi(edit.Name(), text);
    fw::ShowMessage(text + "搜索记录已经保存");
}

} // namespace pkokit
