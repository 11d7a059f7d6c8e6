/*
 * Tests TListView on a 200 × 200 headless form: layout that keeps only the rows on screen, row
 * tops checked against a running sum of heights, hit testing of row elements, selection, keyboard
 * and wheel scrolling, the scroll bar, the text element's appearance, empty text and argument
 * checks. Fill adds numbered rows inside an update and AnyPixel renders the form and scans a
 * rectangle for a matching pixel. Many checks use the Probe colour as image fill, selection or
 * text colour and find it again with Reddish. The worked numbers in the tests take RowHeight as
 * 44.
 */
#include <kokit/framework/ListView.h>
#include <kokit/framework/ScrollBox.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace kokit::fw {
namespace {

constexpr float RowHeight = TListView::DefaultItemHeight;
// Colour set on pictures, selection and text so their rendered pixels can be found.
constexpr TAlphaColor Probe = 0xFFE01010;

// Thresholds rather than equality, so text pixels mixed with the background can still count.
bool Reddish(TAlphaColor c) {
    return RedOf(c) > 150 && GreenOf(c) < 110 && BlueOf(c) < 110;
}

/// A list view filling the 200 × 200 form.
class ListViewTest : public TControlsTest {
protected:
    ListViewTest() : List(Add<TListView>(Form, {0, 0, 200, 200})) {}

    // Names rows "Row 0" upward whatever the list already holds, so Fill(3) after Clear yields Row
    // 0 to Row 2 again.
    void Fill(int count) {
        List->BeginUpdate();
        for (int i = 0; i < count; ++i)
            List->Items().Add().SetText("Row " + std::to_string(i));
        List->EndUpdate();
    }

    /// Whether some pixel of the form inside area satisfies test.
    bool AnyPixel(const TRectF& area, const std::function<bool(TAlphaColor)>& test) {
        // Renders afresh on each call, so changes made since the last render show; area is
        // truncated to whole pixels, with Right and Bottom excluded.
        const TBitmap& frame = App.Render(*Form);
        for (int y = int(area.Top); y < int(area.Bottom); ++y)
            for (int x = int(area.Left); x < int(area.Right); ++x)
                if (test(frame.GetPixel(x, y))) return true;
        return false;
    }

    TListView* List;
};

TEST_F(ListViewTest, AHundredThousandRowsLayOutOnlyTheRowsOnScreen) {
    constexpr int count = 100000;
    Fill(count);
    App.Render(*Form);
    // Rows with tops 0, 44, 88, 132 and 176 touch the 200-high viewport, so five rows out of
    // 100000 are laid out.
    EXPECT_EQ(List->LaidOutRowCount(), 5u); // tops 0, 44, 88, 132, 176 in 200
    EXPECT_EQ(List->ItemIndexAt({10, 199}), 4);

    // Half a row into row 50000: its top sits at -22 and six rows, tops -22 to 198, cover the
    // viewport.
    List->SetScrollViewPos(50000 * RowHeight + 22);
    App.Render(*Form);
    EXPECT_EQ(List->LaidOutRowCount(), 6u) << "the rows scrolled away were dropped";
    EXPECT_EQ(List->GetItemRect(50000).Top, -22);
    EXPECT_EQ(List->ItemIndexAt({10, 0}), 50000);

    List->ScrollTo(count - 1);
    // The last row is below the view, so ScrollTo puts its bottom at the viewport bottom: 100000 ×
    // 44 − 200.
    EXPECT_FLOAT_EQ(List->ScrollViewPos(), count * RowHeight - 200);
    EXPECT_FLOAT_EQ(List->GetItemRect(count - 1).Bottom, 200);
    App.Render(*Form);
    EXPECT_LE(List->LaidOutRowCount(), 6u);
    // Rows sampled every 997, nearly all off screen, have no objects built for them.
    for (int i = 0; i < count; i += 997)
        EXPECT_FALSE(List->Items()[i].HasObjects());
}

TEST_F(ListViewTest, RowHeightsFollowEachRowTheDefaultAndInsertions) {
    Fill(6);
    List->Items()[1].SetHeight(100);
    struct Case {
        std::function<void()> Change;
        std::vector<float> Tops; // of rows 0..4 after the change
    };
    // Changes apply cumulatively: row 1's 100 gives tops 0, 44, 144; a default of 50 changes only
    // rows without their own height; height 0 sends row 1 back to the default; an inserted 10-high
    // row shifts the rest down; deleting index 2, the original row 1, leaves the tops unchanged as
    // every remaining row is 50.
    const std::vector<Case> cases{
        {[] {}, {0, 44, 144, 188, 232}},
        {[this] { List->SetItemHeight(50); }, {0, 50, 150, 200, 250}},
        {[this] { List->Items()[1].SetHeight(0); }, {0, 50, 100, 150, 200}},
        {[this] { List->Items().Insert(0).SetHeight(10); }, {0, 10, 60, 110, 160}},
        {[this] { List->Items().Delete(2); }, {0, 10, 60, 110, 160}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        cases[c].Change();
        for (int row = 0; row < 5; ++row)
            EXPECT_FLOAT_EQ(List->GetItemRect(row).Top, cases[c].Tops[std::size_t(row)])
                << "case " << c << ", row " << row;
    }
    // After inserting at 0 and deleting index 2, index 2 holds the original row 2, and its Index
    // follows.
    EXPECT_EQ(List->Items()[2].Text(), "Row 2") << "row 1 of the original list went";
    EXPECT_EQ(List->Items()[2].Index(), 2);
}

TEST_F(ListViewTest, RowGeometryMatchesARunningSumThroughRandomChanges) {
    // The rows' tops come from a tree of sums; a plain list of heights checks them.
    std::mt19937 random(7);
    std::vector<float> heights;
    // Heights 0, 10, 20 or 30, where 0 falls back to RowHeight, as effective mirrors.
    const auto randomHeight = [&] { return float(random() % 4) * 10; }; // 0: the default
    const auto effective = [](float h) { return h > 0 ? h : RowHeight; };
    const auto anyRow = [&](int count) { return int(random() % std::uint32_t(count)); };
    for (int step = 0; step < 600; ++step) {
        const int count = List->Items().Count();
        // An empty list can only add, since the other actions need an existing row.
        const std::uint32_t action = count == 0 ? 0 : random() % 4;
        if (action == 0) {
            heights.push_back(randomHeight());
            List->Items().Add().SetHeight(heights.back());
        } else if (action == 1) {
            // count + 1 allows inserting at the end as well as before any row.
            const int at = anyRow(count + 1);
            heights.insert(heights.begin() + at, randomHeight());
            List->Items().Insert(at).SetHeight(heights[std::size_t(at)]);
        } else if (action == 2) {
            const int at = anyRow(count);
            heights.erase(heights.begin() + at);
            List->Items().Delete(at);
        } else {
            const int at = anyRow(count);
            heights[std::size_t(at)] = randomHeight();
            List->Items()[at].SetHeight(heights[std::size_t(at)]);
        }
        // Geometry is compared on steps 0, 50, 100 and so on, after that step's change.
        if (step % 50 != 0) continue;
        float top = 0;
        for (std::size_t row = 0; row < heights.size(); ++row) {
            ASSERT_FLOAT_EQ(List->GetItemRect(int(row)).Top, top) << "step " << step;
            // Hit testing is checked one unit below each top still inside the 200-high viewport.
            if (top + 1 < 200) {
                ASSERT_EQ(List->ItemIndexAt({5, top + 1}), int(row));
            }
            top += effective(heights[row]);
        }
    }
}

/// Image rows: "I" at the left of each row's content, "T" after it, 100 wide.
class ListViewClickTest : public ListViewTest {
protected:
    ListViewClickTest() {
        // Image rows with a 100-wide text element; every row shares one 16 × 16 picture filled
        // with Probe.
        List->SetItemAppearance(std::make_unique<TImageListItemAppearance>());
        List->ItemAppearance().Objects().TextObject().SetWidth(100);
        auto picture = std::make_shared<TBitmap>(16, 16);
        picture->Clear(Probe);
        Fill(10);
        for (int i = 0; i < 10; ++i)
            List->Items()[i].SetBitmap(picture);
        // Logs the row index, the hit element's name or "-", and the point, which the expected
        // results show is relative to the row.
        List->OnItemClickEx = [this](TComponent*, int index, TPointF at, TListItemObject* hit) {
            Clicks.push_back(std::to_string(index) + (hit ? hit->Name() : "-") + " " +
                             std::to_string(int(at.X)) + "," + std::to_string(int(at.Y)));
        };
    }

    std::vector<std::string> Clicks;
};

TEST_F(ListViewClickTest, AClickReportsTheRowAndTheElementItHit) {
    // Content starts at x 12: image 12..44, text 54..154 (42 after the content's start).
    const float image = 12 + 16, text = 12 + 42 + 50, gap = 180, middle = RowHeight / 2;
    std::vector<std::string> clicked;
    List->OnItemClick = [&](TComponent*, TListViewItem& item) { clicked.push_back(item.Text()); };
    App.Click(*Form, {image, 2 * RowHeight + middle});
    App.Click(*Form, {text, middle});
    App.Click(*Form, {gap, RowHeight + 10});
    EXPECT_EQ(Clicks, (std::vector<std::string>{"2I 28,22", "0T 104,22", "1- 180,10"}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Row 2", "Row 0", "Row 1"}));
    // The last click hit no element yet still selected its row.
    EXPECT_EQ(List->ItemIndex(), 1);
    EXPECT_TRUE(AnyPixel({12, 2 * RowHeight, 44, 3 * RowHeight}, Reddish)) << "the picture shows";

    // A row's own image element, hidden, is neither drawn nor hit.
    List->Items()[2].Objects().ImageObject().SetVisible(false);
    // Only row 2's image was hidden; row 3's picture still draws.
    EXPECT_FALSE(AnyPixel({12, 2 * RowHeight, 44, 3 * RowHeight}, Reddish));
    Clicks.clear();
    App.Click(*Form, {image, 2 * RowHeight + middle});
    EXPECT_EQ(Clicks, (std::vector<std::string>{"2- 28,22"}));
    EXPECT_TRUE(AnyPixel({12, 3 * RowHeight, 44, 4 * RowHeight}, Reddish)) << "others keep theirs";
}

TEST_F(ListViewClickTest, ADragOrATouchThatStopsAFlingClicksNothing) {
    App.Drag(*Form, {100, 150}, {100, 50});
    // 100 units in 8 steps of 12.5; the first step only crosses the threshold, leaving 87.5.
    EXPECT_NEAR(List->ScrollViewPos(), 87.5, 0.01f); // the first of 8 steps crossed the threshold
    // A fling: moves 20 ms apart, then a touch while it runs.
    App.MouseDown(*Form, {100, 190});
    for (const float y : {160.0f, 130.0f, 100.0f}) {
        App.Advance(20);
        App.MouseMove(*Form, {100, y});
    }
    App.MouseUp(*Form, {100, 100});
    App.Advance(50);
    ASSERT_TRUE(List->AniCalculations().Moving());
    App.Click(*Form, {100, 100});
    EXPECT_FALSE(List->AniCalculations().Moving());
    EXPECT_TRUE(Clicks.empty());
    // Neither the drag nor the stopping tap selected a row.
    EXPECT_EQ(List->ItemIndex(), -1);
}

TEST_F(ListViewClickTest, HandlersMayClearOrFreeTheListWhileAClickIsReported) {
    // The click handler empties the list, so the click report that would name the row never comes.
    List->OnItemClick = [this](TComponent*, TListViewItem&) { List->Items().Clear(); };
    App.Click(*Form, {100, 10});
    EXPECT_TRUE(Clicks.empty()) << "the row is gone: no second report about it";
    EXPECT_EQ(List->ItemIndex(), -1);

    Fill(3);
    List->OnItemClick = nullptr;
    // Selecting row 0 fires OnChange, which deletes the list mid-click; List is not used after
    // this.
    List->OnChange = [this](TComponent*) { delete List; };
    App.Click(*Form, {100, 10});
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(ListViewTest, SelectionHighlightsTheRowAndFollowsIt) {
    Fill(5);
    int changes = 0;
    List->OnChange = [&](TComponent*) { ++changes; };
    const auto highlighted = [this](int row) {
        // Looks 5 below the row's top at x 190 for anything other than the background.
        return App.Render(*Form).GetPixel(190, int(List->GetItemRect(row).Top) + 5) != Background;
    };
    EXPECT_FALSE(highlighted(2));
    List->SetItemIndex(2);
    // Setting the same index twice counts as one change.
    List->SetItemIndex(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(highlighted(2));
    EXPECT_FALSE(highlighted(1));

    List->SetSelectionColor(Probe);
    EXPECT_EQ(App.Render(*Form).GetPixel(190, int(2 * RowHeight) + 5), Probe);

    // Inserting above shifts the selected row to 3, and deleting that row clears the selection.
    List->Items().Insert(0); // the selection stays on its row
    EXPECT_EQ(List->ItemIndex(), 3);
    EXPECT_EQ(List->Selected()->Text(), "Row 2");
    List->Items().Delete(3);
    EXPECT_EQ(List->ItemIndex(), -1);

    List->SetFocus();
    // From no selection: Down picks 0, Down 1, End the last (4), Up 3, Home 0.
    for (const auto& [key, expected] : std::vector<std::pair<int, int>>{{vkKeys::Down, 0},
                                                                        {vkKeys::Down, 1},
                                                                        {vkKeys::End, 4},
                                                                        {vkKeys::Up, 3},
                                                                        {vkKeys::Home, 0}}) {
        App.PressKey(*Form, key);
        EXPECT_EQ(List->ItemIndex(), expected) << "key " << key;
    }
}

TEST_F(ListViewTest, ScrollToMovesTheLeastThatShowsTheRow) {
    Fill(50);
    struct Case {
        float From;
        int Row;
        float Expected;
    };
    // Row 10's bottom is 11 × 44 = 484, so 284; row 3 at 132 is above 440; row 11 (484..528) is
    // already inside 440..640; row 49 gives 2200 − 200.
    for (const Case c : {Case{0, 10, 11 * RowHeight - 200}, // below: its bottom at the bottom
                         Case{440, 3, 3 * RowHeight},       // above: its top at the top
                         Case{440, 11, 440},                // visible: stays
                         Case{0, 49, 50 * RowHeight - 200}}) {
        List->SetScrollViewPos(c.From);
        List->ScrollTo(c.Row);
        EXPECT_FLOAT_EQ(List->ScrollViewPos(), c.Expected) << "row " << c.Row;
    }
    List->SetScrollViewPos(0);
    // One notch down scrolls three rows, 132.
    App.Wheel(*Form, {100, 100}, -WheelDeltaPerNotch);
    EXPECT_EQ(List->ScrollViewPos(), TListView::RowsPerWheelNotch * RowHeight)
        << "a notch scrolls three rows";

    List->Items().Clear();
    EXPECT_EQ(List->ScrollViewPos(), 0);
    List->BeginUpdate();
    Fill(20);
    // Inside the update the 20 new rows already give a range of 880 − 200 = 680, so 300 is not
    // clamped.
    List->SetScrollViewPos(300);
    EXPECT_EQ(List->ScrollViewPos(), 300) << "rows added inside an update count already";
    List->EndUpdate();
}

TEST_F(ListViewTest, PageKeysMoveTheSelectionAViewportAtATimeAndTheFocusShows) {
    Fill(100);
    List->SetFocus();
    // int(200 / 44) is 4.
    const int perPage = int(200 / RowHeight); // rows a viewport's height apart
    // PageDown first selects 0, then steps 4 rows; PageDown at the last row and PageUp at the
    // first stay put.
    for (const auto& [key, expected] :
         std::vector<std::pair<int, int>>{{vkKeys::PageDown, 0},
                                          {vkKeys::PageDown, perPage},
                                          {vkKeys::PageDown, 2 * perPage},
                                          {vkKeys::PageUp, perPage},
                                          {vkKeys::End, 99},
                                          {vkKeys::PageDown, 99},
                                          {vkKeys::Home, 0},
                                          {vkKeys::PageUp, 0}}) {
        App.PressKey(*Form, key);
        EXPECT_EQ(List->ItemIndex(), expected) << "key " << key;
    }
    App.PressKey(*Form, vkKeys::PageDown);
    const TRectF row = List->GetItemRect(List->ItemIndex());
    EXPECT_GE(row.Top, 0);
    EXPECT_LE(row.Bottom, 200) << "the new row is scrolled into view";
    // A ring in the accent colour marks the focused row at its left edge.
    const auto ringAt = [this](float y) {
        const TAlphaColor c = App.Render(*Form).GetPixel(0, int(y));
        return BlueOf(c) > 200 && RedOf(c) < 100;
    };
    EXPECT_TRUE(ringAt(row.Center().Y));
    List->ResetFocus();
    EXPECT_FALSE(ringAt(row.Center().Y));
}

TEST_F(ListViewTest, TheScrollBarDragsTheWayItPointsAndPagesBesideTheThumb) {
    Fill(100);
    const float content = 100 * RowHeight;
    App.Drag(*Form, {197, 10}, {197, 60});
    // The thumb moved 50 of its travel down: the rows followed it, not the pointer.
    const float track = 200 - 4, thumb = std::max(20.0f, track * 200 / content);
    // The thumb's 50 of its 176 travel maps to about 0.284 × 4200, roughly 1193.
    EXPECT_NEAR(List->ScrollViewPos(), 50 / (track - thumb) * (content - 200), 2);
    EXPECT_EQ(List->ItemIndex(), -1) << "the bar selects no row";
    const float before = List->ScrollViewPos();
    // A press below the thumb pages by the viewport height, 200.
    App.Click(*Form, {197, 195});
    EXPECT_NEAR(List->ScrollViewPos(), before + 200, 0.5) << "a press below the thumb pages";
    // Away from the strip, a drag moves the rows with the pointer as before.
    const float dragged = List->ScrollViewPos();
    App.Drag(*Form, {100, 150}, {100, 50});
    EXPECT_GT(List->ScrollViewPos(), dragged + 50);
}

TEST_F(ListViewTest, TextColourAndAlignmentComeFromTheTextElement) {
    Fill(1);
    // Wide letters make sure some of the text reaches past x 100 or falls only on one side after
    // alignment.
    List->Items()[0].SetText("WWWW");
    TListItemText& text = List->ItemAppearance().Objects().TextObject();
    text.SetTextColor(Probe);
    const TRectF left{0, 0, 100, RowHeight}, right{100, 0, 200, RowHeight};
    EXPECT_TRUE(AnyPixel(left, Reddish));
    EXPECT_FALSE(AnyPixel(right, Reddish));
    text.SetTextAlign(TTextAlign::Trailing);
    EXPECT_FALSE(AnyPixel(left, Reddish));
    EXPECT_TRUE(AnyPixel(right, Reddish));

    // The detail element shows the row's detail once made visible.
    List->Items()[0].SetDetail("MM");
    // With the text hidden, any red in the right half must come from the detail element, which
    // shows only once made visible.
    text.SetVisible(false);
    List->ItemAppearance().Objects().DetailObject().SetTextColor(Probe);
    EXPECT_FALSE(AnyPixel(right, Reddish));
    List->ItemAppearance().Objects().DetailObject().SetVisible(true);
    EXPECT_TRUE(AnyPixel(right, Reddish));
}

TEST_F(ListViewTest, AnEmptyListShowsItsEmptyText) {
    const TRectF middle{0, 80, 200, 120};
    const auto inked = [](TAlphaColor c) { return c != Background; };
    EXPECT_FALSE(AnyPixel(middle, inked));
    List->SetEmptyText("No rows");
    EXPECT_TRUE(AnyPixel(middle, inked));
    // With separators off, a single blank row leaves the middle band unpainted once the empty text
    // is gone.
    List->SetShowSeparators(false);
    List->Items().Add();
    EXPECT_FALSE(AnyPixel(middle, inked));
}

TEST_F(ListViewTest, RefusesWhatCannotBeDone) {
    Fill(2);
    // A second list owning a row, used to show a foreign item cannot be selected.
    auto* other = new TListView(Form);
    other->Items().Add();
    EXPECT_THROW(List->SetItemHeight(0), std::invalid_argument);
    EXPECT_THROW(List->Items()[0].SetHeight(-1), std::invalid_argument);
    // With two rows, 2 and -2 are out of range.
    EXPECT_THROW(List->SetItemIndex(2), std::out_of_range);
    EXPECT_THROW(List->SetItemIndex(-2), std::out_of_range);
    EXPECT_THROW(List->ScrollTo(5), std::out_of_range);
    // Insert accepts up to the count, here 2, so 3 is out of range.
    EXPECT_THROW(List->Items().Insert(3), std::out_of_range);
    EXPECT_THROW(List->Items().Delete(2), std::out_of_range);
    EXPECT_THROW(List->SetSelected(&other->Items()[0]), std::invalid_argument);
    // Turning swipe delete on is refused; off is accepted and reads back false.
    EXPECT_THROW(List->SetCanSwipeDelete(true), std::invalid_argument);
    List->SetCanSwipeDelete(false);
    EXPECT_FALSE(List->CanSwipeDelete());
}

} // namespace
} // namespace kokit::fw
