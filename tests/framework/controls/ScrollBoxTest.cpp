#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ScrollBox.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit::fw {
namespace {

constexpr TAlphaColor RowColor = 0xFF00A000;

/// A vertical list: ten rows of 50 in a 100 × 200 box at (50, 0); content 500 high.
class ScrollBoxTest : public TControlsTest {
protected:
    ScrollBoxTest() : Box(Add<TVertScrollBox>(Form, {50, 0, 150, 200})) {
        for (int i = 0; i < 10; ++i) {
            auto* row = new TRectangle(Form);
            row->SetAlign(TAlignLayout::Top);
            row->SetHeight(50);
            row->SetParent(Box);
            row->Fill().SetColor(RowColor);
            row->Stroke().SetKind(TBrushKind::None);
            row->OnClick = [this, i](TComponent*) { Log.push_back("click " + std::to_string(i)); };
            row->OnMouseUp = [this, i](TComponent*, TMouseButton, TShiftState, float, float) {
                Log.push_back("up " + std::to_string(i));
            };
            Rows.push_back(row);
        }
    }

    TVertScrollBox* Box;
    std::vector<TRectangle*> Rows;
    std::vector<std::string> Log;
};

TEST_F(ScrollBoxTest, AddedControlsGoToTheContentWhoseBoundsCoverThem) {
    EXPECT_EQ(Rows[0]->Parent(), Box->Content());
    EXPECT_EQ(Rows[3]->BoundsRect(), TRectF(0, 150, 100, 200)); // laid out across the viewport
    EXPECT_EQ(Box->ContentBounds(), TRectF(0, 0, 100, 500));
    Rows[9]->SetHeight(150); // an aligned child grows: the range follows
    EXPECT_EQ(Box->ContentBounds().Bottom, 600);
    Box->OnCalcContentBounds = [](TComponent*, TRectF& bounds) { bounds.Bottom += 40; };
    Box->RealignContent();
    EXPECT_EQ(Box->ContentBounds().Bottom, 640);
}

TEST_F(ScrollBoxTest, ViewportPositionIsClampedAndMovesTheContent) {
    struct Case {
        TPointF Requested, Expected;
    };
    for (const Case c : {Case{{0, 120}, {0, 120}}, Case{{0, 900}, {0, 300}}, Case{{0, -5}, {0, 0}},
                         Case{{40, 10}, {0, 10}}}) { // no sideways scrolling in a vertical box
        Box->SetViewportPosition(c.Requested);
        EXPECT_EQ(Box->ViewportPosition(), c.Expected);
        EXPECT_EQ(Box->Content()->Position(), TPointF(-c.Expected.X, -c.Expected.Y));
    }
    Box->SetViewportPosition({0, 75}); // rows 1 and 2 meet at content 100: at 25 in the form
    EXPECT_EQ(Form->ObjectAtPoint({100, 20}), Rows[1]);
    EXPECT_EQ(Form->ObjectAtPoint({100, 30}), Rows[2]);
}

TEST_F(ScrollBoxTest, WheelScrollsByStepsUntilTheEnd) {
    std::vector<TPointF> changes;
    Box->OnViewportPositionChange = [&](TComponent*, TPointF, TPointF now, bool) {
        changes.push_back(now);
    };
    App.Wheel(*Form, {100, 100}, -WheelDeltaPerNotch);
    EXPECT_EQ(Box->ViewportPosition().Y, TCustomScrollBox::WheelStep);
    App.Wheel(*Form, {100, 100}, -20 * WheelDeltaPerNotch);
    EXPECT_EQ(Box->ViewportPosition().Y, 300);
    App.Wheel(*Form, {100, 100}, 2 * WheelDeltaPerNotch);
    EXPECT_EQ(Box->ViewportPosition().Y, 300 - 2 * TCustomScrollBox::WheelStep);
    EXPECT_EQ(changes.size(), 3u);
    App.Wheel(*Form, {10, 100}, -WheelDeltaPerNotch); // outside the box
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ScrollBoxTest, ATinyMoveStillClicksTheChildAndADragScrollsInstead) {
    // A wobble within the threshold: the row gets its release and its click.
    App.MouseDown(*Form, {100, 75});
    App.MouseMove(*Form, {103, 78});
    App.MouseUp(*Form, {103, 78});
    EXPECT_EQ(Log, (std::vector<std::string>{"up 1", "click 1"}));
    EXPECT_EQ(Box->ViewportPosition().Y, 0);

    // A drag: the row's press ends as the drag starts, no click; the content follows.
    Log.clear();
    App.Drag(*Form, {100, 175}, {100, 75}, 10);
    EXPECT_EQ(Log, (std::vector<std::string>{"up 3"}));
    EXPECT_FALSE(Rows[3]->IsPressed());
    EXPECT_NEAR(Box->ViewportPosition().Y, 90, 0.01f); // 100 less the 10 before it started
    EXPECT_EQ(Form->Captured(), nullptr);

    // Pulled past the end it stops there and follows back at once.
    App.MouseDown(*Form, {100, 190});
    for (float y = 180; y >= -300; y -= 20)
        App.MouseMove(*Form, {100, y});
    EXPECT_EQ(Box->ViewportPosition().Y, 300);
    App.MouseMove(*Form, {100, -280});
    EXPECT_EQ(Box->ViewportPosition().Y, 280);
    App.MouseUp(*Form, {100, -280});
}

TEST_F(ScrollBoxTest, WithNothingToScrollADragStaysWithTheChild) {
    for (std::size_t i = 4; i < Rows.size(); ++i) Rows[i]->SetVisible(false); // content fits
    int moves = 0;
    Rows[1]->OnMouseMove = [&](TComponent*, TShiftState, float, float) { ++moves; };
    App.Drag(*Form, {100, 75}, {100, 160}, 10);
    EXPECT_GE(moves, 10) << "a signature pad or a slider in the box keeps its drag";
    EXPECT_EQ(Log, (std::vector<std::string>{"up 1"}));
    EXPECT_EQ(Box->ViewportPosition().Y, 0);
}

TEST_F(ScrollBoxTest, ScrollBarsShowWhileScrollingThenHide) {
    const auto barPixel = [this] { return Pixel(146, 20); }; // inside the thin bar at the right
    EXPECT_EQ(barPixel(), RowColor);
    Box->SetViewportPosition({0, 10});
    EXPECT_NE(barPixel(), RowColor);
    App.Advance(TCustomScrollBox::ScrollBarHideDelay + 50);
    EXPECT_EQ(barPixel(), RowColor);
    Box->SetShowScrollBars(false);
    Box->SetViewportPosition({0, 20});
    EXPECT_EQ(barPixel(), RowColor);
}

TEST_F(ScrollBoxTest, ContentIsClippedToTheBox) {
    Box->SetHeight(150);
    Box->SetViewportPosition({0, 30});
    EXPECT_EQ(Pixel(100, 148), RowColor);
    EXPECT_EQ(Pixel(100, 151), Background);
    EXPECT_EQ(Pixel(49, 100), Background);
}

TEST(ScrollBoxNesting, AnInnerBoxDraggingKeepsTheGestureFromTheOuterOne) {
    THeadlessApplication app;
    auto* form = app.App().CreateForm<TForm>();
    form->SetClientSize({200, 200});
    form->Show();
    auto* outer = new THorzScrollBox(form);
    outer->SetParent(form);
    outer->SetBounds(0, 0, 200, 200);
    auto* inner = new TVertScrollBox(form);
    inner->SetParent(outer);
    inner->SetBounds(0, 0, 400, 200); // the outer content is twice as wide
    auto* tall = new TControl(form);
    tall->SetParent(inner);
    tall->SetBounds(0, 0, 400, 600);

    app.Drag(*form, {100, 150}, {90, 50}, 10); // mostly vertical
    EXPECT_NEAR(inner->ViewportPosition().Y, 90, 1);
    EXPECT_EQ(outer->ViewportPosition().X, 0);

    app.Drag(*form, {150, 100}, {50, 100}, 10); // sideways: only the outer box can
    EXPECT_NEAR(outer->ViewportPosition().X, 90, 1);
}

} // namespace
} // namespace kokit::fw
