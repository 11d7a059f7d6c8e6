/*
 * Drives the media demo screens headlessly: each test opens a screen, taps its buttons by
 * component name and checks the memo, images, open forms or platform messages that result. The
 * scan test installs a synthetic camera through SetCameraProvider, and the fixture's destructor
 * sets an empty provider again, so later tests do not keep the synthetic camera. The picture tests
 * queue one open-file answer on the headless platform before each tap, and each tap uses up one
 * answer. Sample paths come from KOKIT_TEST_DATA when it is set.
 */
#include "screens/MediaSamples.h"
#include "screens/Unit20.h"
#include "screens/Unit28.h"
#include "screens/Unit30.h"

#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

// Falls back to the relative "tests/data" when the variable is unset, so Sample("ean13.png")
// becomes "tests/data/scan/ean13.png" and the result depends on the working directory.
std::string Sample(const std::string& name) {
    const char* dir = std::getenv("KOKIT_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/scan/" + name;
}

struct MediaScreens : ::testing::Test {
    THeadlessApplication app;
    ~MediaScreens() override { SetCameraProvider({}); }

    // The screen is created with the application as its owner; messages are processed after Show
    // so the screen is shown before the test taps it.
    template <class TScreen> TScreen* Open() {
        auto* screen = new TScreen(&app.App());
        screen->Show();
        app.ProcessMessages();
        return screen;
    }
    // Calls OnMouseUp directly with the left button at (1, 1) instead of clicking through the
    // window. ASSERT_NE inside this void helper returns only from the helper, so the calling test
    // records the failure and goes on.
    static void Tap(TCommonCustomForm& form, const char* entry) {
        auto* button = dynamic_cast<TKoButton*>(form.FindComponent(entry));
        ASSERT_NE(button, nullptr);
        button->OnMouseUp(button, TMouseButton::Left, {}, 1, 1);
    }
};

TEST_F(MediaScreens, SingleScanReadsTheMovingSampleFromTheSyntheticCamera) {
    SetCameraProvider([](TCameraKind) {
        return std::make_unique<TSyntheticCamera>(MovingQrSample(kScanSampleText), 30);
    });
    auto* screen = Open<TForm20>();
    EXPECT_EQ(screen->KoMobileBars1->TitleBar(), screen->TitleBar.Rectangle_Top);
    Tap(*screen, "KoButton35");
    TFormScan* scanner = FormScan().Peek();
    ASSERT_NE(scanner, nullptr);
    // Frames come every 33 ms of camera time; each decode runs on a worker and is waited
    // for in real time, generously, so that a slow (loaded or instrumented) machine sees
    // the same decodes as a fast one rather than skipping frames while one runs.
    constexpr int kDecodeWaitMs = 30000;
    // Stops as soon as the memo has a line, or after 120 steps of 34 ms (about 4 s of camera
    // time). Each step is just over one 33 ms frame, so every step delivers at least one frame.
    for (int i = 0; i < 120 && screen->Memo1->Lines().Count() == 0; ++i) {
        app.Advance(34);
        // Waits until the scanner has closed or its xiangchengshu is back to zero; a timeout fails
        // the test rather than letting the loop go on.
        ASSERT_TRUE(app.WaitUntil(
            [&] { return FormScan().Peek() == nullptr || scanner->xiangchengshu == 0; }, kDecodeWaitMs));
    }
    ASSERT_EQ(screen->Memo1->Lines().Count(), 1);
    EXPECT_EQ(screen->Memo1->Lines()[0], kScanSampleText);
    // The single scan closes the scanner itself once it has a result.
    EXPECT_EQ(FormScan().Peek(), nullptr);

    // A second scan is cancelled through Image_0201Click. After the cancel delay in fake time, the
    // last platform message must be the cancel text and the memo must still hold one line.
    Tap(*screen, "KoButton35");
    FormScan().Peek()->Image_0201Click(nullptr);
    app.Advance(TFormScan::CancelDelayMs);
    ASSERT_FALSE(app.Platform().Messages().empty());
    EXPECT_EQ(app.Platform().Messages().back(), "你取消了操作");
    EXPECT_EQ(screen->Memo1->Lines().Count(), 1);
}

// Four picks are made: two readable codes, a file that is not a picture and a cancelled dialog.
// Only the first two add a line, the non-picture gives exactly one message, and the cancel gives
// none.
TEST_F(MediaScreens, ScanningAPictureAddsItsCodeOrAnEmptyLine) {
    auto* screen = Open<TForm20>();
    app.Platform().QueueOpenFileAnswer(Sample("ean13.png"));
    Tap(*screen, "KoButton1");
    app.Platform().QueueOpenFileAnswer(Sample("qr_translucent.png"));
    Tap(*screen, "KoButton1");
    app.Platform().QueueOpenFileAnswer(Sample("not_a_picture.png"));
    Tap(*screen, "KoButton1");
    app.Platform().QueueOpenFileAnswer(std::nullopt); // cancelled
    Tap(*screen, "KoButton1");
    ASSERT_EQ(screen->Memo1->Lines().Count(), 2);
    EXPECT_EQ(screen->Memo1->Lines()[0], "5901234123457");
    EXPECT_EQ(screen->Memo1->Lines()[1], "translucent");
    EXPECT_EQ(app.Platform().Messages(), std::vector<std::string>{"请选择图片文件"});
}

// KoButton3 and KoButton35 open viewers showing pictures 1000 and 600 wide. Each viewer is closed
// and messages are processed before the next tap. After a tap on KoButton1, KoButton3 opens no
// viewer.
TEST_F(MediaScreens, ViewerEntriesShowTheirPicturesUntilTheDefaultIsEmptied) {
    auto* screen = Open<TForm28>();
    Tap(*screen, "KoButton3");
    ASSERT_NE(FormViewAImage().Peek(), nullptr);
    EXPECT_EQ(FormViewAImage().Peek()->Picture().Width(), 1000);
    FormViewAImage().Peek()->Close();
    app.ProcessMessages();
    Tap(*screen, "KoButton35");
    ASSERT_NE(FormViewAImage().Peek(), nullptr);
    EXPECT_EQ(FormViewAImage().Peek()->Picture().Width(), 600);
    FormViewAImage().Peek()->Close();
    app.ProcessMessages();
    Tap(*screen, "KoButton1");
    Tap(*screen, "KoButton3");
    EXPECT_EQ(FormViewAImage().Peek(), nullptr);
}

// The cropper opens on the 452-wide sample. Its Button_caijianClick hands a bitmap of the same
// width to the screen's Image1, and the cropper is gone once messages are processed.
TEST_F(MediaScreens, CropperEntryOpensAFileAndShowsTheCrop) {
    auto* screen = Open<TForm30>();
    app.Platform().QueueOpenFileAnswer(Sample("ean13.png"));
    Tap(*screen, "KoButton35");
    TFormGetACustomPic* cropper = GetACustomPicForm().Peek();
    ASSERT_NE(cropper, nullptr);
    EXPECT_EQ(cropper->Image_sourse->Bitmap().Width(), 452);
    cropper->Button_caijianClick(cropper);
    app.ProcessMessages();
    EXPECT_EQ(screen->Image1->Bitmap().Width(), 452);
    EXPECT_EQ(GetACustomPicForm().Peek(), nullptr);
}

} // namespace
