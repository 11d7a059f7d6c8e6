// The drum picker on a headless form: rows, band and lines, selection, drags, the wheel
// and the settling tick, all on the manual clock.

#include <kokit/dialogs/SliderSelect.h>

#include <kokit/framework/Line.h>
#include <kokit/framework/Timer.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace kokit {
namespace {

using fw::TPointF;

/// "00,01,…" up to last, as the slide-select dialog fills its columns.
std::string Numbers(int last) {
    std::string text;
    for (int i = 0; i <= last; ++i) {
        // Only single digits are padded, so Numbers(10) gives "00,…,09,10,". The trailing comma is
        // left for Ini, and the first test shows that it adds no row.
        if (i < 10) text += '0';
        text += std::to_string(i) + ",";
    }
    return text;
}

// Each test gets a fresh headless application and a shown 320 × 708 form. Pointer input is sent to
// the form at absolute points, so a column must lie inside the client area to receive it.
class SliderSelectTest : public ::testing::Test {
protected:
    static constexpr float Left = 10, Top = 100;

    // App is declared before Form, so it is constructed first and can create the form here.
    // Swapping the two declarations would use App before it exists.
    SliderSelectTest() : Form(App.App().CreateForm<fw::TForm>()) {
        Form->SetClientSize({320, 708});
        Form->Show();
    }

    /// A selector of the given columns at (Left, Top); 200 high gives rows of 40 and the
    /// band from 80 to 120.
    TSliderSelect* AddSelector(int columns, float width = 300, float height = 200) {
        // The selector gets Form both as its constructor argument and as its parent, and the tests
        // never delete it. Repeated calls stack new selectors at the same bounds.
        auto* selector = new TSliderSelect(Form);
        selector->SetParent(Form);
        selector->SetBounds(Left, Top, width, height);
        selector->SetColumnNum(columns);
        return selector;
    }
    TSliderColumn* AddColumn(const std::string& items, float height = 200) {
        TSliderColumn* column = AddSelector(1, 300, height)->Column(0);
        column->Ini(items, ',');
        return column;
    }
    TPointF At(const TSliderColumn& column, float y) const {
        // Turns a column-local point, centred across the column, into form coordinates. y = 100 is
        // the middle of a 200-high column's band.
        return column.LocalToAbsolute({column.Width() / 2, y});
    }
    /// Presses in the band and moves by dy, keeping the button down.
    void Hold(TSliderColumn& column, float dy) {
        const TPointF from = At(column, 100);
        App.MouseDown(*Form, from);
        App.MouseMove(*Form, {from.X, from.Y + dy});
    }
    void Tick() { App.Advance(TSliderColumn::TickInterval); }

    fw::THeadlessApplication App;
    fw::TForm* Form;
};

// The column is 243 high with the default row count. RowHeight 48.6 is 243 / 5, the band starts
// two rows down at 97.2, and the bottom line sits one row lower at 145.8.
TEST_F(SliderSelectTest, IniBuildsRowsWithTheBandAndLinesOnTheMiddleRow) {
    TSliderColumn* column = AddColumn("01,02,03,", 243);
    ASSERT_EQ(column->Count(), 3); // the trailing separator adds no row
    EXPECT_EQ(column->Item(2), "03");
    EXPECT_NEAR(column->RowHeight(), 48.6, 1e-4);
    EXPECT_NEAR(column->BandTop(), 97.2, 1e-4);
    EXPECT_NEAR(column->RowTop(0), 97.2, 1e-4); // the first item starts in the band
    EXPECT_NEAR(column->TopLine()->Position().Y, 97.2, 1e-4);
    EXPECT_NEAR(column->BottomLine()->Position().Y, 145.8, 1e-4);
    EXPECT_FLOAT_EQ(column->TopLine()->Width(), 300 - 2 * TSliderColumn::DefaultLineMargin);
    EXPECT_EQ(column->GetString(), "01");
}

// In every case BandTop is RowHeight times ShowNum / 2 rounded down: 5 rows of 48 put it at 96, 4
// rows of 60 at 120, 3 rows of 80 at 80, and one row at 0.
TEST_F(SliderSelectTest, EveryShowNumFramesAVisibleBandWithTheLines) {
    struct TCase {
        int ShowNum;
        int Effective;
        float BandTop;
    };
    // Column 240 high; ShowNum 0 would divide by zero and counts as 1.
    for (const TCase c : {TCase{5, 5, 96}, TCase{3, 3, 80}, TCase{4, 4, 120}, TCase{1, 1, 0},
                          TCase{0, 1, 0}}) {
        SCOPED_TRACE(c.ShowNum);
        TSliderColumn* column = AddSelector(1, 100, 240)->Column(0);
        column->SetShowNum(c.ShowNum);
        column->Ini("a,b,c", ',');
        EXPECT_EQ(column->ShowNum(), c.Effective);
        EXPECT_FLOAT_EQ(column->RowHeight(), 240.0f / float(c.Effective));
        EXPECT_FLOAT_EQ(column->BandTop(), c.BandTop);
        EXPECT_FLOAT_EQ(column->TopLine()->Position().Y, column->BandTop());
        EXPECT_FLOAT_EQ(column->BottomLine()->Position().Y, column->BandTop() + column->RowHeight());
        EXPECT_LE(column->BandTop() + column->RowHeight(), column->Height() + 1e-3f);
        column->SelectIndex(2);
        EXPECT_EQ(column->GetString(), "c");
    }
}

TEST_F(SliderSelectTest, SelectsByIndexAndByExactText) {
    struct TCase {
        const char* Text;
        int Index;
        const char* Expected;
    };
    // Text must match an item exactly: "5" is not "05", so the selection stays on "00". Index 24
    // is one past the last and -1 is negative, and both leave "00".
    for (const TCase c : {TCase{"16", -1, "16"}, TCase{"5", -1, "00"}, TCase{"23", -1, "23"},
                          TCase{nullptr, 7, "07"}, TCase{nullptr, 24, "00"},
                          TCase{nullptr, -1, "00"}}) {
        SCOPED_TRACE(c.Text ? c.Text : std::to_string(c.Index));
        TSliderColumn* column = AddColumn(Numbers(23));
        if (c.Text)
            column->SelectIndex(std::string(c.Text));
        else
            column->SelectIndex(c.Index);
        EXPECT_EQ(column->GetString(), c.Expected);
        EXPECT_FLOAT_EQ(float(column->RowTop(column->GetIndex())), column->BandTop());
    }
}

TEST_F(SliderSelectTest, ReleasePastEitherEndPutsTheEndRowInTheBand) {
    TSliderColumn* column = AddColumn(Numbers(23));
    // Dragging down by 90 pulls row 0 below the band. Release alone brings it back, with no tick
    // needed.
    App.Drag(*Form, At(*column, 100), At(*column, 190));
    EXPECT_FALSE(column->IsDragging());
    EXPECT_FLOAT_EQ(float(column->RowTop(0)), column->BandTop());

    Hold(*column, -2000); // far past the last row
    // Released at the held point, the list lands with row 23 in the band, and row 23 becomes the
    // selection, again without a tick.
    App.MouseUp(*Form, At(*column, 100 - 2000));
    EXPECT_FLOAT_EQ(float(column->RowTop(23)), column->BandTop());
    EXPECT_EQ(column->GetString(), "23");
}

TEST_F(SliderSelectTest, TickSnapsAReleasedListToTheRowCoveringMostOfTheBand) {
    struct TCase {
        float Drag;
        const char* Expected;
    };
    // Rows are 40 high: a drag of -20 leaves rows 0 and 1 covering 20 each (the upper
    // wins); -30 leaves row 1 covering 30; -61 leaves row 2 covering 21.
    for (const TCase c : {TCase{-20, "00"}, TCase{-30, "01"}, TCase{-61, "02"}, TCase{-19, "00"}}) {
        SCOPED_TRACE(c.Drag);
        TSliderColumn* column = AddColumn(Numbers(23));
        // A drag of -19 leaves row 0 covering 21 of the band and row 1 only 19, so row 0 stays.
        App.Drag(*Form, At(*column, 100), At(*column, 100 + c.Drag));
        // Until the tick the list stays where the pointer left it; for example, RowTop(0) is 80 −
        // 61 = 19 for the -61 drag.
        EXPECT_NEAR(column->RowTop(0), column->BandTop() + c.Drag, 1e-3); // not yet settled
        Tick();
        // One tick both picks the row and moves it exactly onto the band.
        EXPECT_EQ(column->Item(column->GetIndex()), c.Expected);
        EXPECT_FLOAT_EQ(float(column->RowTop(column->GetIndex())), column->BandTop());
    }
}

TEST_F(SliderSelectTest, TickStylesRowsByBandOverlapAndLeavesAHeldListInPlace) {
    TSliderColumn* column = AddColumn(Numbers(23));
    const TSliderColumn::TRowStyle common{TSliderColumn::DefaultCommSize,
                                          TSliderColumn::DefaultCommColor, false};
    const TSliderColumn::TRowStyle selected{TSliderColumn::DefaultSelectSize,
                                            TSliderColumn::DefaultSelectColor, true};
    EXPECT_EQ(column->RowStyle(0), selected);
    EXPECT_EQ(column->RowStyle(1), common);

    Hold(*column, -30);
    EXPECT_EQ(column->RowStyle(0), selected); // looks change on ticks only
    Tick();
    EXPECT_TRUE(column->IsDragging());
    EXPECT_NEAR(column->RowTop(0), column->BandTop() - 30, 1e-3); // held: no snap
    // Row 0 covers 10 of 40: a quarter of the selected size is below the common size.
    EXPECT_EQ(column->RowStyle(0),
              (TSliderColumn::TRowStyle{TSliderColumn::DefaultCommSize,
                                        TSliderColumn::DefaultSelectColor, true}));
    // Row 1 covers 30 of 40, so its size is three quarters of DefaultSelectSize. Unlike row 0's
    // quarter, this share is kept as it is.
    EXPECT_NEAR(column->RowStyle(1).Size, 30.0 / 40 * TSliderColumn::DefaultSelectSize, 1e-4);
    EXPECT_EQ(column->RowStyle(2), common);

    // The pointer leaves the column sideways with the button still down: the drag is over.
    const float heldY = At(*column, 100 - 30).Y;
    // x = 315 is past the column's right edge at 10 + 300 = 310, but still inside the 320-wide
    // form.
    App.MouseMove(*Form, {315, heldY});
    // This tick ends the drag and snaps row 1, which covered 30 of the band, into it.
    Tick();
    EXPECT_FALSE(column->IsDragging());
    EXPECT_FLOAT_EQ(float(column->RowTop(1)), column->BandTop());
    // Styles only catch up on the following tick, so a second tick must pass before they are
    // checked.
    Tick();
    EXPECT_EQ(column->RowStyle(1), selected);
    EXPECT_EQ(column->RowStyle(0), common);
    App.MouseUp(*Form, {315, heldY});
}

TEST_F(SliderSelectTest, WheelMovesByTheRawDeltaAndSettles) {
    struct TCase {
        int Delta;
        const char* Expected;
    };
    // Rows are 40 high; a notch is 120 (three rows), a fine wheel sends less.
    for (const TCase c : {TCase{-fw::WheelDeltaPerNotch, "03"}, TCase{-50, "01"},
                          TCase{-2 * fw::WheelDeltaPerNotch, "06"},
                          TCase{fw::WheelDeltaPerNotch, "00"}, TCase{-100000, "23"}}) {
        SCOPED_TRACE(c.Delta);
        TSliderColumn* column = AddColumn(Numbers(23));
        // A notch of 120 moves three 40-high rows to "03", and two notches move six. A delta of
        // -50 leaves row 1 covering 30 of the band. A positive notch runs past the top, and
        // -100000 runs past row 23; each settles on the end row.
        App.Wheel(*Form, At(*column, 100), c.Delta);
        Tick();
        EXPECT_EQ(column->GetString(), c.Expected);
    }
}

TEST_F(SliderSelectTest, AddAndInsertKeepTheSelectedRowInTheBand) {
    TSliderColumn* column = AddSelector(1)->Column(0);
    EXPECT_EQ(column->GetString(), "");
    // The first AddItem on an uninitialised column initialises it and selects that item.
    column->AddItem("b"); // initialises the empty column
    column->AddItem("d");
    ASSERT_TRUE(column->Initialized());
    EXPECT_EQ(column->GetString(), "b");

    column->InsertItem("a", 0); // above the selected row
    column->InsertItem("c", 2); // below it
    // Index 4 equals Count at this point and is still refused, so appending goes through AddItem.
    column->InsertItem("x", 4); // out of range: ignored
    column->InsertItem("x", -1);
    ASSERT_EQ(column->Count(), 4);
    EXPECT_EQ(column->Item(0) + column->Item(1) + column->Item(2) + column->Item(3), "abcd");
    EXPECT_EQ(column->GetString(), "b");
    EXPECT_FLOAT_EQ(float(column->RowTop(1)), column->BandTop());
    EXPECT_FLOAT_EQ(float(column->RowTop(0)), column->BandTop() - column->RowHeight());
}

TEST_F(SliderSelectTest, EmptyColumnsReadEmptyAndSurviveEveryInput) {
    TSliderSelect* selector = AddSelector(2);
    selector->Column(0)->Ini("", ',');
    selector->Column(1)->Ini("x", ',');
    // Drag, wheel, selection and tick are all applied to the empty column, which must keep index
    // -1 and an empty string. Its neighbour holding "x" is untouched.
    App.Drag(*Form, At(*selector->Column(0), 100), At(*selector->Column(0), 10));
    App.Wheel(*Form, At(*selector->Column(0), 100), -fw::WheelDeltaPerNotch);
    selector->Column(0)->SelectIndex(0);
    Tick();
    EXPECT_EQ(selector->Column(0)->GetIndex(), -1);
    EXPECT_EQ(selector->Column(0)->GetString(), "");
    EXPECT_EQ(selector->Column(1)->GetString(), "x");

    TSliderSelect* none = AddSelector(0);
    none->SetSize(200, 100); // no column to share the width with
    EXPECT_TRUE(none->Columns().empty());
    App.Render(*Form);
}

TEST_F(SliderSelectTest, SelectorSharesWidthAndOneTickAmongItsColumns) {
    TSliderSelect* selector = AddSelector(3);
    ASSERT_EQ(selector->ColumnNum(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(selector->Column(i)->Position().X, 100.0f * float(i));
        EXPECT_FLOAT_EQ(selector->Column(i)->Width(), 100);
        // All columns are driven by the selector's single timer, which stays off until a column is
        // initialised.
        EXPECT_EQ(selector->Column(i)->DrivingTimer(), selector->Timer());
    }
    EXPECT_FALSE(selector->Timer()->Enabled());
    for (TSliderColumn* column : selector->Columns()) column->Ini(Numbers(23), ',');
    EXPECT_TRUE(selector->Timer()->Enabled());

    for (TSliderColumn* column : selector->Columns())
        App.Drag(*Form, At(*column, 100), At(*column, 70));
    Tick();
    for (TSliderColumn* column : selector->Columns())
        EXPECT_FLOAT_EQ(float(column->RowTop(1)), column->BandTop());

    selector->SetWidth(240);
    EXPECT_FLOAT_EQ(selector->Column(2)->Width(), 80);
    EXPECT_FLOAT_EQ(selector->Column(2)->Position().X, 160);
}

TEST_F(SliderSelectTest, ResizeKeepsTheSelectedRowInTheNewBand) {
    TSliderSelect* selector = AddSelector(2, 300, 243);
    selector->Column(0)->Ini(Numbers(23), ',');
    selector->Column(1)->Ini(Numbers(59), ',');
    selector->Column(0)->SelectIndex(std::string("16"));
    selector->Column(1)->SelectIndex(std::string("30"));
    // The height goes from 243 to 300: rows become 300 / 5 = 60 and the band starts at 120. Both
    // selected rows move there and keep their text.
    selector->SetHeight(300);
    for (TSliderColumn* column : selector->Columns()) {
        EXPECT_FLOAT_EQ(column->RowHeight(), 60);
        EXPECT_FLOAT_EQ(column->TopLine()->Position().Y, 120);
        EXPECT_FLOAT_EQ(float(column->RowTop(column->GetIndex())), 120);
    }
    EXPECT_EQ(selector->Column(0)->GetString() + "," + selector->Column(1)->GetString(), "16,30");
}

TEST_F(SliderSelectTest, PaintsOnlyTheRowsInViewOfAHugeList) {
    std::string items;
    for (int i = 0; i < 100000; ++i) items += std::to_string(i) + ",";
    TSliderColumn* column = AddColumn(items);
    column->SelectIndex(99998);
    Tick();
    EXPECT_EQ(column->GetString(), "99998");
    // A drag of -40 is exactly one row, from the next-to-last item to the last.
    App.Drag(*Form, At(*column, 100), At(*column, 60));
    Tick();
    EXPECT_EQ(column->GetString(), "99999");

    // The band row is drawn in the selected colour, the row above in grey, and nothing
    // spills over the column's edge.
    const fw::TBitmap& picture = App.Render(*Form);
    // Glyph pixels are blended with the white ground: count those near the colour.
    const auto countColour = [&](fw::TAlphaColor colour, float top, float bottom) {
        const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
        int n = 0;
        for (int y = int(Top + top); y < int(Top + bottom); ++y)
            for (int x = int(Left); x < int(Left + 300); ++x) {
                const fw::TAlphaColor c = picture.GetPixel(x, y);
                n += near(fw::RedOf(c), fw::RedOf(colour)) && near(fw::GreenOf(c), fw::GreenOf(colour)) &&
                     near(fw::BlueOf(c), fw::BlueOf(colour));
            }
        return n;
    };
    // The ranges 82 to 118 and 42 to 78 stay inside the band row and the row above, clear of the
    // lines at 80 and 120.
    EXPECT_GT(countColour(TSliderColumn::DefaultSelectColor, 82, 118), 20);
    EXPECT_GT(countColour(TSliderColumn::DefaultCommColor, 42, 78), 10);
    // 99999 is the last item, so nothing may be drawn in the common colour below the band.
    EXPECT_EQ(countColour(TSliderColumn::DefaultCommColor, 122, 198), 0); // no row below
    // The range 201 to 300 lies below the column's 200-high bottom edge, where nothing of it may
    // show.
    EXPECT_EQ(countColour(TSliderColumn::DefaultCommColor, 201, 300), 0);
}

} // namespace
} // namespace kokit
