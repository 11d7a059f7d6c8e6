// The scanner screen in real windows on the test display: a tap on "单次扫描二维码或一维码"
// opens the scanner over the synthetic camera's moving sample, and its QR code reaches
// the screen's memo.

#include "ScreenCatalog.h"
#include "screens/MediaSamples.h"
#include "screens/Unit20.h"

#include "support/RealWindow.h"

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace kokit::fw::test;
using namespace pkokit;

namespace {

class MediaWindow : public RealApplicationTest {
protected:
    MediaWindow() { Patience = std::chrono::seconds(8); } // the camera starts, the code is found
    void TearDown() override {
        App.reset();
        SetCameraProvider({}); // the default camera again, however the test ended
    }
};

TEST_F(MediaWindow, SingleScanOfTheSyntheticCameraFillsTheMemo) {
    SetCameraProvider([](TCameraKind) { return std::make_unique<TSyntheticCamera>(MovingQrSample(kScanSampleText), 30); });
    auto* screen = App->CreateForm<TForm20>();
    screen->Show();
    screen->Handle()->SetPosition({40, 40});
    TScreenRect window;
    ASSERT_TRUE(WaitForWindow("Form20", window));
    auto* entry = dynamic_cast<TKoButton*>(screen->FindComponent("KoButton35"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(ClickAt(window, entry->AbsoluteRect().Center()));
    ASSERT_TRUE(PumpUntil([&] { return screen->Memo1->Lines().Count() > 0; })) << "no result from the scanner";
    EXPECT_EQ(screen->Memo1->Lines()[0], kScanSampleText);
    EXPECT_TRUE(PumpUntil([&] { return FormScan().Peek() == nullptr; }));
}

} // namespace
