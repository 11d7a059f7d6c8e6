/*
 * Checks ApplyButtonModePreset one mode at a time. Each table case builds a fresh unowned button,
 * optionally prepares it, sets the mode and applies the preset, then checks the size, colours,
 * texts and slot rectangles. The preset has to be applied explicitly, because setting a mode at
 * run time only stores it. A separate test covers the list row with a date and a counter, where
 * slot edges are placed relative to one another.
 */
#include <kokit/visual/KoButtonPresets.h>

#include <kokit/visual/KoButton.h>

#include <gtest/gtest.h>

#include <functional>

namespace kokit {
namespace {

using fw::TAnchorKind;

// The expected rect holds edges; the slot is compared by position and size, and each failure is
// tagged with name.
void ExpectSlot(const TKoSlot& slot, fw::TRectF rect, const char* name) {
    EXPECT_FLOAT_EQ(slot.PositionX(), rect.Left) << name;
    EXPECT_FLOAT_EQ(slot.PositionY(), rect.Top) << name;
    EXPECT_FLOAT_EQ(slot.Width(), rect.Width()) << name;
    EXPECT_FLOAT_EQ(slot.Height(), rect.Height()) << name;
}

// Prepare runs before the mode is set and Check runs after the preset; an empty Prepare tests a
// new 50 x 50 button.
struct PresetCase {
    const char* Name;
    TButtonMode Mode;
    std::function<void(TKoButton&)> Prepare;
    std::function<void(TKoButton&)> Check;
};

const PresetCase Cases[] = {
    {"top to bottom on a new button", TButtonMode::bmTopToBottom, [](TKoButton&) {},
     [](TKoButton& b) {
         EXPECT_EQ(b.Size(), fw::TSizeF(80, 80));
         EXPECT_EQ(b.Fill().Color(), 0xFFFCFCFCu);
         EXPECT_EQ(b.Stroke().Color(), 0xFFFFFFFFu);
         EXPECT_FLOAT_EQ(b.PressOpacity(), 0.8f);
         EXPECT_EQ(b.MouseEnterColor(), 0xFFEEEEEEu);
         // A 32-wide icon (square without a picture) at a fifth of the height, centred.
         ExpectSlot(b.KoBitmap1(), {24, 16, 56, 48}, "icon");
         EXPECT_EQ(b.KoBitmap1().Anchors(), fw::TAnchors{TAnchorKind::Top});
         // The caption starts where the icon ends, at 48, and spans the full width.
         ExpectSlot(b.KoText1(), {0, 48, 80, 48 + 29}, "caption");
         EXPECT_EQ(b.KoText1().Text(), "确定");
         EXPECT_FLOAT_EQ(b.KoText1().TextSettings().Font().Size(), 11.1f);
         EXPECT_FALSE(b.KoText1().TextSettings().WordWrap());
         // Distances are taken against the final 80 x 80 button.
         EXPECT_FLOAT_EQ(b.KoText1().OffsetRight(), 0);
         // 80 - 48 = 32 is the gap below the icon, measured against the final size.
         EXPECT_FLOAT_EQ(b.KoBitmap1().OffsetBottom(), 32);
     }},
    {"top to bottom on a sized button", TButtonMode::bmTopToBottom,
     [](TKoButton& b) { b.SetSize(120, 100); },
     [](TKoButton& b) {
         EXPECT_EQ(b.Size(), fw::TSizeF(120, 100));
         EXPECT_EQ(b.Fill().Color(), TKoButton::DefaultFillColor);
         EXPECT_EQ(b.MouseEnterColor(), 0u);
         // A button resized beforehand keeps its size, the default fill and a zero hover colour.
         // Its icon follows the same rule: top 100 / 5 = 20, left (120 - 32) / 2 = 44.
         ExpectSlot(b.KoBitmap1(), {44, 20, 76, 52}, "icon");
     }},
    {"bitmap centre makes the button square", TButtonMode::bmBitmapCenter,
     [](TKoButton& b) { b.SetWidth(120); },
     [](TKoButton& b) {
         EXPECT_EQ(b.Size(), fw::TSizeF(120, 120));
         // Width 120 makes the height 120 too, and the unanchored 50 x 50 picture sits at (120 -
         // 50) / 2 = 35. At 240 x 240 it keeps equal shares of the 190 free units, so its left is
         // 95.
         ExpectSlot(b.KoBitmap1(), {35, 35, 85, 85}, "picture");
         EXPECT_TRUE(b.KoBitmap1().Anchors().Empty());
         b.SetSize(240, 240);
         b.KoBitmap1().GetBitmapRect();
         ExpectSlot(b.KoBitmap1(), {95, 95, 145, 145}, "picture stays centred");
     }},
    {"left to right without a picture", TButtonMode::bmLeftToRight, [](TKoButton&) {},
     [](TKoButton& b) {
         // side = 250 / 7, about 35.71. The square icon is half a side in from the left and
         // centred vertically; the caption runs from 1.5 sides, about 53.57, to the right edge.
         const float side = 50 * 5 / 7.0f;
         EXPECT_EQ(b.Size(), fw::TSizeF(100, 50));
         ExpectSlot(b.KoBitmap1(), {side / 2, (50 - side) / 2, side * 1.5f, (50 + side) / 2}, "square icon");
         ExpectSlot(b.KoText1(), {side * 1.5f, 0, 100, 50}, "caption");
         EXPECT_FLOAT_EQ(b.KoText1().TextSettings().Font().Size(), 13.1f);
     }},
    {"left to right fits the picture's aspect", TButtonMode::bmLeftToRight,
     [](TKoButton& b) { b.KoBitmap1().SetBitmap(fw::TBitmap(20, 10)); },
     [](TKoButton& b) {
         // The 20 x 10 picture keeps its 2 : 1 aspect at the preset height: about 35.71 tall and
         // 71.43 wide.
         const float height = 50 * 5 / 7.0f;
         EXPECT_FLOAT_EQ(b.KoBitmap1().Height(), height);
         EXPECT_FLOAT_EQ(b.KoBitmap1().Width(), 2 * height);
     }},
    {"non-blank texts are kept, blank ones replaced", TButtonMode::bmBitmapCaptionDetailMore,
     [](TKoButton& b) {
         b.KoText1().SetText("Inbox");
         // A space and a tab count as blank, so this text is replaced while Inbox is kept.
         b.KoText2().SetText(" \t");
     },
     [](TKoButton& b) {
         EXPECT_EQ(b.KoText1().Text(), "Inbox");
         EXPECT_EQ(b.KoText2().Text(), "此为详细内容，请自己修改");
         EXPECT_EQ(b.KoText2().TextSettings().FontColor(), 0xFF9B9A9Au);
         // picture = 325 / 7, about 46.43. The title is then 300 - 57.43 - 58, about 184.57, wide,
         // and the right picture, 3 in from the edge, is a circle of radius about 23.21.
         const float picture = 65 * 5 / 7.0f;
         // The title ends where the old 50-wide right picture began, less a gap.
         EXPECT_FLOAT_EQ(b.KoText1().Width(), 300 - (5 + picture + 6) - 50 - 8);
         ExpectSlot(b.KoBitmap2(), {300 - picture - 3, (65 - picture) / 2, 300 - 3, (65 + picture) / 2},
                    "round picture");
         EXPECT_FLOAT_EQ(b.KoBitmap2().XRadius(), picture / 2);
     }},
    {"horizontal progress bar", TButtonMode::bmProgressBar_LeftToRight, [](TKoButton&) {},
     [](TKoButton& b) {
         EXPECT_EQ(b.Size(), fw::TSizeF(200, 30));
         // A bar at 20 of max 100 spans a fifth of the 180-wide track, 36 units. The 24-unit knob
         // is centred on the bar's end at 46, which gives 34..58.
         EXPECT_FLOAT_EQ(b.ProgressBarPos(), 20);
         ExpectSlot(b.KoBitmap1(), {10, 9, 190, 21}, "track");
         ExpectSlot(b.KoBitmap2(), {10, 9, 10 + 36, 21}, "bar at 20 of 100");
         ExpectSlot(b.KoBitmap3(), {34, 3, 58, 27}, "knob on the bar's end");
         ExpectSlot(b.KoText1(), {10, 1, 190, 29}, "percentage");
         EXPECT_EQ(b.KoText1().Text(), "20%") << "the position's own percentage";
         EXPECT_FLOAT_EQ(b.KoBitmap1().XRadius(), 6);
     }},
    {"vertical progress bar", TButtonMode::bmProgressBar_TopToBottom, [](TKoButton&) {},
     [](TKoButton& b) {
         // The same layout turned onto the vertical axis, with the percentage text centred in the
         // height.
         EXPECT_EQ(b.Size(), fw::TSizeF(30, 200));
         ExpectSlot(b.KoBitmap1(), {9, 10, 21, 190}, "track");
         ExpectSlot(b.KoBitmap2(), {9, 10, 21, 46}, "bar");
         ExpectSlot(b.KoBitmap3(), {3, 34, 27, 58}, "knob");
         EXPECT_EQ(b.KoText1().Text(), "20%");
         EXPECT_GT(b.KoText1().Height(), 0);
         EXPECT_FLOAT_EQ(b.KoText1().PositionY(), (200 - b.KoText1().Height()) / 2);
     }},
    {"one text", TButtonMode::bmOneText, [](TKoButton&) {},
     [](TKoButton& b) {
         // The text fills the 150 x 45 button and is anchored on every side, so it stretches with
         // it.
         ExpectSlot(b.KoText1(), {0, 0, 150, 45}, "text");
         EXPECT_EQ(b.KoText1().TextSettings().FontColor(), 0xFF212121u);
         EXPECT_FLOAT_EQ(b.KoText1().TextSettings().Font().Size(), 16.1f);
         EXPECT_EQ(b.KoText1().Anchors(), fw::AllAnchors);
     }},
    {"caption and more", TButtonMode::bmCaptionAndMore, [](TKoButton&) {},
     [](TKoButton& b) {
         // Only the bottom side is stroked and the fill colour is 0. The arrow is 325 / 7 square,
         // 3 in from the right edge and centred vertically.
         EXPECT_EQ(b.Size(), fw::TSizeF(300, 65));
         EXPECT_EQ(b.Sides(), fw::TSides{fw::TSide::Bottom});
         EXPECT_EQ(b.Fill().Color(), 0u);
         ExpectSlot(b.KoText1(), {0, 0, 60, 65}, "caption");
         EXPECT_TRUE(b.KoText1().TextSettings().WordWrap());
         const float arrow = 65 * 5 / 7.0f;
         ExpectSlot(b.KoBitmap1(), {300 - arrow - 3, (65 - arrow) / 2, 297, (65 + arrow) / 2}, "arrow");
     }},
    {"default changes nothing", TButtonMode::bmADefault, [](TKoButton&) {},
     [](TKoButton& b) {
         // The default mode leaves the new button exactly as it was.
         EXPECT_EQ(b.Size(), fw::TSizeF(50, 50));
         ExpectSlot(b.KoBitmap1(), {0, 0, 50, 50}, "picture");
         EXPECT_EQ(b.KoText1().Text(), "");
     }},
};

TEST(KoButtonPresetsTest, ArrangeSlotsForEachMode) {
    for (const PresetCase& c : Cases) {
        // Tags every failure raised inside Check with the case name.
        SCOPED_TRACE(c.Name);
        TKoButton button(nullptr);
        c.Prepare(button);
        button.SetButtonMode(c.Mode);
        ApplyButtonModePreset(button);
        c.Check(button);
    }
}

TEST(KoButtonPresetsTest, ListRowWithDateAndCounter) {
    TKoButton button(nullptr);
    button.SetButtonMode(TButtonMode::bmBitmapCaptionDetailDateAndNumbler);
    ApplyButtonModePreset(button);
    EXPECT_EQ(button.Size(), fw::TSizeF(300, 65));
    const TKoTextP& date = button.KoText3();
    const TKoTextP& counter = button.KoText4();
    EXPECT_EQ(date.Text(), "2022-12-23");
    // 300 - 15 + 6 = 291. The title stops 8 before the date's width, counted from the edge, and
    // the detail text ends 2 before the counter.
    EXPECT_FLOAT_EQ(date.PositionX() + date.Width(), 300 - 15 + 6) << "the date ends near the edge";
    EXPECT_EQ(date.TextSettings().HorzAlign(), fw::TTextAlign::Trailing);
    EXPECT_FLOAT_EQ(button.KoText1().PositionX() + button.KoText1().Width(), 300 - date.Width() - 8)
        << "the title stops short of the date";
    EXPECT_EQ(counter.Text(), "88");
    EXPECT_FLOAT_EQ(button.KoText2().PositionX() + button.KoText2().Width(), counter.PositionX() - 2);
    // Without a second picture the counter's background is a circle.
    const TKoBitmap& background = button.KoBitmap2();
    // The background's width equals its height and its radius is half of that; it starts 2 left of
    // the counter, the same place the detail text ends.
    EXPECT_FLOAT_EQ(background.Width(), background.Height());
    EXPECT_FLOAT_EQ(background.XRadius(), background.Height() / 2);
    EXPECT_FLOAT_EQ(background.PositionX(), counter.PositionX() - 2);
}

} // namespace
} // namespace kokit
