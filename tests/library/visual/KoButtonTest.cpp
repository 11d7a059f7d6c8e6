/*
 * Covers TKoButton apart from painting and presets. The tests check the defaults of a new button
 * and of its slots, which are numbered from 1, and how text and picture slots are placed by their
 * anchors when the button resizes, also while a stored form loads. They also cover references that
 * become null when their target is freed, the order in which a slot's picture is looked up,
 * scale-aware picture storage, and when setting a mode applies its preset.
 */
#include <kokit/visual/KoButton.h>

#include <kokit/core/Version.h>
#include <kokit/framework/ImageList.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <memory>

namespace kokit {
namespace {

using fw::TAnchorKind;
using fw::TAnchors;

// Returns a width x height bitmap cleared to one colour.
fw::TBitmap Filled(int width, int height, fw::TAlphaColor color) {
    fw::TBitmap bitmap(width, height);
    bitmap.Clear(color);
    return bitmap;
}

TEST(KoButtonTest, NewInstanceValues) {
    TKoButton button(nullptr);
    EXPECT_EQ(button.Version(), "(2023-03-16)2.9.0");
    EXPECT_EQ(button.Author(), KokitAuthor());
    EXPECT_EQ(button.ButtonMode(), TButtonMode::bmADefault);
    EXPECT_EQ(button.Size(), fw::TSizeF(50, 50));
    EXPECT_TRUE(button.CanFocus());
    EXPECT_EQ(button.Fill().Kind(), fw::TBrushKind::Solid);
    EXPECT_EQ(button.Fill().Color(), 0xFFE0E0E0u);
    EXPECT_EQ(button.Stroke().Color(), 0xFF999999u);
    EXPECT_EQ(button.Sides(), fw::AllSides);
    EXPECT_EQ(button.Corners(), fw::AllCorners);
    EXPECT_EQ(button.GroupID(), -1);
    EXPECT_EQ(button.GroupSelectedColor(), 0xFF2290FCu);
    EXPECT_EQ(button.GroupSelectedFontColor(), 0xFFFFFFFFu);
    EXPECT_EQ(button.GroupSelectedBorderColor(), 0xFF2290FCu);
    EXPECT_EQ(button.ProgressBarMax(), 100);
    EXPECT_EQ(button.ModalResult(), fw::mrNone);
    EXPECT_EQ(button.GetScreenScale(), 1) << "no window yet";
    // Slots run from 1 to SlotCount and every one starts the same; index 0 or 6 throws
    // std::out_of_range.
    for (int slot = 1; slot <= TKoButton::SlotCount; ++slot) {
        EXPECT_EQ(button.ImageIndex(slot), -1);
        const TKoTextP& text = button.KoText(slot);
        EXPECT_EQ(text.Text(), "");
        EXPECT_FLOAT_EQ(text.TextSettings().Font().Size(), 12.1f);
        EXPECT_EQ(text.TextSettings().FontColor(), 0xFF000000u);
        EXPECT_TRUE(text.TextSettings().WordWrap());
        EXPECT_EQ(text.TextSettings().HorzAlign(), fw::TTextAlign::Center);
        EXPECT_EQ(text.TextSettings().VertAlign(), fw::TTextAlign::Center);
        EXPECT_EQ(text.Anchors(), fw::AnchorsLeftTop);
        const TKoBitmap& picture = button.KoBitmap(slot);
        EXPECT_EQ(picture.Width(), 50);
        EXPECT_EQ(picture.Opacity(), 1);
        // A new picture slot holds no bitmap items, so Bitmap(slot) has nothing to return.
        EXPECT_EQ(picture.MultiResBitmap().Count(), 0u);
        EXPECT_EQ(button.Bitmap(slot), nullptr);
    }
    EXPECT_FLOAT_EQ(button.KoTipText().TextSettings().Font().Size(), 10.1f);
    EXPECT_EQ(button.KoTipText().TextSettings().FontColor(), 0xFFFFFFFFu);
    EXPECT_THROW(button.KoText(6), std::out_of_range);
    EXPECT_THROW(button.KoBitmap(0), std::out_of_range);
}

struct PlacementCase {
    TAnchors Anchors;
    fw::TRectF Expected; // after the button grows from 100 x 60 to 200 x 120
};

TEST(KoButtonTest, SlotsFollowTheButtonByTheirAnchors) {
    const TAnchors none{};
    // Each slot starts at (10, 5), 30 x 20, on a 100 x 60 button, so the far gaps are 60 across
    // and 35 down. At 200 x 120, all anchors keep both gaps, giving a right edge of 140. Right and
    // bottom keep the far gaps, giving a left edge of 200 - 60 - 30 = 110. No anchors keep the
    // share, giving a left of 10 * 170 / 70 (about 24.29) and a top of 5 * 100 / 40 = 12.5.
    const PlacementCase cases[] = {
        {fw::AllAnchors, {10, 5, 140, 85}},                        // stretches
        {fw::AnchorsLeftTop, {10, 5, 40, 25}},                    // keeps its place
        {{TAnchorKind::Right, TAnchorKind::Bottom}, {110, 65, 140, 85}}, // keeps the far gaps
        // No anchor on an axis: the same share of the free space on each side.
        {none, {10 * 170 / 70.0f, 5 * 100 / 40.0f, 10 * 170 / 70.0f + 30, 5 * 100 / 40.0f + 20}},
    };
    for (const PlacementCase& c : cases) {
        TKoButton button(nullptr);
        button.SetSize(100, 60);
        // Text and picture slots are placed by the same rule.
        for (TKoSlot* slot : {static_cast<TKoSlot*>(&button.KoText1()),
                              static_cast<TKoSlot*>(&button.KoBitmap1())}) {
            slot->SetAnchors(c.Anchors);
            slot->SetPositionX(10);
            slot->SetPositionY(5);
            slot->SetWidth(30);
            slot->SetHeight(20);
        }
        button.SetSize(200, 120);
        for (const fw::TRectF& placed : {button.KoText1().GetTextRect(), button.KoBitmap1().GetBitmapRect()}) {
            EXPECT_FLOAT_EQ(placed.Left, c.Expected.Left);
            EXPECT_FLOAT_EQ(placed.Top, c.Expected.Top);
            EXPECT_FLOAT_EQ(placed.Right, c.Expected.Right);
            EXPECT_FLOAT_EQ(placed.Bottom, c.Expected.Bottom);
        }
        EXPECT_FLOAT_EQ(button.KoText1().Width(), c.Expected.Width()) << "placement is written back";
    }
}

TEST(KoButtonTest, AnUnanchoredSlotFillingTheButtonStaysAtTheTop) {
    TKoButton button(nullptr);
    button.SetSize(100, 60);
    TKoTextP& text = button.KoText2();
    text.SetAnchors({});
    text.SetPositionX(0);
    text.SetWidth(100);
    text.SetHeight(60); // both vertical distances 0
    // There is no free vertical space to share out, so the slot stays at top 0 with its height of
    // 60.
    button.SetSize(100, 120);
    const fw::TRectF placed = text.GetTextRect();
    EXPECT_EQ(placed, (fw::TRectF{0, 0, 100, 60}));
}

TEST(KoButtonTest, LoadingTakesAnchorDistancesAgainstTheLoadedSize) {
    fw::TComponent root(nullptr);
    TKoButton* button = nullptr;
    {
        // The slot is set before the button's size, and the distances end up measured against the
        // loaded 100 x 40: right gap 100 - 60 - 30 = 10. The bottom of the untouched KoBitmap5
        // lies 10 below the button, and at width 150 the text's left edge is 150 - 10 - 30 = 110.
        fw::TLoadingScope loading(&root);
        button = new TKoButton(&root);
        // A stored form may set the slots before the button's own size.
        button->KoText1().SetAnchors({TAnchorKind::Top, TAnchorKind::Right});
        button->KoText1().SetPositionX(60);
        button->KoText1().SetWidth(30);
        button->SetSize(100, 40);
    }
    EXPECT_FLOAT_EQ(button->KoText1().OffsetRight(), 10);
    EXPECT_FLOAT_EQ(button->KoBitmap5().OffsetBottom(), -10);
    button->SetWidth(150);
    EXPECT_FLOAT_EQ(button->KoText1().GetTextRect().Left, 110);
}

TEST(KoButtonTest, ReferencesBecomeNullWhenTheirTargetsAreFreed) {
    TKoButton button(nullptr);
    auto help = std::make_unique<TKoButton>(nullptr);
    auto image = std::make_unique<fw::TControl>(nullptr);
    auto edit = std::make_unique<fw::TControl>(nullptr);
    auto images = std::make_unique<fw::TImageList>(nullptr);
    // Each of these four setters watches its target, and freeing that target clears the reference.
    button.SetHelpButton(help.get());
    button.SetImage(image.get());
    button.SetEdit(edit.get());
    button.SetImages(images.get());
    EXPECT_EQ(button.HelpButton(), help.get());
    help.reset();
    image.reset();
    edit.reset();
    images.reset();
    EXPECT_EQ(button.HelpButton(), nullptr);
    EXPECT_EQ(button.Image(), nullptr);
    EXPECT_EQ(button.Edit(), nullptr);
    EXPECT_EQ(button.Images(), nullptr);

    // A control held by two references stays watched while one of them remains.
    auto shared = std::make_unique<TKoButton>(nullptr);
    button.SetHelpButton(shared.get());
    button.SetImage(shared.get());
    // Clearing HelpButton must not stop the watch on the control that Image still refers to.
    button.SetHelpButton(nullptr);
    shared.reset();
    EXPECT_EQ(button.Image(), nullptr);
}

TEST(KoButtonTest, PicturesComeFromTheSlotFirstThenFromTheImageList) {
    TKoButton button(nullptr);
    fw::TImageList images(nullptr);
    // List item 0 is blue and feeds slots 2 and 3 through their image indexes; slot 4 has neither
    // a picture nor an index.
    images.Add(Filled(8, 8, fw::TAlphaColors::Blue));
    button.SetImages(&images);
    button.SetImageIndex2(0);
    button.SetImageIndex3(0);

    // An empty item at the display scale gives way to a filled one at another scale.
    button.KoBitmap1().MultiResBitmap().Add(1);
    button.KoBitmap1().MultiResBitmap().Bitmaps(2) = Filled(20, 20, fw::TAlphaColors::Red);
    ASSERT_NE(button.Bitmap1(), nullptr);
    EXPECT_EQ(button.Bitmap1()->Width(), 20);
    ASSERT_NE(button.Bitmap2(), nullptr);
    EXPECT_EQ(button.Bitmap2()->GetPixel(0, 0), fw::TAlphaColors::Blue);
    EXPECT_EQ(button.Bitmap4(), nullptr);

    // Writes replace what the slot shows, in its own picture at the scale it was found.
    button.SetBitmap1(Filled(6, 6, fw::TAlphaColors::Green));
    EXPECT_EQ(button.KoBitmap1().MultiResBitmap().Bitmaps(2).GetPixel(0, 0), fw::TAlphaColors::Green);

    // A picture from the shared list is replaced for this slot only.
    button.SetBitmap2(Filled(6, 6, fw::TAlphaColors::Green));
    EXPECT_EQ(button.Bitmap2()->GetPixel(0, 0), fw::TAlphaColors::Green);
    // Slot 3 and the list itself still show the shared blue.
    EXPECT_EQ(button.Bitmap3()->GetPixel(0, 0), fw::TAlphaColors::Blue);
    EXPECT_EQ(images.FirstBitmap(0, 1)->GetPixel(0, 0), fw::TAlphaColors::Blue);

    // A slot that shows nothing stores nothing.
    button.SetBitmap4(Filled(6, 6, fw::TAlphaColors::Green));
    EXPECT_EQ(button.Bitmap4(), nullptr);
    EXPECT_EQ(button.KoBitmap4().MultiResBitmap().Count(), 0u);
}

TEST(KoButtonTest, PicturesFollowTheScaleOfTheButtonsWindow) {
    // A headless application at scale 2. Once the form is shown and the button is parented to it,
    // the button reports that scale and picks the 20-wide scale-2 item over the scale-1 one.
    fw::THeadlessApplication app(2);
    auto* form = app.App().CreateForm<fw::TForm>();
    form->Show();
    auto* button = new TKoButton(form);
    button->SetParent(form);
    EXPECT_EQ(button->GetScreenScale(), 2);

    button->KoBitmap1().MultiResBitmap().Bitmaps(1) = Filled(10, 10, fw::TAlphaColors::Red);
    button->KoBitmap1().MultiResBitmap().Bitmaps(2) = Filled(20, 20, fw::TAlphaColors::Blue);
    EXPECT_EQ(button->Bitmap1()->Width(), 20);
    // Here SetBitmap stores the slot's picture under scale 2.
    button->KoBitmap2().SetBitmap(Filled(20, 20, fw::TAlphaColors::Blue));
    EXPECT_NE(button->KoBitmap2().MultiResBitmap().ItemByScale(2, true, false), nullptr)
        << "a slot's picture is stored for the display scale";
}

TEST(KoButtonTest, SettingTheModeAtRunTimeOnlyStoresIt) {
    TKoButton button(nullptr);
    // A plain run-time button keeps its 50 x 50 size and its empty text. A designing button gets
    // the 80 x 80 preset, and one loaded under a designing root keeps 50 x 50.
    button.SetButtonMode(TButtonMode::bmTopToBottom);
    EXPECT_EQ(button.ButtonMode(), TButtonMode::bmTopToBottom);
    EXPECT_EQ(button.Size(), fw::TSizeF(50, 50));
    EXPECT_EQ(button.KoText1().Text(), "");

    TKoButton designed(nullptr);
    designed.SetDesigning(true);
    designed.SetButtonMode(TButtonMode::bmTopToBottom);
    EXPECT_EQ(designed.Size(), fw::TSizeF(80, 80)) << "a designer gets the preset";

    fw::TComponent root(nullptr);
    root.SetDesigning(true);
    TKoButton* loaded = nullptr;
    {
        fw::TLoadingScope loading(&root);
        loaded = new TKoButton(&root);
        loaded->SetButtonMode(TButtonMode::bmTopToBottom);
    }
    EXPECT_EQ(loaded->Size(), fw::TSizeF(50, 50)) << "loading a stored mode never re-applies it";
}

} // namespace
} // namespace kokit
