#pragma once
// TFormScan: the scanner window. It shows the camera's preview under a mask with a scan
// window and a moving scan line, decodes some of the frames on a worker thread (the 10th
// frame, then every 5th, one decode at a time) and hands the decoded text back: once
// through KoShowModal's callback for a single scan (1 and the text), or to DoMyJob for
// each code of a continuous scan. Back, and any other close, answers 2 and "": Back a
// moment after the tap (CancelDelayMs). A closed window stays, hidden, for
// ReleaseDelayMs before it is freed. Opened through TKoScan::ScanForm.

#include <kokit/screens/KoScreen.h>
#include <kokit/screens/ScanDecoder.h>

#include <kokit/framework/Animation.h>
#include <kokit/framework/ApplicationEvents.h>
#include <kokit/framework/Camera.h>
#include <kokit/framework/ComboBox.h>
#include <kokit/framework/GridPanelLayout.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Label.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/PaintBox.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/Thread.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kokit {

class TFormScan : public TKoModalScreen<std::string> {
public:
    static constexpr float DefaultScanSize = 250;
    static constexpr int FirstDecodedFrame = 10;
    static constexpr int DecodeEveryNthFrame = 5;
    static constexpr int CancelDelayMs = 200;
    static constexpr int ReleaseDelayMs = 100;
    static constexpr float ScanLineHeight = 15;
    static constexpr fw::TTimeMs FrameRateWarmUpMs = 3000;

    explicit TFormScan(fw::TComponent* AOwner);
    ~TFormScan() override;

    void UpdateCaptureSettings();
    /// The frame scheduler: starts a decode of the newest frame when its turn has come.
    void GetImage();
    /// Decodes a picked picture on a worker; a code closes the window with it.
    void TakePhotoFromLibraryAction1DidFinishTaking(const fw::TBitmap& Image);

    /// Replaces the built-in frame of the scan window (an empty picture restores it).
    void SetScanBorderBitmap(const fw::TBitmap& border);

    /// Replaces the decoder (tests use slow or scripted ones).
    void SetDecoder(TScanDecodeFunction decoder) { FDecoder = std::move(decoder); }

    // Settings the component copies in.
    float ScanWidth = DefaultScanSize, ScanHeight = DefaultScanSize;
    bool IsContinuousScanning = false;
    std::function<void(const std::string&)> DoMyJob;
    /// Whole-picture decoding; false: only inside the scan window.
    bool IsQuanPingShiBie = false;

    // State, read by tests and the screen's own handlers.
    int FFrameTake = 0;
    int xiangchengshu = 0; ///< decodes in flight
    bool zhuangtai = false; ///< a frame has arrived
    fw::TRectF ScanDR;
    std::string ResultText;
    std::vector<fw::TVideoCaptureSetting> FCaptureSettings;
    const fw::TBitmap& Frame() const { return *FBitmap; }
    bool TorchOn() const { return FTorch; }

    // Controls.
    fw::TPaintBox* PaintBox = nullptr;
    fw::TCameraComponent* CameraComponent = nullptr;
    fw::TLayout* Layoutscan = nullptr;
    fw::TGridPanelLayout* GridPanelLayout2 = nullptr;
    fw::TRectangle *Rectanglescanback = nullptr, *Rectangle2 = nullptr, *Rectangle3 = nullptr;
    fw::TRectangle *RectangleScan = nullptr, *Rectangle_scan = nullptr, *Rectangle_02 = nullptr;
    fw::TImage *Image_shoudiantong = nullptr, *Image3 = nullptr, *Image_0201 = nullptr;
    fw::TImage *Image_0202 = nullptr, *Image4 = nullptr;
    fw::TText *Text2 = nullptr, *Text_shibiefanwei = nullptr, *Text_tishixinxi = nullptr;
    fw::TText *Text_getnext = nullptr, *Text_0201 = nullptr;
    fw::TFloatAnimation* FloatAnimation1 = nullptr;
    fw::TLayout* LayoutSetting = nullptr;
    fw::TComboBox* PopupBoxSetting = nullptr;
    fw::TLabel* LabelFPS = nullptr;

    // Handlers.
    void Image_0201Click(fw::TComponent* Sender);
    void Image_shoudiantongClick(fw::TComponent* Sender);
    void Image4Click(fw::TComponent* Sender);
    void Text_shibiefanweiClick(fw::TComponent* Sender);
    void PopupBoxSettingChange(fw::TComponent* Sender);

protected:
    void ClosingStarted() override;
    void Closed() override;
    void Resize() override;

private:
    void BuildMask();
    void BuildBottomRow();
    void FormShow();
    void DeferredShow();
    void PlaceScanLine();
    void PlaceButtons();
    void UpdateScanBorder();
    void CalcScanDR();
    void UpdateWindowTexts();
    /// Where the frame shows in the preview: centred, fitted when larger than the box.
    fw::TRectF PreviewRect() const;
    void UpdatePreview();
    void PaintPreview(fw::TCanvas& canvas);
    void CameraComponentSampleBufferReady();
    void CountFrameRate();
    void StartDecode();
    void DecodeFinished(const std::string& text, const std::string& error);
    void DeliverResult(const std::string& text);
    void FinishSingleScan(const std::string& text);
    void StopCamera();
    bool ApplicationEvent(fw::TApplicationEvent event);

    std::unique_ptr<fw::TBitmap> FBitmap;
    /// FBitmap at the size it is shown, in device pixels.
    fw::TBitmap FPreview;
    /// The scan window's frame picture chosen by the application; empty: the built-in one.
    fw::TBitmap FScanBorderSource;
    TScanDecodeFunction FDecoder;
    std::unique_ptr<fw::TThread> FDecodeWorker;
    std::unique_ptr<fw::TThread> FPictureWorker;
    bool FUpdating = false;
    bool FTorch = false;
    int FFrameCount = 0;
    fw::TTimeMs FStopwatchStart = 0;
    std::unique_ptr<fw::TApplicationEventSubscription> FAppEvents;
};

/// One setting per frame size, the fastest (the first of equal rates), largest area first.
std::vector<fw::TVideoCaptureSetting> KeepFastestPerResolution(const std::vector<fw::TVideoCaptureSetting>& settings);

/// The scanner window of the process: one at a time, made on first use, gone for the
/// application once it starts to close.
TScreenSlot<TFormScan>& FormScan();

} // namespace kokit
