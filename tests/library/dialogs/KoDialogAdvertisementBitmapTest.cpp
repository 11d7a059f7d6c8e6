/*
 * Tests the advertisement dialog. The AdvertisementBox size table is checked first. The fixture
 * then uses a 320x480 form, no animation and a 640x360 picture, and it records each answer as true
 * for a picture tap and false for a cancel. The tests cover placement, one answer per way of
 * answering, a second Show while open, a Show made from inside the answer, and the copying of the
 * passed bitmap.
 */
#include <kokit/dialogs/KoDialogAdvertisementBitmap.h>

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/framework/Image.h>

#include <gtest/gtest.h>

#include <vector>

namespace kokit {
namespace {

TEST(AdvertisementBox, KeepsBetweenTheMinimumAndTheForm) {
    struct TCase {
        float W, H, FormW, FormH, BoxW, BoxH;
    };
    // For example, 640x360 on a 320x480 form gives 300x230. Both 100x50 and 0x0 give 300x200, and
    // so does 500x400 on a 200x300 form, even though the form is smaller. The same 500x400 on a
    // 1000x800 form stays 500x400.
    for (const TCase& c : {TCase{640, 360, 320, 480, 300, 230}, TCase{100, 50, 320, 480, 300, 200},
                           TCase{0, 0, 320, 480, 300, 200}, TCase{500, 400, 1000, 800, 500, 400},
                           TCase{500, 400, 200, 300, 300, 200}}) {
        const fw::TSizeF box = AdvertisementBox(c.W, c.H, c.FormW, c.FormH);
        EXPECT_EQ(box.Width, c.BoxW) << c.W << "x" << c.H;
        EXPECT_EQ(box.Height, c.BoxH) << c.W << "x" << c.H;
    }
}

class AdvertisementTest : public dialogtest::DialogTest {
protected:
    AdvertisementTest() {
        // Resizing to 320x480 makes the fixture's 640x360 picture match the first table row,
        // 300x230.
        Form->SetClientSize({320, 480});
        Dialog = new TKoDialogAdvertisementBitmap(Form);
        Dialog->SetHaveAnimation(false);
        fw::TBitmap picture(640, 360);
        picture.Clear(0xFF3675E3);
        Dialog->SetAdvertisementBitmap(picture);
    }
    TAdvertisementProc Recorder() {
        return [this](bool tapped) { Answers.push_back(tapped); };
    }
    // Looks up by fixed component names; the outer lookup's result is used directly.
    fw::TImage* Picture() const {
        return dynamic_cast<fw::TImage*>(Form->FindComponent("KoMyAdvertisementPic_LayOut_ko")
                                             ->FindComponent("KoMyAdvertisementPic_ko"));
    }
    // The cancel button is the first direct rectangle child of the picture layout.
    fw::TControl* CancelButton() const {
        auto* layout = dynamic_cast<fw::TControl*>(Form->FindComponent("KoMyAdvertisementPic_LayOut_ko"));
        for (fw::TFmxObject* child : layout->ChildList())
            if (auto* r = dynamic_cast<fw::TRectangle*>(child)) return r;
        return nullptr;
    }

    TKoDialogAdvertisementBitmap* Dialog = nullptr;
    std::vector<bool> Answers;
};

TEST_F(AdvertisementTest, PictureSitsInItsBoxAboveCancel) {
    Dialog->Show(Recorder());
    fw::TImage* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 300);
    EXPECT_EQ(picture->Height(), 230);
    EXPECT_LT(picture->AbsoluteRect().Bottom, CancelButton()->AbsoluteRect().Top);
}

// The trace runs as follows. Two taps on the picture record one true, and Back then returns false.
// A cancel click records false. A fresh Back returns true, then false, recording one more false.
// So the answers are true, false, false.
TEST_F(AdvertisementTest, EachWayOfAnsweringAnswersOnce) {
    Dialog->Show(Recorder());
    fw::TImage* picture = Picture();
    Click(picture);
    Click(picture);
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs()) << "already answered";
    Settle();
    Dialog->Show(Recorder());
    Click(CancelButton());
    Settle();
    Dialog->Show(Recorder());
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs());
    Settle();
    EXPECT_EQ(Answers, (std::vector<bool>{true, false, false}));
    // The background component is gone once the answers have settled.
    EXPECT_EQ(Form->FindComponent("KoMyAdvertisementPicbg_ko"), nullptr) << "freed after answering";
}

TEST_F(AdvertisementTest, SecondShowKeepsTheOpenOverlayAndTheBackKey) {
    Dialog->Show(Recorder());
    // A second Show while the overlay is open adds no second answer, so one Back records a single
    // false.
    Dialog->Show(Recorder());
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    Settle();
    EXPECT_EQ(Answers, std::vector<bool>{false});
}

TEST_F(AdvertisementTest, ShowFromTheAnswerBuildsAFreshOverlay) {
    // This first callback records nothing; only the overlay it opens reports, with false from
    // Back.
    Dialog->Show([this](bool) { Dialog->Show(Recorder()); });
    Click(Picture());
    Settle();
    ASSERT_NE(Picture(), nullptr);
    EXPECT_TRUE(Picture()->Visible());
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    Settle();
    EXPECT_EQ(Answers, std::vector<bool>{false});
}

TEST_F(AdvertisementTest, ShownPictureIsACopy) {
    {
        fw::TBitmap passed(100, 50);
        passed.Clear(0xFFE33636);
        Dialog->Show(Recorder(), &passed);
    }
    EXPECT_EQ(Picture()->Bitmap().GetPixel(10, 10), 0xFFE33636u);
}

} // namespace
} // namespace kokit
