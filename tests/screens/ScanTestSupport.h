#pragma once
// Shared pieces of the scanner tests: a camera fed by hand, a decoder the test holds
// back, and code pictures made by other encoders.

#include <kokit/framework/Camera.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace kokit::testing {

/// A camera device whose frames the test feeds.
class TFedCamera final : public fw::ICameraDevice {
public:
    std::vector<fw::TVideoCaptureSetting> Settings{{640, 480, 30, 30, 30}};
    std::vector<fw::TVideoCaptureSetting> CaptureSettings() const override { return Settings; }
    void SetCaptureSetting(const fw::TVideoCaptureSetting& s) override { Setting = s; }
    fw::TVideoCaptureSetting CaptureSetting() const override { return Setting; }
    bool Start(TFrameSink sink) override {
        Sink = std::move(sink);
        return true;
    }
    void Stop() override { Sink = {}; }
    bool HasTorch() const override { return true; }
    void SetTorch(bool on) override { Torch = on; }

    void Feed(const fw::TBitmap& frame) {
        fw::TBitmap copy = frame;
        if (Sink) Sink(std::move(copy));
    }
    fw::TVideoCaptureSetting Setting;
    TFrameSink Sink;
    bool Torch = false;
};

/// Installs a provider of fed cameras for the test's lifetime; Last is the newest.
struct TFedCameraProvider {
    TFedCamera* Last = nullptr;
    std::vector<fw::TVideoCaptureSetting> Settings{{640, 480, 30, 30, 30}};
    TFedCameraProvider() {
        fw::SetCameraProvider([this](fw::TCameraKind) {
            auto camera = std::make_unique<TFedCamera>();
            camera->Settings = Settings;
            Last = camera.get();
            return camera;
        });
    }
    ~TFedCameraProvider() { fw::SetCameraProvider({}); }
};

/// A decoder that blocks each call until the test releases it, and answers Answer.
class THeldDecoder {
public:
    std::string Decode(int regionWidth, int regionHeight) {
        std::unique_lock lock(FMutex);
        ++FStarted;
        Regions.emplace_back(regionWidth, regionHeight);
        FChanged.notify_all();
        FChanged.wait(lock, [&] { return FReleased >= FStarted; });
        return Answer;
    }
    void ReleaseOne() {
        std::lock_guard lock(FMutex);
        ++FReleased;
        FChanged.notify_all();
    }
    void ReleaseAll() {
        std::lock_guard lock(FMutex);
        FReleased = 1 << 30;
        FChanged.notify_all();
    }
    int Started() {
        std::lock_guard lock(FMutex);
        return FStarted;
    }
    std::string Answer;
    std::vector<std::pair<int, int>> Regions;

private:
    std::mutex FMutex;
    std::condition_variable FChanged;
    int FStarted = 0, FReleased = 0;
};

inline std::string ScanSample(const std::string& name) {
    const char* dir = std::getenv("KOKIT_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/scan/" + name;
}

} // namespace kokit::testing
