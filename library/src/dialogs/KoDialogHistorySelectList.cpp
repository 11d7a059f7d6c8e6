/*
 * Shows a drop-down of stored history entries under an edit field, with the rows read from the
 * store's GetLiShi query keyed by the edit's name. Show looks up, or builds once, a single named
 * rounded rectangle holding a list view on the owner form. It places the rectangle below the edit,
 * sizes it with HistoryFrameHeight, fills it through FillRows, and can unroll its height with an
 * animation. RowClicked either deletes the clicked entry from the remembered store and shrinks the
 * frame, or hides the frame and queues the callback with the row's text. Close and
 * HardwareBack_CancelDialogs only hide the frame; FEditLast, FRowsStore, FIsShowing and the stored
 * callback carry state between these calls.
 */
#include <kokit/dialogs/KoDialogHistorySelectList.h>

#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Version.h>
#include <kokit/data/KoQuery.h>
#include <kokit/framework/Animation.h>
#include <kokit/framework/Application.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/ListItemAppearance.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Thread.h>

#include <cmath>
#include <exception>
#include <memory>

namespace kokit {

namespace {

constexpr float RowHeight = 50;
constexpr float FrameExtraHeight = 10;
constexpr float FrameGap = 6;
constexpr float FrameRadius = 8;
constexpr float ListMargin = 5;
constexpr float TextOffset = 15;
constexpr float TextRoom = 80;      // the text leaves this much of the row to the mark
constexpr float MarkFromRight = 60; // the delete mark starts this far from the right
constexpr float MarkSize = 24;
constexpr float UnrollSeconds = 0.2f;

// Frame() finds the drop-down by this name on the owner, so one rectangle per owner is reused by
// every Show.
constexpr const char* FrameName = "KoMyLiShiListSelectDialog_ko";
constexpr const char* ListName = "KoMyLiShiListSelectDialog_listview_ko";
constexpr const char* NameField = "lsname";
constexpr const char* ValueField = "lsvalue";

// A form reports its client height, any other control its Height; anything else gives 0, and
// HistoryFrameHeight then caps any non-empty list at 0.
float FormHeight(fw::TFmxObject& form) {
    if (auto* f = dynamic_cast<fw::TCommonCustomForm*>(&form)) return f->ClientHeight();
    if (auto* c = dynamic_cast<fw::TControl*>(&form)) return c->Height();
    return 0;
}

// Byte-wise ASCII comparison that ignores case; strings of different lengths never match.
bool SameName(const std::string& a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// The frame takes one RowHeight per row plus FrameExtraHeight, capped at half the rounded form
// height. With 3 rows on an 800.4 form, half is 400 and the result is 150 + 10 = 160; with 10
// rows, 500 exceeds 400 and the result is 400, without the extra.
float HistoryFrameHeight(int rowCount, float formHeight) {
    const float half = std::floor(std::round(formHeight) / 2);
    const float rows = float(rowCount) * RowHeight;
    return rows > half ? half : rows + FrameExtraHeight;
}

// The owner doubles as the form the frame is created on and searched in.
TKoDialogHistorySelectList::TKoDialogHistorySelectList(fw::TComponent* AOwner)
    : fw::TComponent(AOwner), Faform(AOwner) {}

const std::string& TKoDialogHistorySelectList::Author() const { return KokitAuthor(); }
const std::string& TKoDialogHistorySelectList::Version() const { return KokitVersion(); }

// Yields null when there is no owner, or when the named child is missing or is not a rectangle.
fw::TRectangle* TKoDialogHistorySelectList::Frame() const {
    return Faform ? dynamic_cast<fw::TRectangle*>(Faform->FindComponent(FrameName)) : nullptr;
}

void TKoDialogHistorySelectList::Show(THistorySelectProc aTProc, fw::TEdit* aEdit,
                                      TKoSqlite* aKoSqlite, fw::TAlphaColor aListTextColor,
                                      fw::TAlphaColor aFillColor, fw::TAlphaColor aStrokeColor) {
    // Non-null arguments win over the stored FEdit and FKoSqlite.
    fw::TEdit* edit = aEdit ? aEdit : FEdit.Get();
    TKoSqlite* store = aKoSqlite ? aKoSqlite : FKoSqlite.Get();
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!edit || !store || !form) return; // nothing to list: no edit or no store

    // Switching to another edit hides the frame first, so it is refilled for that edit instead of
    // only being moved.
    if (edit != FEditLast.Get()) Close();
    FEditLast = edit;
    FIsShowing = true;
    // A missing callback becomes a no-op.
    FaTempLiShiListSelectDialog = aTProc ? std::move(aTProc) : [](const std::string&) {};

    TKoQuery rows(nullptr);
    // When the query fails or returns no rows, nothing is shown or moved.
    if (!store->GetLiShi(edit->Name(), rows) || rows.IsEmpty()) return;

    // A colour of 0 counts as unset and falls back to the stored colour.
    fw::TRectangle* frame =
        FindOrCreateFrame(*form, aFillColor ? aFillColor : FFillColor,
                          aStrokeColor ? aStrokeColor : FStrokeColor,
                          aListTextColor ? aListTextColor : FListTextColor);
    const fw::TRectF editRect = edit->AbsoluteRect();
    // The frame sits FrameGap below the edit's absolute bottom edge and takes the edit's width.
    frame->SetPosition({editRect.Left, editRect.Bottom + FrameGap});
    frame->SetWidth(editRect.Width());
    // A frame that is already visible keeps its old rows and height.
    if (frame->Visible()) return; // an open drop-down only follows its edit

    // Deletions from row clicks go to the store these rows came from, even if a later call passes
    // another store.
    FRowsStore = store;
    const float height = HistoryFrameHeight(rows.RecordCount(), FormHeight(*form));
    frame->SetHeight(height);
    // The list is always present, because FindOrCreateFrame creates it under ListName with the
    // frame.
    FillRows(*static_cast<fw::TListView*>(frame->FindComponent(ListName)), rows);
    frame->SetVisible(true);
    frame->BringToFront();
    // With animation on, the height grows from 0 to its final value over UnrollSeconds.
    if (!FHaveAnimation) return;
    fw::TRectangle* target = frame;
    auto* unroll = new fw::TFloatAnimation(frame);
    unroll->SetParent(frame);
    unroll->SetProperty([target](float h) { target->SetHeight(h); });
    unroll->SetStartValue(0);
    unroll->SetStopValue(height);
    unroll->SetDuration(UnrollSeconds);
    unroll->SetAnimationType(fw::TAnimationType::Out);
    unroll->SetInterpolation(fw::TInterpolationType::Linear);
    // The animation is the sender, so it is released later rather than freed inside its own finish
    // handler.
    unroll->OnFinish = [](fw::TComponent* sender) {
        if (fw::TApplication* app = fw::Application()) app->ReleaseLater(sender);
    };
    unroll->Start();
}

fw::TRectangle* TKoDialogHistorySelectList::FindOrCreateFrame(fw::TFmxObject& form,
                                                              fw::TAlphaColor fill,
                                                              fw::TAlphaColor stroke,
                                                              fw::TAlphaColor textColor) {
    // An existing frame is returned as is, so the colours only take effect when the frame is first
    // built.
    if (fw::TRectangle* frame = Frame()) return frame;
    auto* frame = new fw::TRectangle(&form);
    frame->SetName(FrameName);
    frame->SetParent(&form);
    frame->Fill().SetColor(fill);
    frame->Stroke().SetColor(stroke);
    frame->SetXRadius(FrameRadius);
    frame->SetYRadius(FrameRadius);
    frame->SetAnchors({fw::TAnchorKind::Left, fw::TAnchorKind::Top, fw::TAnchorKind::Right});
    frame->SetVisible(false);
    // Tapping the frame outside the list hides it without clearing FIsShowing.
    frame->OnClick = [frame](fw::TComponent*) { frame->SetVisible(false); };

    auto* list = new fw::TListView(frame);
    list->SetName(ListName);
    list->SetParent(frame);
    list->SetAlign(fw::TAlignLayout::Client);
    list->SetMargins({ListMargin, ListMargin, ListMargin, ListMargin});
    list->SetCanFocus(false);
    list->SetItemAppearance(std::make_unique<fw::TImageListItemAppearance>());
    list->SetItemHeight(RowHeight);
    fw::TListItemText& text = list->ItemAppearance().Objects().TextObject();
    text.SetTextAlign(fw::TTextAlign::Leading);
    text.SetTextColor(textColor);
    // A weak reference makes a click after this component is destroyed do nothing.
    fw::TWeakRef<TKoDialogHistorySelectList> self(this);
    // The clicked element's name tells whether the row's text or its delete image was hit.
    list->OnItemClickEx = [self, list](fw::TComponent*, int index, fw::TPointF,
                                       fw::TListItemObject* element) {
        if (TKoDialogHistorySelectList* dialog = self.Get(); dialog && element)
            dialog->RowClicked(*list, index, element->Name());
    };
    return frame;
}

// Text and mark positions follow the list's current width; at width 300 the text is 220 wide and
// the mark starts at x = 240.
void TKoDialogHistorySelectList::FillRows(fw::TListView& list, TKoQuery& rows) {
    const float width = list.Width();
    fw::TListItemObjects& look = list.ItemAppearance().Objects();
    look.TextObject().SetPlaceOffset({TextOffset, 0});
    look.TextObject().SetWidth(width - TextRoom);
    fw::TListItemImage& mark = look.ImageObject();
    mark.SetVisible(true);
    mark.SetWidth(MarkSize);
    mark.SetHeight(MarkSize);
    mark.SetPlaceOffset({width - MarkFromRight, 0});
    // A custom delete bitmap is copied into a shared bitmap; when it is empty, the built-in delete
    // icon is used.
    const std::shared_ptr<const fw::TBitmap> picture =
        FDeletebitmap.IsEmpty() ? std::shared_ptr<const fw::TBitmap>(BuiltinIconBitmap(TBuiltinIcon::Delete))
                                : std::make_shared<const fw::TBitmap>(FDeletebitmap);
    mark.SetBitmap(picture);

    list.BeginUpdate();
    list.Items().Clear();
    // Each record's value becomes the row text and its name the detail, and both together identify
    // the entry for deletion.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        fw::TListViewItem& item = list.Items().Add();
        item.SetText(rows.FieldByName(ValueField).AsString());
        item.SetDetail(rows.FieldByName(NameField).AsString());
        item.SetHeight(RowHeight);
    }
    list.EndUpdate();
}

void TKoDialogHistorySelectList::RowClicked(fw::TListView& list, int index,
                                            const std::string& element) {
    fw::TRectangle* frame = Frame();
    // Clicks with an index outside the current rows, or with no frame, are ignored.
    if (!frame || index < 0 || index >= list.Items().Count()) return;
    // A click on the mark deletes that entry and leaves the drop-down open.
    if (SameName(element, fw::ListItemObjectNames::Image)) {
        const fw::TListViewItem& item = list.Items()[index];
        // Exactly this entry: an empty text must not stand for the whole list.
        if (TKoSqlite* store = FRowsStore.Get()) store->DeleteLiShiEntry(item.Detail(), item.Text());
        list.Items().Delete(index);
        const int left = list.Items().Count();
        // Shrinks by one row only while the frame is taller than the remaining rows. A 160-high
        // frame with 2 rows left goes to 110; a 400-high capped frame with 9 rows left (450) stays
        // at 400.
        if (frame->Height() > RowHeight * float(left)) frame->SetHeight(frame->Height() - RowHeight);
        // Removing the last row closes the drop-down.
        if (left == 0) frame->SetVisible(false);
        return;
    }
    // Clicks on any other part of the row are ignored.
    if (!SameName(element, fw::ListItemObjectNames::Text)) return;
    const std::string text = list.Items()[index].Text();
    frame->SetVisible(false);
    FIsShowing = false;
    // Answered on the next turn, outside the list's own click handler, so that the
    // callback may close the form; nothing is answered once the component is gone.
    fw::TWeakRef<TKoDialogHistorySelectList> self(this);
    // The callback is copied at click time, so a later Show that replaces it does not change this
    // answer.
    fw::TThread::Queue([self, proc = FaTempLiShiListSelectDialog, text] {
        if (!self || !proc) return;
        try {
            proc(text);
        } catch (const std::exception&) {
            // The caller's mistake stays with the caller's callback.
        }
    });
}

// Only hides the frame; its rows stay for the next Show.
void TKoDialogHistorySelectList::Close() {
    if (fw::TRectangle* frame = Frame()) frame->SetVisible(false);
    FIsShowing = false;
}

// Returns true only when a visible drop-down was closed, so the back press is consumed; otherwise
// the caller handles it.
bool TKoDialogHistorySelectList::HardwareBack_CancelDialogs() {
    fw::TRectangle* frame = Frame();
    if (!frame || !frame->Visible()) return false;
    Close();
    return true;
}

} // namespace kokit
