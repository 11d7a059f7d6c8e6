/*
 * Tests decoding of YUYV camera frames, the camera component's delivery of frames to the main
 * thread, and the synthetic camera. A hand-fed device, installed through SetCameraProvider, lets
 * each test push frames into a TCameraComponent synchronously and then check with ProcessMessages
 * which of them reach OnSampleBufferReady, including when the component is stopped or freed with
 * one waiting. The synthetic camera's frame timing is driven by the headless application's clock,
 * so the test advances time by hand and waits for the capture thread to sleep between steps.
 */
#include <kokit/framework/Camera.h>
#include <kokit/framework/CameraFrames.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace kokit::fw {
namespace {

TEST(CameraFramesTest, YuyvConvertsBt601LimitedRange) {
    struct Case {
        std::uint8_t Y, U, V;
        TAlphaColor Expected;
    };
    const Case cases[] = {
        {16, 128, 128, 0xFF000000},  // black
        {235, 128, 128, 0xFFFFFFFF}, // white
        {81, 90, 240, 0xFFFF0000},   // red
        {145, 54, 34, 0xFF00FF00},   // green
        {41, 240, 110, 0xFF0000FF},  // blue
    };
    for (const Case& c : cases) {
        // One YUYV group of 4 bytes is luma, U, luma, V for two pixels sharing the chroma; both
        // lumas are equal, so pixel 1 tests the second luma with the shared chroma.
        const std::uint8_t pixels[] = {c.Y, c.U, c.Y, c.V};
        TBitmap bitmap;
        // Width 2, height 1 and a stride of 4 bytes fit the 4-byte buffer exactly.
        ASSERT_TRUE(YuyvToBitmap(pixels, 2, 1, 4, bitmap));
        const TAlphaColor got = bitmap.GetPixel(1, 0);
        for (int shift : {0, 8, 16}) {
            // Each of the blue, green and red bytes may be off by up to 2 from the expected
            // colour; alpha must be fully opaque.
            const int a = int((got >> shift) & 0xFF), b = int((c.Expected >> shift) & 0xFF);
            EXPECT_NEAR(a, b, 2) << "Y=" << int(c.Y) << " channel " << shift;
        }
        EXPECT_EQ(got >> 24, 0xFFu);
    }
}

// At 2 bytes per pixel a row 4 wide needs 8 bytes, so the 8-byte buffer holds one row, not two,
// and odd widths are refused.
TEST(CameraFramesTest, YuyvRejectsShortBuffersAndOddWidths) {
    std::vector<std::uint8_t> row(8, 128);
    TBitmap bitmap;
    EXPECT_FALSE(YuyvToBitmap(row, 4, 2, 8, bitmap)); // two rows need 16 bytes
    EXPECT_FALSE(YuyvToBitmap(row, 3, 1, 8, bitmap));
    EXPECT_FALSE(YuyvToBitmap(row, 4, 1, 6, bitmap)); // stride below the row
    EXPECT_TRUE(YuyvToBitmap(row, 4, 1, 8, bitmap));
}

/// A device the test feeds by hand, on the main thread or any other.
class TFedCamera final : public ICameraDevice {
public:
    std::vector<TVideoCaptureSetting> CaptureSettings() const override { return {{64, 48, 30, 30, 30}}; }
    void SetCaptureSetting(const TVideoCaptureSetting&) override {}
    TVideoCaptureSetting CaptureSetting() const override { return {64, 48, 30, 30, 30}; }
    // Keeps the sink; Feed then calls it on whichever thread feeds, and after Stop clears it Feed
    // hands frames to no one.
    bool Start(TFrameSink sink) override {
        Sink = std::move(sink);
        return true;
    }
    void Stop() override { Sink = {}; }
    // A 64x48 frame filled with one colour, so pixel 0, 0 identifies which frame arrived.
    void Feed(TAlphaColor color) {
        TBitmap frame(64, 48);
        frame.Clear(color);
        if (Sink) Sink(std::move(frame));
    }
    TFrameSink Sink;
};

// Each camera the component asks for is a new TFedCamera, which the fixture reaches through
// device; the provider is reset in the destructor so other tests get their own.
struct CameraComponentFixture : ::testing::Test {
    THeadlessApplication app;
    TFedCamera* device = nullptr;
    CameraComponentFixture() {
        SetCameraProvider([this](TCameraKind) {
            auto d = std::make_unique<TFedCamera>();
            device = d.get();
            return d;
        });
    }
    ~CameraComponentFixture() override { SetCameraProvider({}); }
};

TEST_F(CameraComponentFixture, OnlyTheNewestWaitingSampleReachesTheMainThread) {
    TCameraComponent camera(nullptr);
    std::vector<TAlphaColor> seen;
    camera.OnSampleBufferReady = [&](TComponent*) {
        TBitmap b;
        ASSERT_TRUE(camera.SampleBufferToBitmap(b));
        seen.push_back(b.GetPixel(0, 0));
    };
    // Activating creates the device through the provider, so device is set before the first Feed.
    camera.SetActive(true);
    device->Feed(0xFFFF0000);
    // Green replaces red while both wait for the main thread, so only green is delivered; blue,
    // fed after processing, is delivered on its own.
    device->Feed(0xFF00FF00);
    app.ProcessMessages();
    device->Feed(0xFF0000FF);
    app.ProcessMessages();
    EXPECT_EQ(seen, (std::vector<TAlphaColor>{0xFF00FF00, 0xFF0000FF}));
}

TEST_F(CameraComponentFixture, StoppingDropsTheWaitingSample) {
    auto camera = std::make_unique<TCameraComponent>(nullptr);
    int delivered = 0;
    camera->OnSampleBufferReady = [&](TComponent*) { ++delivered; };
    camera->SetActive(true);
    device->Feed(0xFFFF0000);
    // Deactivating with a frame waiting must stop it from being delivered later.
    camera->SetActive(false);
    app.ProcessMessages();
    EXPECT_EQ(delivered, 0);

    camera->SetActive(true);
    device->Feed(0xFFFF0000);
    // Freeing the component with a delivery queued must leave nothing for ProcessMessages to call.
    camera.reset(); // freed with a delivery queued
    app.ProcessMessages();
    EXPECT_EQ(delivered, 0);
}

TEST(SyntheticCameraTest, FramesFollowTheFrameworkClock) {
    THeadlessApplication app;
    // Each frame is cleared to a colour whose low byte is its index, read back as lastIndex; with
    // 100 as the second argument frames come 10 ms apart on the clock.
    TSyntheticCamera camera([](TBitmap& frame, std::int64_t index) { frame.Clear(0xFF000000u | std::uint32_t(index)); },
                            100);
    std::atomic<int> frames{0};
    std::atomic<std::uint32_t> lastIndex{0};
    ASSERT_TRUE(camera.Start([&](TBitmap&& frame) {
        lastIndex = frame.GetPixel(0, 0) & 0xFF;
        ++frames;
    }));
    auto settle = [&](int expected) {
        // Waits up to about 2 s for the expected frame count, then until the capture thread sleeps
        // on the clock, so each Advance acts on a waiting thread.
        for (int i = 0; i < 2000 && frames.load() < expected; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        while (app.Clock().Sleepers() == 0) std::this_thread::yield();
    };
    settle(1); // frame 0 comes at once
    EXPECT_EQ(frames.load(), 1);
    // 9 ms is short of the 10 ms spacing, so no second frame arrives.
    app.Clock().Advance(9);
    settle(1);
    EXPECT_EQ(frames.load(), 1);
    app.Clock().Advance(1);
    settle(2);
    EXPECT_EQ(frames.load(), 2);
    EXPECT_EQ(lastIndex.load(), 1u);
    camera.Stop();
    // After Stop, moving the clock past many frame periods brings no more frames.
    app.Clock().Advance(100);
    EXPECT_EQ(frames.load(), 2);
}

TEST(SyntheticCameraTest, SlideshowShowsEachPictureStretchedInTurn) {
    std::vector<TBitmap> pictures(2, TBitmap(4, 4));
    pictures[0].Clear(0xFFFF0000);
    pictures[1].Clear(0xFF0000FF);
    const TSyntheticFrameRenderer render = TSyntheticCamera::Slideshow(std::move(pictures));
    TBitmap frame(32, 24);
    // Index 3 shows picture 1 and index 4 picture 0, so pictures take turns by index; the 4x4
    // picture's colour reaching 31, 23 of the 32x24 frame shows it is stretched over the whole
    // frame.
    render(frame, 3);
    EXPECT_EQ(frame.GetPixel(16, 12), 0xFF0000FFu);
    render(frame, 4);
    EXPECT_EQ(frame.GetPixel(31, 23), 0xFFFF0000u);
}

} // namespace
} // namespace kokit::fw
