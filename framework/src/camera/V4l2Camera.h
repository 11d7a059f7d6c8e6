#pragma once
// A Video4Linux2 capture device: lists its sizes and frame rates, and captures YUYV or
// MJPEG frames through memory-mapped buffers on a thread of its own.

#include <kokit/framework/Camera.h>

#include <memory>
#include <string>
#include <vector>

namespace kokit::fw {

class TV4l2Camera final : public ICameraDevice {
public:
    /// The capture devices present, in device order (/dev/video0 first).
    static std::vector<std::string> DevicePaths();
    /// Opens a device; nullptr when it cannot capture YUYV or MJPEG frames.
    static std::unique_ptr<TV4l2Camera> Open(const std::string& path);
    ~TV4l2Camera() override;

    std::vector<TVideoCaptureSetting> CaptureSettings() const override { return FSettings; }
    void SetCaptureSetting(const TVideoCaptureSetting& setting) override { FSetting = setting; }
    TVideoCaptureSetting CaptureSetting() const override { return FSetting; }
    bool Start(TFrameSink sink) override;
    void Stop() override;
    bool HasTorch() const override { return FHasTorch; }
    void SetTorch(bool on) override;

private:
    class TStream;
    TV4l2Camera(int fd, std::uint32_t pixelFormat);
    void ReadCapabilities();

    int FFd;
    std::uint32_t FPixelFormat;
    std::vector<TVideoCaptureSetting> FSettings;
    TVideoCaptureSetting FSetting;
    bool FHasTorch = false;
    std::unique_ptr<TStream> FStream;
};

} // namespace kokit::fw
