#pragma once
// TGridPanelLayout: arranges its children in a grid of rows and columns. Each row and
// column is a fixed size, a share of the space the fixed ones leave, or an equal part of
// what is left after both. Children fill their cells (less their margins), in order
// row by row, unless given a cell of their own.

#include <kokit/framework/Control.h>

#include <vector>

namespace kokit::fw {

class TGridPanelLayout : public TControl {
public:
    enum class TSizeStyle { Absolute, Percent, Auto };
    struct TCellItem {
        TSizeStyle SizeStyle = TSizeStyle::Percent;
        float Value = 50; ///< units for Absolute, percent for Percent, unused for Auto
        bool operator==(const TCellItem&) const = default;
    };
    /// A child placed in a cell of its own, spanning some columns and rows.
    struct TControlItem {
        TControl* Control = nullptr;
        int Column = 0, Row = 0, ColumnSpan = 1, RowSpan = 1;
    };

    /// Two columns and two rows of 50 % each; not hit-testable.
    explicit TGridPanelLayout(TComponent* AOwner);

    const std::vector<TCellItem>& ColumnCollection() const { return FColumns; }
    void SetColumnCollection(const std::vector<TCellItem>& columns);
    const std::vector<TCellItem>& RowCollection() const { return FRows; }
    void SetRowCollection(const std::vector<TCellItem>& rows);

    /// Puts a child in a given cell. Throws std::out_of_range when the cell (with its
    /// span) lies outside the grid and std::invalid_argument when control is not a child.
    void SetControlCell(TControl* control, int column, int row, int columnSpan = 1,
                        int rowSpan = 1);
    /// The cell rectangle in local coordinates (a span covers several cells).
    TRectF CellRect(int column, int row, int columnSpan = 1, int rowSpan = 1) const;

protected:
    void DoRealign() override;
    void DoAddObject(TFmxObject* AObject) override;
    void DoRemoveObject(TFmxObject* AObject) override;
    void Paint(TCanvas& canvas) override;

private:
    /// The edges of every row or column along one axis, first edge included.
    static std::vector<float> Edges(const std::vector<TCellItem>& items, float start, float length);
    const TControlItem* ExplicitItem(const TControl* control) const;
    /// Where each child goes: explicit cells first, then the free cells in order.
    std::vector<TControlItem> Placement() const;

    std::vector<TCellItem> FColumns, FRows;
    std::vector<TControlItem> FControlItems;
};

} // namespace kokit::fw
