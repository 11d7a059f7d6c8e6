/*
 * Tests how TKoButton takes a GIF animation, either as Base64 text or as a file, and shows it in
 * picture slot 1. RedThenGreen builds a two-frame animation with a test encoder, and the fixture
 * gives each test a headless application, a form and a button owned by that form. Base64 text is
 * decoded at once and its first frame shown. A file path only takes effect while loading or
 * designing, and then its bytes are kept as Base64 text in the form. GifPlayer hands back a
 * stopped player, or null when there is no animation.
 */
#include "library/gif/GifTestEncoder.h"

#include <kokit/core/Encoding.h>
#include <kokit/framework/backend/HeadlessApplication.h>
#include <kokit/gif/GifPlayer.h>
#include <kokit/visual/KoButton.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kokit;
using namespace kokit::test;

namespace {
constexpr fw::TAlphaColor kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

/// A 2 × 2 animation: a red frame, then a green one, each shown for 0.1 s.
std::string RedThenGreen() {
    TGifTestEncoder encoder(2, 2);
    // Palette index 0 is red and index 1 is green.
    encoder.GlobalPalette({{255, 0, 0}, {0, 255, 0}});
    for (std::uint8_t colour : {0, 1}) {
        TGifTestImage image;
        image.Width = image.Height = 2;
        // All four pixels use the frame's single palette index.
        image.Indices.assign(4, colour);
        // The delay of 10 is in GIF hundredths of a second, which gives the 0.1 s per frame.
        encoder.Control(1, 10).Image(image);
    }
    return encoder.Bytes();
}

class KoButtonGif : public ::testing::Test {
protected:
    fw::THeadlessApplication App;
    fw::TForm* Form = App.App().CreateForm<fw::TForm>();
    TKoButton* Button = new TKoButton(Form);
};
} // namespace

TEST_F(KoButtonGif, Base64AnimationShowsItsFirstFrameAtOnceThenPlays) {
    // Slot 1 starts empty, so any picture found later came from the animation.
    ASSERT_EQ(Button->KoBitmap1().MultiResBitmap().Count(), 0u);
    Button->SetGifFileBase64Str(Base64Encode(RedThenGreen()));
    ASSERT_NE(Button->Bitmap1(), nullptr) << "slot 1 gained a picture";
    EXPECT_EQ(Button->Bitmap1()->GetPixel(0, 0), kRed);

    // Reading the player hands it back reloaded and stopped; playing it moves on.
    TGifPlayer* player = Button->GifPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    // WaitUntil repeats the check, moving the clock 10 ms each time, until the second frame has
    // reached slot 1.
    EXPECT_TRUE(App.WaitUntil([&] {
        App.Advance(10);
        return Button->Bitmap1()->GetPixel(0, 0) == kGreen;
    }));
}

TEST_F(KoButtonGif, EmptyTextKeepsTheAnimationAndRunTimeFileWritesChangeNothing) {
    const std::string text = Base64Encode(RedThenGreen());
    Button->SetGifFileBase64Str(text);
    // Empty text is ignored, so the animation and its stored text stay.
    Button->SetGifFileBase64Str("");
    EXPECT_EQ(Button->GifFileBase64Str(), text);

    // The file is written under the system temporary directory and removed at the end of the test.
    const auto file = std::filesystem::temp_directory_path() / "kokit-button-anim.gif";
    std::ofstream(file, std::ios::binary) << RedThenGreen();
    Button->SetGifFile(file.string());
    EXPECT_EQ(Button->GifFile(), "") << "not loading or designing";

    // The second button is put in design mode so that the file path is taken.
    auto* designed = new TKoButton(Form);
    designed->SetDesigning(true);
    designed->SetGifFile(file.string());
    EXPECT_EQ(designed->GifFile(), file.string());
    EXPECT_FALSE(designed->GifFileBase64Str().empty()) << "kept inside the form as text";
    std::filesystem::remove(file);
}

TEST_F(KoButtonGif, WithoutAnimationThereIsNoPlayer) { EXPECT_EQ(Button->GifPlayer(), nullptr); }
