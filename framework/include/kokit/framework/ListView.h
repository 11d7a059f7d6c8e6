#pragma once
// A virtualized list of rows, painted by the view itself (no control per row): only the
// rows that intersect the viewport are laid out and painted, and finding them costs
// O(log n), so a list of 100 000 rows scrolls like one of 100. Rows show a text, a detail
// and a picture as elements ("T", "D", "I") that an appearance places; a tap selects a
// row and reports which element it hit. It scrolls with the kinetic model of the scroll
// boxes (drag, fling, wheel: three rows a notch); the bar along the right edge shows
// under the pointer and can be dragged. Up, Down, Home, End, PageUp and PageDown move the
// selection while the view has the focus, which a ring round the selected row shows.
// Rows are never deleted by a swipe.

#include <kokit/framework/Control.h>
#include <kokit/framework/ListItemAppearance.h>
#include <kokit/framework/ListViewItem.h>
#include <kokit/framework/ScrollCalculations.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kokit::fw {

class TListRowRenderer;
class TRowOffsets;
class TScrollBarDrag;
class TTimer;

using TListViewItemEvent = std::function<void(TComponent* Sender, TListViewItem& AItem)>;
/// ItemObject is the row's element under the click ("T", "D" or "I"), or nullptr when the
/// click hit none; LocalClickPos is in the row's coordinates.
using TListViewItemClickExEvent = std::function<void(
    TComponent* Sender, int ItemIndex, TPointF LocalClickPos, TListItemObject* ItemObject)>;

class TListView : public TControl {
public:
    static constexpr float DefaultItemHeight = 44;
    static constexpr TBounds DefaultItemSpaces{12, 0, 12, 0};
    static constexpr TAlphaColor DefaultSeparatorColor = 0xFFE0E0E0;
    static constexpr TAlphaColor DefaultEmptyTextColor = 0xFF8E8E93;
    static constexpr float EmptyTextSize = 14;
    /// Rows one notch of the wheel scrolls.
    static constexpr int RowsPerWheelNotch = 3;
    static constexpr float FocusRingWidth = 2;

    explicit TListView(TComponent* AOwner);
    ~TListView() override;

    TListViewItems& Items() { return FItems; }
    const TListViewItems& Items() const { return FItems; }

    // How rows look.
    TListItemAppearance& ItemAppearance() { return *FAppearance; }
    /// Replaces the templates; rows' own elements are dropped, so every row follows the
    /// new appearance.
    void SetItemAppearance(std::unique_ptr<TListItemAppearance> appearance);
    /// The height of rows whose own Height is 0. Values not above 0 are refused with
    /// std::invalid_argument.
    float ItemHeight() const { return FItemHeight; }
    void SetItemHeight(float v);
    /// Room between a row's edges and its elements, which are placed in what is left.
    const TBounds& ItemSpaces() const { return FItemSpaces; }
    void SetItemSpaces(const TBounds& v);
    /// The selected row's background.
    TAlphaColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(TAlphaColor v);
    /// A picture stretched over the selected row instead of the colour; nullptr for none.
    const std::shared_ptr<const TBitmap>& SelectionBitmap() const { return FSelectionBitmap; }
    void SetSelectionBitmap(std::shared_ptr<const TBitmap> v);
    /// Hairlines between rows.
    bool ShowSeparators() const { return FShowSeparators; }
    void SetShowSeparators(bool v);
    TAlphaColor SeparatorColor() const { return FSeparatorColor; }
    void SetSeparatorColor(TAlphaColor v);
    /// Shown in the middle of the view while it has no rows (nothing when empty).
    const std::string& EmptyText() const { return FEmptyText; }
    void SetEmptyText(const std::string& v);
    bool ShowScrollBars() const { return FShowScrollBars; }
    void SetShowScrollBars(bool v);
    /// Rows are never deleted by a swipe: false always. Asking for it (true) is refused
    /// with std::invalid_argument rather than silently ignored.
    bool CanSwipeDelete() const { return false; }
    void SetCanSwipeDelete(bool v);

    /// Suspends laying out and painting while many rows change; the outermost EndUpdate
    /// catches up once.
    void BeginUpdate();
    void EndUpdate();

    // Selection.
    /// The selected row's index, or -1. SetItemIndex takes -1..Count-1 (anything else is
    /// refused with std::out_of_range) and raises OnChange on a real change.
    int ItemIndex() const { return FSelected ? FSelected->Index() : -1; }
    void SetItemIndex(int index);
    TListViewItem* Selected() const { return FSelected; }
    /// Selects a row of this list (nullptr: none).
    void SetSelected(TListViewItem* item);

    // Scrolling.
    /// How far the rows are scrolled up; writes are kept in range and stop a fling.
    float ScrollViewPos() const { return FScroll.ViewportPosition().Y; }
    void SetScrollViewPos(float v);
    /// Scrolls the least that shows the whole row (its top, when it is taller than the
    /// view). Throws std::out_of_range for a bad index.
    void ScrollTo(int index);
    TScrollCalculations& AniCalculations() { return FScroll; }
    /// The row's rectangle in local coordinates as it is scrolled now.
    TRectF GetItemRect(int index) const;
    /// The row under a local point, or -1.
    int ItemIndexAt(TPointF local) const;
    /// How many rows have their texts laid out and kept: the rows on screen.
    std::size_t LaidOutRowCount() const;

    // Events.
    TListViewItemEvent OnItemClick;
    TListViewItemClickExEvent OnItemClickEx;
    /// After ItemIndex changed (by a tap, a key or SetItemIndex).
    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
    void KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

protected:
    void Paint(TCanvas& canvas) override;
    void Resize() override;

private:
    friend class TListViewItems;
    friend class TListViewItem;

    // From the items.
    void ItemAdded(TListViewItem& item);
    void ItemInserted(TListViewItem& item);
    void ItemDeleting(TListViewItem& item);
    void ItemsCleared();
    /// How a row looks changed (nullptr: every row, the templates changed).
    void ItemLookChanged(const TListViewItem* item);
    void ItemHeightChanged(const TListViewItem& item);
    const TListItemObjects& TemplatesFor(const TListViewItem& item) const;

    double EffectiveHeight(const TListViewItem& item) const;
    /// Row geometry changed: the scroll range follows and the view repaints, unless an
    /// update defers it to EndUpdate.
    void RowsChanged();
    void UpdateScrollRange();
    void ShowBarsForAWhile();
    void ClickItem(int index, TPointF local);
    /// The row a page above (pages < 0) or below a row: the one a viewport's height away.
    int RowAPageFrom(int row, int pages) const;
    bool InBarStrip(TPointF local) const;
    void PaintFocusRing(TCanvas& canvas, float opacity);
    void PaintRows(TCanvas& canvas, float opacity);
    void PaintRow(TCanvas& canvas, const TListViewItem& item, const TRectF& rect, float opacity);
    void PaintSeparator(TCanvas& canvas, const TRectF& row, float opacity);

    TListViewItems FItems;
    std::unique_ptr<TListItemAppearance> FAppearance;
    std::unique_ptr<TRowOffsets> FOffsets;
    std::unique_ptr<TListRowRenderer> FRenderer;
    TScrollCalculations FScroll{false, true};
    std::unique_ptr<TScrollBarDrag> FBarDrag;
    TTimer* FHideBarsTimer;
    TListViewItem* FSelected = nullptr;
    float FItemHeight = DefaultItemHeight;
    TBounds FItemSpaces = DefaultItemSpaces;
    TAlphaColor FSelectionColor;
    std::shared_ptr<const TBitmap> FSelectionBitmap;
    bool FShowSeparators = true;
    TAlphaColor FSeparatorColor = DefaultSeparatorColor;
    std::string FEmptyText;
    bool FShowScrollBars = true, FBarsShown = false;
    int FUpdateDepth = 0;
    bool FRowsChangedInUpdate = false;
    // The press that may become a tap on a row: which row, by its never-reused id.
    int FPressedIndex = -1;
    std::uint64_t FPressedId = 0;
};

} // namespace kokit::fw
