#pragma once
// Cameras. A camera device (V4L2 on Linux, or a synthetic stream for machines without
// one) captures frames on its own thread; TCameraComponent hands them to the main
// thread. Only the newest frame waits there: a frame that arrives while the previous one
// is still waiting replaces it, so a busy main thread sees fewer frames rather than late
// ones, and the capture thread never blocks on the main thread. Stopping drops the frame
// still waiting, so no sample reaches a screen that is closing.
//
// Which device stands behind a camera kind comes from the camera provider: by default
// the setting KOKIT_CAMERA ("device", "synthetic" or "none"; unset: a V4L2 device when
// there is one, else the synthetic camera). See the README's settings table.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Clock.h>
#include <kokit/framework/Component.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kokit::fw {

/// One way a camera can capture: a frame size and its frame rates.
struct TVideoCaptureSetting {
    int Width = 0, Height = 0;
    double FrameRate = 0, MinFrameRate = 0, MaxFrameRate = 0;
    bool operator==(const TVideoCaptureSetting&) const = default;
};

enum class TCameraKind { Default, FrontCamera, BackCamera };
enum class TTorchMode { ModeOff, ModeOn, ModeAuto };
enum class TFocusMode { AutoFocus, ContinuousAutoFocus, Locked };

/// A source of frames. Start runs a capture thread that calls the sink with each frame;
/// Stop returns once that thread ended, and the sink is never called after it.
class ICameraDevice {
public:
    using TFrameSink = std::function<void(TBitmap&& frame)>;
    virtual ~ICameraDevice() = default;
    /// What the device offers, in its own order (sizes may repeat with other rates).
    virtual std::vector<TVideoCaptureSetting> CaptureSettings() const = 0;
    /// Takes effect at the next Start.
    virtual void SetCaptureSetting(const TVideoCaptureSetting& setting) = 0;
    virtual TVideoCaptureSetting CaptureSetting() const = 0;
    /// False (and no thread) when the device cannot capture.
    virtual bool Start(TFrameSink sink) = 0;
    virtual void Stop() = 0;
    virtual bool HasTorch() const { return false; }
    virtual void SetTorch(bool /*on*/) {}
};

/// Makes the device for a camera kind; nullptr when there is none.
using TCameraProvider = std::function<std::unique_ptr<ICameraDevice>(TCameraKind)>;
/// Installs the process's provider (an empty function restores the default).
void SetCameraProvider(TCameraProvider provider);
/// The provider in use.
const TCameraProvider& CameraProvider();

/// Draws frame number index of a synthetic stream into frame (already sized).
using TSyntheticFrameRenderer = std::function<void(TBitmap& frame, std::int64_t index)>;
/// What the default provider's synthetic camera shows: the pictures named by
/// KOKIT_CAMERA_PICTURES (files separated by ':') when set, else this renderer when an
/// application installed one, else a plain test pattern.
void SetSyntheticCameraRenderer(TSyntheticFrameRenderer renderer);

/// A camera that makes its frames in code, paced by the framework clock (so a test's
/// manual clock steps it exactly). Offers 640 × 480 and 1280 × 720 at the given rate.
class TSyntheticCamera final : public ICameraDevice {
public:
    TSyntheticCamera(TSyntheticFrameRenderer renderer, double framesPerSecond = 30);
    ~TSyntheticCamera() override;

    std::vector<TVideoCaptureSetting> CaptureSettings() const override;
    void SetCaptureSetting(const TVideoCaptureSetting& setting) override;
    TVideoCaptureSetting CaptureSetting() const override { return FSetting; }
    bool Start(TFrameSink sink) override;
    void Stop() override;
    bool HasTorch() const override { return true; }
    void SetTorch(bool on) override { FTorch = on; }
    bool Torch() const { return FTorch; }

    /// Shows the given pictures in turn, each stretched to the frame.
    static TSyntheticFrameRenderer Slideshow(std::vector<TBitmap> pictures);

private:
    class TWorker;
    TSyntheticFrameRenderer FRenderer;
    double FFramesPerSecond;
    TVideoCaptureSetting FSetting;
    bool FTorch = false;
    std::unique_ptr<TWorker> FWorker;
};

/// The platform's camera as a component: choose a kind and a capture setting, switch it
/// on, and take each sample on the main thread in OnSampleBufferReady.
class TCameraComponent : public TComponent {
public:
    explicit TCameraComponent(TComponent* AOwner);
    ~TCameraComponent() override;

    TCameraKind Kind() const { return FKind; }
    /// Stops the camera and picks the device of the new kind.
    void SetKind(TCameraKind v);
    /// Whether a device stands behind the kind.
    bool HasDevice() const { return FDevice != nullptr; }

    std::vector<TVideoCaptureSetting> AvailableCaptureSettings() const;
    TVideoCaptureSetting CaptureSetting() const;
    /// Takes effect at once when the camera runs (it restarts).
    void SetCaptureSetting(const TVideoCaptureSetting& setting);

    bool Active() const { return FActive; }
    /// Starts or stops capturing. Stopping drops the sample still waiting.
    void SetActive(bool v);

    bool HasFlash() const { return FDevice && FDevice->HasTorch(); }
    TTorchMode TorchMode() const { return FTorchMode; }
    void SetTorchMode(TTorchMode v);
    TFocusMode FocusMode() const { return FFocusMode; }
    void SetFocusMode(TFocusMode v) { FFocusMode = v; }

    /// Copies the newest sample into bitmap (sized to it); false when there is none.
    bool SampleBufferToBitmap(TBitmap& bitmap) const;

    /// A new sample is ready; raised on the main thread.
    TNotifyEvent OnSampleBufferReady;

private:
    struct TMailbox;
    void Deliver(std::uint64_t generation);

    TCameraKind FKind = TCameraKind::Default;
    std::unique_ptr<ICameraDevice> FDevice;
    std::shared_ptr<TMailbox> FMailbox;
    bool FActive = false;
    TTorchMode FTorchMode = TTorchMode::ModeOff;
    TFocusMode FFocusMode = TFocusMode::AutoFocus;
};

} // namespace kokit::fw
