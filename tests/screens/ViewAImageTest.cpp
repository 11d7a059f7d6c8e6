/*
 * Tests the picture viewer window in a headless application. The fixture builds a solid picture,
 * hands it to the viewer component, runs the message loop once and returns the window that opened.
 * Each test then drives the zoom buttons, the double-click, the keys, the gestures or the wheel,
 * and checks the factor, the label, the slider and the viewport. The fixture's destructor deletes
 * any window that is still open, so a test that deletes its window itself must do so before it
 * shows the next one.
 */
#include <kokit/screens/KoViewAImage.h>

#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cmath>

namespace kokit {
namespace {

using fw::TBitmap;
using fw::TPointF;

// Only the size matters here: it decides the fitted factor and the image bounds.
TBitmap Picture(int w, int h) {
    TBitmap b(w, h);
    b.Clear(0xFF336699);
    return b;
}

struct ViewerFixture : ::testing::Test {
    fw::THeadlessApplication app;
    TKoViewAImage viewer{nullptr};
    ~ViewerFixture() override {
        // Deletes the window that FormViewAImage() still reports, so the next test opens a fresh
        // one.
        if (TFormViewAImage* form = FormViewAImage().Peek()) delete form;
    }
    TFormViewAImage* Show(int w, int h) {
        const TBitmap p = Picture(w, h);
        // The picture is passed by address while it is still in scope; the window is read only
        // after the loop has run once.
        viewer.ViewAImage(&p);
        app.ProcessMessages();
        return FormViewAImage().Peek();
    }
};

TEST_F(ViewerFixture, OpensFittedWithTheFactorUnlimitedAndTheLabelRounded) {
    TFormViewAImage* form = Show(1000, 500);
    ASSERT_NE(form, nullptr);
    // 0.308 is 308/1000 and 0.0308 is 308/10000, so in both cases the picture's width sets the
    // fitted factor.
    EXPECT_NEAR(form->Zoom(), 0.308f, 1e-5);
    EXPECT_EQ(form->ZoomInfo->Text(), "Zoom: 31%");
    delete form;
    // Far below 10 %: the slider's own range must not pull the factor up.
    form = Show(10000, 100);
    EXPECT_NEAR(form->Zoom(), 0.0308f, 1e-5);
    EXPECT_FALSE(form->FullSize());
}

TEST_F(ViewerFixture, ZoomStopsAtItsLimits) {
    TFormViewAImage* form = Show(1000, 500);
    struct Case {
        float From;
        bool In;
        float Expected;
        const char* Label;
    };
    // Zoom steps by 0.2 and is clamped to the range 0.1 to 10: for example 9.9 plus 0.2 stops at
    // 10, 0.2 minus 0.2 stops at 0.1, and 1.5 plus 0.2 gives 1.7.
    const Case cases[] = {{9.9f, true, 10, "Zoom: 1000%"}, {10, true, 10, "Zoom: 1000%"},
                          {0.2f, false, 0.1f, "Zoom: 10%"},  {0.1f, false, 0.1f, "Zoom: 10%"},
                          {1.5f, true, 1.7f, "Zoom: 170%"}};
    for (const Case& c : cases) {
        form->SetZoom(c.From);
        const TPointF before = form->AImageViewer->ViewportPosition();
        if (c.In) form->ZoomInClick(form);
        else form->ZoomOutClick(form);
        EXPECT_NEAR(form->Zoom(), c.Expected, 1e-5) << c.From;
        EXPECT_EQ(form->ZoomInfo->Text(), c.Label);
        EXPECT_NEAR(form->TrackBarZoom->Value(), c.Expected, 1e-5);
        // A click that hits a limit must leave the viewport exactly where it was.
        if (c.From == c.Expected) {
            EXPECT_EQ(form->AImageViewer->ViewportPosition(), before);
        }
    }
}

TEST_F(ViewerFixture, HundredPercentModeRemembersTheZoom) {
    TFormViewAImage* form = Show(1000, 500);
    // The double-click shows the picture at 1 and remembers 0.5; a zoom click leaves that mode
    // with the step applied to 1. A double-click from the mode returns to the last factor, 0.8,
    // and VolumeUp then steps 0.8 to 1.0.
    form->SetZoom(0.5f);
    form->AImageViewer->OnDblClick(form->AImageViewer);
    EXPECT_TRUE(form->FullSize());
    EXPECT_EQ(form->Zoom(), 1);
    form->ZoomInClick(form);
    EXPECT_NEAR(form->Zoom(), 1.2f, 1e-5);
    form->SetFullSize(true);
    form->ZoomOutClick(form);
    EXPECT_NEAR(form->Zoom(), 0.8f, 1e-5);
    form->SetFullSize(true);
    form->AImageViewer->OnDblClick(form->AImageViewer);
    EXPECT_NEAR(form->Zoom(), 0.8f, 1e-5);
    // The volume keys zoom too.
    EXPECT_EQ(app.PressKey(*form, fw::vkKeys::VolumeUp), 0);
    EXPECT_NEAR(form->Zoom(), 1.0f, 1e-5);
}

TEST_F(ViewerFixture, PinchZoomsByTheChangeOfDistanceAndDoubleTapTogglesFullSize) {
    TFormViewAImage* form = Show(1000, 500);
    // Growing the pinch distance by 100 adds 3·100·f/d. With f = 0.308 and d ≈ 621.66, the factor
    // becomes about 0.4566.
    const float f = form->Zoom(), d = std::hypot(308.f, 540.f);
    fw::TGestureEventInfo pinch;
    pinch.GestureID = fw::igiZoom;
    pinch.Location = form->AImageViewer->LocalToAbsolute({100, 100});
    pinch.Flags = {fw::TInteractiveGestureFlag::gfBegin};
    pinch.Distance = 100;
    EXPECT_TRUE(app.Gesture(*form, pinch));
    pinch.Flags = {};
    pinch.Distance = 200;
    app.Gesture(*form, pinch);
    EXPECT_NEAR(form->Zoom(), f + 3 * 100 * f / d, 1e-4);
    fw::TGestureEventInfo tap;
    tap.GestureID = fw::igiDoubleTap;
    tap.Location = pinch.Location;
    tap.Flags = {fw::TInteractiveGestureFlag::gfBegin, fw::TInteractiveGestureFlag::gfEnd};
    app.Gesture(*form, tap);
    EXPECT_TRUE(form->FullSize());
    EXPECT_EQ(form->Zoom(), 1);
}

// The picture point under the click is (viewport + click) / zoom. The wheel must keep that point
// under the click even though the pointer is elsewhere.
TEST_F(ViewerFixture, ZoomKeepsTheClickedPointInPlace) {
    TFormViewAImage* form = Show(2000, 2000);
    form->SetZoom(1);
    form->AImageViewer->SetViewportPosition({500, 500});
    const TPointF click{60, 100};
    app.Click(*form, form->AImageViewer->LocalToAbsolute(click));
    const TPointF v0 = form->AImageViewer->ViewportPosition();
    const TPointF pictureBefore{(v0.X + click.X) / form->Zoom(), (v0.Y + click.Y) / form->Zoom()};
    // The wheel zooms at the clicked point, wherever the pointer is now.
    app.Wheel(*form, form->AImageViewer->LocalToAbsolute({200, 300}), 120);
    ASSERT_GT(form->Zoom(), 1);
    const TPointF v1 = form->AImageViewer->ViewportPosition();
    EXPECT_NEAR((v1.X + click.X) / form->Zoom(), pictureBefore.X, 0.01);
    EXPECT_NEAR((v1.Y + click.Y) / form->Zoom(), pictureBefore.Y, 0.01);
}

TEST_F(ViewerFixture, SmallPicturesAreCentredAndLargeOnesStartAtTheTopLeft) {
    TFormViewAImage* form = Show(100, 50);
    // At 1 the picture is smaller than the viewer, so it is centred. At 10 it is 1000 wide and
    // sits at the origin, and the viewport is clamped to 1000 minus the client width.
    form->SetFullSize(true); // 100 × 50 at 1
    const fw::TRectF r = form->Image->BoundsRect();
    EXPECT_NEAR(r.Left, (form->AImageViewer->ClientWidth() - 100) / 2, 0.01);
    EXPECT_NEAR(r.Top, (form->AImageViewer->ClientHeight() - 50) / 2, 0.01);
    form->SetZoom(10);
    EXPECT_EQ(form->Image->Position(), (TPointF{0, 0}));
    form->AImageViewer->SetViewportPosition({1e6f, 1e6f});
    EXPECT_NEAR(form->AImageViewer->ViewportPosition().X, 1000 - form->AImageViewer->ClientWidth(), 0.01);
}

TEST_F(ViewerFixture, NothingToShowOpensNothingAndAnEmptyPictureDoesNotFail) {
    // With no picture, ViewAImage returns an empty string and opens nothing. Without an argument
    // it shows AbitmapToView.
    EXPECT_EQ(viewer.ViewAImage(), "");
    EXPECT_EQ(FormViewAImage().Peek(), nullptr);
    viewer.AbitmapToView() = Picture(10, 10);
    viewer.ViewAImage();
    ASSERT_NE(FormViewAImage().Peek(), nullptr);
    delete FormViewAImage().Peek();

    // A 0×0 picture keeps the factor at 1 through a click, a wheel turn and a render.
    TFormViewAImage* form = Show(0, 0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Zoom(), 1);
    form->ZoomInClick(form);
    app.Wheel(*form, {100, 100}, 120);
    form->Render();
    EXPECT_EQ(form->Zoom(), 1);
}

TEST_F(ViewerFixture, BackClosesAndTheNextViewBuildsAFreshWindow) {
    TFormViewAImage* form = Show(1000, 500);
    form->SetZoom(2);
    fw::TWeakRef<TFormViewAImage> weak(form);
    // Back closes the window, and the loop frees it. The next view fits again at 0.308 rather than
    // keeping 2.
    EXPECT_EQ(app.PressKey(*form, fw::vkKeys::HardwareBack), 0);
    app.ProcessMessages();
    EXPECT_FALSE(weak);
    form = Show(1000, 500);
    EXPECT_NEAR(form->Zoom(), 0.308f, 1e-5);
}

} // namespace
} // namespace kokit
