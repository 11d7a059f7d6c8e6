// The control showcase screens as a user tries them: signing with the mouse, the arc run
// as a progress bar, the progress bars paused by their check box, animated pictures
// toggled by a tap, a picture loaded from the demo's sample server, and the signature
// dialog from its button to the document.

#include "ScreenCatalog.h"
#include "screens/Unit10.h"
#include "screens/Unit11.h"
#include "screens/Unit3.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "screens/Unit9.h"

#include <kokit/gif/GifPlayer.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

// Each test gets its own headless application and opens its screen straight from the catalog, with
// no main form. Open sets Screen, which Tap and Scribble act on, so Open must come first.
class ShowcaseScreens : public ::testing::Test {
protected:
    template <typename T> T& Open(int number) {
        auto* screen = dynamic_cast<T*>(OpenScreen(number));
        EXPECT_NE(screen, nullptr) << number;
        Screen = screen;
        // 50 ms lets the screen's first timers and layout run.
        Headless.Advance(50);
        return *screen;
    }
    void Tap(const TControl& control) {
        Headless.Click(*Screen, control.AbsoluteRect().Center());
        Headless.Advance(300);
    }
    /// A zigzag across a control, 10 ms between samples.
    void Scribble(const TControl& control) {
        const TRectF r = control.AbsoluteRect();
        const TPointF from{r.Left + 20, r.Center().Y};
        Headless.MouseDown(*Screen, from);
        for (int i = 1; i <= 10; ++i) {
            Headless.Clock().Advance(10);
            Headless.MouseMove(*Screen, from + TPointF{float(i) * 20, float(i % 2) * 40 - 20});
        }
        Headless.MouseUp(*Screen, from + TPointF{200, 20});
    }
    // Counts the pixels whose top byte, alpha, is non-zero.
    static int Ink(const TBitmap& b) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += (b.GetPixel(x, y) >> 24) != 0;
        return n;
    }

    THeadlessApplication Headless;
    TCommonCustomForm* Screen = nullptr;
};

TEST_F(ShowcaseScreens, SignatureScreenSignsClearsUndoesAndShowsThePicture) {
    TForm10& screen = Open<TForm10>(10);
    ASSERT_NE(screen.KoSignaturePad1->FSignatureBitmap(), nullptr);
    Scribble(*screen.KoSignaturePad1);
    const int ink = Ink(*screen.KoSignaturePad1->FSignatureBitmap());
    EXPECT_GT(ink, 100) << "the mouse writes on the pad";
    // Pixel (0, 0) lies outside the stroke and stays fully transparent.
    EXPECT_EQ(screen.KoSignaturePad1->FSignatureBitmap()->GetPixel(0, 0), 0u) << "ink only";

    Tap(*screen.KoButton1);
    // KoButton1 copies the pad into Image1, which must hold exactly the same number of inked
    // pixels.
    EXPECT_EQ(Ink(screen.Image1->Bitmap()), ink) << "the picture shows the signature";
    Tap(*screen.KoButton2);
    // KoButton2 removes the last stroke. It was the only one, so the pad is empty.
    EXPECT_EQ(Ink(*screen.KoSignaturePad1->FSignatureBitmap()), 0) << "undo takes the stroke away";
    Scribble(*screen.KoSignaturePad1);
    // KoButton35 clears a fresh stroke.
    Tap(*screen.KoButton35);
    EXPECT_EQ(Ink(*screen.KoSignaturePad1->FSignatureBitmap()), 0);
}

// Started by KoButton35, the arc steps once every 20 ms. From 99 it reaches 100 and shows 100%;
// the next step wraps to 1, not 0. A second tap stops it, and 200 ms later the value is unchanged.
TEST_F(ShowcaseScreens, ArcRunsFromZeroToAHundredAndStartsAgainAtOne) {
    TForm9& screen = Open<TForm9>(9);
    EXPECT_EQ(screen.Text3->Text(), "Stroke.Thickness:8");
    screen.StartAngleTrackBar->SetValue(90);
    EXPECT_EQ(screen.KoArc1->StartAngle(), 90);
    EXPECT_EQ(screen.Text1->Text(), "StartAngle:90");

    Tap(*screen.KoButton35);
    EXPECT_EQ(screen.KoButton35->KoText1().Text(), "停止进度条");
    screen.KoArc1->SetValue(99);
    Headless.Advance(20);
    EXPECT_EQ(screen.KoArc1->Value(), 100);
    EXPECT_EQ(screen.Text4->Text(), "100%");
    Headless.Advance(20);
    EXPECT_EQ(screen.KoArc1->Value(), 1);
    Tap(*screen.KoButton35);
    const float stopped = screen.KoArc1->Value();
    Headless.Advance(200);
    EXPECT_EQ(screen.KoArc1->Value(), stopped);
}

// The bar on KoButton(13) runs at once. Unchecking KoButton(11) freezes it for 200 ms, and
// checking it again resumes from the frozen position, not from the start.
TEST_F(ShowcaseScreens, UncheckingStopFreezesTheProgressBarsAndCheckingResumes) {
    TForm3& screen = Open<TForm3>(3);
    TKoButton& bar = *screen.KoButton(13);
    const float before = bar.ProgressBarPos();
    Headless.Advance(100);
    EXPECT_GT(bar.ProgressBarPos(), before);
    Tap(*screen.KoButton(11));
    ASSERT_FALSE(screen.KoButton(11)->IsChecked());
    const float frozen = bar.ProgressBarPos();
    Headless.Advance(200);
    EXPECT_EQ(bar.ProgressBarPos(), frozen);
    Tap(*screen.KoButton(11));
    Headless.Advance(100);
    EXPECT_GT(bar.ProgressBarPos(), frozen) << "goes on where it stopped";
}

TEST_F(ShowcaseScreens, ImageScreenTogglesAnimationsAndLoadsSamplePictures) {
    TForm5& screen = Open<TForm5>(5);
    TKoImage& gif = *screen.KoImage(17);
    ASSERT_NE(gif.GifPlayer(), nullptr);
    gif.GifPlayer()->Play();
    // The tap stops the playing animation and sets TagInteger01 to 1.
    Tap(gif);
    EXPECT_FALSE(gif.GifPlayer()->IsPlaying()) << "the first tap stops the animation";
    EXPECT_EQ(gif.TagInteger01(), 1);

    // KoImage20 asked the demo's own sample server for a picture when it was made.
    TKoImage& web = *screen.KoImage(20);
    // WaitUntil covers the network round trip to the sample server; an empty bitmap means nothing
    // has arrived yet.
    EXPECT_TRUE(Headless.WaitUntil([&] { return !web.Bitmap().IsEmpty(); }));
    const TBitmap first = web.Bitmap();
    // Tapping KoImage19 makes KoImage20 load a picture that differs from the first.
    Tap(*screen.KoImage(19));
    EXPECT_TRUE(Headless.WaitUntil([&] { return !web.Bitmap().Equals(first); }))
        << "a tap loads another picture";
}

TEST_F(ShowcaseScreens, TextScreenTapsSwitchMarkupAndAutoSize) {
    TForm6& screen = Open<TForm6>(6);
    const float height = screen.KoText1->Height();
    Tap(*screen.KoText2);
    // Tapping KoText2 turns off KoText1's markup, and tapping KoText3 turns on its auto-size,
    // which changes its height.
    EXPECT_FALSE(screen.KoText1->IsHtmlText());
    Tap(*screen.KoText3);
    EXPECT_TRUE(screen.KoText1->AutoSize());
    EXPECT_NE(screen.KoText1->Height(), height);
}

TEST_F(ShowcaseScreens, SignatureDialogPutsTheSignatureOnTheDocument) {
    TForm11& screen = Open<TForm11>(11);
    // A copy of the document before signing, compared at the end.
    const TBitmap document = screen.Image2->Bitmap();
    Tap(*screen.KoButton35);
    TKoSignaturePad* pad = screen.KoDialogSignaturePad1->SignaturePad();
    ASSERT_NE(pad, nullptr);
    Scribble(*pad);
    const TRectF form = TRectF::FromSize(screen.ClientWidth(), screen.ClientHeight());
    // The point lies 77 px above the form's bottom, at its horizontal centre. For a client height
    // of 800, it is y 723.
    Headless.Click(screen, {form.Center().X, form.Bottom - 55 - 22}); // "签名完毕"
    Headless.Advance(300);
    EXPECT_FALSE(screen.KoDialogSignaturePad1->IsOpen());
    EXPECT_GT(Ink(screen.Image1->Bitmap()), 100);
    EXPECT_FALSE(screen.Image2->Bitmap().Equals(document)) << "signed on the document";

    // Escape closes an open dialog first, then the screen.
    Tap(*screen.KoButton35);
    ASSERT_TRUE(screen.KoDialogSignaturePad1->IsOpen());
    EXPECT_EQ(Headless.PressKey(screen, vkKeys::Escape), 0);
    EXPECT_FALSE(screen.KoDialogSignaturePad1->IsOpen());
    EXPECT_TRUE(screen.Visible());
    // Waits 100 ms after the dialog closes, so the second Escape reaches the screen.
    Headless.Advance(100);
    Headless.PressKey(screen, vkKeys::Escape);
    EXPECT_FALSE(screen.Visible());
}

} // namespace
