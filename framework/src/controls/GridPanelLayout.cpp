/*
 * Lays out child controls in a grid whose columns and rows are sized as absolute, percent or auto
 * items. SetControlCell pins a child to a cell and span. DoRealign gets each child's cell from
 * Placement, turns it into a rectangle with CellRect and Edges, applies the child's margins and
 * sets its bounds. Children with no explicit cell fill the free cells row by row, in child-list
 * order. Changing columns, rows or explicit cells, or adding or removing children, calls Realign.
 */
#include <kokit/framework/GridPanelLayout.h>

#include "DesignFrame.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kokit::fw {

namespace {
// Percent totals below this are divided by 100, so any share they leave unused goes to the auto
// items.
constexpr float FullPercent = 100;
// A new grid is two columns by two rows, each taking half of the flexible length.
const TGridPanelLayout::TCellItem HalfShare{TGridPanelLayout::TSizeStyle::Percent, 50};
} // namespace

TGridPanelLayout::TGridPanelLayout(TComponent* AOwner)
    : TControl(AOwner), FColumns{HalfShare, HalfShare}, FRows{HalfShare, HalfShare} {
    SetHitTest(false);
}

void TGridPanelLayout::SetColumnCollection(const std::vector<TCellItem>& columns) {
    // An equal collection returns early, so no realign happens.
    if (columns == FColumns) return;
    // Explicit items that no longer fit are kept in FControlItems, and Placement skips them until
    // the grid is large enough again.
    FColumns = columns;
    Realign();
}

void TGridPanelLayout::SetRowCollection(const std::vector<TCellItem>& rows) {
    if (rows == FRows) return;
    FRows = rows;
    Realign();
}

void TGridPanelLayout::SetControlCell(TControl* control, int column, int row, int columnSpan,
                                      int rowSpan) {
    // Only a control whose parent is this grid can be pinned.
    if (!control || control->Parent() != this)
        throw std::invalid_argument("SetControlCell: the control is not a child of this grid");
    // The span must lie inside the grid: with 3 columns, column 2 with span 2 reaches 4 > 3 and
    // throws.
    if (column < 0 || row < 0 || columnSpan < 1 || rowSpan < 1 ||
        column + columnSpan > int(FColumns.size()) || row + rowSpan > int(FRows.size()))
        throw std::out_of_range("SetControlCell: cell (" + std::to_string(column) + ", " +
                                std::to_string(row) + ") spanning " + std::to_string(columnSpan) +
                                " x " + std::to_string(rowSpan) + " lies outside the " +
                                std::to_string(FColumns.size()) + " x " +
                                std::to_string(FRows.size()) + " grid");
    // Any earlier entry for the control is dropped, so each control has at most one explicit cell
    // and the last call wins.
    std::erase_if(FControlItems, [&](const TControlItem& i) { return i.Control == control; });
    FControlItems.push_back({control, column, row, columnSpan, rowSpan});
    Realign();
}

// Returns items.size() + 1 positions, where item i runs from edges[i] to edges[i+1]. For example,
// length 300 with items Absolute 100, Percent 50 and Auto gives fixed 100, percent 50, flexible
// 200 and autoSize 100, so the edges are start, +100, +200 and +300.
std::vector<float> TGridPanelLayout::Edges(const std::vector<TCellItem>& items, float start,
                                           float length) {
    float fixed = 0, percent = 0;
    int autos = 0;
    for (const TCellItem& i : items) {
        // Negative values count as zero everywhere.
        if (i.SizeStyle == TSizeStyle::Absolute) fixed += std::max(i.Value, 0.0f);
        if (i.SizeStyle == TSizeStyle::Percent) percent += std::max(i.Value, 0.0f);
        if (i.SizeStyle == TSizeStyle::Auto) ++autos;
    }
    // When the absolute items exceed the length, flexible is 0: percent and auto items collapse,
    // and the absolute ones run past the end.
    const float flexible = std::max(length - fixed, 0.0f);
    // Shares above 100 % in total are scaled down so that the grid still fits.
    const float percentBase = std::max(percent, FullPercent);
    // Auto items share what the percent items leave, for example nothing once percent reaches 100
    // or more.
    const float autoSize = autos ? flexible * (1 - percent / percentBase) / float(autos) : 0;
    std::vector<float> edges{start};
    for (const TCellItem& i : items) {
        const float v = std::max(i.Value, 0.0f);
        const float size = i.SizeStyle == TSizeStyle::Absolute  ? v
                           : i.SizeStyle == TSizeStyle::Percent ? flexible * v / percentBase
                                                                : autoSize;
        edges.push_back(edges.back() + size);
    }
    return edges;
}

TRectF TGridPanelLayout::CellRect(int column, int row, int columnSpan, int rowSpan) const {
    const TRectF area = ContentRect();
    const std::vector<float> xs = Edges(FColumns, area.Left, area.Width());
    const std::vector<float> ys = Edges(FRows, area.Top, area.Height());
    const auto at = [](const std::vector<float>& edges, int i) {
        // Indexes past the last edge read the last edge, so a span that runs off the grid ends at
        // the grid's edge.
        return edges[std::size_t(std::clamp(i, 0, int(edges.size()) - 1))];
    };
    return {at(xs, column), at(ys, row), at(xs, column + columnSpan), at(ys, row + rowSpan)};
}

const TGridPanelLayout::TControlItem*
TGridPanelLayout::ExplicitItem(const TControl* control) const {
    for (const TControlItem& i : FControlItems)
        if (i.Control == control) return &i;
    return nullptr;
}

std::vector<TGridPanelLayout::TControlItem> TGridPanelLayout::Placement() const {
    const int columns = int(FColumns.size()), rows = int(FRows.size());
    // One flag per cell, indexed row-major as r * columns + c.
    std::vector<bool> taken(std::size_t(columns * rows), false);
    const auto cellIndex = [columns](int c, int r) { return std::size_t(r * columns + c); };
    std::vector<TControlItem> placed;
    for (const TControlItem& i : FControlItems) {
        if (i.Column + i.ColumnSpan > columns || i.Row + i.RowSpan > rows) continue; // grid shrank
        for (int r = i.Row; r < i.Row + i.RowSpan; ++r)
            for (int c = i.Column; c < i.Column + i.ColumnSpan; ++c)
                taken[cellIndex(c, r)] = true;
        placed.push_back(i);
    }
    std::size_t next = 0;
    // Each child without an explicit cell takes the next free cell as a 1 x 1 item. With 2 columns
    // and an explicit item at (0,0), the first such child gets index 1, which is column 1 and row
    // 0, and the next gets index 2, which is column 0 and row 1.
    for (TFmxObject* child : ChildList()) {
        auto* control = dynamic_cast<TControl*>(child);
        if (!control || ExplicitItem(control)) continue;
        while (next < taken.size() && taken[next])
            ++next;
        if (next >= taken.size()) break; // more children than cells: the rest stay put
        taken[next] = true;
        placed.push_back({control, int(next) % columns, int(next) / columns, 1, 1});
    }
    return placed;
}

void TGridPanelLayout::DoRealign() {
    // With no columns or no rows, every child keeps its current bounds.
    if (FColumns.empty() || FRows.empty()) return;
    for (const TControlItem& i : Placement()) {
        if (!i.Control->Visible()) continue; // keeps its cell, so the others do not shift
        const TRectF cell =
            i.Control->Margins().Apply(CellRect(i.Column, i.Row, i.ColumnSpan, i.RowSpan));
        i.Control->SetBounds(cell.Left, cell.Top, std::max(cell.Width(), 0.0f),
                             std::max(cell.Height(), 0.0f));
    }
}

void TGridPanelLayout::DoAddObject(TFmxObject* AObject) {
    // The base call comes first, so ChildList already holds the new object when Realign runs
    // Placement.
    TControl::DoAddObject(AObject);
    Realign(); // every child takes a cell, aligned or not
}

void TGridPanelLayout::DoRemoveObject(TFmxObject* AObject) {
    // The explicit entry is removed so FControlItems holds no pointer to a control that has left
    // the grid.
    std::erase_if(FControlItems, [&](const TControlItem& i) { return i.Control == AObject; });
    TControl::DoRemoveObject(AObject);
    Realign();
}

void TGridPanelLayout::Paint(TCanvas& canvas) {
    // At run time the grid draws nothing itself.
    if (IsDesigning()) PaintDesignFrame(canvas, LocalRect());
}

} // namespace kokit::fw
