#include "Unit1.h"

#include "DemoAssets.h"
#include "DemoScreen.h"
#include "DemoSecrets.h"
#include "DemoStyle.h"
#include "ScreenCatalog.h"

#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

TForm1* Form1 = nullptr;

namespace {
constexpr char kTitleMarkup[] =
    "Kokit <font color=\"#E33636\">系列</font> 控件 <font color=\"#3675E3\">功能测试</font>";

constexpr float kBottomBarHeight = 55;
constexpr TAlphaColor kBottomLineColor = 0xFFD6D6D6;
constexpr float kSideMargin = 5;
constexpr float kListHeight = 1433;
constexpr float kRowWidth = TForm1::kWidth - 2 * kSideMargin;

// Tabs of the bottom bar.
constexpr float kTabWidth = 62, kTabIconSize = 24, kTabIconTop = 6;
constexpr float kTabTextTop = 30, kTabTextHeight = 25, kTabFontSize = 10.1f;
constexpr TAlphaColor kTabCheckedFontColor = 0xFF4169E1;

struct TTabDef {
    const char* Caption;
    const char* Badge;
    const char* Icon;
};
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
    const char* Picture = nullptr;
};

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
    // Long component names take a second line rather than an ellipsis.
    SetSlotText(b.KoText1(), b.KoText1().Text(), kRowFontSize, kEntryTextColor,
                TTextAlign::Leading, true);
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
    TLoadingScope loading(this);
    SetName("Form1");
    SetCaption("Form1");
    SetClientSize({kWidth, kHeight});
    SetPosition(TFormPosition::ScreenCenter);

    Rectangle_form = BuildScreenBackground(*this);

    BuildBottomBar();
    BuildEntryList();
    TitleBar = BuildTitleBar(this, Rectangle_form, kTitleMarkup);
    UseTitleStrip(TitleBar);
    TitleBar.KoButton_Back->OnClick = [this](TComponent* s) { KoButton_BackClick(s); };
    BuildStore();

    OnKeyUp = [this](TComponent* s, int& key, char32_t& ch, TShiftState shift) {
        FormKeyUp(s, key, ch, shift);
    };
}

void TForm1::BuildBottomBar() {
    Rectangle_Bottom = new TRectangle(this);
    Rectangle_Bottom->SetName("Rectangle_Bottom");
    Rectangle_Bottom->SetParent(Rectangle_form);
    Rectangle_Bottom->SetHeight(kBottomBarHeight);
    Rectangle_Bottom->SetAlign(TAlignLayout::Bottom);
    Rectangle_Bottom->Fill().SetColor(kScreenFill);
    Rectangle_Bottom->Stroke().SetColor(kBottomLineColor);
    Rectangle_Bottom->SetSides({TSide::Top});

    GridPanelLayout_Bottom = new TGridPanelLayout(this);
    GridPanelLayout_Bottom->SetName("GridPanelLayout_Bottom");
    GridPanelLayout_Bottom->SetParent(Rectangle_Bottom);
    GridPanelLayout_Bottom->SetMargins({kSideMargin, 0, kSideMargin, 0});
    GridPanelLayout_Bottom->SetAlign(TAlignLayout::Client);
    const float share = 100.0f / kTabCount;
    GridPanelLayout_Bottom->SetColumnCollection(
        std::vector<TGridPanelLayout::TCellItem>(kTabCount, {TGridPanelLayout::TSizeStyle::Percent, share}));
    GridPanelLayout_Bottom->SetRowCollection({{TGridPanelLayout::TSizeStyle::Percent, 100}});

    for (int i = 0; i < kTabCount; ++i) {
        const TTabDef& tabDef = kTabs[i];
        KoButton_Bottom[std::size_t(i)] = CreateButton(
            this, GridPanelLayout_Bottom, "KoButton_Bottom" + std::to_string(i + 1),
            TButtonMode::bmCheckBox_TopToBottom, kTabWidth, kBottomBarHeight);
        TKoButton& tab = *KoButton_Bottom[std::size_t(i)];
        tab.SetGroupID(kTabGroup);
        tab.SetGroupSelectedColor(kNone);
        tab.SetGroupSelectedBorderColor(kNone);
        tab.SetGroupSelectedFontColor(kTabCheckedFontColor);
        SetSolidFill(tab, TAlphaColors::White);
        RemoveStroke(tab);
        SetSlotText(tab.KoText1(), tabDef.Caption, kTabFontSize,
                    tab.KoText1().TextSettings().FontColor(), TTextAlign::Center);
        tab.KoText1().SetBoundsRect({0, kTabTextTop, kTabWidth, kTabTextTop + kTabTextHeight});
        LoadPicture(tab.KoBitmap1().MultiResBitmap(), tabDef.Icon);
        LoadPicture(tab.KoBitmap2().MultiResBitmap(), std::string(tabDef.Icon) + "_on");
        const float iconLeft = (kTabWidth - kTabIconSize) / 2;
        tab.KoBitmap1().SetBoundsRect(
            {iconLeft, kTabIconTop, iconLeft + kTabIconSize, kTabIconTop + kTabIconSize});
        tab.KoTipText().SetText(tabDef.Badge);
        tab.KoTipText().TextSettings().Font().SetSize(kTabFontSize);
        tab.KoTipText().TextSettings().SetFontColor(TAlphaColors::White);
        tab.SetIsChecked(i == 0);
        tab.SetAlign(TAlignLayout::Client);
    }
}

void TForm1::BuildEntryList() {
    const TEntryColumn column = BuildEntryColumn(*this, Rectangle_form, kListHeight);
    VertScrollBox_Form = column.VertScrollBox_Form;
    Layout_Form = column.Layout_Form;

    for (const TEntryDef& row : kEntries) {
        const TButtonMode mode = row.Kind == TRowKind::Heading ? TButtonMode::bmCaptionAndMore
                                 : row.Kind == TRowKind::Picture
                                     ? TButtonMode::bmBitmapCaptionMore
                                     : TButtonMode::bmADefault;
        const float height = row.Kind == TRowKind::Picture ? kPictureRowHeight
                             : row.Kind == TRowKind::Heading ? kHeadingHeight
                                                              : kPlainRowHeight;
        TKoButton* entry = CreateButton(this, Layout_Form, row.Name, mode, kRowWidth, height,
                                        [&](TKoButton& b) {
            b.KoText1().SetText(row.Text);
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
            const int screen = row.Screen;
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

void TForm1::KoButton_BackClick(TComponent*) {
    if (RemoveFocusFromTextEditor(*this)) return;
    Close();
}

void TForm1::FormKeyUp(TComponent* Sender, int& Key, char32_t&, TShiftState) {
    if (Key != vkKeys::Back && Key != vkKeys::Escape && Key != vkKeys::HardwareBack) return;
    Key = 0;
    KoButton_BackClick(Sender);
}

} // namespace pkokit
