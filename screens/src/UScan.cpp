/*
 * Decodes text from camera frames or from a chosen picture. Each camera sample is converted into
 * FBitmap and scaled once into FPreview for painting. Every DecodeEveryNthFrame frames, when no
 * decode is in flight, the frame is copied for a worker thread that runs FDecoder on the scan
 * window or on the whole frame. Results return to the main thread through TThread::Queue and a
 * weak reference, so a destroyed form receives nothing. A single scan finishes the window with the
 * text; continuous scanning passes the text to DoMyJob and pauses decoding until the prompt is
 * tapped.
 */
#include <kokit/screens/UScan.h>

#include "ScreenParts.h"

#include <kokit/framework/Canvas.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kokit {

using namespace kokit::fw;
using screens::TScreenIcon;

namespace {
constexpr TAlphaColor kMaskColor = 0xFF999999;
constexpr float kMaskOpacity = 0.5f;
constexpr TAlphaColor kScanStroke = 0xFF666666;
constexpr TAlphaColor kWindowTextColor = 0xFFCACACA;
constexpr TAlphaColor kNextColor = 0xFFF80707;
constexpr float kPromptFontSize = 17.1f, kTorchFontSize = 13.1f, kWindowTextFontSize = 14;
constexpr float kTorchWidth = 49, kTorchHeight = 41;
/// The torch caption sits under the torch, wider than it and centred on it.
constexpr TRectF kTorchCaption{-30, kTorchHeight, kTorchWidth + 30, kTorchHeight + 20};
constexpr float kScanLineSideMargin = 10;
constexpr float kScanLineTravelPerThreeSeconds = 185;
constexpr float kTorchTopMargin = 30;
/// Room a too-wide scan window leaves beside it.
constexpr float kScanWidthInset = 30;
constexpr float kCameraButtonWidth = 65, kCameraButtonHeight = 55, kCameraButtonBottom = 15;

const char kTapForWholePicture[] = "点击切换为全屏识别";
const char kTapForWindow[] = "点击切换为扫描框内识别";
const char kPromptWindow[] = "将二维码/条码放入框内，即可自动扫描";
const char kPromptWholePicture[] = "二维码/条码全屏自动扫描";
const char kNoResultInPicture[] = "没有识别到结果，请重试或者选择别的图片";

// Builds one grey, half-transparent, unstroked cell of the mask grid; columnSpan lets a row's cell
// span all three columns.
TRectangle* MaskCell(TComponent* owner, TGridPanelLayout* grid, const std::string& name, int column, int row,
                     int columnSpan = 1) {
    auto* r = new TRectangle(owner);
    r->SetName(name);
    r->SetParent(grid);
    r->Fill().SetColor(kMaskColor);
    r->Stroke().SetKind(TBrushKind::None);
    r->SetOpacity(kMaskOpacity);
    grid->SetControlCell(r, column, row, columnSpan);
    return r;
}
} // namespace

// Keeps one setting per resolution: the one with the highest frame rate, or the first on a tie. It
// then orders them by area, largest first; stable_sort keeps input order between equal areas such
// as 800x600 and 600x800. Given 640x480@15, 1280x720@30 and 640x480@30, it returns 1280x720@30
// then 640x480@30. The 64-bit product keeps large sizes from overflowing.
std::vector<TVideoCaptureSetting> KeepFastestPerResolution(const std::vector<TVideoCaptureSetting>& settings) {
    std::vector<TVideoCaptureSetting> kept;
    for (const TVideoCaptureSetting& s : settings) {
        const auto same = std::find_if(kept.begin(), kept.end(),
                                       [&](const TVideoCaptureSetting& k) { return k.Width == s.Width && k.Height == s.Height; });
        if (same == kept.end()) kept.push_back(s);
        else if (s.FrameRate > same->FrameRate) *same = s;
    }
    std::stable_sort(kept.begin(), kept.end(), [](const TVideoCaptureSetting& a, const TVideoCaptureSetting& b) {
        return std::int64_t(a.Width) * a.Height > std::int64_t(b.Width) * b.Height;
    });
    return kept;
}

// One slot per program; ApplicationEvent compares against it.
TScreenSlot<TFormScan>& FormScan() {
    static TScreenSlot<TFormScan> slot;
    return slot;
}

// FBitmap starts as one white pixel, so sizing and painting have a frame before the first sample
// arrives.
TFormScan::TFormScan(TComponent* AOwner)
    : TKoModalScreen(AOwner, {.CancelDelayMs = CancelDelayMs, .ReleaseDelayMs = ReleaseDelayMs}),
      FBitmap(std::make_unique<TBitmap>(1, 1)), FDecoder(TScanDecoder::Decode) {
    SetName("FormScan");
    SetCaption("FormScan");
    SetClientSize({320, 584});
    CoverMainForm();
    SetFillColor(TAlphaColors::Black);
    FBitmap->Clear(TAlphaColors::White);

    PaintBox = new TPaintBox(this);
    PaintBox->SetName("PaintBox");
    PaintBox->SetParent(this);
    PaintBox->SetAlign(TAlignLayout::Contents);
    PaintBox->OnPaint = [this](TComponent*, TCanvas& canvas, const TRectF&) { PaintPreview(canvas); };

    CameraComponent = new TCameraComponent(this);
    // The front camera is used at start; Image4 switches between front and back.
    CameraComponent->SetKind(TCameraKind::FrontCamera);
    CameraComponent->OnSampleBufferReady = [this](TComponent*) { CameraComponentSampleBufferReady(); };

    BuildMask();
    const screens::TTopBar bar = screens::MakeTopBar(*this, "二维码/条码", TScreenIcon::More, screens::kTopBarColor, 0.4f);
    Rectangle_02 = bar.Rectangle_02;
    Image_0201 = bar.Image_0201;
    Text_0201 = bar.Text_0201;
    Image_0202 = bar.Image_0202; // "more": nothing behind it
    Image_0201->OnClick = [this](TComponent* s) { Image_0201Click(s); };

    // The settings layer: nothing shows it, but its list holds the capture-setting choice.
    LayoutSetting = new TLayout(this);
    LayoutSetting->SetName("LayoutSetting");
    LayoutSetting->SetParent(this);
    LayoutSetting->SetVisible(false);
    PopupBoxSetting = new TComboBox(this);
    PopupBoxSetting->SetName("PopupBoxSetting");
    PopupBoxSetting->SetParent(LayoutSetting);
    PopupBoxSetting->OnChange = [this](TComponent* s) { PopupBoxSettingChange(s); };
    LabelFPS = new TLabel(this);
    LabelFPS->SetName("LabelFPS");
    LabelFPS->SetParent(LayoutSetting);

    // Layout waits for OnShow, when the client size is known.
    OnShow = [this](TComponent*) { FormShow(); };
    OnKeyUp = [this](TComponent* s, int& key, char32_t&, TShiftState) {
        if (key != vkKeys::HardwareBack && key != vkKeys::Escape) return;
        key = 0;
        Image_0201Click(s);
    };
    // The subscription holds only a weak reference, so an event that arrives after destruction
    // began is declined instead of reaching the form.
    TWeakRef<TFormScan> self(this);
    FAppEvents = std::make_unique<TApplicationEventSubscription>([self](TApplicationEvent e) {
        return self && self->ApplicationEvent(e);
    });
    // Fills the setting list now; DeferredShow later picks its first entry, which starts the
    // camera.
    UpdateCaptureSettings();
}

TFormScan::~TFormScan() {
    // Weak references die first, so a decode that finishes now delivers nothing.
    BeginDestruction();
    FAppEvents.reset();
    FDecodeWorker.reset();
    FPictureWorker.reset();
}

void TFormScan::BuildMask() {
    Layoutscan = new TLayout(this);
    Layoutscan->SetName("Layoutscan");
    Layoutscan->SetParent(this);
    Layoutscan->SetAlign(TAlignLayout::Contents);

    GridPanelLayout2 = new TGridPanelLayout(this);
    GridPanelLayout2->SetName("GridPanelLayout2");
    GridPanelLayout2->SetParent(Layoutscan);
    GridPanelLayout2->SetAlign(TAlignLayout::Client);
    GridPanelLayout2->SetHitTest(false);
    using S = TGridPanelLayout::TSizeStyle;
    // Two 50 percent columns share the space left around the fixed scan width, which centres the
    // window; the rows do the same vertically. FormShow rebuilds both once ScanWidth and
    // ScanHeight are clamped.
    GridPanelLayout2->SetColumnCollection({{S::Percent, 50}, {S::Absolute, ScanWidth}, {S::Percent, 50}});
    GridPanelLayout2->SetRowCollection({{S::Percent, 50}, {S::Absolute, ScanHeight}, {S::Percent, 50}});

    // The mask has four cells: the top and bottom rows span all three columns, the middle row has
    // one cell on each side, and the centre cell stays clear for RectangleScan.
    Rectanglescanback = MaskCell(this, GridPanelLayout2, "Rectanglescanback", 0, 0, 3);
    Rectangle2 = MaskCell(this, GridPanelLayout2, "Rectangle2", 0, 1);
    Rectangle3 = MaskCell(this, GridPanelLayout2, "Rectangle3", 2, 1);
    Rectangle_scan = MaskCell(this, GridPanelLayout2, "Rectangle_scan", 0, 2, 3);

    RectangleScan = new TRectangle(this);
    RectangleScan->SetName("RectangleScan");
    RectangleScan->SetParent(GridPanelLayout2);
    GridPanelLayout2->SetControlCell(RectangleScan, 1, 1);
    // Its fill is the border picture made by UpdateScanBorder; clipping keeps the moving scan line
    // inside.
    RectangleScan->Fill().SetKind(TBrushKind::Bitmap);
    RectangleScan->Fill().SetWrapMode(TWrapMode::TileStretch);
    RectangleScan->Stroke().SetColor(kScanStroke);
    RectangleScan->Stroke().SetThickness(0.5f);
    RectangleScan->SetClipChildren(true);

    // The torch starts in the top mask cell; PlaceButtons moves it beside the window in landscape.
    Image_shoudiantong = screens::MakeIconButton(this, Rectanglescanback, "Image_shoudiantong", TScreenIcon::Torch, kTorchWidth, kTorchHeight);
    Image_shoudiantong->SetAlign(TAlignLayout::Center);
    Image_shoudiantong->SetMargins({0, kTorchTopMargin, 0, 0});
    Image_shoudiantong->OnClick = [this](TComponent* s) { Image_shoudiantongClick(s); };
    Text2 = screens::MakeText(this, Image_shoudiantong, "Text2", "轻触照亮", kTorchFontSize, TAlphaColors::White);
    Text2->SetBounds(kTorchCaption.Left, kTorchCaption.Top, kTorchCaption.Width(), kTorchCaption.Height());
    Text2->SetHitTest(false);

    Image3 = new TImage(this);
    Image3->SetName("Image3");
    Image3->SetParent(RectangleScan);
    Image3->SetHeight(ScanLineHeight);
    Image3->SetMargins({kScanLineSideMargin, 0, kScanLineSideMargin, 0});
    // Drawn at the default window width; stretching adapts it when PlaceScanLine resizes the line.
    Image3->SetBitmap(screens::DrawScanLine(DefaultScanSize - 2 * kScanLineSideMargin, ScanLineHeight));
    Image3->SetWrapMode(TImageWrapMode::Stretch);
    Image3->SetHitTest(false);
    FloatAnimation1 = new TFloatAnimation(this);
    FloatAnimation1->SetParent(Image3);
    // The animation drives only the line's Y; auto-reverse and looping make it sweep down and up
    // without end.
    FloatAnimation1->SetProperty([this](float y) { Image3->SetPosition({Image3->Position().X, y}); });
    FloatAnimation1->SetAutoReverse(true);
    FloatAnimation1->SetLoop(true);

    Text_shibiefanwei = screens::MakeText(this, RectangleScan, "Text_shibiefanwei", kTapForWholePicture, kWindowTextFontSize, kWindowTextColor);
    Text_shibiefanwei->SetSize(161, 92);
    Text_shibiefanwei->SetAlign(TAlignLayout::Center);
    Text_shibiefanwei->SetMargins({0, 0, 0, 15});
    // A tap swaps between scanning the window and scanning the whole frame.
    Text_shibiefanwei->OnClick = [this](TComponent* s) { Text_shibiefanweiClick(s); };

    BuildBottomRow();
}

void TFormScan::BuildBottomRow() {
    Text_tishixinxi = screens::MakeText(this, Rectangle_scan, "Text_tishixinxi", kPromptWindow, kPromptFontSize, TAlphaColors::White);
    Text_tishixinxi->SetHeight(81);
    Text_tishixinxi->SetAlign(TAlignLayout::Top);
    Text_tishixinxi->SetHitTest(false);
    Text_getnext = screens::MakeText(this, Rectangle_scan, "Text_getnext", "扫描成功，继续扫描？", kPromptFontSize, kNextColor);
    Text_getnext->SetHeight(48);
    Text_getnext->SetAlign(TAlignLayout::Top);
    Text_getnext->SetVisible(false);
    // Hiding the prompt is what lets GetImage start decoding again during continuous scanning.
    Text_getnext->OnClick = [this](TComponent*) { Text_getnext->SetVisible(false); };

    // Parented to the form itself and placed by PlaceButtons.
    Image4 = screens::MakeIconButton(this, this, "Image4", TScreenIcon::SwitchCamera, kCameraButtonWidth, kCameraButtonHeight);
    Image4->OnClick = [this](TComponent* s) { Image4Click(s); };
}

// ---- capture settings ----

void TFormScan::UpdateCaptureSettings() {
    // FUpdating is set while the list is refilled, so PopupBoxSettingChange ignores any change
    // raised meanwhile. Each entry reads width x height x rounded frame rate, so 1280 by 720 at
    // 29.97 becomes 1280x720x30. Its index matches FCaptureSettings.
    FCaptureSettings = KeepFastestPerResolution(CameraComponent->AvailableCaptureSettings());
    FUpdating = true;
    std::vector<std::string> items;
    for (const TVideoCaptureSetting& s : FCaptureSettings) {
        char text[64];
        std::snprintf(text, sizeof text, "%dx%dx%d", s.Width, s.Height, int(std::nearbyint(s.FrameRate)));
        items.emplace_back(text);
    }
    PopupBoxSetting->SetItems(std::move(items));
    // Nothing is chosen until DeferredShow picks the first entry.
    PopupBoxSetting->SetItemIndex(-1);
    LayoutSetting->SetVisible(false);
    FUpdating = false;
}

void TFormScan::PopupBoxSettingChange(TComponent*) {
    const int index = PopupBoxSetting->ItemIndex();
    // Changes made during a refill, and indices outside the list, are ignored.
    if (FUpdating || index < 0 || index >= int(FCaptureSettings.size())) return;
    // The camera is stopped while its setting changes and started again after; the frame-rate
    // count restarts with it. Only the back camera gets continuous autofocus.
    CameraComponent->SetActive(false);
    CameraComponent->SetCaptureSetting(FCaptureSettings[std::size_t(index)]);
    if (CameraComponent->Kind() == TCameraKind::BackCamera)
        CameraComponent->SetFocusMode(TFocusMode::ContinuousAutoFocus);
    CameraComponent->SetActive(true);
    LayoutSetting->SetVisible(false);
    LabelFPS->SetText("...");
    FFrameCount = 0;
    FStopwatchStart = Clock().Now();
}

// ---- showing and layout ----

void TFormScan::FormShow() {
    const float clientWidth = ClientWidth(), clientHeight = ClientHeight();
    // A window too big for the client is shrunk. A scan width of 300 in a 280-wide window becomes
    // 250, and a scan height of 600 in a 584-high window becomes 292.
    if (ScanWidth >= clientWidth) ScanWidth = clientWidth - kScanWidthInset;
    if (ScanHeight >= clientHeight) ScanHeight = clientHeight / 2;
    using S = TGridPanelLayout::TSizeStyle;
    GridPanelLayout2->SetColumnCollection({{S::Percent, 50}, {S::Absolute, ScanWidth}, {S::Percent, 50}});
    GridPanelLayout2->SetRowCollection({{S::Percent, 50}, {S::Absolute, ScanHeight}, {S::Percent, 50}});
    // Order matters: the buttons move and Realign sizes RectangleScan before CalcScanDR,
    // PlaceScanLine and the border use that size.
    PlaceButtons();
    Realign();
    CalcScanDR();
    PlaceScanLine();
    UpdateWindowTexts();
    // The camera work is deferred through the queue; the weak reference and the closing check skip
    // it if the form is gone or closing by then.
    TWeakRef<TFormScan> self(this);
    // After the show has completed.
    TThread::Queue([self] {
        if (self && !self->Closing()) self->DeferredShow();
    });
}

void TFormScan::SetScanBorderBitmap(const TBitmap& border) {
    // A copy of the border is kept so it can be redrawn at each new window size.
    FScanBorderSource = border;
    UpdateScanBorder();
}

void TFormScan::UpdateScanBorder() {
    // Made at the window's size in device pixels, so that painting copies it unscaled:
    // a picture brush scaled on every repaint costs more than the rest of the window.
    const float w = RectangleScan->Width(), h = RectangleScan->Height(), scale = Scale();
    // A window not yet laid out skips the border.
    if (w <= 0 || h <= 0) return;
    if (FScanBorderSource.IsEmpty()) {
        RectangleScan->Fill().SetBitmap(screens::DrawScanBorder(w, h, scale));
        return;
    }
    // A given border is stretched to the window's size in device pixels: 250 by 250 at scale 2
    // gives 500 by 500.
    TBitmap sized(int(std::lround(w * scale)), int(std::lround(h * scale)));
    sized.Clear(0);
    TCanvas& canvas = sized.Canvas();
    if (canvas.BeginScene()) {
        canvas.DrawBitmap(FScanBorderSource, TRectF::FromSize(float(FScanBorderSource.Width()), float(FScanBorderSource.Height())),
                          TRectF::FromSize(float(sized.Width()), float(sized.Height())), 1, false);
        canvas.EndScene();
    }
    RectangleScan->Fill().SetBitmap(sized);
}

void TFormScan::PlaceScanLine() {
    UpdateScanBorder();
    // The line is 10 in from each side; a window narrower than 20 gives it width 0.
    const float width = std::max(0.f, RectangleScan->Width() - 2 * kScanLineSideMargin);
    Image3->SetBounds(kScanLineSideMargin, 0, width, ScanLineHeight);
    // A window lower than the line leaves no room to move it: the line stays still.
    const float travel = RectangleScan->Height() - ScanLineHeight;
    // Disabled first so that the new start, stop and duration take effect when it is enabled
    // again.
    FloatAnimation1->SetEnabled(false);
    if (travel <= 0) return;
    FloatAnimation1->SetStartValue(0);
    FloatAnimation1->SetStopValue(travel);
    // The line moves 185 units per 3 seconds, so a travel of 370 takes 6 seconds each way.
    FloatAnimation1->SetDuration(travel * 3 / kScanLineTravelPerThreeSeconds);
    FloatAnimation1->SetEnabled(true);
}

void TFormScan::UpdateWindowTexts() {
    Text_shibiefanwei->SetText(IsQuanPingShiBie ? kTapForWindow : kTapForWholePicture);
    Text_tishixinxi->SetText(IsQuanPingShiBie ? kPromptWholePicture : kPromptWindow);
}

void TFormScan::DeferredShow() {
    // If the index ends where it was (already 0, or -1 with an empty list), the change handler is
    // called directly so the camera still starts; with an empty list the handler returns at once.
    const int before = PopupBoxSetting->ItemIndex();
    if (CameraComponent->HasFlash()) {
        CameraComponent->SetTorchMode(TTorchMode::ModeOff); // the torch flag keeps its value
        Image_shoudiantong->SetVisible(true);
    } else {
        Image_shoudiantong->SetVisible(false);
    }
    if (PopupBoxSetting->Count() > 0) PopupBoxSetting->SetItemIndex(0);
    if (PopupBoxSetting->ItemIndex() == before) PopupBoxSettingChange(PopupBoxSetting);
    if (IsContinuousScanning) {
        // Continuous scanning empties the right-hand button's picture and stops it taking presses.
        Image_0202->Bitmap().SetSize(0, 0);
        Image_0202->SetHitTest(false);
    }
}

void TFormScan::Resize() {
    TKoModalScreen::Resize();
    if (!Image4) return; // still being built
    PlaceButtons();
    Realign();
    CalcScanDR();
    PlaceScanLine();
    UpdatePreview();
}

void TFormScan::PlaceButtons() {
    const bool portrait = ClientWidth() < ClientHeight();
    // Portrait puts the torch in the top mask cell; landscape puts it in the left cell beside the
    // window.
    Image_shoudiantong->SetParent(portrait ? Rectanglescanback : Rectangle2);
    // Centred above the bottom edge: in a 320 by 584 window the button lands at 127.5, 514.
    Image4->SetPosition({(ClientWidth() - kCameraButtonWidth) / 2, ClientHeight() - kCameraButtonHeight - kCameraButtonBottom});
}

// ScanDR is the scan window's size in frame pixels, with its origin at 0,0. The factor is the
// frame's short side in portrait, or its long side in landscape, divided by the preview width. A
// 1280 by 720 frame under a 320-wide portrait preview gives 2.25, so a 250 by 250 window becomes
// 562.5 by 562.5.
void TFormScan::CalcScanDR() {
    const float w = float(FBitmap->Width()), h = float(FBitmap->Height());
    const float preview = PaintBox->Width();
    // No preview yet (a window laid out at width 0): no scan window in frame pixels.
    if (preview <= 0) {
        ScanDR = {};
        return;
    }
    const bool portrait = ClientWidth() < ClientHeight();
    const float factor = (portrait ? std::min(w, h) : std::max(w, h)) / preview;
    ScanDR = TRectF::FromSize(RectangleScan->Width() * factor, RectangleScan->Height() * factor);
}

// A frame larger than the box in either direction is scaled down by the larger ratio; a smaller
// frame keeps its own size; either is centred. A 1280 by 720 frame in a 320 by 584 box scales by 4
// to 320 by 180, placed 202 from the top. An empty frame or box gives an empty rectangle.
TRectF TFormScan::PreviewRect() const {
    const TRectF box = PaintBox->LocalRect();
    const float w = float(FBitmap->Width()), h = float(FBitmap->Height());
    if (w <= 0 || h <= 0 || box.Width() <= 0 || box.Height() <= 0) return {};
    float dw = w, dh = h;
    // Smaller than the box both ways: at its own size; else fitted into it.
    if (w >= box.Width() || h >= box.Height()) {
        const float scale = std::max(w / box.Width(), h / box.Height());
        dw = w / scale;
        dh = h / scale;
    }
    return {(box.Width() - dw) / 2, (box.Height() - dh) / 2, (box.Width() + dw) / 2, (box.Height() + dh) / 2};
}

void TFormScan::UpdatePreview() {
    // Scaled once per sample here, so that the many repaints between samples (the
    // moving scan line) only copy it.
    const TRectF dest = PreviewRect();
    // The thumbnail is made in device pixels, so 320 by 180 at scale 2 gives 640 by 360; an empty
    // target drops the preview.
    const int w = int(std::lround(dest.Width() * Scale())), h = int(std::lround(dest.Height() * Scale()));
    FPreview = w > 0 && h > 0 ? FBitmap->CreateThumbnail(w, h) : TBitmap();
    PaintBox->Repaint();
}

void TFormScan::PaintPreview(TCanvas& canvas) {
    // The box is filled black first, so the bands around a fitted frame stay black.
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(TAlphaColors::Black);
    canvas.FillRect(PaintBox->LocalRect(), 1);
    const TRectF dest = PreviewRect();
    if (FPreview.IsEmpty() || dest.IsEmpty()) return;
    canvas.DrawBitmap(FPreview, TRectF::FromSize(float(FPreview.Width()), float(FPreview.Height())), dest, 1, false);
}

// ---- frames and decoding ----

void TFormScan::CameraComponentSampleBufferReady() {
    if (Closing()) return;
    // zhuangtai records that a sample has arrived; ApplicationEvent restarts the camera in the
    // foreground only after that.
    zhuangtai = true;
    // A sample that cannot be converted is skipped entirely.
    if (!CameraComponent->SampleBufferToBitmap(*FBitmap)) return;
    UpdatePreview();
    CountFrameRate();
    GetImage();
}

void TFormScan::CountFrameRate() {
    // The first FrameRateWarmUpMs after a setting change are not counted. 50 frames in the 2
    // seconds after that show 25.00fps, followed by the chosen setting in brackets.
    const TTimeMs elapsed = Clock().Now() - FStopwatchStart;
    if (elapsed <= FrameRateWarmUpMs) return;
    ++FFrameCount;
    const double seconds = double(elapsed - FrameRateWarmUpMs) / 1000.0;
    const int index = PopupBoxSetting->ItemIndex();
    const std::string setting = index >= 0 ? PopupBoxSetting->Items()[std::size_t(index)] : "";
    char text[96];
    std::snprintf(text, sizeof text, "%.2ffps(%s)", FFrameCount / seconds, setting.c_str());
    LabelFPS->SetText(text);
}

void TFormScan::GetImage() {
    ++FFrameTake;
    // A decode runs only from frame FirstDecodedFrame on, when none is in flight, on every
    // DecodeEveryNthFrame-th frame, and not while the continue prompt is shown.
    if (FFrameTake < FirstDecodedFrame || xiangchengshu >= 1 || FFrameTake % DecodeEveryNthFrame != 0 ||
        Text_getnext->Visible())
        return;
    // A window under 10 frame pixels wide, as after a layout at width 0, is recalculated before
    // decoding.
    if (ScanDR.Width() < 10) CalcScanDR();
    StartDecode();
}

void TFormScan::StartDecode() {
    if (Closing()) return;
    // Counted here, on the main thread, before the worker exists: the next frame already
    // sees the decode in flight.
    ++xiangchengshu;
    // Whole-frame mode passes a 0 by 0 region.
    const int regionWidth = IsQuanPingShiBie ? 0 : int(ScanDR.Width());
    const int regionHeight = IsQuanPingShiBie ? 0 : int(ScanDR.Height());
    // The worker reads its own copy, so new samples may replace FBitmap meanwhile.
    auto frame = std::make_shared<const TBitmap>(*FBitmap);
    TWeakRef<TFormScan> self(this);
    // The decoder is copied into the worker along with the frame and region. The result or error
    // text goes back to the main thread, where the weak reference drops it if the form no longer
    // exists. Only GetImage starts decodes, and it starts none while the count is 1 or more.
    FDecodeWorker = std::make_unique<TThread>([self, frame, regionWidth, regionHeight, decoder = FDecoder](TThread&) {
        std::string text, error;
        try {
            text = decoder(*frame, regionWidth, regionHeight);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        TThread::Queue([self, text, error] {
            if (TFormScan* form = self.Get()) form->DecodeFinished(text, error);
        });
    });
    FDecodeWorker->Start();
}

void TFormScan::DecodeFinished(const std::string& text, const std::string& error) {
    // The count falls on every result, error or not, so decoding resumes on later frames. An empty
    // text means nothing was found, and scanning just goes on.
    --xiangchengshu;
    if (!error.empty()) {
        ShowMessage("01:" + error);
        return;
    }
    if (!text.empty()) DeliverResult(text);
}

void TFormScan::DeliverResult(const std::string& text) {
    try {
        // A single scan answers once; a result that arrives after closing began is dropped.
        if (!IsContinuousScanning) {
            if (!Closing()) FinishSingleScan(text);
            return;
        }
        // In continuous scanning, results are ignored while the prompt from the last one is shown.
        // ResultText holds the text only while DoMyJob runs, and an exception from DoMyJob is
        // shown with an 02 prefix.
        if (Text_getnext->Visible()) return;
        ResultText = text;
        Text_getnext->SetVisible(true);
        if (DoMyJob) DoMyJob(text);
        ResultText.clear();
    } catch (const std::exception& e) {
        ShowMessage(std::string("02:") + e.what());
    }
}

void TFormScan::FinishSingleScan(const std::string& text) {
    ResultText = text;
    Finish(mrOk, text);
}

// The chosen picture is decoded whole on its own worker. Any exception counts as no result, and a
// found text finishes the window as a single scan in either scanning mode.
void TFormScan::TakePhotoFromLibraryAction1DidFinishTaking(const TBitmap& Image) {
    auto picture = std::make_shared<const TBitmap>(Image);
    TWeakRef<TFormScan> self(this);
    FPictureWorker = std::make_unique<TThread>([self, picture, decoder = FDecoder](TThread&) {
        std::string text;
        try {
            text = decoder(*picture, 0, 0);
        } catch (...) {
            text.clear(); // a failed decode is no result
        }
        TThread::Queue([self, text] {
            TFormScan* form = self.Get();
            if (!form || form->Closing()) return;
            if (text.empty()) {
                form->ResultText.clear();
                ShowMessage(kNoResultInPicture);
                return;
            }
            form->FinishSingleScan(text);
        });
    });
    FPictureWorker->Start();
}

// ---- buttons ----

void TFormScan::Image_0201Click(TComponent*) { Cancel(); }

void TFormScan::Image_shoudiantongClick(TComponent*) {
    // FTorch remembers the choice, so the torch comes back on when the app returns to the
    // foreground.
    FTorch = !FTorch;
    CameraComponent->SetTorchMode(FTorch ? TTorchMode::ModeOn : TTorchMode::ModeOff);
}

void TFormScan::Image4Click(TComponent*) {
    // Stops the old camera, flips between front and back, and refills the setting list for the new
    // camera. It then redoes the show layout, whose queued DeferredShow picks the first setting
    // and starts it.
    StopCamera();
    CameraComponent->SetKind(CameraComponent->Kind() == TCameraKind::FrontCamera ? TCameraKind::BackCamera
                                                                                 : TCameraKind::FrontCamera);
    UpdateCaptureSettings();
    FormShow();
}

void TFormScan::Text_shibiefanweiClick(TComponent*) {
    // The current text tells which mode is on: while it offers the window, scanning is
    // whole-frame, so a tap turns that off; any other text turns it on.
    IsQuanPingShiBie = Text_shibiefanwei->Text() != kTapForWindow;
    UpdateWindowTexts();
}

void TFormScan::StopCamera() { CameraComponent->SetActive(false); }

bool TFormScan::ApplicationEvent(TApplicationEvent event) {
    // Only the form held in the slot reacts; any other instance returns false. Going to the
    // background stops the camera. On return the camera restarts only if samples had arrived and
    // the window is not closing, with autofocus for the back camera and the torch set as FTorch
    // says.
    if (FormScan().Peek() != this) return false;
    if (event == TApplicationEvent::EnteredBackground) {
        StopCamera();
    } else if (event == TApplicationEvent::WillBecomeForeground) {
        if (CameraComponent->Kind() == TCameraKind::BackCamera)
            CameraComponent->SetFocusMode(TFocusMode::ContinuousAutoFocus);
        if (zhuangtai && !Closing()) CameraComponent->SetActive(true);
        if (FTorch) CameraComponent->SetTorchMode(TTorchMode::ModeOn);
    }
    return true;
}

void TFormScan::ClosingStarted() {
    // From here on frames are ignored, no decode starts and a late result is dropped.
    StopCamera();
}

void TFormScan::Closed() {
    // Once the window has closed, the scan line stops where it is and app events stop arriving.
    FloatAnimation1->StopAtCurrent();
    FAppEvents.reset();
    if (Focused()) Focused()->ResetFocus();
}

} // namespace kokit
