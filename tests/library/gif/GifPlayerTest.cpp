/*
 * Drives TGifPlayer on the headless application's manual clock, using animations built in memory
 * by the test encoder. Every animation is 1 × 1 with frames cycling red, green, blue, so the one
 * pixel of Target, or of an attached image, tells which frame was last drawn. The player ticks
 * from its own timer thread. Advance moves the clock and waits until that thread has polled at the
 * new time, so checks after it see every tick that was due.
 */
#include "GifTestEncoder.h"

#include <kokit/framework/Image.h>
#include <kokit/framework/Resources.h>
#include <kokit/framework/backend/HeadlessApplication.h>
#include <kokit/gif/GifPlayer.h>
#include <kokit/gif/GifReader.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace kokit;
using namespace kokit::test;

namespace {
constexpr fw::TAlphaColor kRedPixel = 0xFFFF0000, kGreenPixel = 0xFF00FF00, kBluePixel = 0xFF0000FF;
const std::vector<TRgb> kColors{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

/// A 1 × 1 GIF whose frame k is red, green, blue, … with the given delays (hundredths).
std::string Animation(const std::vector<int>& delaysCs) {
    TGifTestEncoder encoder(1, 1);
    encoder.GlobalPalette(kColors);
    for (std::size_t k = 0; k < delaysCs.size(); ++k) {
        TGifTestImage image;
        image.Indices = {std::uint8_t(k % 3)};
        // Control(1, delay) gives each frame disposal method 1 and its delay in hundredths; the
        // reader tests show 5 reading back as 50 ms.
        encoder.Control(1, delaysCs[k]).Image(image);
    }
    return encoder.Bytes();
}

class GifPlayerTest : public ::testing::Test {
protected:
    GifPlayerTest() { Player->SetBitmap(&Target); }
    ~GifPlayerTest() override { delete Player; }

    void Load(const std::string& bytes) {
        std::istringstream stream(bytes);
        Player->LoadFromStream(stream);
    }
    /// Moves the clock on and lets the timer thread see the new time; every tick due by
    /// then has run when this returns.
    void Advance(fw::TTimeMs ms) {
        App.Advance(ms);
        // Polling LastPoll keeps the checks from racing the timer thread. If the thread never
        // catches up, the test stops here.
        ASSERT_TRUE(App.WaitUntil([&] { return Player->TimerThread().LastPoll() >= App.Clock().Now(); }));
    }
    /// Checks that the frame on display changes after exactly ms milliseconds.
    void ExpectFrameLasts(fw::TTimeMs ms) {
        // ExpectFrameLasts(20), for example, advances 19 ms and expects the same frame, then 1 ms
        // more and expects another.
        const int shown = Player->ActiveFrameIndex();
        Advance(ms - 1);
        EXPECT_EQ(Player->ActiveFrameIndex(), shown) << "changed before " << ms << " ms";
        Advance(1);
        EXPECT_NE(Player->ActiveFrameIndex(), shown) << "still shown after " << ms << " ms";
    }
    fw::TAlphaColor Shown() const { return Target.GetPixel(0, 0); }

    fw::THeadlessApplication App;
    fw::TBitmap Target;
    TGifPlayer* Player = new TGifPlayer(nullptr);
};
} // namespace

TEST_F(GifPlayerTest, LoadingShowsTheFirstFramePaused) {
    Load(Animation({5, 5, 5}));
    EXPECT_EQ(Player->ActiveFrameIndex(), 0);
    EXPECT_EQ(Shown(), kRedPixel);
    EXPECT_FALSE(Player->IsPlaying());
    EXPECT_EQ(Player->ScreenWidth(), 1);
    EXPECT_EQ(Player->Frames().size(), 3u);
    Advance(500);
    EXPECT_EQ(Player->ActiveFrameIndex(), 0);
}

TEST_F(GifPlayerTest, FramesLastTheirDelayDividedBySpeedupAtLeast3Ms) {
    struct TCase {
        const char* Name;
        int DelayCs;
        float Speedup;
        fw::TTimeMs Expected;
    };
    // The interval is delay × 10 / speedup ms, at least 3, with delay 0 taken as 100 ms. So 10
    // hundredths at speed 2 give 50, 20 ms at speed 10 give 2 and therefore 3, and speed 0.001
    // stretches 100 ms to 100000.
    const TCase cases[] = {
        {"delay 0 plays at 100 ms", 0, 1, 100},
        {"delay 20 ms", 2, 1, 20},
        {"twice as fast", 10, 2, 50},
        {"20 ms at speed 10 is 3 ms, not 2", 2, 10, 3},
        {"speed 0 becomes 0.001", 10, 0, 100000},
        {"negative speed becomes 0.001", 10, -5, 100000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh player, with the speedup set before loading and the
        // interval read right after.
        delete Player;
        Player = new TGifPlayer(nullptr);
        Player->SetBitmap(&Target);
        Player->SetSpeedup(c.Speedup);
        Load(Animation({c.DelayCs, c.DelayCs}));
        EXPECT_EQ(Player->TimerThread().Interval(), std::uint32_t(c.Expected));
        Player->Play();
        ExpectFrameLasts(c.Expected);
        EXPECT_EQ(Shown(), kGreenPixel);
    }
    EXPECT_FLOAT_EQ(Player->Speedup(), TGifPlayer::MinSpeedup);
}

TEST_F(GifPlayerTest, PlaysEveryFrameInTurnAndStartsOver) {
    Load(Animation({1, 2, 3}));
    Player->Play();
    EXPECT_TRUE(Player->IsPlaying());
    // Delays of 1, 2 and 3 hundredths last 10, 20 and 30 ms; after the third, frame 0 shows again.
    ExpectFrameLasts(10);
    EXPECT_EQ(Shown(), kGreenPixel);
    ExpectFrameLasts(20);
    EXPECT_EQ(Shown(), kBluePixel);
    ExpectFrameLasts(30);
    EXPECT_EQ(Player->ActiveFrameIndex(), 0);
    EXPECT_EQ(Shown(), kRedPixel);
}

TEST_F(GifPlayerTest, ASingleFrameKeepsShowingOnEveryTick) {
    Load(Animation({5}));
    Player->Play();
    for (int tick = 0; tick < 3; ++tick) {
        // Clearing the target before each tick shows that the single frame is drawn again each
        // time, not merely left in place.
        Target.Clear(0);
        Advance(50);
        EXPECT_EQ(Player->ActiveFrameIndex(), 0);
        EXPECT_EQ(Shown(), kRedPixel);
    }
}

TEST_F(GifPlayerTest, PlayingAgainDoesNotRestartTheFrame) {
    Load(Animation({10, 10}));
    Player->Play();
    Advance(60);
    Player->Play();
    // The second Play at 60 ms keeps the frame's clock: at 60 + 39 = 99 ms frame 0 still shows,
    // and at 100 ms the player moves on.
    Advance(39);
    EXPECT_EQ(Player->ActiveFrameIndex(), 0);
    Advance(1);
    EXPECT_EQ(Player->ActiveFrameIndex(), 1);
}

TEST_F(GifPlayerTest, PauseHoldsTheFrameAndStopRewindsWithoutShowing) {
    Load(Animation({10, 10, 10}));
    Player->Play();
    Advance(100);
    Player->Pause();
    EXPECT_FALSE(Player->IsPlaying());
    Advance(500);
    EXPECT_EQ(Player->ActiveFrameIndex(), 1);

    // stop puts the index back to 0 without drawing, so Target keeps frame 1's green until Play
    // draws frame 0.
    Player->stop();
    EXPECT_EQ(Player->ActiveFrameIndex(), 0);
    EXPECT_EQ(Shown(), kGreenPixel); // rewound, not yet shown
    Player->Play();
    EXPECT_EQ(Shown(), kRedPixel);
}

TEST_F(GifPlayerTest, SomethingElseThanAGif) {
    // Into a fresh player: nothing to show, the target is emptied.
    Load("not a gif at all");
    EXPECT_EQ(Player->ActiveFrameIndex(), -1);
    EXPECT_TRUE(Target.IsEmpty());
    EXPECT_EQ(Player->TimerThread().Interval(), 0u);
    EXPECT_TRUE(Player->FirstBitmap().IsEmpty());

    // Into a player with frames: they stay, and the first is shown again.
    Load(Animation({7, 7}));
    Player->Play();
    Advance(70);
    // At 70 ms frame 1 is showing; the failed load keeps both old frames and redraws frame 0.
    Load("not a gif at all");
    EXPECT_EQ(Player->Frames().size(), 2u);
    EXPECT_EQ(Player->ActiveFrameIndex(), 0);
    EXPECT_EQ(Shown(), kRedPixel);
    EXPECT_EQ(Player->ScreenWidth(), 1);
}

TEST_F(GifPlayerTest, LoadingWhilePlayingGoesOnWithTheNewFrames) {
    Load(Animation({10, 10}));
    Player->Play();
    Load(Animation({3, 3, 3}));
    EXPECT_TRUE(Player->IsPlaying());
    // The new 30 ms frames take over at once: frame 1 arrives after 30 ms, not 100.
    ExpectFrameLasts(30);
    EXPECT_EQ(Player->ActiveFrameIndex(), 1);
}

TEST_F(GifPlayerTest, FirstBitmapIsACopyOfFrameZero) {
    Load(Animation({10, 10}));
    Player->Play();
    Advance(100);
    const fw::TBitmap& first = Player->FirstBitmap();
    EXPECT_TRUE(first.Equals(Player->Frames()[0].FDisbitmap));
    EXPECT_NE(&first, &Player->Frames()[0].FDisbitmap);
}

TEST_F(GifPlayerTest, AnImageControlTakesPrecedenceAndIsForgottenWhenFreed) {
    auto* image = new fw::TImage(nullptr);
    Player->SetImage(image);
    Load(Animation({10, 10, 10}));
    EXPECT_EQ(image->Bitmap().GetPixel(0, 0), kRedPixel);
    EXPECT_TRUE(Target.IsEmpty());

    Player->Play();
    delete image;
    // Freeing the image clears the player's pointer to it, and later frames fall back to Target.
    EXPECT_EQ(Player->Image(), nullptr);
    Advance(100);
    EXPECT_EQ(Shown(), kGreenPixel); // the frames go to the bitmap now

    Player->SetBitmap(nullptr);
    Advance(100); // and now nowhere, silently
    EXPECT_EQ(Player->ActiveFrameIndex(), 2);
}

TEST_F(GifPlayerTest, FreeingThePlayerWhileATickIsDueNeverHangs) {
    // Whether the timer thread is sleeping, about to tick, or waiting for the main thread
    // to run its tick, destroying the player from the main thread returns.
    for (fw::TTimeMs lateBy : {0, 3, 30}) {
        delete Player;
        Player = new TGifPlayer(nullptr);
        Player->SetBitmap(&Target);
        Load(Animation({1, 1}));
        Player->Play();
        // The clock moves without waiting for the timer thread, so a tick 0, 3 or 30 ms overdue
        // may be pending when the player is deleted.
        App.Clock().Advance(10 + lateBy); // not served: the tick may be pending
        delete Player;
        Player = nullptr;
    }
    Player = new TGifPlayer(nullptr);
}

TEST_F(GifPlayerTest, AnOwnerFreesItsPlayer) {
    fw::TComponent owner(nullptr);
    auto* owned = new TGifPlayer(&owner);
    owned->SetBitmap(&Target);
    std::istringstream stream(Animation({1, 1}));
    owned->LoadFromStream(stream);
    owned->Play();
    // Advancing 10 ms makes the tick for the first 1-hundredth frame due before the owner frees
    // the player.
    App.Clock().Advance(10);
    owner.DestroyComponents(); // must not wait on itself
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(GifPlayerTest, LoadsFromResourcesAndReportsWhatCannotBeOpened) {
    // The static data and registrar keep the registered pointers valid after the test returns.
    static const std::string gif = Animation({1, 1, 1});
    const auto* data = reinterpret_cast<const unsigned char*>(gif.data());
    static const fw::TResourceEntry entries[] = {{"test/gif-player.gif", data, gif.size()},
                                                 {"#4343", data, gif.size()}};
    static const fw::TResourceRegistrar registrar(entries, 2);

    Player->LoadFromResByName("test/gif-player.gif");
    EXPECT_EQ(Player->Frames().size(), 3u);
    // Loading a one-frame animation first means the three frames counted next come from the entry
    // named "#4343", found by id 4343.
    Load(Animation({1}));
    Player->LoadFromResById(4343);
    EXPECT_EQ(Player->Frames().size(), 3u);
    EXPECT_EQ(Shown(), kRedPixel);

    EXPECT_THROW(Player->LoadFromResByName("test/missing.gif"), EGifOpenError);
    EXPECT_THROW(Player->LoadFromFile("/nonexistent/kokit.gif"), EGifOpenError);
    EXPECT_EQ(Player->Frames().size(), 3u);
}
