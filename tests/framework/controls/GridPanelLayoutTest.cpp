/*
 * A grid panel layout is tested as it sizes columns by absolute, percent and auto styles, places
 * its children cell by cell with their margins, reserves explicit cells before flowing the rest,
 * and rejects bad explicit cells. Grid() adds a fresh 200 × 100 grid with 5-unit padding, so cells
 * share a 190 × 90 area starting at (5, 5). CellRect and child bounds are in the grid's own
 * coordinates.
 */
#include <kokit/framework/GridPanelLayout.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

using TItem = TGridPanelLayout::TCellItem;
using TStyle = TGridPanelLayout::TSizeStyle;

class GridPanelLayoutTest : public TControlsTest {
protected:
    TGridPanelLayout* Grid() {
        auto* grid = Add<TGridPanelLayout>(Form, {10, 10, 210, 110});
        grid->SetPadding({5, 5, 5, 5}); // cells within 190 × 90 at (5,5)
        return grid;
    }
};

TEST_F(GridPanelLayoutTest, SizesColumnsByAbsolutePercentAndAuto) {
    struct Case {
        const char* Name;
        std::vector<TItem> Columns;
        std::vector<float> Lefts; // expected left edge of each cell, then the right edge
    };
    const std::vector<Case> cases{
        {"two halves", {{TStyle::Percent, 50}, {TStyle::Percent, 50}}, {5, 100, 195}},
        {"percent of what absolute leaves",
         {{TStyle::Percent, 50}, {TStyle::Absolute, 50}, {TStyle::Percent, 50}},
         {5, 75, 125, 195}},
        {"auto takes the rest",
         {{TStyle::Absolute, 40}, {TStyle::Percent, 50}, {TStyle::Auto, 0}},
         {5, 45, 120, 195}},
        {"shares over 100 % scale down",
         {{TStyle::Percent, 100}, {TStyle::Percent, 100}},
         {5, 100, 195}},
    };
    // Worked examples: two halves of 190 are 95 each, giving 5, 100, 195. 190 − 50 absolute leaves
    // 140, and 50 % of that is 70. After 40 absolute, 150 remain, the percent column takes 75 and
    // auto takes the other 75. Two 100 % columns scale down to halves.
    for (const Case& c : cases) {
        auto* grid = Grid();
        grid->SetColumnCollection(c.Columns);
        for (std::size_t i = 0; i + 1 < c.Lefts.size(); ++i) {
            const TRectF cell = grid->CellRect(int(i), 0);
            EXPECT_FLOAT_EQ(cell.Left, c.Lefts[i]) << c.Name << " column " << i;
            EXPECT_FLOAT_EQ(cell.Right, c.Lefts[i + 1]) << c.Name << " column " << i;
        }
        // Each case deletes its grid, so the next case starts from a fresh grid.
        delete grid;
    }
}

TEST_F(GridPanelLayoutTest, ChildrenFillTheirCellsInOrderWithTheirMargins) {
    auto* grid = Grid();
    // Rows are 30 absolute plus an auto row taking the remaining 60. The two default columns split
    // 190 into 95 each.
    grid->SetRowCollection({{TStyle::Absolute, 30}, {TStyle::Auto, 0}});
    std::vector<TControl*> children;
    for (int i = 0; i < 5; ++i) {
        auto* c = new TControl(Form);
        c->SetMargins({1, 2, 3, 4});
        c->SetParent(grid);
        children.push_back(c);
    }
    // Cell (0, 0) is (5, 5)–(100, 35). Margins of left 1, top 2, right 3 and bottom 4 shrink it to
    // (6, 7, 97, 31).
    EXPECT_EQ(children[0]->BoundsRect(), TRectF(6, 7, 97, 31));
    EXPECT_EQ(children[1]->BoundsRect(), TRectF(101, 7, 192, 31));
    EXPECT_EQ(children[2]->BoundsRect(), TRectF(6, 37, 97, 91));
    // Five children fill four cells in order, so the fifth stays at its untouched zero bounds.
    EXPECT_EQ(children[4]->BoundsRect(), TRectF(0, 0, 0, 0)); // no cell left: stays put

    // An explicit cell is reserved first; the others flow around it.
    grid->SetControlCell(children[3], 0, 0, 2, 1);
    // Spanning two columns in row 0 covers x 5–195, which the margins shrink to 6–192.
    EXPECT_EQ(children[3]->BoundsRect(), TRectF(6, 7, 192, 31));
    EXPECT_EQ(children[0]->BoundsRect(), TRectF(6, 37, 97, 91));
    EXPECT_EQ(children[1]->BoundsRect(), TRectF(101, 37, 192, 91));

    grid->SetSize(400, 100); // cells follow the grid's size
    // At width 400, the content is 390 wide, so the span ends at 395 − 3 = 392.
    EXPECT_EQ(children[3]->BoundsRect(), TRectF(6, 7, 392, 31));
}

TEST_F(GridPanelLayoutTest, ExplicitCellsAreChecked) {
    auto* grid = Grid();
    auto* child = new TControl(Form);
    child->SetParent(grid);
    auto* stranger = new TControl(Form);
    // Column 2 lies outside the two columns, and a row span of 2 from row 1 overruns the rows. A
    // control that is not the grid's child is an invalid argument, not out of range.
    EXPECT_THROW(grid->SetControlCell(child, 2, 0), std::out_of_range);
    EXPECT_THROW(grid->SetControlCell(child, 1, 1, 1, 2), std::out_of_range);
    EXPECT_THROW(grid->SetControlCell(stranger, 0, 0), std::invalid_argument);
    EXPECT_NO_THROW(grid->SetControlCell(child, 1, 1));
    // The default two-by-two grid puts cell (1, 1) at 5 + 95 = 100 across and 5 + 45 = 50 down.
    EXPECT_EQ(child->Position(), TPointF(100, 50));
}

} // namespace
} // namespace kokit::fw
