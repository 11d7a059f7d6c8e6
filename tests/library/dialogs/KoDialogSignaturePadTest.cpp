// The signature dialog on a headless form: the pad's size for the form, answers given
// once, cancelling, clearing and a show while the previous overlay is still closing.

#include <kokit/dialogs/KoDialogSignaturePad.h>

#include <kokit/framework/Rectangle.h>
#include <kokit/framework/backend/HeadlessApplication.h>
#include <kokit/visual/KoSignaturePad.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

// Longer than the slide, so the pad has reached its resting place before the tests measure or
// click.
constexpr fw::TTimeMs SlideMs = 250; // the slide-in lasts 0.2 s

class KoDialogSignaturePadTest : public ::testing::Test {
protected:
    // Each call makes a new form, so the size test can open one per case after releasing the last.
    void Open(fw::TSizeF client, int width = 600, int height = 300) {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize(client);
        Form->Show();
        Dialog = new TKoDialogSignaturePad(Form);
        Show(width, height);
    }
    void Show(int width = 600, int height = 300) {
        // Counts the answers and keeps a copy of the last signature so its ink can be checked.
        Dialog->show([this](const fw::TBitmap& signature) {
            ++Answers;
            Received = signature;
        }, width, height);
        Headless.Advance(SlideMs);
    }
    fw::TRectangle* Frame() { return dynamic_cast<fw::TRectangle*>(Form->FindComponent("KoMySignaturepad_ko")); }
    fw::TPointF FinishButton() { return {Form->ClientWidth() / 2, Form->ClientHeight() - 55 - 22}; }
    fw::TPointF CancelButton() { return {Form->ClientWidth() / 2, Form->ClientHeight() - 155 + 22}; }
    void Sign() {
        const fw::TRectF pad = Frame()->AbsoluteRect();
        // The stroke starts 60 left of and 20 above the pad's centre, so the 120-wide zigzag stays
        // inside even the smallest pad.
        const fw::TPointF from = pad.Center() - fw::TPointF{60, 20};
        Headless.MouseDown(*Form, from);
        for (int i = 1; i <= 8; ++i) {
            // Time moves 10 ms between moves; each move steps 15 right and alternates between 0
            // and 30 down.
            Headless.Clock().Advance(10);
            Headless.MouseMove(*Form, from + fw::TPointF{float(i) * 15, float(i % 2) * 30});
        }
        Headless.MouseUp(*Form, from + fw::TPointF{120, 0});
    }
    int Ink(const fw::TBitmap& b) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += (b.GetPixel(x, y) >> 24) != 0;
        return n;
    }

    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
    TKoDialogSignaturePad* Dialog = nullptr;
    int Answers = 0;
    fw::TBitmap Received;
};

TEST_F(KoDialogSignaturePadTest, PadSizeFollowsTheForm) {
    struct TCase {
        fw::TSizeF Client;
        int Width, Height;
        fw::TSizeF Pad;
    };
    // On a 320 × 480 form, the requested 600 × 300 shrinks to 300 × 230; on 1000 × 800 it is kept,
    // and a 100 × 100 request grows to 300 × 200.
    const TCase cases[] = {{{320, 480}, 600, 300, {300, 230}},
                           {{1000, 800}, 600, 300, {600, 300}},
                           {{1000, 800}, 100, 100, {300, 200}}};
    for (const TCase& c : cases) {
        Open(c.Client, c.Width, c.Height);
        const fw::TRectF frame = Frame()->AbsoluteRect();
        EXPECT_EQ(frame.Size(), c.Pad) << c.Client.Width << "×" << c.Client.Height;
        EXPECT_NEAR(frame.Center().X, c.Client.Width / 2, 0.5f) << "centred";
        EXPECT_NEAR(frame.Bottom, c.Client.Height - 155 - 10, 0.5f) << "10 above Cancel";
        // The form is released and messages are processed before the next case opens a new one.
        Form->Release();
        Headless.ProcessMessages();
    }
}

TEST_F(KoDialogSignaturePadTest, DoubleTappedFinishAnswersOnceWithTheSignature) {
    Open({400, 700});
    Sign();
    ASSERT_GT(Ink(*Dialog->SignaturePad()->FSignatureBitmap()), 50);
    Headless.Click(*Form, FinishButton());
    Headless.Click(*Form, FinishButton());
    // Advances 20 ms at a time until the overlay's layout is gone and an answer has come.
    EXPECT_TRUE(Headless.WaitUntil([&] {
        Headless.Advance(20);
        return Form->FindComponent("KoMySignaturepad_LayOut_ko") == nullptr && Answers > 0;
    }));
    // The extra time shows that the second Finish tap never adds an answer.
    Headless.Advance(100);
    EXPECT_EQ(Answers, 1);
    EXPECT_GT(Ink(Received), 50) << "the callback got the drawing";
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs()) << "nothing open any more";
}

TEST_F(KoDialogSignaturePadTest, CancelAndBackNeverAnswer) {
    Open({400, 700});
    Headless.Click(*Form, CancelButton());
    Headless.Advance(100);
    EXPECT_FALSE(Dialog->IsOpen());
    Show();
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs()) << "a second Back finds it closing";
    Headless.Advance(100);
    EXPECT_EQ(Answers, 0);
}

TEST_F(KoDialogSignaturePadTest, ClearButtonEmptiesThePadAndKeepsTheOverlay) {
    Open({400, 700});
    Sign();
    const fw::TRectF frame = Frame()->AbsoluteRect();
    // A point above the pad's top-right corner; clicking there empties the pad without closing the
    // overlay.
    Headless.Click(*Form, {frame.Right - 10 - 5 - 20, frame.Top - 15 - 20});
    EXPECT_EQ(Ink(*Dialog->SignaturePad()->FSignatureBitmap()), 0);
    EXPECT_TRUE(Dialog->IsOpen());
}

TEST_F(KoDialogSignaturePadTest, ShowWhileClosingBuildsAFreshOverlayWithItsOwnCallback) {
    Open({400, 700});
    int firstAnswers = 0;
    // This second show replaces the fixture's callback with this counter.
    Dialog->show([&](const fw::TBitmap&) { ++firstAnswers; }); // the newest show's answer
    Headless.Advance(SlideMs);
    Headless.Click(*Form, FinishButton()); // closing: the answer comes next turn
    Show();                                // the new overlay, with the fixture's callback
    EXPECT_TRUE(Dialog->IsOpen());
    Headless.Advance(100);
    EXPECT_EQ(firstAnswers, 1);
    EXPECT_EQ(Answers, 0);
    // Freeing the closed overlay must not take the new one, although both carry the same name.
    ASSERT_NE(Frame(), nullptr) << "the new overlay survives the old one's freeing";
    EXPECT_TRUE(Frame()->Visible());
    Headless.Click(*Form, FinishButton());
    Headless.Advance(100);
    // The new overlay answers through the fixture's callback.
    EXPECT_EQ(Answers, 1);
}

} // namespace
} // namespace kokit
