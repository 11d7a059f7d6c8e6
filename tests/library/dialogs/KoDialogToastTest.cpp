/*
 * Checks the toast dialog on a headless form with a manual clock: it fades in, holds at full
 * opacity, fades out and then frees its box. It also checks that a second show during the fade-out
 * restarts the toast, that the box is placed and wrapped to fit the form, and that a show from a
 * worker thread still appears. The fixture finds the toast's rectangle by name on the form and its
 * text inside that rectangle. At turns absolute times since the first show into clock advances.
 */
#include <kokit/dialogs/KoDialogToast.h>

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/framework/Animation.h>
#include <kokit/framework/Thread.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

class ToastTest : public dialogtest::DialogTest {
protected:
    ToastTest() { Toast = new TKoDialogToast(Form); }
    // Returns null once the toast has freed its rectangle, which the tests treat as the toast
    // being gone.
    fw::TRectangle* Box() const { return dynamic_cast<fw::TRectangle*>(Form->FindComponent(ToastName)); }
    fw::TText* Text() const { return dynamic_cast<fw::TText*>(Box()->FindComponent("ShowText")); }
    /// Moves the clock to ms after the first show.
    void At(fw::TTimeMs ms) {
        // Only the difference is advanced, so At(50) then At(120) moves the clock 70 ms; times
        // must be passed in rising order.
        Headless.Advance(ms - Elapsed);
        Elapsed = ms;
    }

    TKoDialogToast* Toast = nullptr;
    fw::TTimeMs Elapsed = 0;
};

TEST_F(ToastTest, FadesInHoldsFadesOutAndGoes) {
    Toast->show("你好");
    ASSERT_NE(Box(), nullptr);
    At(50);
    EXPECT_GT(Box()->Opacity(), 0.f);
    EXPECT_LT(Box()->Opacity(), 1.f);
    // Every sample from 120 to 1095 ms expects full opacity: the fade-in is over by 120 and the
    // fade-out has not begun by 1095.
    for (fw::TTimeMs t : {120, 600, 1095}) {
        At(t);
        EXPECT_FLOAT_EQ(Box()->Opacity(), 1) << "at " << t << " ms";
    }
    At(1200);
    EXPECT_LT(Box()->Opacity(), 1.f) << "fading out";
    // By 1340 ms the fade-out has finished and the box has been released.
    At(1340);
    EXPECT_EQ(Box(), nullptr) << "freed after the fade-out";
}

TEST_F(ToastTest, ShowingAgainWhileFadingOutRestartsWithTheFirstColours) {
    Toast->show("第一条", 0, 0xFFFF0000);
    At(1200);
    Toast->show("第二条", 0, 0xFF00FF00);
    EXPECT_EQ(Text()->Text(), "第二条");
    // The colour passed to the second show is ignored while the first box still exists.
    EXPECT_EQ(Box()->Fill().Color(), 0xFFFF0000u) << "keeps its colours";
    // That is 600 ms after the second show; the first toast alone would have been freed by 1340,
    // so a live box proves the delay restarted.
    At(1200 + 600);
    ASSERT_NE(Box(), nullptr) << "the new toast stays for its own delay";
    EXPECT_FLOAT_EQ(Box()->Opacity(), 1);
    At(1200 + 1400);
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(ToastTest, ShownBetweenTheEndOfTheFadeOutAndTheReleaseIsKept) {
    Toast->show("第一条");
    auto* ani = dynamic_cast<fw::TAnimation*>(Box()->FindComponent("Ani"));
    ASSERT_NE(ani, nullptr);
    int finishes = 0;
    // The original handler runs first so its release is already queued when the second finish, the
    // end of the fade-out, shows again.
    ani->OnFinish = [this, original = ani->OnFinish, &finishes](fw::TComponent* sender) {
        original(sender);
        if (++finishes == 2) Toast->show("第二条"); // the release is queued by now
    };
    At(1350);
    ASSERT_GE(finishes, 2);
    ASSERT_NE(Box(), nullptr) << "not lost to the release of the first";
    EXPECT_EQ(Text()->Text(), "第二条");
    At(1350 + 600);
    ASSERT_NE(Box(), nullptr);
    EXPECT_FLOAT_EQ(Box()->Opacity(), 1);
}

TEST_F(ToastTest, BoxFitsTheTextAndThePlace) {
    Form->SetClientSize({320, 480});
    const std::string longText(300, 'w');
    struct TCase {
        TPlace Place;
        float (*ExpectedY)(float formH, float boxH);
    };
    // Y is a quarter of the free height for the top, half for the centre, and 70 above the bottom
    // edge for the bottom; for a box 40 high at the top, Y is (480 - 40) / 4 = 110.
    for (const TCase& c : {TCase{TPlace::PlTop, [](float f, float b) { return (f - b) / 4; }},
                           TCase{TPlace::PlCenter, [](float f, float b) { return (f - b) / 2; }},
                           TCase{TPlace::PlBottom, [](float f, float b) { return f - 70 - b; }}}) {
        Toast->show("短", 0, 0, 0, c.Place);
        fw::TRectangle* box = Box();
        // Every place centres the box horizontally.
        EXPECT_FLOAT_EQ(box->Position().X, (320 - box->Width()) / 2);
        EXPECT_FLOAT_EQ(box->Position().Y, c.ExpectedY(480, box->Height()));
    }
    Toast->show(longText);
    // 300 'w' characters must wrap to a width of 220 (320 - 100); the extra 30 leaves room for
    // padding.
    EXPECT_LE(Box()->Width(), 320 - 100 + 30) << "wraps within the client width less 100";
    EXPECT_GT(Box()->Height(), 60) << "several lines";
}

TEST_F(ToastTest, FromAWorkerThreadItShowsOnTheMainThread) {
    fw::TThread worker([this](fw::TThread&) { Toast->show("来自线程"); });
    worker.Start();
    worker.WaitFor();
    // The check waits 20 ms of clock time, so the show has a turn to run on the main thread.
    Headless.Advance(20);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Text()->Text(), "来自线程");
}

} // namespace
} // namespace kokit
