/*
 * Checks the picture cropper in two layers. The first layer is the pure geometry in crop: fitting
 * a picture into the window without enlarging it, keeping a selection on the picture, and scaling
 * the selection back to picture pixels. The second layer is the cropper window, driven through a
 * headless application. The fixture opens the window through KoShowModal, hands it a picture as if
 * the camera had taken it, and records every answer with the size of the returned bitmap. Tests
 * then turn, drag, wheel, double-click, confirm and cancel, and count answers and read pixels of
 * the result.
 */
#include <kokit/screens/CropGeometry.h>
#include <kokit/screens/KoGetACustomPic.h>

#include "ScanTestSupport.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

using fw::TBitmap;
using fw::TRectF;

/// Left half red, right half blue.
TBitmap TwoColours(int w, int h) {
    TBitmap b(w, h);
    // Clearing the whole bitmap to the right half's colour first means only the left half has to
    // be painted, so one pixel read later tells which half of the source landed where.
    b.Clear(0xFF0000FF);
    fw::TCanvas& c = b.Canvas();
    c.BeginScene();
    c.Fill().SetColor(0xFFFF0000);
    c.FillRect({0, 0, float(w) / 2, float(h)}, 1);
    c.EndScene();
    return b;
}

// Width and height are compared rather than right and bottom, with 0.01 slack, so rounding in the
// scale factors does not fail a case.
void ExpectRect(const TRectF& got, const TRectF& want) {
    EXPECT_NEAR(got.Left, want.Left, 0.01);
    EXPECT_NEAR(got.Top, want.Top, 0.01);
    EXPECT_NEAR(got.Width(), want.Width(), 0.01);
    EXPECT_NEAR(got.Height(), want.Height(), 0.01);
}

// FitPicture scales by the smaller of the two ratios, capped at 1. For 4000 × 3000 in 320 × 600
// the scale is min(0.08, 0.2) = 0.08, giving 320 × 240 with a top of (600 − 240) / 2 = 180. For
// 200 × 100 the scale stays at 1 and the picture is centred at 60, 250. For 1000 × 4000 the scale
// is 0.15, giving 150 × 600 at a left of 85. A zero picture or window side gives an empty rect.
TEST(CropGeometryTest, PicturesFitWithoutGrowing) {
    struct Case {
        fw::TSizeF Picture, Client;
        TRectF Expected;
    };
    const Case cases[] = {
        {{4000, 3000}, {320, 600}, {0, 180, 320, 420}},
        {{200, 100}, {320, 600}, {60, 250, 260, 350}},
        {{1000, 4000}, {320, 600}, {85, 0, 235, 600}},
        {{0, 100}, {320, 600}, {}},
        {{100, 100}, {0, 0}, {}},
    };
    for (const Case& c : cases) ExpectRect(crop::FitPicture(c.Picture, c.Client), c.Expected);
}

// The picture is the 200 × 100 one fitted at 60, 250 in the first geometry check, with its right
// edge at 260 and bottom at 350. In the third case, trimming the right edge to 260 would leave 5
// wide, so the left edge moves back to 250 to keep 10.
TEST(CropGeometryTest, SelectionIsTrimmedAtPictureEdgesInsideTheWindow) {
    const fw::TSizeF client{320, 600};
    const TRectF picture{60, 250, 260, 350};
    struct Case {
        TRectF Selection, Expected;
    };
    const Case cases[] = {
        {{100, 260, 300, 300}, {100, 260, 260, 300}}, // right edge trimmed
        {{40, 240, 200, 300}, {60, 250, 200, 300}},   // left and top moved onto the picture
        {{255, 260, 300, 300}, {250, 260, 260, 300}}, // never narrower than 10
        {{100, 260, 200, 400}, {100, 260, 200, 350}},
    };
    for (const Case& c : cases) ExpectRect(crop::KeepOnPicture(c.Selection, picture, client), c.Expected);
    // A picture beyond the window's edges does not trim there.
    ExpectRect(crop::KeepOnPicture({0, 0, 320, 600}, {-100, -100, 500, 700}, client), {0, 0, 320, 600});
}

// The scale is 4000 / 320 = 12.5. The selection 32, 200, 64, 220 lies 32 and 20 in from the
// picture's corner, giving 400, 250, 800, 500 in pixels. A selection equal to the whole picture
// maps to the whole 4000 × 3000, and an empty picture rect maps to an empty region.
TEST(CropGeometryTest, SourceRegionScalesTheSelectionToPicturePixels) {
    ExpectRect(crop::SourceRegion({4000, 3000}, {0, 180, 320, 420}, {0, 180, 320, 420}), {0, 0, 4000, 3000});
    ExpectRect(crop::SourceRegion({4000, 3000}, {0, 180, 320, 420}, {32, 200, 64, 220}), {400, 250, 800, 500});
    EXPECT_EQ(crop::SourceRegion({4000, 3000}, {}, {0, 0, 10, 10}), TRectF());
}

struct CropperFixture : ::testing::Test {
    fw::THeadlessApplication app;
    TKoGetACustomPic cropper{nullptr};
    std::vector<std::pair<fw::TModalResult, fw::TSizeF>> answers;
    TBitmap lastResult;

    // A test that leaves the window open would otherwise keep it in the GetACustomPicForm slot for
    // the next test.
    ~CropperFixture() override {
        if (TFormGetACustomPic* form = GetACustomPicForm().Peek()) delete form;
    }
    TFormGetACustomPic* Open(const TBitmap& picture) {
        // The first argument is a do-nothing step. The last test passes an empty one instead, and
        // there the call returns only after the window has closed.
        cropper.KoShowModal([] {}, [this](fw::TModalResult r, const TBitmap& b) {
            answers.emplace_back(r, b.Size());
            lastResult = b;
        });
        TFormGetACustomPic* form = GetACustomPicForm().Peek();
        // Hands the picture over the same way a finished camera shot arrives, which fits it and
        // places the selection frame over it.
        form->TakePhotoDidFinishTaking(picture);
        return form;
    }
};

// At first, 400 × 200 fits at 0.8 as 320 × 160 with a top of (600 − 160) / 2 = 220. After the
// turn, 200 × 400 would need a scale of 1.5 to fit, so it stays at 1 and is centred at 60, 100.
// The second confirm click must not add a second answer.
TEST_F(CropperFixture, ConfirmAfterATurnReturnsTheTurnedPictureOnce) {
    TFormGetACustomPic* form = Open(TwoColours(400, 200));
    ExpectRect(form->Image_sourse->BoundsRect(), {0, 220, 320, 380});
    form->Turn(1); // clockwise: the red half goes to the top
    ExpectRect(form->Image_sourse->BoundsRect(), {60, 100, 260, 500});
    form->Button_caijianClick(form);
    form->Button_caijianClick(form);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, fw::mrOk);
    EXPECT_EQ(answers[0].second, fw::TSizeF(200, 400));
    EXPECT_EQ(lastResult.GetPixel(100, 20), 0xFFFF0000u);
    EXPECT_EQ(lastResult.GetPixel(100, 380), 0xFF0000FFu);
    // The window is removed from the slot only once queued messages have run.
    app.ProcessMessages();
    EXPECT_EQ(GetACustomPicForm().Peek(), nullptr);
}

// The right grip moves from local x 320 to 180. Dividing by the 0.8 fit scale, 180 × 160 becomes
// 225 × 200 source pixels. Column 224 falls in the blue half, which starts at 200, and column 150
// in the red half.
TEST_F(CropperFixture, DraggedSelectionCropsItsPartOfThePicture) {
    TFormGetACustomPic* form = Open(TwoColours(400, 200)); // fitted at 0.8: 320 × 160
    const fw::TPointF center = form->Selection->LocalToAbsolute({160, 80});
    app.Drag(*form, form->Selection->LocalToAbsolute(form->Selection->GripCenter(fw::TSelectionGrip::Right)),
             {center.X + 20, center.Y});
    ExpectRect(form->Selection->BoundsRect(), {0, 220, 180, 380});
    EXPECT_EQ(form->Result().Size(), fw::TSizeF(225, 200));
    EXPECT_EQ(form->Result().GetPixel(224, 100), 0xFF0000FFu);
    EXPECT_EQ(form->Result().GetPixel(150, 100), 0xFFFF0000u);
}

// Moving the frame 40 left while its left edge is already at 0 takes 40 off its width, leaving
// 280, which is 280 / 0.8 = 350 source pixels. A far larger move stops the width at
// crop::MinSelection.
TEST_F(CropperFixture, FramePushedAgainstTheWindowEdgeShrinks) {
    TFormGetACustomPic* form = Open(TwoColours(400, 200)); // frame 0, 220, 320 × 160
    app.Drag(*form, form->Selection->LocalToAbsolute({100, 80}), form->Selection->LocalToAbsolute({60, 80}));
    ExpectRect(form->Selection->BoundsRect(), {0, 220, 280, 380});
    EXPECT_EQ(form->Result().Size(), fw::TSizeF(350, 200));
    app.Drag(*form, form->Selection->LocalToAbsolute({100, 80}), form->Selection->LocalToAbsolute({-400, 80}));
    EXPECT_NEAR(form->Selection->Width(), crop::MinSelection, 0.01);
}

// A wheel that takes the picture below its fitted size snaps it back to exactly the fit. Many
// large wheels are first checked loosely, then shown to hold at exactly three times the 400 source
// pixels.
TEST_F(CropperFixture, WheelBelowTheFitSnapsBackAndZoomsHoldAtThreeTimesThePixels) {
    TFormGetACustomPic* form = Open(TwoColours(400, 200));
    const TRectF fit = form->FittedRect();
    app.Wheel(*form, {160, 300}, 120);
    EXPECT_GT(form->Image_sourse->Width(), fit.Width());
    app.Wheel(*form, {160, 300}, -600);
    ExpectRect(form->Image_sourse->BoundsRect(), fit);
    for (int i = 0; i < 200; ++i) app.Wheel(*form, {160, 300}, 1200);
    EXPECT_LE(form->Image_sourse->Width(), 3 * 400 + 240 + 0.01f);
    for (int i = 0; i < 3; ++i) app.Wheel(*form, {160, 300}, 1200);
    EXPECT_NEAR(form->Image_sourse->Width(), 1200, 0.01); // held at three times
    // A zoomed picture wider than the window keeps the window covered.
    EXPECT_LE(form->Image_sourse->Position().X, 0);
    EXPECT_GE(form->Image_sourse->BoundsRect().Right, form->ClientWidth());
}

// The press just before the double-click gives the point to zoom around. At 1.1 × 400 the picture
// is 440 × 220, and centring on the press at x 160 puts its left at (320 − 440) / 2 = −60.
TEST_F(CropperFixture, DoubleClickZoomsToTenPercentOverThePixelsAndBack) {
    TFormGetACustomPic* form = Open(TwoColours(400, 200));
    const TRectF fit = form->FittedRect();
    app.MouseDown(*form, {160, 300});
    app.MouseUp(*form, {160, 300});
    form->Selection->OnDblClick(form->Selection); // the frame lies over the picture
    app.Advance(120);
    EXPECT_NEAR(form->Image_sourse->Width(), 440, 0.01);
    EXPECT_NEAR(form->Image_sourse->Height(), 220, 0.01);
    // Around the press at the picture's middle, keeping the window covered sideways.
    EXPECT_NEAR(form->Image_sourse->Position().X, (320 - 440) / 2.f, 0.01);
    // The way back is animated. After 50 ms it is still larger than the fit, and after 120 ms in
    // all it is exactly the fit again.
    form->Image_sourse->OnDblClick(form->Image_sourse);
    app.Advance(50);
    EXPECT_GT(form->Image_sourse->Width(), fit.Width()); // still on its way
    app.Advance(70);
    ExpectRect(form->Image_sourse->BoundsRect(), fit);
}

TEST_F(CropperFixture, CancelsAnswerAsTheyShould) {
    TFormGetACustomPic* form = Open(TwoColours(40, 20));
    // A camera cancel frees the window without calling the answer procedure.
    form->TakePhotoDidCancel(); // the camera gave up: no answer at all
    app.ProcessMessages();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(GetACustomPicForm().Peek(), nullptr);

    form = Open(TwoColours(40, 20));
    // PressKey returns 0 for the Back key here, and no answer is given by the key alone.
    EXPECT_EQ(app.PressKey(*form, fw::vkKeys::HardwareBack), 0);
    form->Image_0201Click(form);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, fw::mrCancel);
    app.ProcessMessages();

    // Closed by the window system: a cancel with the crop as it stands.
    form = Open(TwoColours(40, 20));
    // The 40 × 20 picture fits without scaling and the frame covers all of it, so the cancel
    // carries a 40 × 20 crop.
    form->Close();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(fw::mrCancel, fw::TSizeF(40, 20)));
}

TEST_F(CropperFixture, AFileThatIsNotAPictureKeepsThePreviousOne) {
    TFormGetACustomPic* form = Open(TwoColours(40, 20));
    // The queued file is what the next open-file request returns. A file that does not load shows
    // a message and leaves the previous 40-wide picture in place.
    app.Platform().QueueOpenFileAnswer(testing::ScanSample("not_a_picture.png"));
    form->Image_0202Click(form);
    ASSERT_EQ(app.Platform().Messages().size(), 1u);
    EXPECT_EQ(app.Platform().Messages()[0], "请选择图片文件");
    EXPECT_EQ(form->Image_sourse->Bitmap().Width(), 40);
    app.Platform().QueueOpenFileAnswer(testing::ScanSample("ean13.png"));
    form->Image_0202Click(form);
    EXPECT_EQ(form->Image_sourse->Bitmap().Width(), 452);
    EXPECT_FALSE(form->Result().IsEmpty());
}

TEST_F(CropperFixture, WithoutAfterShowStepTheCallReturnsOnceTheWindowClosed) {
    // Queued user steps run while KoShowModal waits inside its own loop. This step finishes a
    // photo and confirms it, and the second step gives the loop one more turn.
    app.Platform().QueueUserStep([] {
        TFormGetACustomPic* form = GetACustomPicForm().Peek();
        form->TakePhotoDidFinishTaking(TwoColours(40, 20));
        form->Button_caijianClick(form);
    });
    app.Platform().QueueUserStep([] {});
    cropper.KoShowModal({}, [this](fw::TModalResult r, const TBitmap& b) { answers.emplace_back(r, b.Size()); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(fw::mrOk, fw::TSizeF(40, 20)));
}

} // namespace
} // namespace kokit
