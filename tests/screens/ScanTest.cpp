/*
 * Checks the scanner window against a fed camera and a held decoder. Each fed frame is delivered
 * by processing messages. Decodes started on a worker wait until the test releases them, so the
 * tests decide when a result reaches the main thread. The window decodes the tenth frame, then
 * every fifth frame, with at most one decode in flight. The answer procedure is called exactly
 * once whether a code is found, Back is pressed or the window system closes the window. Other
 * tests cover scan window sizes, the preview, capture settings, still pictures, the torch, camera
 * switching and background events, plus a stress loop on a synthetic camera.
 */
#include <kokit/screens/KoScan.h>

#include "ScanTestSupport.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <memory>

namespace kokit {
namespace {

using fw::TBitmap;
using fw::TVideoCaptureSetting;
using testing::TFedCameraProvider;
using testing::THeldDecoder;

// A plain 640 × 480 frame, white unless told otherwise. The real reader finds no code in it.
TBitmap Frame(fw::TAlphaColor color = fw::TAlphaColors::White) {
    TBitmap frame(640, 480);
    frame.Clear(color);
    return frame;
}

/// A 640 × 480 frame with a code picture drawn at (x, y).
TBitmap FrameWithCode(const std::string& sample, float x, float y) {
    TBitmap code;
    code.LoadFromFile(testing::ScanSample(sample));
    TBitmap frame = Frame();
    fw::TCanvas& canvas = frame.Canvas();
    canvas.BeginScene();
    // The code is drawn at its own size, so its corner sits exactly at x, y in the frame.
    canvas.DrawBitmap(code, fw::TRectF::FromSize(code.Size().Width, code.Size().Height),
                      {x, y, x + code.Size().Width, y + code.Size().Height}, 1, true);
    canvas.EndScene();
    return frame;
}

struct ScanFixture : ::testing::Test {
    fw::THeadlessApplication app;
    TFedCameraProvider cameras;
    TKoScan scan{nullptr};
    THeldDecoder decoder;

    ~ScanFixture() override {
        // Decodes still held are released before the window is deleted, so no waiting worker is
        // left tied to a freed window.
        decoder.ReleaseAll();
        if (TFormScan* form = FormScan().Peek()) delete form;
    }
    /// Opens the window with the held decoder and lets its deferred start run.
    TFormScan* Open(std::function<void(fw::TModalResult, const std::string&)> proc = {}) {
        TFormScan* form = scan.ScanForm();
        // The decoder ignores the pixels and passes only the region size to the held decoder. That
        // decoder records each region and waits for release before answering.
        form->SetDecoder([this](const TBitmap&, int w, int h) { return decoder.Decode(w, h); });
        form->KoShowModal(std::move(proc));
        app.ProcessMessages();
        return form;
    }
    void FeedFrames(int count, const TBitmap& frame = Frame()) {
        for (int i = 0; i < count; ++i) {
            cameras.Last->Feed(frame);
            // Each frame is followed by a pass of the message loop, so the window handles it
            // before the next one.
            app.ProcessMessages();
        }
    }
    void WaitForDecodes(int started) {
        ASSERT_TRUE(app.WaitUntil([&] { return decoder.Started() >= started; }));
    }
    /// Lets the worker's answer reach the main thread.
    void Settle(TFormScan* form) {
        // The wait ends when the window has left the slot or xiangchengshu is back to 0. That
        // counter is 1 while a decode runs.
        ASSERT_TRUE(app.WaitUntil([&] { return FormScan().Peek() != form || form->xiangchengshu == 0; }));
    }
};

// The setters raise 50 × 5 to 100 × 10 and keep larger sizes as given. Showing shrinks 400 × 600
// to 290 × 292 to fit the window. The scan line's animation must never push it above y 0.
TEST_F(ScanFixture, SettersAndShowKeepTheScanWindowInRange) {
    struct Case {
        float Width, Height, StoredWidth, StoredHeight, ShownWidth, ShownHeight;
    };
    const Case cases[] = {
        {50, 5, 100, 10, 100, 10},
        {250, 250, 250, 250, 250, 250},
        {400, 600, 400, 600, 290, 292}, // in a 320 × 584 window
    };
    for (const Case& c : cases) {
        scan.SetScanWidth(c.Width);
        scan.SetScanHeight(c.Height);
        EXPECT_EQ(scan.ScanWidth(), c.StoredWidth);
        EXPECT_EQ(scan.ScanHeight(), c.StoredHeight);
        TFormScan* form = Open();
        EXPECT_EQ(form->ScanWidth, c.ShownWidth);
        EXPECT_EQ(form->ScanHeight, c.ShownHeight);
        EXPECT_FLOAT_EQ(form->RectangleScan->Width(), c.ShownWidth);
        // The scan line never moves above the window's top, however low the window.
        app.Advance(500);
        EXPECT_GE(form->Image3->Position().Y, 0);
        delete form;
    }
}

TEST_F(ScanFixture, SmallFramesShowAtTheirOwnSizeInTheMiddleOfBlack) {
    TFormScan* form = Open();
    TBitmap small(100, 80);
    small.Clear(0xFFFF0000);
    // A 100 × 80 frame is drawn unscaled and centred on black. Going 45 left of the middle lands
    // inside its 50-wide half, 55 left lands on black, and 45 below the middle passes its 40-high
    // half.
    FeedFrames(1, small);
    const TBitmap& shot = form->Render();
    const fw::TPointF middle{form->ClientWidth() / 2, form->ClientHeight() / 2};
    EXPECT_EQ(shot.GetPixel(int(middle.X - 45), int(middle.Y - 35)), 0xFFFF0000u);
    EXPECT_EQ(shot.GetPixel(int(middle.X - 55), int(middle.Y - 35)), 0xFF000000u);
    EXPECT_EQ(shot.GetPixel(int(middle.X + 45), int(middle.Y + 45)), 0xFF000000u);
}

TEST_F(ScanFixture, ApplicationFramePictureReplacesTheBuiltInOne) {
    TFormScan* form = Open();
    const fw::TPointF corner = form->RectangleScan->LocalToAbsolute({3, 3});
    EXPECT_NE(form->Render().GetPixel(int(corner.X), int(corner.Y)), 0xFFFF0000u);
    // Calling ScanForm again with the window open applies the new border picture to that same
    // window.
    scan.ScanBorderBitmap() = TBitmap(10, 10);
    scan.ScanBorderBitmap().Clear(0xFFFF0000);
    scan.ScanForm();
    EXPECT_EQ(form->Render().GetPixel(int(corner.X), int(corner.Y)), 0xFFFF0000u);
}

// For each size, the fastest rate is kept, and the first of equal rates wins, so of the two 1280 ×
// 720 at 10 the earlier one is kept. 640 × 480 keeps 30 over 15 and 29.5, and the result is
// ordered largest first. In the picker, 30.5 is listed as 30.
TEST_F(ScanFixture, CaptureSettingsKeepTheFastestRateOfEachSizeLargestFirst) {
    const std::vector<TVideoCaptureSetting> offered = {
        {640, 480, 15, 15, 15}, {1280, 720, 10, 10, 10}, {640, 480, 30, 30, 30},
        {320, 240, 30, 30, 30}, {1280, 720, 10, 10, 10}, {640, 480, 29.5, 29.5, 29.5}};
    const std::vector<TVideoCaptureSetting> kept = KeepFastestPerResolution(offered);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], offered[1]); // equal rates keep the first
    EXPECT_EQ(kept[1], offered[2]);
    EXPECT_EQ(kept[2], offered[3]);

    cameras.Settings = {{640, 480, 15, 15, 15}, {640, 480, 30, 30, 30}, {1920, 1080, 30.5, 30.5, 30.5}};
    TFormScan* form = Open();
    EXPECT_EQ(form->PopupBoxSetting->Items(), (std::vector<std::string>{"1920x1080x30", "640x480x30"}));
    // The largest setting is chosen and the camera runs with it.
    EXPECT_EQ(cameras.Last->Setting.Width, 1920);
    EXPECT_TRUE(form->CameraComponent->Active());
}

// Frames 1 to 9 start nothing and frame 10 starts a decode. Frames 15 and 20 arrive while it runs
// and are skipped. After it is released, 21 to 24 start nothing and 25, the next multiple of five,
// starts the second decode.
TEST_F(ScanFixture, TenthFrameThenEveryFifthWithOneDecodeInFlight) {
    TFormScan* form = Open();
    FeedFrames(9);
    EXPECT_EQ(decoder.Started(), 0);
    FeedFrames(1); // frame 10
    WaitForDecodes(1);
    EXPECT_EQ(form->xiangchengshu, 1);
    FeedFrames(10); // frames 15 and 20 come while the first decode runs
    EXPECT_EQ(decoder.Started(), 1);
    decoder.ReleaseOne();
    Settle(form);
    FeedFrames(4); // frames 21-24
    EXPECT_EQ(decoder.Started(), 1);
    FeedFrames(1); // frame 25
    WaitForDecodes(2);
    EXPECT_EQ(form->FFrameTake, 25);
}

// A single scan answers mrOk with the text and does not call OnGetResult. It also stops the camera
// and leaves the slot. A Back tap after that, even past both delays, adds no answer.
TEST_F(ScanFixture, SingleScanAnswersOnceAndCloses) {
    std::vector<std::pair<fw::TModalResult, std::string>> answers;
    int events = 0;
    scan.OnGetResult = [&](const std::string&) { ++events; };
    decoder.Answer = "kokit";
    TFormScan* form = Open([&](fw::TModalResult r, const std::string& s) { answers.emplace_back(r, s); });
    FeedFrames(10);
    decoder.ReleaseAll();
    Settle(form);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(fw::mrOk, std::string("kokit")));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(FormScan().Peek(), nullptr);
    EXPECT_FALSE(form->CameraComponent->Active());
    form->Image_0201Click(form); // a late tap on Back answers nothing more
    app.Advance(TFormScan::CancelDelayMs + TFormScan::ReleaseDelayMs);
    EXPECT_EQ(answers.size(), 1u);
}

// In continuous mode each result goes to OnGetResult and shows the Text_getnext prompt. No decode
// starts until the prompt is tapped away. After that, five frames reach the next multiple of five
// and give the second result, while the window stays open.
TEST_F(ScanFixture, ContinuousScanWaitsForThePromptBeforeTheNextResult) {
    std::vector<std::string> results;
    scan.SetIsContinuousScan(true);
    scan.OnGetResult = [&](const std::string& s) { results.push_back(s); };
    decoder.Answer = "one";
    decoder.ReleaseAll();
    TFormScan* form = Open();
    FeedFrames(10);
    Settle(form);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(form->Text_getnext->Visible());
    FeedFrames(20); // no decode while the prompt shows
    EXPECT_EQ(decoder.Started(), 1);
    app.Click(*form, form->Text_getnext->LocalToAbsolute({5, 5}));
    EXPECT_FALSE(form->Text_getnext->Visible());
    FeedFrames(5);
    Settle(form);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_NE(FormScan().Peek(), nullptr);
}

TEST_F(ScanFixture, WindowModeDecodesTheScanWindowAndWholePictureModeTheFrame) {
    TFormScan* form = Open();
    FeedFrames(10);
    WaitForDecodes(1);
    decoder.ReleaseAll();
    Settle(form);
    // 250 units of a 320-wide preview over a 640 × 480 frame: 480 / 320 frame pixels each.
    EXPECT_EQ(decoder.Regions.back(), std::make_pair(375, 375));
    // Tapping the region label switches to whole-picture mode, where the region passed to the
    // decoder is 0 × 0, meaning the whole frame.
    app.Click(*form, form->Text_shibiefanwei->LocalToAbsolute({80, 46}));
    EXPECT_TRUE(form->IsQuanPingShiBie);
    EXPECT_EQ(form->Text_tishixinxi->Text(), "二维码/条码全屏自动扫描");
    FeedFrames(5);
    Settle(form);
    EXPECT_EQ(decoder.Regions.back(), std::make_pair(0, 0));

    // With the real reader: a code in the frame's corner lies outside the window.
    const TBitmap frame = FrameWithCode("qr_utf8.png", 0, 0);
    EXPECT_EQ(TScanDecoder::Decode(frame, 375, 375), "");
    EXPECT_EQ(TScanDecoder::Decode(frame), "Kokit 扫码测试 ✓");
}

// A region of 200 × 100 is centred in 640 × 480 at 220, 190. A side larger than the frame is cut
// to the frame, so 300 × 900 becomes 170, 0 to 470, 480, and 800 × 900 becomes the whole frame. A
// region of 0 × 0 means the whole frame.
TEST_F(ScanFixture, DecodingRegionsStayInsideTheFrame) {
    struct Case {
        int W, H, RW, RH;
        fw::TRectF Expected;
    };
    const Case cases[] = {
        {640, 480, 0, 0, {0, 0, 640, 480}},       {640, 480, 200, 100, {220, 190, 420, 290}},
        {640, 480, 300, 900, {170, 0, 470, 480}}, {640, 480, 800, 900, {0, 0, 640, 480}},
        {640, 480, 640, 100, {0, 0, 640, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(TScanDecoder::Region(c.W, c.H, c.RW, c.RH), c.Expected) << c.RW << "x" << c.RH;
    // A 5000 × 5000 request is cut to the frame, so the code at 200, 150 is still found.
    EXPECT_EQ(TScanDecoder::Decode(FrameWithCode("qr_utf8.png", 200, 150), 5000, 5000), "Kokit 扫码测试 ✓");
}

TEST_F(ScanFixture, ClosingDuringADecodeDeliversNothingButTheCancel) {
    std::vector<fw::TModalResult> answers;
    decoder.Answer = "late";
    TFormScan* form = Open([&](fw::TModalResult r, const std::string& s) {
        answers.push_back(r);
        EXPECT_EQ(s, "");
    });
    FeedFrames(10);
    WaitForDecodes(1);
    // Back stops the camera at once. The cancel answer is held back for CancelDelayMs, comes with
    // an empty text, and the late decode answers nothing after it. The window is freed only after
    // ReleaseDelayMs.
    EXPECT_EQ(app.PressKey(*form, fw::vkKeys::HardwareBack), 0);
    EXPECT_FALSE(form->CameraComponent->Active());
    app.Advance(TFormScan::CancelDelayMs - 1);
    EXPECT_TRUE(answers.empty());
    app.Advance(1);
    EXPECT_EQ(answers, std::vector<fw::TModalResult>{fw::mrCancel});
    EXPECT_EQ(FormScan().Peek(), nullptr);
    decoder.ReleaseAll();
    fw::TWeakRef<TFormScan> weak(form);
    app.Advance(TFormScan::ReleaseDelayMs);
    ASSERT_TRUE(app.WaitUntil([&] { return !weak; }));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ScanFixture, ClosedByTheWindowSystemAnswersCancelAtOnce) {
    std::vector<std::pair<fw::TModalResult, std::string>> answers;
    const auto record = [&](fw::TModalResult r, const std::string& s) { answers.emplace_back(r, s); };
    decoder.Answer = "late";
    TFormScan* form = Open(record);
    FeedFrames(10);
    WaitForDecodes(1);
    // A close by the window system answers mrCancel with an empty text straight away, with no
    // delay.
    form->Close();
    EXPECT_EQ(answers, (std::vector<std::pair<fw::TModalResult, std::string>>{{fw::mrCancel, ""}}));
    EXPECT_FALSE(form->CameraComponent->Active());
    EXPECT_EQ(FormScan().Peek(), nullptr);
    decoder.ReleaseAll();
    const fw::TWeakRef<TFormScan> weak(form);
    app.Advance(TFormScan::ReleaseDelayMs);
    ASSERT_TRUE(app.WaitUntil([&] { return !weak; }));
    EXPECT_EQ(answers.size(), 1u) << "the late decode answers nothing";

    // Back, then the window system's close before Back's answer came: one cancel, at the close.
    answers.clear();
    form = Open(record);
    form->Image_0201Click(form);
    app.Advance(TFormScan::CancelDelayMs / 2);
    EXPECT_TRUE(answers.empty());
    // The close comes halfway through Back's delay and gives the single cancel itself. Back's
    // delayed answer never follows.
    form->Close();
    EXPECT_EQ(answers.size(), 1u);
    app.Advance(TFormScan::CancelDelayMs + TFormScan::ReleaseDelayMs);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ScanFixture, StillPicturesDecodeCodesMadeByOtherEncoders) {
    struct Case {
        const char* File;
        const char* Text;
    };
    const Case cases[] = {
        {"qr_utf8.png", "Kokit 扫码测试 ✓"}, {"qr_translucent.png", "translucent"},
        {"ean13.png", "5901234123457"},     {"code128.png", "KOKIT-128"},
        {"datamatrix.png", "matrix 42"},    {"code39.png", "CODE39"},
    };
    for (const Case& c : cases) {
        TBitmap picture;
        picture.LoadFromFile(testing::ScanSample(c.File));
        EXPECT_EQ(scan.GetScanResultFromBitmap(picture), c.Text) << c.File;
    }
    // An empty bitmap and a blank frame both give an empty result. A file that is not a picture
    // already fails to load.
    EXPECT_EQ(scan.GetScanResultFromBitmap(TBitmap()), "");
    EXPECT_EQ(scan.GetScanResultFromBitmap(Frame()), "");
    TBitmap notAPicture;
    EXPECT_THROW(notAPicture.LoadFromFile(testing::ScanSample("not_a_picture.png")), fw::EBitmapError);
}

TEST_F(ScanFixture, PickedPictureWithoutACodeKeepsTheWindowOpen) {
    std::vector<std::string> answers;
    TFormScan* form = Open([&](fw::TModalResult, const std::string& s) { answers.push_back(s); });
    form->SetDecoder(TScanDecoder::Decode);
    // A picked picture with no code shows a message and leaves the window open. A picked picture
    // with a code answers with its text.
    form->TakePhotoFromLibraryAction1DidFinishTaking(Frame());
    ASSERT_TRUE(app.WaitUntil([&] { return !app.Platform().Messages().empty(); }));
    EXPECT_EQ(app.Platform().Messages().back(), "没有识别到结果，请重试或者选择别的图片");
    EXPECT_EQ(FormScan().Peek(), form);

    TBitmap code;
    code.LoadFromFile(testing::ScanSample("ean13.png"));
    form->TakePhotoFromLibraryAction1DidFinishTaking(code);
    ASSERT_TRUE(app.WaitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"5901234123457"});
}

TEST_F(ScanFixture, TorchAndCameraSwitchReachTheDevice) {
    TFormScan* form = Open();
    EXPECT_TRUE(form->Image_shoudiantong->Visible());
    // Each tap flips the torch on the device currently in use.
    form->Image_shoudiantongClick(form);
    EXPECT_TRUE(cameras.Last->Torch);
    form->Image_shoudiantongClick(form);
    EXPECT_FALSE(cameras.Last->Torch);
    // The camera switch takes effect once messages have run, and the new camera is running again
    // afterwards.
    form->Image4Click(form);
    app.ProcessMessages();
    EXPECT_EQ(form->CameraComponent->Kind(), fw::TCameraKind::BackCamera);
    EXPECT_TRUE(form->CameraComponent->Active());
}

TEST_F(ScanFixture, BackgroundStopsTheCameraAndForegroundRestartsIt) {
    TFormScan* form = Open();
    FeedFrames(1);
    fw::RaiseApplicationEvent(fw::TApplicationEvent::EnteredBackground);
    EXPECT_FALSE(form->CameraComponent->Active());
    fw::RaiseApplicationEvent(fw::TApplicationEvent::WillBecomeForeground);
    EXPECT_TRUE(form->CameraComponent->Active());
    // Once the window is deleted, a later background event must not reach it.
    delete form; // unsubscribed with the window
    fw::RaiseApplicationEvent(fw::TApplicationEvent::EnteredBackground);
}

TEST(ScanStressTest, OpenAndCancelTwoHundredTimesOnTheSyntheticCamera) {
    fw::THeadlessApplication app;
    fw::SetCameraProvider([](fw::TCameraKind) {
        // Each synthetic frame is filled with a colour taken from the low byte of its index, so
        // frames keep flowing without any fed camera.
        return std::make_unique<fw::TSyntheticCamera>([](TBitmap& f, std::int64_t i) { f.Clear(0xFF000000u | std::uint32_t(i & 0xFF)); },
                                                      120);
    });
    TKoScan scan(nullptr);
    int cancels = 0;
    for (int i = 0; i < 200; ++i) {
        TFormScan* form = scan.ScanForm();
        // Each cycle shows the window, lets frames run, taps Back and waits out both delays. All
        // 200 cancels must arrive, and no window may remain in the slot.
        form->KoShowModal([&](fw::TModalResult r, const std::string&) { cancels += r == fw::mrCancel; });
        app.Advance(30); // a few frames flow
        form->Image_0201Click(form);
        app.Advance(TFormScan::CancelDelayMs + TFormScan::ReleaseDelayMs);
    }
    ASSERT_TRUE(app.WaitUntil([&] { return cancels == 200; }));
    fw::SetCameraProvider({});
    EXPECT_EQ(cancels, 200);
    EXPECT_EQ(FormScan().Peek(), nullptr);
}

} // namespace
} // namespace kokit
