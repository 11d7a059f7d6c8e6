/*
 * Checks control layout: edge alignments in a padded parent with child margins, centred and fitted
 * alignments, anchors of unaligned controls when the parent resizes, opacity and enabled state
 * down the parent chain, and coordinate conversion through nested positions and a rotation. A
 * helper makes a sized, margined and aligned child, and a tolerant comparison is used where anchor
 * arithmetic gives floats.
 */
#include <kokit/framework/Control.h>
#include <kokit/framework/Form.h>

#include <gtest/gtest.h>

#include <string>

using namespace kokit::fw;

namespace {
// Size and margins are set before the alignment, so the first layout already uses them.
TControl* MakeChild(TControl* parent, TAlignLayout align, float w = 20, float h = 10,
                    TBounds margins = {}) {
    auto* c = new TControl(parent);
    c->SetParent(parent);
    c->SetSize(w, h);
    c->SetMargins(margins);
    c->SetAlign(align);
    return c;
}
// Compares each edge within 0.001, for rectangles whose floats need not match exactly.
void ExpectRectNear(const TRectF& actual, const TRectF& expected, const std::string& what) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.Left, expected.Left, kTolerance) << what;
    EXPECT_NEAR(actual.Top, expected.Top, kTolerance) << what;
    EXPECT_NEAR(actual.Right, expected.Right, kTolerance) << what;
    EXPECT_NEAR(actual.Bottom, expected.Bottom, kTolerance) << what;
}
} // namespace

TEST(Align, EdgesInCreationOrderFirstCreatedOutermost) {
    TControl root(nullptr);
    root.SetSize(100, 200);
    // Padding left 1, top 2, right 3, bottom 4 leaves an inner area from (1,2) to (97,196).
    root.SetPadding({1, 2, 3, 4});
    auto* top1 = MakeChild(&root, TAlignLayout::Top, 0, 10);
    auto* bottom = MakeChild(&root, TAlignLayout::Bottom, 0, 30, {5, 0, 5, 0});
    auto* top2 = MakeChild(&root, TAlignLayout::Top, 0, 20, {0, 3, 0, 0});
    auto* left = MakeChild(&root, TAlignLayout::Left, 15, 0);
    auto* client = MakeChild(&root, TAlignLayout::Client);
    // Children take their edge in creation order: top1 gets y 2..12; bottom, with margins 5 left
    // and right, gets x 6..92 and y 166..196; top2, with a top margin of 3, gets y 15..35.
    EXPECT_EQ(top1->BoundsRect(), TRectF(1, 2, 97, 12));
    EXPECT_EQ(top2->BoundsRect(), TRectF(1, 15, 97, 35));
    EXPECT_EQ(bottom->BoundsRect(), TRectF(6, 166, 92, 196));
    EXPECT_EQ(left->BoundsRect(), TRectF(1, 35, 16, 166));
    // left takes 15 of the width between the top and bottom bands, and the client fills what is
    // left: x 16..97, y 35..166.
    EXPECT_EQ(client->BoundsRect(), TRectF(16, 35, 97, 166));

    // Hiding an aligned control gives its room to the others.
    top1->SetVisible(false);
    // With top1 hidden, top2 moves up to the padding, 2, plus its margin, 3.
    EXPECT_EQ(top2->BoundsRect(), TRectF(1, 5, 97, 25));
    root.SetSize(120, 200);
    // Widening by 20 moves the client's right edge from 97 to 117.
    EXPECT_EQ(client->BoundsRect(), TRectF(16, 25, 117, 166));
}

TEST(Align, RaisingAnAlignedControlPaintsItOnTopWithoutMovingIt) {
    TControl root(nullptr);
    root.SetSize(100, 200);
    auto* first = MakeChild(&root, TAlignLayout::Top, 0, 10);
    auto* second = MakeChild(&root, TAlignLayout::Top, 0, 20);
    // BringToFront changes the paint order only; first stays the outermost Top control in layout.
    first->BringToFront();
    root.SetSize(120, 200); // lays out again
    EXPECT_EQ(first->BoundsRect(), TRectF(0, 0, 120, 10));
    EXPECT_EQ(second->BoundsRect(), TRectF(0, 10, 120, 30));
    EXPECT_EQ(root.ChildList().back(), first) << "painted last, so on top";
}

TEST(Align, CentredAndContentsAlignments) {
    struct Case {
        TAlignLayout align;
        TRectF expected;
    };
    // A 20x10 child in a 100x100 parent: Center puts it at (40,45); Fit scales it to 100x50 and
    // centres it, so its top is 25.
    const Case cases[] = {
        {TAlignLayout::Center, {40, 45, 60, 55}},
        {TAlignLayout::VertCenter, {0, 45, 100, 55}},
        {TAlignLayout::HorzCenter, {40, 0, 60, 100}},
        {TAlignLayout::Contents, {0, 0, 100, 100}},
        {TAlignLayout::Fit, {0, 25, 100, 75}},
    };
    for (const Case& c : cases) {
        TControl root(nullptr);
        root.SetSize(100, 100);
        auto* child = MakeChild(&root, c.align);
        EXPECT_EQ(child->BoundsRect(), c.expected) << int(c.align);
    }
}

TEST(Anchors, UnalignedControlsFollowTheirAnchorsWhenTheParentResizes) {
    struct Case {
        TAnchors anchors;
        TRectF expected;
    };
    // The child is (10,20)-(40,40) and the parent grows from 100 to 200 on both axes.
    const Case cases[] = {
        {AnchorsLeftTop, {10, 20, 40, 40}},
        {{TAnchorKind::Left, TAnchorKind::Top, TAnchorKind::Right}, {10, 20, 140, 40}},
        {{TAnchorKind::Right, TAnchorKind::Bottom}, {110, 120, 140, 140}},
        {{}, {35, 50, 65, 70}}, // keeps its relative centre
    };
    for (const Case& c : cases) {
        TControl root(nullptr);
        root.SetSize(100, 100);
        auto* child = new TControl(&root);
        child->SetParent(&root);
        child->SetBounds(10, 20, 30, 20);
        child->SetAnchors(c.anchors);
        root.SetSize(200, 200);
        ExpectRectNear(child->BoundsRect(), c.expected, "anchors " + std::to_string(c.anchors.Bits()));
    }
}

TEST(Control, OpacityAndEnabledAreInheritedAlongTheParentChain) {
    TControl root(nullptr);
    auto* mid = new TControl(&root);
    mid->SetParent(&root);
    auto* leaf = new TControl(&root);
    leaf->SetParent(mid);
    root.SetOpacity(0.5f);
    mid->SetOpacity(0.5f);
    leaf->SetOpacity(0.8f);
    // Absolute opacity multiplies up the chain: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(leaf->AbsoluteOpacity(), 0.2f);
    mid->SetEnabled(false);
    // Enabled is the control's own flag; AbsoluteEnabled is false once any parent is disabled.
    EXPECT_TRUE(leaf->Enabled());
    EXPECT_FALSE(leaf->AbsoluteEnabled());
}

TEST(Control, CoordinatesConvertThroughNestedPositionsAndRotation) {
    TForm form(nullptr);
    form.SetClientSize({300, 300});
    auto* outer = new TControl(&form);
    outer->SetParent(&form);
    outer->SetBounds(10, 20, 100, 100);
    auto* inner = new TControl(&form);
    inner->SetParent(outer);
    inner->SetBounds(5, 5, 40, 20);
    // Local (1,1) adds inner's (5,5) and outer's (10,20): (16,26).
    EXPECT_EQ(inner->LocalToAbsolute({1, 1}), TPointF(16, 26));
    EXPECT_EQ(inner->AbsoluteRect(), TRectF(15, 25, 55, 45));
    // inner covers (5,5)-(45,25) in outer's space, so it turns about (25,15).
    inner->SetRotationAngle(90); // about its centre (25, 15) in outer's space
    const TPointF p = inner->LocalToAbsolute({0, 0});
    // Local (0,0) is outer (5,5), which is (-20,-10) from the centre; the turn maps it to
    // (10,-20), i.e. outer (35,-5), which plus outer's (10,20) is (45,15).
    EXPECT_NEAR(p.X, 45, 1e-3);
    EXPECT_NEAR(p.Y, 15, 1e-3);
    const TPointF back = inner->AbsoluteToLocal(p);
    EXPECT_NEAR(back.X, 0, 1e-3);
    EXPECT_NEAR(back.Y, 0, 1e-3);
}
