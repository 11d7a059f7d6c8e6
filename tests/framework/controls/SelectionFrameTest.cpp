/*
 * Exercises a selection frame placed on a 200x200 picture rectangle, driving it with simulated
 * drags from the fixture's application helper. The fixture counts OnChange calls and converts grip
 * centres from frame-local to form coordinates, so a drag can start exactly on a grip. The tests
 * check moving, clamping to the parent, resizing per grip, grip hit areas outside the bounds,
 * proportional mode and mouse handlers that alter the frame mid-drag.
 */
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/SelectionFrame.h>

#include "ControlsTestSupport.h"

#include <string>
#include <vector>

using namespace kokit::fw;

namespace {
using enum TSelectionGrip;

struct SelectionTest : TControlsTest {
    TRectangle* Picture = Add<TRectangle>(Form, {0, 0, 200, 200});
    // The frame starts at (50,50) and is 100 wide and 80 high, inside the picture's 0..200 square.
    TSelectionFrame* Frame = Add<TSelectionFrame>(Picture, {50, 50, 150, 130});
    int Changes = 0;
    SelectionTest() {
        Picture->Stroke().SetKind(TBrushKind::None);
        Picture->Fill().SetColor(Background);
        Frame->OnChange = [this](TComponent*) { ++Changes; };
    }
    // GripCenter is in the frame's own coordinates; LocalToAbsolute turns it into form
    // coordinates, which is what DragBy and App.Drag expect.
    TPointF Grip(TSelectionGrip g) const { return Frame->LocalToAbsolute(Frame->GripCenter(g)); }
    // Every drag is split into 4 moves, which is why one inside drag below yields exactly 4
    // OnChange calls.
    void DragBy(TPointF from, float dx, float dy) { App.Drag(*Form, from, {from.X + dx, from.Y + dy}, 4); }
};
} // namespace

TEST_F(SelectionTest, DraggingTheInsideMovesTheFrameWithinItsParent) {
    DragBy({100, 90}, 30, 10);
    // (50,50)-(150,130) moved by (30,10) gives (80,60)-(180,140).
    EXPECT_EQ(Frame->BoundsRect(), (TRectF{80, 60, 180, 140}));
    EXPECT_EQ(Changes, 4);
    DragBy({120, 100}, 200, -200);
    // Moving right by 200 from left 80 is stopped when the right edge reaches 200, so left becomes
    // 100; moving up by 200 stops at top 0.
    EXPECT_EQ(Frame->BoundsRect(), (TRectF{100, 0, 200, 80})) << "kept inside the parent";
    Frame->SetParentBounds(false);
    DragBy({150, 40}, 20, 0);
    // With parent bounds off, only X moves: 100 + 20 = 120, and Y stays at the 0 it was clamped to
    // before.
    EXPECT_EQ(Frame->Position(), (TPointF{120, 0}));
}

TEST_F(SelectionTest, GripsResizeTheFrame) {
    struct Case {
        TSelectionGrip grip;
        float dx, dy;
        TRectF expected;
    };
    const Case cases[] = {
        {RightBottom, 20, 10, {50, 50, 170, 140}},
        {LeftTop, -10, -20, {40, 30, 150, 130}},
        {Right, 25, 40, {50, 50, 175, 130}},
        {Top, 30, 15, {50, 65, 150, 130}},
        {Left, 500, 0, {135, 50, 150, 130}}, // no narrower than MinSize (15)
        {Bottom, 0, 500, {50, 50, 150, 200}}, // no further than the parent
    };
    for (const Case& c : cases) {
        // Each case starts again from (50,50)-(150,130) so the expected rectangles do not depend
        // on earlier cases.
        Frame->SetBounds(50, 50, 100, 80);
        DragBy(Grip(c.grip), c.dx, c.dy);
        EXPECT_EQ(Frame->BoundsRect(), c.expected) << "grip " << int(c.grip);
    }
}

TEST_F(SelectionTest, GripsReachOutsideTheBoundsAndLeaveNoTrailsWhenMoved) {
    Frame->SetGripSize(15);
    // With a grip size of 15, half a grip reaches 7.5 beyond the corner, so a point 6 up and left
    // of (50,50) is on the grip's outer half.
    const TPointF outer{50 - 6, 50 - 6}; // the outer half of the top-left grip
    EXPECT_EQ(Form->ObjectAtPoint(outer), Frame);
    EXPECT_NE(Pixel(int(outer.X), int(outer.Y)), Background);
    Frame->SetPosition({100, 100});
    EXPECT_EQ(Pixel(int(outer.X), int(outer.Y)), Background) << "the old grip was repainted";
    // After the move the frame is (100,100)-(200,180); dragging its top-left grip by -10 moves
    // only the left and top edges.
    DragBy({100 - 6, 100 - 6}, -10, -10);
    EXPECT_EQ(Frame->BoundsRect(), (TRectF{90, 90, 200, 180}));
}

TEST_F(SelectionTest, ProportionalCornersKeepTheShapeAndEdgesOnlyMove) {
    Frame->SetProportional(true);
    // In proportional mode a point just inside the right edge grip is reported as Body, so edges
    // move the frame instead of resizing it.
    EXPECT_EQ(Frame->GripAt(Frame->GripCenter(Right) - TPointF{1, 0}), Body);
    DragBy(Grip(RightBottom), 50, 0);
    // A 100x80 frame dragged 50 to the right at its corner keeps the 5:4 shape: width 150 gives
    // height 150 * 0.8 = 120.
    EXPECT_FLOAT_EQ(Frame->Width(), 150);
    EXPECT_FLOAT_EQ(Frame->Height(), 120);
    EXPECT_EQ(Frame->Position(), (TPointF{50, 50}));
    Frame->SetShowHandles(false);
    // With handles hidden the corner point still lies on the body, but a point 3 outside it is no
    // longer on any grip.
    EXPECT_EQ(Frame->GripAt({0, 0}), Body);
    EXPECT_EQ(Frame->GripAt({-3, -3}), None);
}

TEST_F(SelectionTest, MouseEventsReachHandlersWhoseChangesTheDragKeeps) {
    std::vector<std::string> log;
    Frame->OnMouseDown = [&](TComponent*, TMouseButton, TShiftState, float x, float y) {
        log.push_back("down " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    Frame->OnMouseUp = [&](TComponent*, TMouseButton, TShiftState, float, float) { log.push_back("up"); };
    // Like a cropper trimming the frame at the picture's edge while the user drags it.
    Frame->OnMouseMove = [&](TComponent*, TShiftState, float, float) {
        // Each move event trims 10 from the width until it reaches 60, as if the handler were
        // cropping the frame.
        if (Frame->Width() > 60) Frame->SetWidth(Frame->Width() - 10);
    };
    DragBy({100, 90}, 8, 0);
    // The down position is local to the frame: (100,90) minus the frame's (50,50) gives 50,40.
    EXPECT_EQ(log, (std::vector<std::string>{"down 50,40", "up"}));
    // The 4 move events take the width from 100 to 60, and the drag still moves the frame 8 to the
    // right, to X 58.
    EXPECT_FLOAT_EQ(Frame->Width(), 60);
    EXPECT_FLOAT_EQ(Frame->Position().X, 58);
}
