/*
 * Tests GetAPictureFromWeb against a loopback HTTP server: a successful answer is decoded into the
 * given bitmap and cached under the app directory's temp folder, in a file named by the MD5 text
 * of the address. The fixture builds a headless application, a fresh app directory and a server
 * whose /red.png answers with a 20×10 red PNG. Pictures start as a 3×3 green placeholder, so any
 * failed or refused request shows as an unchanged picture. Fetch starts a request and waits for
 * all background work, so each check runs after the worker and the hand-over to the picture have
 * finished.
 */
#include <kokit/core/WebPicture.h>

#include "library/core/LoopbackHttpServer.h"
#include "library/core/TempAppDir.h"

#include <kokit/core/Encoding.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/MainThread.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace kokit {
namespace {

namespace fs = std::filesystem;
using test::TLoopbackHttpServer;

// The placeholder colour differs from Red, so one pixel tells whether a download reached the
// picture.
constexpr fw::TAlphaColor Red = 0xFFFF0000;
constexpr fw::TAlphaColor Placeholder = 0xFF00FF00;

// Encodes a solid picture as PNG and returns the bytes as a string, the form the server's answers
// take.
std::string PngBytes(int width, int height, fw::TAlphaColor color) {
    fw::TBitmap picture(width, height);
    picture.Clear(color);
    const std::vector<std::uint8_t> png = picture.SaveToMemory();
    return {png.begin(), png.end()};
}

// The 3×3 size lets a width check tell the placeholder from the 20-pixel download.
fw::TBitmap PlaceholderPicture() {
    fw::TBitmap picture(3, 3);
    picture.Clear(Placeholder);
    return picture;
}

class WebPictureTest : public ::testing::Test {
protected:
    WebPictureTest() {
        Server.SetAnswer("/red.png", {200, PngBytes(20, 10, Red)});
        // The owner has no parent, so the fixture deletes it itself in the destructor.
        Owner = new fw::TControl(nullptr);
    }
    ~WebPictureTest() override {
        fw::WaitForBackgroundWork(); // no worker may outlive the fixture's pictures
        delete Owner;
        // Resets the timeouts and size cap, so a test that changed them does not pass them to the
        // next one.
        SetWebPictureSettings({});
    }

    /// Requests Url into Picture (owned by Owner) and waits until the worker finished.
    void Fetch(const std::string& url, fw::TBitmap& picture, int fitWidth = 0, int fitHeight = 0) {
        // The cache name passed here is the same MD5String(url) that CacheFile uses, so tests can
        // find the file.
        GetAPictureFromWeb(picture, MD5String(url), url, Owner, fitWidth, fitHeight);
        fw::WaitForBackgroundWork();
    }
    fs::path CacheFile(const std::string& url) const {
        return AppDir.Path() / "temp" / MD5String(url);
    }
    // Lists leaf names only; directory_iterator throws if the temp folder was never created.
    std::vector<std::string> CacheDirEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(AppDir.Path() / "temp"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared first, so the application exists before the other members are built and is
    // destroyed after them.
    fw::THeadlessApplication Headless;
    test::TTempAppDir AppDir;
    TLoopbackHttpServer Server;
    fw::TControl* Owner;
    fw::TBitmap Picture = PlaceholderPicture();
};

// The second fetch uses a fresh placeholder bitmap, so red in it can only come from the cached
// file, since the server count stays at 1.
TEST_F(WebPictureTest, SuccessfulAnswerIsShownAndCachedSoTheNextRequestStaysOffTheNetwork) {
    const std::string url = Server.Url("/red.png");
    Fetch(url, Picture);
    EXPECT_EQ(Picture.Width(), 20);
    EXPECT_EQ(Picture.GetPixel(5, 5), Red);
    EXPECT_EQ(Server.Requests(), 1);
    // A single entry equal to the final name shows that no partly written temporary file was left
    // beside it.
    EXPECT_EQ(CacheDirEntries(), std::vector<std::string>{MD5String(url)}) << "no temporary left";

    fw::TBitmap second = PlaceholderPicture();
    Fetch(url, second);
    EXPECT_EQ(second.GetPixel(5, 5), Red);
    EXPECT_EQ(Server.Requests(), 1) << "served from the cache";
}

// A 404 answer and a 200 answer whose body is HTML both must leave the placeholder and write no
// cache file.
TEST_F(WebPictureTest, FailedRequestsLeaveThePictureAndTheCacheAlone) {
    Server.SetAnswer("/missing.png", {404, "<html>Not Found</html>"});
    Server.SetAnswer("/page.html", {200, "<html>a portal page, not a picture</html>"});
    for (const char* path : {"/missing.png", "/page.html"}) {
        SCOPED_TRACE(path);
        Fetch(Server.Url(path), Picture);
        EXPECT_EQ(Picture.Width(), 3);
        EXPECT_EQ(Picture.GetPixel(1, 1), Placeholder);
        EXPECT_FALSE(fs::exists(CacheFile(Server.Url(path))));
    }
    // Once the address works, the picture comes: no failure was remembered.
    Server.SetAnswer("/missing.png", {200, PngBytes(20, 10, Red)});
    // The same address is fetched again after its answer turns into a picture, so an earlier
    // failure must not block a retry.
    Fetch(Server.Url("/missing.png"), Picture);
    EXPECT_EQ(Picture.GetPixel(1, 1), Red);
}

// The third answer field makes this path stall, and the response timeout is lowered to 300 ms.
TEST_F(WebPictureTest, ServerThatNeverAnswersIsGivenUpAfterTheResponseTimeOut) {
    constexpr int ShortTimeoutMs = 300;
    SetWebPictureSettings({TWebPictureSettings::DefaultConnectTimeoutMs, ShortTimeoutMs});
    Server.SetAnswer("/silent.png", {200, "", true});
    const auto start = std::chrono::steady_clock::now();
    Fetch(Server.Url("/silent.png"), Picture);
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bound is half the default response timeout, so passing shows that the shorter setting
    // was used, not the default.
    EXPECT_LT(waited, std::chrono::milliseconds(TWebPictureSettings::DefaultResponseTimeoutMs / 2));
    EXPECT_EQ(Server.Requests(), 1);
    EXPECT_EQ(Picture.GetPixel(1, 1), Placeholder);
    EXPECT_FALSE(fs::exists(CacheFile(Server.Url("/silent.png"))));
}

// The third settings field is a cap on the answer's size; 1000 bytes is far below the noise
// picture's PNG.
TEST_F(WebPictureTest, AnswerLongerThanTheCapIsDroppedUnread) {
    constexpr long long SmallCap = 1000;
    SetWebPictureSettings({TWebPictureSettings::DefaultConnectTimeoutMs,
                           TWebPictureSettings::DefaultResponseTimeoutMs, SmallCap});
    // Noise does not compress, so the picture is well over the cap.
    fw::TBitmap noise(64, 64);
    {
        fw::TBitmapData pixels;
        ASSERT_TRUE(noise.Map(fw::TMapAccess::Write, pixels));
        // A linear congruential step gives each pixel the top 24 bits of the state as its colour,
        // with a fixed alpha of 0xFF.
        std::uint32_t state = 1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.SetPixel(x, y, 0xFF000000u | ((state = state * 1664525u + 1013904223u) >> 8));
        noise.Unmap(pixels);
    }
    const std::vector<std::uint8_t> png = noise.SaveToMemory();
    // Guards the test's premise: if the PNG fitted under the cap, a placeholder result would prove
    // nothing.
    ASSERT_GT(png.size(), std::size_t(SmallCap));
    Server.SetAnswer("/big.png", {200, {png.begin(), png.end()}});
    Fetch(Server.Url("/big.png"), Picture);
    EXPECT_EQ(Picture.GetPixel(1, 1), Placeholder);
    EXPECT_FALSE(fs::exists(CacheFile(Server.Url("/big.png"))));
}

TEST_F(WebPictureTest, RefusedConnectionLeavesThePicture) {
    std::string url;
    {
        // The server is destroyed at the end of this block, so the address points at a port that
        // no longer listens.
        const TLoopbackHttpServer closed; // its port is free again once it is gone
        url = closed.Url("/red.png");
    }
    Fetch(url, Picture);
    EXPECT_EQ(Picture.GetPixel(1, 1), Placeholder);
}

TEST_F(WebPictureTest, OnlyWebAddressesAreFetched) {
    const fs::path local = AppDir.Path() / "local.png";
    // A readable local PNG is written so that only the scheme can be the reason the request is
    // refused.
    std::ofstream(local, std::ios::binary) << PngBytes(4, 4, Red);
    Fetch("file://" + local.string(), Picture);
    EXPECT_EQ(Picture.GetPixel(1, 1), Placeholder);
}

// Both requests are started before any waiting, so two workers handle the same address and the
// same cache name at once.
TEST_F(WebPictureTest, ConcurrentRequestsForOneAddressBothSucceedAndLeaveOneWholeFile) {
    const std::string url = Server.Url("/red.png");
    fw::TBitmap second = PlaceholderPicture();
    GetAPictureFromWeb(Picture, MD5String(url), url, Owner);
    GetAPictureFromWeb(second, MD5String(url), url, Owner);
    fw::WaitForBackgroundWork();
    EXPECT_EQ(Picture.GetPixel(1, 1), Red);
    EXPECT_EQ(second.GetPixel(1, 1), Red);
    EXPECT_EQ(CacheDirEntries(), std::vector<std::string>{MD5String(url)});
    // Loading the cache file on its own checks that the file is whole: its width must be the full
    // 20.
    fw::TBitmap cached;
    cached.LoadFromFile(CacheFile(url).string());
    EXPECT_EQ(cached.Width(), 20);
}

// A cache file that holds HTML instead of a picture must not be shown; one request is made and its
// answer replaces the file.
TEST_F(WebPictureTest, CachedFileThatIsNoPictureIsFetchedAgain) {
    const std::string url = Server.Url("/red.png");
    fs::create_directories(CacheFile(url).parent_path());
    std::ofstream(CacheFile(url), std::ios::binary) << "<html>cached by an older version</html>";
    Fetch(url, Picture);
    EXPECT_EQ(Picture.GetPixel(1, 1), Red);
    EXPECT_EQ(Server.Requests(), 1);
}

// A fit box of 10×0 keeps the aspect ratio: 20×10 scaled by 10/20 gives 10×5, with the zero height
// setting no limit here.
TEST_F(WebPictureTest, FitSizeShrinksThePictureIntoTheBox) {
    Fetch(Server.Url("/red.png"), Picture, 10, 0);
    EXPECT_EQ(Picture.Width(), 10);
    EXPECT_EQ(Picture.Height(), 5);
}

TEST_F(WebPictureTest, PictureOfAnOwnerFreedDuringTheDownloadIsNotTouched) {
    // A distinct cache name keeps this request away from any cached red.png.
    GetAPictureFromWeb(Picture, "freed", Server.Url("/red.png"), Owner);
    delete Owner; // before the main thread could hand the picture over
    // Clearing the pointer keeps the fixture destructor from deleting the owner a second time.
    Owner = nullptr;
    fw::WaitForBackgroundWork();
    EXPECT_EQ(Picture.GetPixel(1, 1), Placeholder);
    EXPECT_EQ(Server.Requests(), 1);
}

TEST_F(WebPictureTest, PictureWithoutOwnerOrControlIsRefused) {
    // A null owner is rejected with std::invalid_argument before any request is made.
    EXPECT_THROW(GetAPictureFromWeb(Picture, "x", Server.Url("/red.png"), nullptr),
                 std::invalid_argument);
}

// Not a fixture test, because the application must be destroyed in the middle of the test while a
// download is stalled.
TEST(WebPictureShutdownTest, QuittingDuringAStalledDownloadEndsPromptly) {
    test::TTempAppDir appDir;
    TLoopbackHttpServer server;
    server.SetAnswer("/silent.png", {200, "", true});
    fw::TBitmap picture = PlaceholderPicture();
    auto headless = std::make_unique<fw::THeadlessApplication>();
    // The owner is parented to the application, so destroying the application also frees the
    // owner.
    auto* owner = new fw::TControl(&headless->App());
    GetAPictureFromWeb(picture, "silent", server.Url("/silent.png"), owner);
    // Waits until the server has seen the request, so the worker is blocked on the stalled answer
    // when the application quits.
    ASSERT_TRUE(headless->WaitUntil([&] { return server.Requests() == 1; }));

    const auto start = std::chrono::steady_clock::now();
    headless.reset(); // waits for the download worker
    // The two-second bound is meant to be shorter than the default response timeout printed in the
    // message, so passing shows the worker was cut short rather than timing out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
        << "the response time-out is " << TWebPictureSettings::DefaultResponseTimeoutMs << " ms";
    EXPECT_EQ(picture.GetPixel(1, 1), Placeholder);
}

} // namespace
} // namespace kokit
