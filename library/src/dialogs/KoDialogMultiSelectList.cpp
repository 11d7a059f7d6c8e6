/*
 * Shows a multi-select sheet in which tapping a row toggles a tick image on it. Each Show builds a
 * fresh TOverlay whose component names carry a new GUID suffix, seeds its TMultiSelection from the
 * defaults and registers it with AddOpenSheet. The buttons and row clicks reach the overlay only
 * through weak references. Answer hands the ticked lines, or null on cancel, to the overlay's
 * closer together with the callback, then unregisters the sheet.
 */
#include <kokit/dialogs/KoDialogMultiSelectList.h>

#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Encoding.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/Rectangle.h>

#include <algorithm>
#include <utility>

namespace kokit {

namespace {

constexpr const char* NamePrefix = "KoMyMultiSelectListDialog";
constexpr float ListMargin = 5;
constexpr float TextLeft = 15, TextRoom = 80, TickFromRight = 60, TickSize = 30;
constexpr fw::TAlphaColor OkCaptionColor = 0xFFFF6347, CancelCaptionColor = 0xFF000000;

} // namespace

// A row counts as ticked when any stored line equals either its text or its detail.
bool TMultiSelection::Names(const std::string& text, const std::string& line) const {
    return std::any_of(FLines.begin(), FLines.end(),
                       [&](const std::string& l) { return l == text || l == line; });
}

// Ticking stores the detail form and skips duplicates.
void TMultiSelection::Tick(const std::string& line) {
    if (std::find(FLines.begin(), FLines.end(), line) == FLines.end()) FLines.push_back(line);
}

// Removes every stored line equal to the text or the detail, so a default given in either form is
// cleared.
void TMultiSelection::Untick(const std::string& text, const std::string& line) {
    std::erase_if(FLines, [&](const std::string& l) { return l == line || l == text; });
}

// Per-Show state: the callback, the current ticks and the picture that marks a ticked row.
struct TKoDialogMultiSelectList::TOverlay : TOpenSheet {
    TMultiSelectListProc Proc;
    TMultiSelection Selection{{}};
    std::shared_ptr<const fw::TBitmap> TickPicture;
};

TKoDialogMultiSelectList::TKoDialogMultiSelectList(fw::TComponent* AOwner)
    : TSelectListDialog(AOwner) {}

TKoDialogMultiSelectList::~TKoDialogMultiSelectList() = default;

void TKoDialogMultiSelectList::Show(TMultiSelectListProc aTProc, const std::string& aTitle,
                                    const std::vector<std::string>* aSelectStringlist,
                                    const std::vector<std::string>* aDefaltSelectStringlist,
                                    const std::string& /*aCancelText: the captions are fixed*/,
                                    fw::TAlphaColor aListTextColor, fw::TAlphaColor aCancelFillColor,
                                    fw::TAlphaColor aCancelStrokeColor,
                                    const fw::TBitmap* aSelectbitmap, int aZIndex) {
    fw::TFmxObject* form = OverlayForm();
    if (!form) return;
    const std::string& title = TitleOr(aTitle);
    const std::vector<std::string>& lines = LinesOr(aSelectStringlist);
    const fw::TAlphaColor fill = ColorOr(aCancelFillColor, CancelFillColor());
    const fw::TAlphaColor stroke = ColorOr(aCancelStrokeColor, CancelStrokeColor());
    // The bitmap argument is used only when non-empty; otherwise the stored one is used, and if
    // that is empty too, the built-in tick.
    const fw::TBitmap& picked = aSelectbitmap && !aSelectbitmap->IsEmpty() ? *aSelectbitmap : FSelectbitmap;

    auto overlay = std::make_shared<TOverlay>();
    overlay->Proc = std::move(aTProc);
    overlay->Selection = TMultiSelection(aDefaltSelectStringlist ? *aDefaltSelectStringlist
                                                                 : FDefaltSelectStringlist);
    if (!picked.IsEmpty()) overlay->TickPicture = std::make_shared<const fw::TBitmap>(picked);
    else if (auto tick = BuiltinIconBitmap(TBuiltinIcon::Tick)) overlay->TickPicture = std::move(tick);

    // The suffix keeps component names unique when several sheets are open at once.
    const std::string suffix = NewGUIDString();
    const TSelectSheet sheet = BuildSelectSheet(*form, NamePrefix, suffix, title);
    fw::TWeakRef<TKoDialogMultiSelectList> self(this);
    // Handlers hold only weak references, so once the overlay is released they do nothing.
    std::weak_ptr<TOverlay> weakOverlay = overlay;

    auto* list = new fw::TListView(sheet.Layout);
    list->SetName("KoMyMultiSelectListDialog_listview_ko" + suffix);
    list->SetParent(sheet.Sheet);
    list->SetAlign(fw::TAlignLayout::Client);
    list->SetMargins({ListMargin, ListMargin, ListMargin, ListMargin});
    list->SetTagString(suffix);
    StyleSelectList(*list, ColorOr(aListTextColor, ListTextColor()));

    // OK first: it lies lowest, Cancel above it.
    fw::TRectangle* ok = AddSheetButton(sheet, {"确定", OkCaptionColor, fill, stroke, 5, 55});
    fw::TRectangle* cancel = AddSheetButton(sheet, {"取消", CancelCaptionColor, fill, stroke, 10, 0});
    for (fw::TRectangle* button : {ok, cancel}) button->SetTagString(suffix);
    ok->OnClick = [self, weakOverlay](fw::TComponent*) {
        auto* dialog = self.Get();
        if (auto o = weakOverlay.lock(); dialog && o) dialog->Answer(*o, true);
    };
    cancel->OnClick = [self, weakOverlay](fw::TComponent*) {
        auto* dialog = self.Get();
        if (auto o = weakOverlay.lock(); dialog && o) dialog->Answer(*o, false);
    };

    sheet.Sheet->SetHeight(SelectSheetHeight(int(lines.size()), !title.empty(), sheet.Layout->Height()));
    // The row layout needs the list's final width.
    fw::TListItemObjects& look = list->ItemAppearance().Objects();
    // With a sheet 400 wide the list is 390 wide, the text 310, and the tick sits at 330 less the
    // item's left spacing.
    const float listWidth = sheet.Sheet->Width() - 2 * ListMargin;
    look.TextObject().SetTextAlign(fw::TTextAlign::Leading);
    look.TextObject().SetPlaceOffset({TextLeft - list->ItemSpaces().Left, 0});
    look.TextObject().SetWidth(listWidth - TextRoom);
    fw::TListItemImage& tick = look.ImageObject();
    tick.SetVisible(true);
    tick.SetWidth(TickSize);
    tick.SetHeight(TickSize);
    tick.SetPlaceOffset({listWidth - TickFromRight - list->ItemSpaces().Left, 0});

    list->BeginUpdate();
    for (const std::string& line : lines) {
        fw::TListViewItem& row = AddSelectRow(*list, line);
        // Rows named by the default selection start ticked.
        if (overlay->Selection.Names(row.Text(), row.Detail())) row.SetBitmap(overlay->TickPicture);
    }
    if (list->Items().Count() > 0) list->SetItemIndex(0);
    list->EndUpdate();
    list->OnItemClick = [weakOverlay](fw::TComponent*, fw::TListViewItem& row) {
        auto o = weakOverlay.lock();
        // Taps during the closing animation change nothing.
        if (!o || o->Closer->Closing()) return;
        // A row's bitmap is its tick state: present means ticked.
        if (row.Bitmap()) {
            row.SetBitmap(nullptr);
            o->Selection.Untick(row.Text(), row.Detail());
        } else {
            row.SetBitmap(o->TickPicture);
            o->Selection.Tick(row.Detail());
        }
    };

    overlay->Closer = TOverlayCloser::Create(*form, {sheet.Background, sheet.Layout},
                                             TOverlayCloser::ShortPause);
    AddOpenSheet(overlay);
    ShowSelectSheet(*form, LayerOr(aZIndex), sheet, HaveAnimation());
}

// Closing from outside counts as cancel, so the callback receives null.
void TKoDialogMultiSelectList::CancelSheet(TOpenSheet& sheet) {
    Answer(static_cast<TOverlay&>(sheet), false);
}

void TKoDialogMultiSelectList::Answer(TOverlay& overlay, bool ok) {
    std::vector<std::string> lines = overlay.Selection.Lines();
    // std::exchange empties Proc, so a second Answer on the same overlay calls nothing; the lines
    // are copied before the sheet is closed.
    overlay.Closer->Close([proc = std::exchange(overlay.Proc, {}), ok, lines = std::move(lines)] {
        if (proc) proc(ok ? &lines : nullptr);
    });
    RemoveOpenSheet(overlay);
}

} // namespace kokit
