/*
 * A frame holding a 3x4 keypad, with a top hide bar that forwards clicks to OnHideRequest and
 * twelve key rectangles built from kKeyTexts in order. Each key carries a TText caption. Clicking
 * a key reads that caption and types it into the current editor through TypeInto. TypeInto edits
 * the text as decoded code points at the selection start, handles backspace and a clear key, and
 * respects ReadOnly and MaxLength.
 */
#include <kokit/screens/NumericKeypad.h>

#include "ScreenArt.h"

#include <kokit/framework/Utf8.h>

#include <array>

namespace kokit {

using namespace kokit::fw;

namespace {

// Twelve texts, one per grid cell of the 3 x 4 layout. The clear key has no entry here.
constexpr std::array<const char*, 12> kKeyTexts{"1", "2", "3", "4", "5", "6",
                                                "7", "8", "9", ".", "0", TMyNumericKeypad::kBackspaceKey};
constexpr int kColumns = 3, kRows = 4;
constexpr TAlphaColor kBackgroundColor = TAlphaColors::White;
constexpr TAlphaColor kBarColor = 0xFFF5F5F5, kBarLineColor = 0xFFBFBFBF;
constexpr TAlphaColor kKeyLineColor = 0xFFD6D6D6;
constexpr float kKeyLineThickness = 0.25f;
constexpr float kKeyFontSize = 25;
constexpr TAlphaColor kKeyTextColor = 0xFF333333, kBackspaceColor = 0xFFFF7733;
constexpr float kBarPictureSize = 40, kBackspacePictureSize = 36;

// Hover colours swap on enter and leave, going back to kKeyColor.
void SetHoverColours(TRectangle* r) {
    r->OnMouseEnter = [r](TComponent*) { r->Fill().SetColor(TMyNumericKeypad::kKeyHoverColor); };
    r->OnMouseLeave = [r](TComponent*) { r->Fill().SetColor(TMyNumericKeypad::kKeyColor); };
}

} // namespace

// The key area is kPadHeight tall and aligned to the bottom of the design-size frame.
TMyNumericKeypad::TMyNumericKeypad(TComponent* AOwner) : TFrame(AOwner) {
    TLoadingScope loading(this);
    SetSize(kDesignWidth, kDesignHeight);

    Layout_NumberInPut = new TLayout(this);
    Layout_NumberInPut->SetParent(this);
    Layout_NumberInPut->SetHeight(kPadHeight);
    Layout_NumberInPut->SetAlign(TAlignLayout::Bottom);

    Rectangle11 = new TRectangle(this);
    Rectangle11->SetParent(Layout_NumberInPut);
    Rectangle11->SetAlign(TAlignLayout::Client);
    Rectangle11->Fill().SetColor(kBackgroundColor);
    Rectangle11->Stroke().SetKind(TBrushKind::None);

    BuildHideBar();
    BuildKeys();
}

void TMyNumericKeypad::BuildHideBar() {
    Rectangle4 = new TRectangle(this);
    Rectangle4->SetParent(Rectangle11);
    Rectangle4->SetHeight(kHideBarHeight);
    Rectangle4->SetAlign(TAlignLayout::Top);
    Rectangle4->Fill().SetColor(kBarColor);
    Rectangle4->Stroke().SetColor(kBarLineColor);
    Rectangle4->OnMouseEnter = [this](TComponent*) { Rectangle4->Fill().SetColor(kKeyHoverColor); };
    Rectangle4->OnMouseLeave = [this](TComponent*) { Rectangle4->Fill().SetColor(kBarColor); };
    Rectangle4->OnClick = [this](TComponent* Sender) {
        if (OnHideRequest) OnHideRequest(Sender);
    };

    Image1 = new TImage(this);
    Image1->SetParent(Rectangle4);
    Image1->SetSize(kBarPictureSize, kBarPictureSize);
    Image1->SetAlign(TAlignLayout::Center);
    Image1->SetHitTest(false);
    art::Draw(art::TPicture::Collapse, kBarPictureSize, kBarPictureSize, Image1->MultiResBitmap());
}

void TMyNumericKeypad::BuildKeys() {
    GridPanelLayout1 = new TGridPanelLayout(this);
    GridPanelLayout1->SetParent(Rectangle11);
    GridPanelLayout1->SetAlign(TAlignLayout::Client);
    // Columns are 100 / 3 = 33.3% wide and rows 100 / 4 = 25% high.
    const TGridPanelLayout::TCellItem column{TGridPanelLayout::TSizeStyle::Percent, 100.0f / kColumns};
    const TGridPanelLayout::TCellItem row{TGridPanelLayout::TSizeStyle::Percent, 100.0f / kRows};
    GridPanelLayout1->SetColumnCollection(std::vector(kColumns, column));
    GridPanelLayout1->SetRowCollection(std::vector(kRows, row));
    // Keys are numbered by index from 1, so Rectangle_Key12 is the backspace key.
    for (std::size_t i = 0; i < kKeyTexts.size(); ++i)
        Keys.push_back(BuildKey(kKeyTexts[i], int(i) + 1));
}

TRectangle* TMyNumericKeypad::BuildKey(const std::string& text, int number) {
    auto* key = new TRectangle(this);
    key->SetName("Rectangle_Key" + std::to_string(number));
    key->SetParent(GridPanelLayout1);
    key->Fill().SetColor(kKeyColor);
    key->Stroke().SetColor(kKeyLineColor);
    key->Stroke().SetThickness(kKeyLineThickness);
    SetHoverColours(key);
    key->OnClick = [this, key](TComponent*) { KeyClicked(*key); };

    auto* caption = new TText(this);
    caption->SetParent(key);
    caption->SetAlign(TAlignLayout::Client);
    caption->SetHitTest(false);
    caption->SetText(text);
    caption->TextSettings().Font().SetSize(kKeyFontSize);
    caption->TextSettings().SetFontColor(kKeyTextColor);
    // KeyClicked reads the caption's text, so the caption stays a child of the key even though it
    // is hidden.
    if (text == kBackspaceKey) {
        // Shown as a picture; the hidden text still says what the key does.
        caption->SetVisible(false);
        caption->TextSettings().SetFontColor(kBackspaceColor);
        auto* picture = new TImage(this);
        picture->SetParent(key);
        picture->SetSize(kBackspacePictureSize, kBackspacePictureSize);
        picture->SetAlign(TAlignLayout::Center);
        picture->SetHitTest(false);
        art::Draw(art::TPicture::Backspace, kBackspacePictureSize, kBackspacePictureSize,
                  picture->MultiResBitmap());
    }
    return key;
}

// Each TText child is typed. The backspace picture is a TImage, so the cast skips it. Without an
// editor nothing is typed.
void TMyNumericKeypad::KeyClicked(const TRectangle& key) {
    for (int i = 0; i < key.ChildrenCount(); ++i) {
        auto* caption = dynamic_cast<TText*>(key.Children(i));
        TCustomTextEditor* edit = Aedit();
        if (caption && edit) TypeInto(*edit, caption->Text());
    }
}

void TMyNumericKeypad::TypeInto(TCustomTextEditor& edit, const std::string& key) {
    if (edit.ReadOnly()) return;
    if (key == kClearKey) {
        edit.SetText(""); // the caret goes to the end
        return;
    }
    // Working on decoded code points makes backspace remove a whole character, not one UTF-8 byte.
    // A negative SelStart is clamped to 0 and one past the end to the text's size.
    std::u32string text = utf8::Decode(edit.Text());
    const std::size_t at = std::min(std::size_t(std::max(edit.SelStart(), 0)), text.size());
    // For example, "12.5" with the caret at 4 erases index 3 and leaves "12." with the caret at 3.
    // At position 0 nothing changes.
    if (key == kBackspaceKey) {
        if (at == 0) return;
        text.erase(at - 1, 1);
        edit.SetText(utf8::Encode(text));
        edit.SetCaretPosition(int(at) - 1);
        return;
    }
    const std::u32string typed = utf8::Decode(key);
    // A MaxLength of 0 or less means no limit. With MaxLength 4 and "12.5", a typed "6" is
    // refused, since 4 + 1 > 4. Only SelStart is used, so selected text is not removed before
    // inserting.
    if (edit.MaxLength() > 0 && text.size() + typed.size() > std::size_t(edit.MaxLength())) return;
    text.insert(at, typed);
    edit.SetText(utf8::Encode(text));
    edit.SetCaretPosition(int(at + typed.size()));
}

} // namespace kokit
