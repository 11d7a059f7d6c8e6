/*
 * Shows a single-select sheet with a search box that appears only when there are more lines than
 * SelectListSearchThreshold. Each line gets a search entry made of its pinyin initials, its full
 * pinyin and the line itself. Typed text is normalised by SelectListSearchKey and matched as a
 * substring, and Filter rebuilds the rows from the matching indices. Answer passes the clicked
 * row's detail, or an empty string on cancel, to the closer and unregisters the overlay.
 */
#include <kokit/dialogs/KoDialogSelectList.h>

#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Encoding.h>
#include <kokit/core/Pinyin.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/Utf8.h>

#include <utility>

namespace kokit {

namespace {

// Sits between the pinyin part and the line, so a typed key can match either part.
constexpr const char* EntrySeparator = "{%%}";
constexpr const char* NamePrefix = "KoMySelectListDialog";
constexpr std::size_t MatchCountLimit = 99;

constexpr float SearchBoxHeight = 50, SearchBoxMargin = 5, SearchBoxRadius = 8;
constexpr fw::TAlphaColor SearchBoxStroke = 0xFFC1A87D;
constexpr fw::TBounds IconMargins{5, 10, 5, 10};
constexpr float MatchCountWidth = 48, MatchCountFontSize = 11.1f, SearchFontSize = 15.1f;
constexpr float ListMargin = 5;
constexpr float CancelTopMargin = 10, CancelBottomMargin = 55;

// The icon width equals the box height minus the vertical margins: 50 − 10 − 10 = 30.
fw::TImage* AddIcon(fw::TRectangle& box, fw::TComponent& owner, TBuiltinIcon icon,
                    fw::TAlignLayout align) {
    auto* image = new fw::TImage(&owner);
    image->SetParent(&box);
    image->SetAlign(align);
    image->SetMargins(IconMargins);
    image->SetWidth(SearchBoxHeight - IconMargins.Top - IconMargins.Bottom);
    if (auto bitmap = BuiltinIconBitmap(icon)) image->SetBitmap(*bitmap);
    image->SetWrapMode(fw::TImageWrapMode::Fit);
    return image;
}

} // namespace

// The entry is built as initials + "-" + full pinyin + separator + line.
std::string SelectListSearchEntry(const std::string& line) {
    return PinyinOf(line, TPinyinMode::Initials) + "-" + PinyinOf(line, TPinyinMode::Full) +
           EntrySeparator + line;
}

// ASCII and full-width letters become ASCII uppercase, and full-width digits become ASCII digits;
// for example "ab１Ｃ" becomes "AB1C". Every other character is left unchanged.
std::string SelectListSearchKey(const std::string& typed) {
    std::u32string key = fw::utf8::Decode(typed);
    for (char32_t& c : key) {
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
        else if (c >= U'ａ' && c <= U'ｚ') c = c - U'ａ' + U'A';
        else if (c >= U'Ａ' && c <= U'Ｚ') c = c - U'Ａ' + U'A';
        else if (c >= U'０' && c <= U'９') c = c - U'０' + U'0';
    }
    return fw::utf8::Encode(key);
}

// An empty key is found in every entry, so empty input keeps every index.
std::vector<std::size_t> MatchingSelectListEntries(const std::vector<std::string>& entries,
                                                   const std::string& typed) {
    const std::string key = SelectListSearchKey(typed);
    std::vector<std::size_t> kept;
    kept.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].find(key) != std::string::npos) kept.push_back(i);
    return kept;
}

// 99 gives "共99项" and 100 or more gives "共99+项".
std::string SelectListMatchCountText(std::size_t matches) {
    return matches > MatchCountLimit ? "共99+项" : "共" + std::to_string(matches) + "项";
}

// The weak references let Filter skip controls that are already destroyed.
struct TKoDialogSelectList::TOverlay : TOpenSheet {
    TSelectListProc Proc;
    /// This overlay's lines and their search entries, position for position.
    std::vector<std::string> Lines;
    std::vector<std::string> Entries;
    fw::TWeakRef<fw::TListView> List;
    fw::TWeakRef<fw::TEdit> Search;
    fw::TWeakRef<fw::TText> MatchCount;
    fw::TWeakRef<fw::TImage> ClearButton;
};

TKoDialogSelectList::TKoDialogSelectList(fw::TComponent* AOwner) : TSelectListDialog(AOwner) {}

TKoDialogSelectList::~TKoDialogSelectList() = default;

void TKoDialogSelectList::Show(TSelectListProc aTProc, const std::string& aTitle,
                               const std::vector<std::string>* aSelectStringlist,
                               const std::string& aDefaltSelectString,
                               const std::string& aCancelText, fw::TAlphaColor aListTextColor,
                               fw::TAlphaColor aCancelFillColor,
                               fw::TAlphaColor aCancelStrokeColor, int aZIndex) {
    fw::TFmxObject* form = OverlayForm();
    if (!form) return;
    const std::string& title = TitleOr(aTitle);
    const std::vector<std::string>& lines = LinesOr(aSelectStringlist);
    // An empty argument falls back to the stored default line.
    const std::string& defaultLine = aDefaltSelectString.empty() ? FDefaltSelectString : aDefaltSelectString;
    const fw::TAlphaColor textColor = ColorOr(aListTextColor, ListTextColor());

    auto overlay = std::make_shared<TOverlay>();
    overlay->Proc = std::move(aTProc);
    overlay->Lines = lines;
    overlay->Entries.reserve(lines.size());
    for (const std::string& line : lines) overlay->Entries.push_back(SelectListSearchEntry(line));

    const std::string suffix = NewGUIDString();
    const TSelectSheet sheet = BuildSelectSheet(*form, NamePrefix, suffix, title);
    fw::TLayout& layout = *sheet.Layout;
    fw::TWeakRef<TKoDialogSelectList> self(this);
    std::weak_ptr<TOverlay> weakOverlay = overlay;

    // The search box, shown for long lists only.
    auto* searchBox = new fw::TRectangle(&layout);
    searchBox->SetParent(sheet.Sheet);
    searchBox->SetAlign(fw::TAlignLayout::Top);
    searchBox->SetHeight(SearchBoxHeight);
    searchBox->SetMargins({SearchBoxMargin, SearchBoxMargin, SearchBoxMargin, SearchBoxMargin});
    searchBox->Fill().SetColor(0xFFFFFFFF);
    searchBox->Stroke().SetColor(SearchBoxStroke);
    searchBox->SetXRadius(SearchBoxRadius);
    searchBox->SetYRadius(SearchBoxRadius);
    // Lists at or below the threshold get no visible search box.
    searchBox->SetVisible(int(lines.size()) > SelectListSearchThreshold);
    // Hit testing is off, so taps on the search icon pass through to the box.
    AddIcon(*searchBox, layout, TBuiltinIcon::Search, fw::TAlignLayout::Left)->SetHitTest(false);
    fw::TImage* clear = AddIcon(*searchBox, layout, TBuiltinIcon::Clear, fw::TAlignLayout::MostRight);
    clear->SetName("KoMySelectListDialog_Image2_ko" + suffix);
    clear->SetTagString(suffix);
    clear->SetVisible(false);
    auto* count = new fw::TText(&layout);
    count->SetName("KoMySelectListDialog_Text_sousuo_ko" + suffix);
    count->SetParent(searchBox);
    count->SetAlign(fw::TAlignLayout::Right);
    count->SetWidth(MatchCountWidth);
    // Starts with the widest text the counter can show.
    count->SetText(SelectListMatchCountText(MatchCountLimit + 1));
    count->TextSettings().Font().SetSize(MatchCountFontSize);
    count->TextSettings().SetFontColor(textColor);
    count->SetHitTest(false);
    count->SetVisible(false);
    auto* search = new fw::TEdit(&layout);
    search->SetName("KoMySelectListDialog_Edit_sousuo_ko" + suffix);
    search->SetParent(searchBox);
    search->SetAlign(fw::TAlignLayout::VertCenter);
    search->SetTextPrompt("请输入搜索字符");
    search->SetFrameless(true);
    search->SetKillFocusByReturn(true);
    search->SetTagString(suffix);
    search->TextSettings().Font().SetSize(SearchFontSize);
    search->TextSettings().SetFontColor(textColor);
    clear->OnClick = [search](fw::TComponent*) { search->SetText(""); };
    // The 1-unit shift on enter, undone on leave, gives hover feedback; the two handlers must stay
    // paired.
    clear->OnMouseEnter = [clear](fw::TComponent*) {
        clear->SetPosition({clear->Position().X + 1, clear->Position().Y + 1});
    };
    clear->OnMouseLeave = [clear](fw::TComponent*) {
        clear->SetPosition({clear->Position().X - 1, clear->Position().Y - 1});
    };
    // Every text change re-filters the rows.
    search->OnChangeTracking = [self, weakOverlay](fw::TComponent*) {
        auto* dialog = self.Get();
        if (auto o = weakOverlay.lock(); dialog && o) dialog->Filter(*o);
    };

    auto* list = new fw::TListView(&layout);
    list->SetName("KoMySelectListDialog_listview_ko" + suffix);
    list->SetParent(sheet.Sheet);
    list->SetAlign(fw::TAlignLayout::Client);
    list->SetMargins({ListMargin, ListMargin, ListMargin, ListMargin});
    list->SetTagString(suffix);
    StyleSelectList(*list, textColor);
    list->ItemAppearance().Objects().TextObject().SetTextAlign(fw::TTextAlign::Center);
    // The answer is the row's detail, not its displayed text.
    list->OnItemClick = [self, weakOverlay](fw::TComponent*, fw::TListViewItem& row) {
        auto* dialog = self.Get();
        if (auto o = weakOverlay.lock(); dialog && o) dialog->Answer(*o, row.Detail());
    };

    // An empty caption falls back to the stored cancel text.
    fw::TRectangle* cancel = AddSheetButton(
        sheet, {aCancelText.empty() ? CancelText() : aCancelText, CancelTextColor(),
                ColorOr(aCancelFillColor, CancelFillColor()),
                ColorOr(aCancelStrokeColor, CancelStrokeColor()), CancelTopMargin,
                CancelBottomMargin});
    cancel->SetTagString(suffix);
    cancel->OnClick = [self, weakOverlay](fw::TComponent*) {
        auto* dialog = self.Get();
        // Cancel answers with an empty string.
        if (auto o = weakOverlay.lock(); dialog && o) dialog->Answer(*o, "");
    };

    sheet.Sheet->SetHeight(SelectSheetHeight(int(lines.size()), !title.empty(), layout.Height()));
    list->BeginUpdate();
    for (const std::string& line : lines) {
        fw::TListViewItem& row = AddSelectRow(*list, line);
        // The default line may match either a row's text or its detail.
        if (!defaultLine.empty() && (row.Text() == defaultLine || row.Detail() == defaultLine))
            list->SetSelected(&row);
    }
    // Without a match, the first row is selected.
    if (list->ItemIndex() < 0 && list->Items().Count() > 0) list->SetItemIndex(0);
    list->EndUpdate();

    overlay->Closer = TOverlayCloser::Create(*form, {sheet.Background, sheet.Layout},
                                             TOverlayCloser::ShortPause);
    overlay->List = list;
    overlay->Search = search;
    overlay->MatchCount = count;
    overlay->ClearButton = clear;
    AddOpenSheet(overlay);

    ShowSelectSheet(*form, LayerOr(aZIndex), sheet, HaveAnimation());
    // Scrolling happens after the sheet is shown, so the selected row comes into view.
    if (list->ItemIndex() >= 0) list->ScrollTo(list->ItemIndex());
}

// Rows are rebuilt from Lines; the kept indices point into Lines and Entries alike.
void TKoDialogSelectList::Filter(TOverlay& overlay) {
    fw::TListView* list = overlay.List.Get();
    fw::TEdit* search = overlay.Search.Get();
    if (!list || !search) return;
    const std::string& typed = search->Text();
    const std::vector<std::size_t> kept = MatchingSelectListEntries(overlay.Entries, typed);
    list->BeginUpdate();
    list->Items().Clear();
    for (std::size_t at : kept) AddSelectRow(*list, overlay.Lines[at]);
    // After each filter, the first match is selected.
    if (list->Items().Count() > 0) list->SetItemIndex(0);
    list->EndUpdate();
    if (list->ItemIndex() >= 0) list->ScrollTo(list->ItemIndex());
    if (fw::TText* count = overlay.MatchCount.Get()) {
        count->SetText(SelectListMatchCountText(kept.size()));
        // The counter shows only when something is typed and at least one line matches.
        count->SetVisible(!typed.empty() && !kept.empty());
    }
    if (fw::TImage* clear = overlay.ClearButton.Get()) clear->SetVisible(!typed.empty());
}

// Closing from outside answers as a cancel, with an empty string.
void TKoDialogSelectList::CancelSheet(TOpenSheet& sheet) { Answer(static_cast<TOverlay&>(sheet), ""); }

void TKoDialogSelectList::Answer(TOverlay& overlay, const std::string& line) {
    // Emptying Proc makes any later answer on this overlay call nothing.
    overlay.Closer->Close([proc = std::exchange(overlay.Proc, {}), line] {
        if (proc) proc(line);
    });
    RemoveOpenSheet(overlay);
}

} // namespace kokit
