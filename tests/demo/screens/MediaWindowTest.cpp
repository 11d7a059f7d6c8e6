// The scanner screen in real windows on the test display: a tap on "单次扫描二维码或一维码"
// opens the scanner over the synthetic camera's moving sample, and its QR code reaches
// the screen's memo.

#include "ScreenCatalog.h"
#include "screens/MediaSamples.h"
#include "screens/Unit20.h"

#include "framework/backend/RealWindowSupport.h"

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace kokit::fw::test;
using namespace pkokit;

namespace {

constexpr auto kPatience = std::chrono::seconds(8);

TEST(MediaWindow, SingleScanOfTheSyntheticCameraFillsTheMemo) {
    std::unique_ptr<IPlatform> platform = CreateDefaultPlatform();
    if (!platform) GTEST_SKIP() << "No X display: the real-window tests need one";
    TDisplayInputLock inputLock;
    // Restores the default camera however the test ends.
    struct TProviderReset {
        ~TProviderReset() { SetCameraProvider({}); }
    } providerReset;
    SetCameraProvider([](TCameraKind) { return std::make_unique<TSyntheticCamera>(MovingQrSample(kScanSampleText), 30); });
    TApplication app(std::move(platform));
    auto* screen = app.CreateForm<TForm20>();
    screen->Show();
    screen->Handle()->SetPosition({40, 40});
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            app.HandleMessage(20);
            if (done()) return true;
        }
        return false;
    };
    std::optional<TScreenRect> window;
    ASSERT_TRUE(pumpUntil([&] { return (window = LocateVisibleWindow("Form20")).has_value(); }));
    auto* entry = dynamic_cast<TKoButton*>(screen->FindComponent("KoButton35"));
    ASSERT_NE(entry, nullptr);
    const TPointF p = entry->AbsoluteRect().Center();
    ASSERT_EQ(RunXClient({"xdotool", "mousemove", std::to_string(window->X + int(p.X)),
                          std::to_string(window->Y + int(p.Y)), "click", "1"})
                  .ExitCode,
              0);
    ASSERT_TRUE(pumpUntil([&] { return screen->Memo1->Lines().Count() > 0; })) << "no result from the scanner";
    EXPECT_EQ(screen->Memo1->Lines()[0], kScanSampleText);
    EXPECT_TRUE(pumpUntil([&] { return FormScan().Peek() == nullptr; }));
}

} // namespace
