/*
 * A scrolling list control that owns its item collection, a per-row offset table, a row renderer,
 * a scroll-bar drag helper and a timer that hides the bars. Item changes arrive through ItemAdded,
 * ItemInserted, ItemDeleting, ItemsCleared, ItemHeightChanged and ItemLookChanged, which keep the
 * offset table and the renderer's cache in step. Outside BeginUpdate/EndUpdate they also update
 * the scroll range and repaint. A pointer press either drags the scroll bar or goes to the scroll
 * model, and a press on a row becomes a click only if it is released over that same row. Painting
 * walks only the rows that reach into the view, between the renderer's BeginFrame and EndFrame.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/framework/Timer.h>

#include "ListRowRenderer.h"
#include "PhoneLook.h"
#include "RowOffsets.h"
#include "ScrollBarDrag.h"
#include "ScrollIndicator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kokit::fw {

namespace {
/// Stores v and reports a real change.
template <typename T> bool Store(T& field, const T& v) {
    // Returns false without writing when the values are equal, so setters skip repaints for
    // assignments that change nothing.
    if (field == v) return false;
    field = v;
    return true;
}

/// Rounds to the canvas's device pixels, so rows and hairlines stay crisp wherever the
/// list is scrolled.
float Snapped(float v, float scale) {
    // At scale 2, 10.3 becomes round(20.6) / 2 = 10.5.
    return std::round(v * scale) / scale;
}
} // namespace

TListView::TListView(TComponent* AOwner)
    : TControl(AOwner), FItems(*this), FAppearance(std::make_unique<TListItemAppearance>()),
      FOffsets(std::make_unique<TRowOffsets>()), FRenderer(std::make_unique<TListRowRenderer>()),
      FBarDrag(std::make_unique<TScrollBarDrag>()), FHideBarsTimer(new TTimer(this)), FSelectionColor(look::AccentTint) {
    SetClipChildren(true);
    SetCanFocus(true);
    // Any change to the shared templates invalidates every row's cached layout.
    FAppearance->Objects().OnChanged = [this] { ItemLookChanged(nullptr); };
    FHideBarsTimer->SetEnabled(false);
    // The timer starts disabled; ShowBarsForAWhile arms it.
    FHideBarsTimer->SetInterval(TCustomScrollBox::ScrollBarHideDelay);
    // Timer, model and appearance belong to this view and die with it.
    FHideBarsTimer->OnTimer = [this](TComponent*) {
        FHideBarsTimer->SetEnabled(false);
        if (FBarDrag->Dragging()) return; // a held bar stays
        FBarsShown = false;
        Repaint();
    };
    FScroll.OnChanged = [this] {
        // Any scroll movement reveals the bars and restarts the hide countdown.
        ShowBarsForAWhile();
        Repaint();
    };
}

TListView::~TListView() = default;

// ---- appearance -----------------------------------------------------------------------

void TListView::SetItemAppearance(std::unique_ptr<TListItemAppearance> appearance) {
    // A null appearance is rejected before anything is replaced.
    if (!appearance) throw std::invalid_argument("TListView: an item appearance is required");
    FAppearance = std::move(appearance);
    // The new appearance's objects need their own hook, because the old hook left with the old
    // appearance.
    FAppearance->Objects().OnChanged = [this] { ItemLookChanged(nullptr); };
    // Rows that had their own copies of the templates drop them, so every row follows the new
    // appearance.
    for (const auto& item : FItems.FItems)
        item->FObjects.reset();
    ItemLookChanged(nullptr);
}

void TListView::SetItemHeight(float v) {
    // Written as a negation so that a NaN height is rejected too.
    if (!(v > 0))
        throw std::invalid_argument("TListView: the item height must be above 0, not " +
                                    std::to_string(v));
    if (!Store(FItemHeight, v)) return;
    // Every row is re-measured because rows without a height of their own take the default, and
    // their offsets move with it.
    std::vector<double> heights;
    heights.reserve(FItems.FItems.size());
    for (const auto& item : FItems.FItems)
        heights.push_back(EffectiveHeight(*item));
    FOffsets->Assign(std::move(heights));
    RowsChanged();
}

void TListView::SetItemSpaces(const TBounds& v) {
    if (Store(FItemSpaces, v)) Repaint();
}

void TListView::SetSelectionColor(TAlphaColor v) {
    if (Store(FSelectionColor, v)) Repaint();
}

void TListView::SetSelectionBitmap(std::shared_ptr<const TBitmap> v) {
    if (Store(FSelectionBitmap, v)) Repaint();
}

void TListView::SetShowSeparators(bool v) {
    if (Store(FShowSeparators, v)) Repaint();
}

void TListView::SetSeparatorColor(TAlphaColor v) {
    if (Store(FSeparatorColor, v)) Repaint();
}

void TListView::SetEmptyText(const std::string& v) {
    if (Store(FEmptyText, v)) Repaint();
}

void TListView::SetShowScrollBars(bool v) {
    if (Store(FShowScrollBars, v)) Repaint();
}

void TListView::SetCanSwipeDelete(bool v) {
    // Only false is accepted; true throws and nothing is stored.
    if (v) throw std::invalid_argument("TListView: rows cannot be deleted by a swipe");
}

const TListItemObjects& TListView::TemplatesFor(const TListViewItem& item) const {
    // Rows that never asked for their own objects share the appearance's templates.
    return item.HasObjects() ? *item.FObjects : FAppearance->Objects();
}

double TListView::EffectiveHeight(const TListViewItem& item) const {
    // A row height of 0 means the view's default. With FItemHeight 44, such a row is 44 high.
    return item.Height() > 0 ? item.Height() : FItemHeight;
}

// ---- rows -----------------------------------------------------------------------------

void TListView::BeginUpdate() {
    TControl::BeginUpdate();
    // Counts nesting so that only the outermost EndUpdate recomputes the scroll range.
    ++FUpdateDepth;
}

void TListView::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, and the base class is not called
    // either.
    if (FUpdateDepth == 0) return;
    const bool outermost = --FUpdateDepth == 0;
    if (outermost && FRowsChangedInUpdate) {
        FRowsChangedInUpdate = false;
        UpdateScrollRange();
    }
    TControl::EndUpdate(); // repaints once
}

void TListView::RowsChanged() {
    // Inside an update only a flag is set. The outermost EndUpdate applies the range, and its base
    // call does the repaint.
    if (FUpdateDepth > 0) {
        FRowsChangedInUpdate = true;
        return;
    }
    UpdateScrollRange();
    Repaint();
}

void TListView::UpdateScrollRange() {
    FScroll.SetViewportSize(Size());
    // The content is as wide as the view, so only vertical scrolling exists, and as tall as all
    // rows together.
    FScroll.SetContentBounds({0, 0, Width(), float(FOffsets->Total())});
}

void TListView::ItemAdded(TListViewItem& item) {
    FOffsets->Append(EffectiveHeight(item));
    RowsChanged();
}

void TListView::ItemInserted(TListViewItem& item) {
    // Called after the items have been renumbered, so item.Index() is the row's new position.
    FOffsets->Insert(std::size_t(item.Index()), EffectiveHeight(item));
    RowsChanged();
}

void TListView::ItemDeleting(TListViewItem& item) {
    // Called before the row leaves the collection, so its index is still valid for Erase. The
    // selection is dropped without firing OnChange.
    if (FSelected == &item) FSelected = nullptr;
    FRenderer->Forget(item.Id());
    FOffsets->Erase(std::size_t(item.Index()));
    RowsChanged();
}

void TListView::ItemsCleared() {
    FSelected = nullptr;
    FRenderer->Clear();
    FOffsets->Clear();
    RowsChanged();
}

void TListView::ItemLookChanged(const TListViewItem* item) {
    // A given row loses just its cached layout; null means every row's look changed.
    if (item)
        FRenderer->Forget(item->Id());
    else
        FRenderer->Clear();
    // Inside an update the repaint comes from the outer EndUpdate.
    if (FUpdateDepth == 0) Repaint();
}

void TListView::ItemHeightChanged(const TListViewItem& item) {
    FOffsets->SetHeight(std::size_t(item.Index()), EffectiveHeight(item));
    RowsChanged();
}

void TListView::Resize() {
    TControl::Resize();
    // Every cached layout is dropped, and rows on screen are laid out again at the next paint.
    FRenderer->Clear();
    UpdateScrollRange();
}

// ---- selection ------------------------------------------------------------------------

void TListView::SetItemIndex(int index) {
    // -1 is allowed and clears the selection.
    if (index < -1 || index >= FItems.Count())
        throw std::out_of_range("TListView: no row " + std::to_string(index) + " to select among " +
                                std::to_string(FItems.Count()));
    SetSelected(index < 0 ? nullptr : &FItems[index]);
}

void TListView::SetSelected(TListViewItem* item) {
    // Compares the owning collection, so an item from another list view is refused.
    if (item && &item->FOwner != &FItems)
        throw std::invalid_argument("TListView: the row to select belongs to another list");
    // OnChange fires only when the selection really changes.
    if (!Store(FSelected, item)) return;
    Repaint();
    if (OnChange) OnChange(this);
}

// ---- scrolling ------------------------------------------------------------------------

void TListView::SetScrollViewPos(float v) {
    UpdateScrollRange(); // rows added inside an update count already
    FScroll.SetViewportPosition({0, v});
}

void TListView::ScrollTo(int index) {
    // Throws out_of_range for an index outside the rows.
    const std::size_t row = FItems.Checked(index, FItems.FItems.size());
    UpdateScrollRange();
    const float top = float(FOffsets->Top(row));
    const float bottom = top + float(FOffsets->Height(row));
    const float pos = ScrollViewPos();
    // A row above the view, or a row taller than the view, is aligned to the top; a row below the
    // view is aligned to the bottom. With position 100, height 200 and a row from 280 to 324, the
    // second case moves the position to 124. A row that is already fully visible leaves the
    // position alone.
    if (top < pos || bottom - top > Height())
        SetScrollViewPos(top);
    else if (bottom > pos + Height())
        SetScrollViewPos(bottom - Height());
}

TRectF TListView::GetItemRect(int index) const {
    const std::size_t row = FItems.Checked(index, FItems.FItems.size());
    // The rectangle is relative to the view, so a row scrolled out of sight gives a rectangle
    // outside LocalRect.
    const float top = float(FOffsets->Top(row) - ScrollViewPos());
    return {0, top, Width(), top + float(FOffsets->Height(row))};
}

int TListView::ItemIndexAt(TPointF local) const {
    if (!LocalRect().Contains(local)) return -1;
    // Converted to content coordinates. A negative y means the content is pulled down past its
    // top.
    const double y = double(local.Y) + ScrollViewPos();
    if (y < 0) return -1;
    const std::size_t row = FOffsets->RowAt(y);
    // RowAt can answer with the row count for a point below the last row, which counts as no row.
    return row < FOffsets->Count() ? int(row) : -1;
}

std::size_t TListView::LaidOutRowCount() const {
    return FRenderer->Count();
}

void TListView::ShowBarsForAWhile() {
    FBarsShown = true;
    FHideBarsTimer->SetEnabled(false); // restarts the countdown
    FHideBarsTimer->SetEnabled(true);
}

// ---- input ----------------------------------------------------------------------------

bool TListView::InBarStrip(TPointF local) const {
    // A GrabWidth-wide strip along the right edge, active only while there is content to scroll.
    return FShowScrollBars && local.X >= Width() - TScrollBarDrag::GrabWidth &&
           local.X <= Width() && VerticalThumb(FScroll, LocalRect()).Scrolls();
}

void TListView::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // Handlers run by the base class may destroy the view; the weak reference tells whether it
    // survived.
    TWeakRef<TListView> self(this);
    TControl::MouseDown(Button, Shift, X, Y);
    if (!self || Button != TMouseButton::Left) return;
    // The range is refreshed first so the thumb and the hit-tests see rows added since it was last
    // set.
    UpdateScrollRange();
    FPressedIndex = -1;
    // Touch input always goes to the scroll model, so a finger scrolls the rows rather than
    // grabbing the bar.
    if (InBarStrip({X, Y}) && !Shift.Contains(TShiftStateItem::Touch)) {
        // The bar, not the rows: it moves with the pointer, the content against it.
        FScroll.Cancel();
        const TScrollThumb thumb = VerticalThumb(FScroll, LocalRect());
        SetScrollViewPos(FBarDrag->Press(thumb, ScrollViewPos(), Y, Height()));
        ShowBarsForAWhile();
        return;
    }
    FScroll.MouseDown({X, Y}, Clock().Now());
    // A touch that stops a fling only stops it.
    FPressedIndex = FScroll.PressStoppedMotion() ? -1 : ItemIndexAt({X, Y});
    // The item id is kept so that the release can tell whether the same row is still at this
    // index.
    FPressedId = FPressedIndex >= 0 ? FItems[FPressedIndex].Id() : 0;
}

void TListView::MouseMove(TShiftState Shift, float X, float Y) {
    TWeakRef<TListView> self(this);
    TControl::MouseMove(Shift, X, Y);
    if (!self) return;
    if (FBarDrag->Dragging()) {
        // While the bar is held, the content position follows the thumb as the pointer moves.
        SetScrollViewPos(FBarDrag->Move(VerticalThumb(FScroll, LocalRect()), Y));
        return;
    }
    // The bar shows while the pointer is near it, so that it can be grabbed.
    if (!IsPressed() && InBarStrip({X, Y})) {
        ShowBarsForAWhile();
        Repaint();
    }
    FScroll.MouseMove({X, Y}, Clock().Now());
    // Once the press turns into a drag it can no longer become a tap.
    if (FScroll.Dragging()) FPressedIndex = -1;
}

void TListView::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TListView> self(this);
    TControl::MouseUp(Button, Shift, X, Y);
    if (!self || Button != TMouseButton::Left) return;
    if (FBarDrag->Dragging()) {
        FBarDrag->Release();
        ShowBarsForAWhile();
        return;
    }
    FScroll.MouseUp({X, Y}, Clock().Now());
    // The press is read and reset in one step, so no later event can reuse it.
    const int pressed = std::exchange(FPressedIndex, -1);
    // A tap: released on the row it pressed, which is still that row.
    if (pressed >= 0 && pressed == ItemIndexAt({X, Y}) && FItems[pressed].Id() == FPressedId)
        ClickItem(pressed, {X, Y});
}

void TListView::ClickItem(int index, TPointF local) {
    TWeakRef<TListView> self(this);
    TListViewItem* item = &FItems[index];
    const std::uint64_t id = item->Id();
    // Each handler may clear, refill or free the list: the row must still be there.
    const auto rowStillThere = [&] {
        // Compares the id as well, because a refilled list can put a different row at the same
        // index.
        return self && index < FItems.Count() && FItems[index].Id() == id;
    };
    // Selection comes first, so click handlers see the clicked row already selected.
    SetSelected(item);
    if (!rowStillThere()) return;
    if (OnItemClick) OnItemClick(this, *item);
    if (!rowStillThere() || !OnItemClickEx) return;
    // The element is reported from the row's own set, which the handler may change.
    const TRectF row = GetItemRect(index);
    const TPointF inRow = local - row.TopLeft();
    // The row's spaces are taken off the same way as when painting, so hit-testing matches what
    // was drawn.
    const TRectF content = FItemSpaces.Apply(TRectF::FromSize(row.Width(), row.Height()));
    TListItemObject* hit = item->Objects().ObjectAtPoint(content.Size(), inRow - content.TopLeft());
    OnItemClickEx(this, index, inRow, hit);
}

void TListView::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled) return;
    const float before = ScrollViewPos();
    // A positive WheelDelta moves toward the top, and each notch scrolls RowsPerWheelNotch rows of
    // the default height.
    SetScrollViewPos(before - float(WheelDelta) / WheelDeltaPerNotch * RowsPerWheelNotch *
                                  FItemHeight);
    Handled = ScrollViewPos() != before; // at an edge, an outer box may scroll instead
}

void TListView::KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) {
    TWeakRef<TListView> self(this);
    TControl::KeyDown(Key, KeyChar, Shift);
    if (!self || FItems.Count() == 0) return;
    const int last = FItems.Count() - 1;
    int target = -1;
    switch (Key) {
    case vkKeys::Up:
        // From no selection ItemIndex() is -1, so both Up and Down land on row 0.
        target = std::max(0, ItemIndex() - 1);
        break;
    case vkKeys::Down:
        target = std::min(last, ItemIndex() + 1);
        break;
    case vkKeys::Home:
        target = 0;
        break;
    case vkKeys::End:
        target = last;
        break;
    case vkKeys::PageUp:
    case vkKeys::PageDown:
        target = RowAPageFrom(ItemIndex(), Key == vkKeys::PageUp ? -1 : 1);
        break;
    default:
        return;
    }
    // Clearing Key marks the key as handled.
    Key = 0;
    SetItemIndex(target);
    // Selection handlers may have destroyed the view or shortened the list.
    if (self && target < FItems.Count()) ScrollTo(target);
}

int TListView::RowAPageFrom(int row, int pages) const {
    const int last = FItems.Count() - 1;
    if (row < 0) return 0; // as Down does from no selection
    // Down from the row's top, up from its bottom, so that PageDown and PageUp undo
    // each other.
    const double top = FOffsets->Top(std::size_t(row));
    // Take rows 44 high and a view 200 high. From row 3 (top 132), PageDown reaches y 332, which
    // is row 7. From row 7 (bottom 352), PageUp reaches 152, which is back in row 3.
    const double from = pages > 0 ? top : top + FOffsets->Height(std::size_t(row));
    const double y = from + double(pages) * Height();
    // Past either end of the content, the target is the first or the last row.
    const int target = y < 0 ? 0 : y >= FOffsets->Total() ? last : int(FOffsets->RowAt(y));
    // A view lower than a row still moves one row a page.
    return std::clamp(target == row ? row + pages : target, 0, last);
}

void TListView::DoEnter() {
    TControl::DoEnter();
    Repaint(); // the focus ring
}

void TListView::DoExit() {
    TControl::DoExit();
    Repaint();
}


// ---- painting -------------------------------------------------------------------------

void TListView::Paint(TCanvas& canvas) {
    TCanvasSaveState saved(canvas);
    // Rows and text never draw outside the control.
    canvas.IntersectClipRect(LocalRect());
    const float opacity = AbsoluteOpacity();
    // An empty list shows the optional placeholder text instead of rows.
    if (FItems.Count() == 0) {
        if (!FEmptyText.empty()) {
            canvas.Font().Assign(TFont(TFont::DefaultFamily, EmptyTextSize));
            canvas.Fill().SetKind(TBrushKind::Solid);
            canvas.Fill().SetColor(DefaultEmptyTextColor);
            canvas.FillText(LocalRect(), FEmptyText, true, opacity, TTextAlign::Center);
        }
    } else {
        PaintRows(canvas, opacity);
    }
    if (ShowsFocusRing()) PaintFocusRing(canvas, opacity);
    // The bars draw last, above the rows and the focus ring.
    if (FShowScrollBars && FBarsShown) PaintScrollBars(canvas, FScroll, LocalRect(), opacity);
}

void TListView::PaintFocusRing(TCanvas& canvas, float opacity) {
    // Round the selected row; round the whole view while no row is selected.
    const TRectF ring = FSelected ? GetItemRect(FSelected->Index()) : LocalRect();
    const float half = FocusRingWidth / 2;
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(look::Accent);
    canvas.Stroke().SetThickness(FocusRingWidth);
    canvas.Stroke().SetDash(TStrokeDash::Solid);
    // Inset by half the stroke so that the whole ring lies inside the rectangle.
    canvas.DrawRect(ring.Inflate(-half, -half), opacity);
}

void TListView::PaintRows(TCanvas& canvas, float opacity) {
    const double position = ScrollViewPos();
    const float scale = canvas.Scale();
    // Starts at the row under the top edge. A negative position (content pulled down) starts from
    // row 0.
    std::size_t row = FOffsets->RowAt(std::max(0.0, position));
    double top = FOffsets->Top(row);
    // Every row painted before EndFrame keeps its cached layouts; the others release theirs.
    FRenderer->BeginFrame();
    for (; row < FOffsets->Count() && top - position < Height(); ++row) {
        const double height = FOffsets->Height(row);
        // Top and bottom are snapped separately, so one row's bottom is exactly the next row's top
        // and no gap or overlap shows.
        const float y = Snapped(float(top - position), scale);
        const TRectF rect{0, y, Width(), Snapped(float(top + height - position), scale)};
        PaintRow(canvas, *FItems.FItems[row], rect, opacity);
        // No separator is drawn under the last row.
        if (FShowSeparators && row + 1 < FOffsets->Count()) PaintSeparator(canvas, rect, opacity);
        top += height;
    }
    FRenderer->EndFrame();
}

void TListView::PaintRow(TCanvas& canvas, const TListViewItem& item, const TRectF& rect,
                         float opacity) {
    // The selection background goes under the row's elements.
    if (&item == FSelected) {
        if (FSelectionBitmap && !FSelectionBitmap->IsEmpty()) {
            const TSizeF size = FSelectionBitmap->Size();
            canvas.DrawBitmap(*FSelectionBitmap, TRectF::FromSize(size.Width, size.Height), rect,
                              opacity);
        } else {
            canvas.Fill().SetKind(TBrushKind::Solid);
            canvas.Fill().SetColor(FSelectionColor);
            canvas.FillRect(rect, opacity);
        }
    }
    // The row's elements are painted inside its item spaces.
    FRenderer->PaintRow(canvas, item, TemplatesFor(item), FItemSpaces.Apply(rect), opacity);
}

void TListView::PaintSeparator(TCanvas& canvas, const TRectF& row, float opacity) {
    // One device pixel high, drawn inside the row at its bottom.
    const float hairline = 1 / canvas.Scale();
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(FSeparatorColor);
    canvas.FillRect({row.Left, row.Bottom - hairline, row.Right, row.Bottom}, opacity);
}

} // namespace kokit::fw
