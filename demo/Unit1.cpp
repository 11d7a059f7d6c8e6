/*
 * Builds the main screen in its constructor and wires up its handlers. Inside a loading scope it
 * creates the mobile-bars component and the background, then the bottom tab bar, the scrolling
 * list, the title bar with its picture strip, and the database component. The list is driven by
 * one table: each entry's kind picks its button mode, height and styling, and a non-zero screen
 * number makes a mouse release on the entry open that screen. The back button, Back, Escape and
 * the hardware back key all go through one handler. That handler first takes focus away from a
 * text editor and closes the form only when there was none to take.
 */
#include "Unit1.h"

#include "DemoAssets.h"
#include "DemoScreen.h"
#include "DemoSecrets.h"
#include "DemoStyle.h"
#include "ScreenCatalog.h"
#include "TabBar.h"

#include <algorithm>
#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

TForm1* Form1 = nullptr;

namespace {
constexpr char kTitleMarkup[] =
    "Kokit <font color=\"#E33636\">系列</font> 控件 <font color=\"#3675E3\">功能测试</font>";

constexpr float kSideMargin = 5;
constexpr float kListHeight = 1433;
// The list rows span the form less the 5 margin on each side: 320 − 10 = 310.
constexpr float kRowWidth = TForm1::kWidth - 2 * kSideMargin;

// Tabs of the bottom bar.
constexpr TAlphaColor kTabCheckedFontColor = 0xFF4169E1;
// There are exactly kTabCount entries, which BuildBottomBar relies on when it copies the tab
// pointers into a fixed array.
constexpr TTabDef kTabs[TForm1::kTabCount] = {
    {"消息", "99+", "tab_message"},
    {"频道", "", "tab_channel"},
    {"小世界", "8", "tab_world"},
    {"联系人", "", "tab_contacts"},
    {"动态", "  ", "tab_moments"}, // two blanks: a dot without a number
};

// Rows of the list.
constexpr float kHeadingHeight = 48, kPictureRowHeight = 45, kPlainRowHeight = 48;
constexpr float kRowTextLeft = 15, kRowTextWidth = 280, kRowFontSize = 16.1f;
constexpr float kPictureRowFontSize = 14.1f;
constexpr TAlphaColor kPictureRowHover = 0xFFF5F5F5, kPictureRowHoverText = 0xFF4682B4;
constexpr TAlphaColor kDetailTextColor = 0xFF9B9A9A;
constexpr float kRowArrowSize = 32, kRowArrowLeft = 275, kRowArrowTop = 8;
constexpr float kPhotoWidth = 55, kPhotoHeight = 44, kPhotoRadius = 21.8f;

enum class TRowKind { Heading, Picture, Plain };

struct TEntryDef {
    const char* Name;
    const char* Text;
    int Screen; // 0: opens nothing
    TRowKind Kind;
    // Only Picture rows use it, for the row's left picture.
    const char* Picture = nullptr;
};

// Listed top to bottom in the order the rows appear. The screen numbers run from 2 to 30 in table
// order, and the heading opens nothing.
const TEntryDef kEntries[] = {
    {"KoButton77", "展示TKoButton控件功能", 0, TRowKind::Heading},
    {"KoButton78", "功能展示<font color=\"#E33636\">（1）</font>", 2, TRowKind::Picture, "entry_button"},
    {"KoButton1", "功能展示<font color=\"#E33636\">（2）</font>", 3, TRowKind::Picture, "entry_check"},
    {"KoButton2", "功能展示<font color=\"#E33636\">（3）</font>", 4, TRowKind::Picture, "entry_form"},
    {"KoButton3", "展示TKoImage控件功能", 5, TRowKind::Plain},
    {"KoButton5", "展示TKoText控件功能", 6, TRowKind::Plain},
    {"KoButton7", "展示TKoDialogWait控件功能", 7, TRowKind::Plain},
    {"KoButton9", "展示TKoDialogToast控件功能", 8, TRowKind::Plain},
    {"KoButton11", "展示TKoArc控件功能", 9, TRowKind::Plain},
    {"KoButton13", "展示TKoSignaturePad控件功能", 10, TRowKind::Plain},
    {"KoButton15", "展示TKoDialogSignaturePad控件功能", 11, TRowKind::Plain},
    {"KoButton17", "展示TKoDialogMessage控件功能", 12, TRowKind::Plain},
    {"KoButton4", "展示TKoDialogInput控件功能", 13, TRowKind::Plain},
    {"KoButton6", "展示TKoDialogAsk控件功能", 14, TRowKind::Plain},
    {"KoButton8", "展示TKoDialogCalendar控件功能", 15, TRowKind::Plain},
    {"KoButton10", "展示TKoDialogSlideSelect控件功能", 16, TRowKind::Plain},
    {"KoButton12", "展示TKoDialogSelectList控件功能", 17, TRowKind::Plain},
    {"KoButton14", "展示TKoDialogMultiSelectList控件功能", 18, TRowKind::Plain},
    {"KoButton16", "展示TKoPopupMenu控件功能", 19, TRowKind::Plain},
    {"KoButton18", "展示TKoScan控件功能", 20, TRowKind::Plain},
    {"KoButton19", "展示TKoDialogDownLoadProgress控件功能", 21, TRowKind::Plain},
    {"KoButton20", "展示TKoDialogAdvertisementBitmap控件功能", 22, TRowKind::Plain},
    {"KoButton21", "展示TKoSqlite控件功能", 23, TRowKind::Plain},
    {"KoButton22", "展示TKoHint控件功能", 24, TRowKind::Plain},
    {"KoButton23", "展示TKoDialogHistorySelectList控件功能", 25, TRowKind::Plain},
    {"KoButton24", "展示TKoGesturePassword控件功能", 26, TRowKind::Plain},
    {"KoButton25", "展示TKoGraphicsPassword控件功能", 27, TRowKind::Plain},
    {"KoButton26", "展示TKoViewAImage控件功能", 28, TRowKind::Plain},
    {"KoButton27", "展示TKoNumericKeypad控件功能", 29, TRowKind::Plain},
    {"KoButton28", "展示TKoGetACustomPic控件功能", 30, TRowKind::Plain},
};

const TSides kBottomOnly{TSide::Bottom};

// Rewrites the slot with its own text to apply the heading's size, colour and alignment. The
// picture slot is hidden, and the press opacity stays at 1, where picture rows use 0.5 and plain
// rows 0.6.
void StyleHeading(TKoButton& b) {
    SetSlotText(b.KoText1(), b.KoText1().Text(), kRowFontSize, kEntryTextColor,
                TTextAlign::Leading, true);
    b.KoText1().SetPositionX(kRowTextLeft);
    b.KoText1().SetWidth(kRowTextWidth);
    b.KoBitmap1().SetVisible(false);
    SetStrokeSides(b, kBottomOnly, kEntryLineColor);
    SetSolidFill(b, kNone);
    b.SetPressOpacity(1);
}

// Picture rows get a white fill, a hover colour for the row and its text, and a photo with rounded
// corners. A radius of 21.8 on a 55 × 44 photo is just under half its height, so the ends are
// almost round.
void StylePictureRow(TKoButton& b) {
    SetSolidFill(b, TAlphaColors::White);
    SetStrokeSides(b, kBottomOnly, TKoButton::DefaultStrokeColor);
    b.SetMouseEnterColor(kPictureRowHover);
    b.SetMouseEnterTextColor(kPictureRowHoverText);
    b.SetPressDistance(1);
    b.SetPressOpacity(0.5f);
    SetSlotText(b.KoText1(), b.KoText1().Text(), kPictureRowFontSize, kEntryTextColor,
                TTextAlign::Leading);
    TKoBitmap& photo = b.KoBitmap2();
    photo.SetXRadius(kPhotoRadius);
    photo.SetYRadius(kPhotoRadius);
    b.KoText2().TextSettings().SetFontColor(kDetailTextColor);
    b.KoText3().TextSettings().SetFontColor(kDetailTextColor);
    b.KoText4().TextSettings().SetFontColor(TAlphaColors::White);
}

void StylePlainRow(TKoButton& b) {
    SetSlotText(b.KoText1(), b.KoText1().Text(), kRowFontSize, kEntryTextColor,
                TTextAlign::Leading);
    // The text runs from 15 to 295 across and over the whole 48 height. The arrow sits at 275 to
    // 307 across and 8 to 40 down, which leaves 8 above and below it.
    b.KoText1().SetBoundsRect({kRowTextLeft, 0, kRowTextLeft + kRowTextWidth, kPlainRowHeight});
    LoadPicture(b.KoBitmap1().MultiResBitmap(), "arrow_right");
    b.KoBitmap1().SetBoundsRect({kRowArrowLeft, kRowArrowTop, kRowArrowLeft + kRowArrowSize,
                                 kRowArrowTop + kRowArrowSize});
    SetStrokeSides(b, kBottomOnly, kEntryLineColor);
    SetSolidFill(b, kNone);
    b.SetPressOpacity(0.6f);
}
} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    // Everything below is built while the form counts as loading; the scope ends with the
    // constructor, and that is when the store's connection opens.
    TLoadingScope loading(this);
    SetName("Form1");
    SetCaption("Form1");
    SetClientSize({kWidth, kHeight});
    SetPosition(TFormPosition::ScreenCenter);

    KoMobileBars1 = new TKoMobileBars(this);
    KoMobileBars1->SetName("KoMobileBars1");
    // The background must exist before the bars and the list, because they are all parented to it.
    Rectangle_form = BuildScreenBackground(*this);

    BuildBottomBar();
    BuildEntryList();
    TitleBar = BuildTitleBar(this, Rectangle_form, kTitleMarkup);
    UseTitleStrip(TitleBar);
    TitleBar.KoButton_Back->OnClick = [this](TComponent* s) { KoButton_BackClick(s); };
    // FormShow passes no bar of its own, so the component uses this rectangle.
    KoMobileBars1->SetTitleBar(TitleBar.Rectangle_Top);
    BuildStore();

    OnShow = [this](TComponent* s) { FormShow(s); };
    OnKeyUp = [this](TComponent* s, int& key, char32_t& ch, TShiftState shift) {
        FormKeyUp(s, key, ch, shift);
    };
}

void TForm1::BuildBottomBar() {
    TTabBar bar = BuildTabBar(this, Rectangle_form, kTabs, kTabGroup, kTabCheckedFontColor);
    Rectangle_Bottom = bar.Rectangle_Bottom;
    GridPanelLayout_Bottom = bar.GridPanelLayout_Bottom;
    // bar.Tabs holds one button per kTabs entry, so exactly kTabCount pointers fill the array.
    std::copy(bar.Tabs.begin(), bar.Tabs.end(), KoButton_Bottom.begin());
}

void TForm1::BuildEntryList() {
    const TEntryColumn column = BuildEntryColumn(*this, Rectangle_form, kListHeight);
    VertScrollBox_Form = column.VertScrollBox_Form;
    Layout_Form = column.Layout_Form;

    for (const TEntryDef& row : kEntries) {
        // Heading rows use bmCaptionAndMore at 48 high, picture rows bmBitmapCaptionMore at 45,
        // and all others bmADefault at 48.
        const TButtonMode mode = row.Kind == TRowKind::Heading ? TButtonMode::bmCaptionAndMore
                                 : row.Kind == TRowKind::Picture
                                     ? TButtonMode::bmBitmapCaptionMore
                                     : TButtonMode::bmADefault;
        const float height = row.Kind == TRowKind::Picture ? kPictureRowHeight
                             : row.Kind == TRowKind::Heading ? kHeadingHeight
                                                              : kPlainRowHeight;
        TKoButton* entry = CreateButton(this, Layout_Form, row.Name, mode, kRowWidth, height,
                                        [&](TKoButton& b) {
            // The text is set here so that the Style functions below can read it back and rewrite
            // it with their own font settings.
            b.KoText1().SetText(row.Text);
            // Only picture rows get a row picture and the shared photo. The photo is sized 55 × 44
            // here, before StylePictureRow rounds its corners.
            if (row.Kind != TRowKind::Picture) return;
            LoadPicture(b.KoBitmap1().MultiResBitmap(), row.Picture);
            LoadPicture(b.KoBitmap2().MultiResBitmap(), "entry_photo");
            b.KoBitmap2().SetWidth(kPhotoWidth);
            b.KoBitmap2().SetHeight(kPhotoHeight);
        });
        switch (row.Kind) {
        case TRowKind::Heading: StyleHeading(*entry); break;
        case TRowKind::Picture: StylePictureRow(*entry); break;
        case TRowKind::Plain: StylePlainRow(*entry); break;
        }
        if (row.Screen != 0) {
            // Copied out of the table so that the handler captures a plain number.
            const int screen = row.Screen;
            // The screen opens when the mouse is released over the entry.
            entry->OnMouseUp = [screen](TComponent*, TMouseButton, TShiftState, float, float) {
                OpenScreen(screen);
            };
        }
        // Aligned last, so that the list keeps the order of the table.
        entry->SetMargins({kSideMargin, 0, kSideMargin, 0});
        entry->SetAlign(TAlignLayout::Top);
        Entries.push_back(entry);
    }
}

void TForm1::BuildStore() {
    KoSqlite = new TKoSqlite(this);
    KoSqlite->SetName("KoSqlite");
    KoSqlite->SetDateBasePassword(DemoDatabasePassword());
    KoSqlite->SetAESPassword(DemoSettingsPassword());
    KoSqlite->SetConnected(true); // opens when the form finishes loading
}

// No title bar and colours 0: the component's TitleBar and the stored colours.
void TForm1::FormShow(TComponent*) { KoMobileBars1->SetMobileBar(nullptr, 0x00000000, 0x00000000); }

void TForm1::KoButton_BackClick(TComponent*) {
    // When RemoveFocusFromTextEditor reports true, the press has only taken focus away from an
    // editor, and the form stays open.
    if (RemoveFocusFromTextEditor(*this)) return;
    Close();
}

void TForm1::FormKeyUp(TComponent* Sender, int& Key, char32_t&, TShiftState) {
    if (Key != vkKeys::Back && Key != vkKeys::Escape && Key != vkKeys::HardwareBack) return;
    // Zeroing Key marks the key as handled before the back action runs.
    Key = 0;
    KoButton_BackClick(Sender);
}

} // namespace pkokit
