/*
 * Picks the camera device each kind gets, steered by environment variables. KOKIT_CAMERA set to
 * "none" gives no camera, "synthetic" gives the synthetic camera, and "device" gives only a
 * Video4Linux2 device; any other value, unset included, tries a device first and falls back to the
 * synthetic camera. The synthetic camera shows a slideshow of KOKIT_CAMERA_PICTURES, otherwise an
 * installed renderer, otherwise grey and white bars. SetCameraProvider replaces the whole choice,
 * and an empty provider brings back the default.
 */
#include <kokit/framework/Camera.h>

#include "V4l2Camera.h"

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>

namespace kokit::fw {

namespace {
constexpr double kDefaultSyntheticRate = 30;
constexpr double kMaxSyntheticRate = 1000;

// An unset variable reads as an empty string.
std::string Setting(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

/// Grey and white bars: something moving-free to look at when nothing else was chosen.
void TestPattern(TBitmap& frame, std::int64_t) {
    TBitmapData data;
    if (!frame.Map(TMapAccess::Write, data)) return;
    for (int y = 0; y < data.Height; ++y)
        for (int x = 0; x < data.Width; ++x)
            data.Scanline(y)[x] = ((x / 40) % 2) ? 0xFFFFFFFFu : 0xFF808080u;
    frame.Unmap(data);
}

// Guards the installed renderer, which SetSyntheticCameraRenderer can replace from another thread.
std::mutex& RendererMutex() {
    static std::mutex m;
    return m;
}
TSyntheticFrameRenderer& InstalledRenderer() {
    static TSyntheticFrameRenderer renderer;
    return renderer;
}

TSyntheticFrameRenderer SyntheticRenderer() {
    if (const std::string files = Setting("KOKIT_CAMERA_PICTURES"); !files.empty()) {
        std::vector<TBitmap> pictures;
        std::istringstream list(files);
        // The list is colon-separated, so "a.png:b.png" yields two files.
        for (std::string file; std::getline(list, file, ':');) {
            try {
                // The bitmap is appended before loading, so a failed load must remove it again.
                pictures.emplace_back().LoadFromFile(file);
            } catch (const EBitmapError&) {
                pictures.pop_back(); // an unreadable file is left out of the stream
            }
        }
        // When no listed file loads, the installed renderer or the test pattern is used instead.
        if (!pictures.empty()) return TSyntheticCamera::Slideshow(std::move(pictures));
    }
    std::lock_guard lock(RendererMutex());
    // The renderer is copied under the lock, so a later replacement does not affect a camera
    // already made.
    return InstalledRenderer() ? InstalledRenderer() : TSyntheticFrameRenderer(TestPattern);
}

double SyntheticRate() {
    // atof yields 0 for text that is not a number; for example "abc", "0" or "2000" all fall back
    // to 30 frames per second.
    const double rate = std::atof(Setting("KOKIT_CAMERA_FPS").c_str());
    return rate > 0 && rate <= kMaxSyntheticRate ? rate : kDefaultSyntheticRate;
}

/// Cameras in device order: the first serves the front (and default) kind, the second
/// the back kind; with one device both kinds use it.
std::unique_ptr<ICameraDevice> V4l2Device(TCameraKind kind) {
    // Devices are opened in order until two open; the others are never opened.
    const std::vector<std::string> paths = TV4l2Camera::DevicePaths();
    std::vector<std::unique_ptr<TV4l2Camera>> cameras;
    for (const std::string& path : paths) {
        if (auto camera = TV4l2Camera::Open(path)) cameras.push_back(std::move(camera));
        if (cameras.size() == 2) break;
    }
    if (cameras.empty()) return nullptr;
    // With a single device both kinds get it.
    const std::size_t index = kind == TCameraKind::BackCamera && cameras.size() > 1 ? 1 : 0;
    return std::move(cameras[index]);
}

std::unique_ptr<ICameraDevice> DefaultDevice(TCameraKind kind) {
    const std::string choice = Setting("KOKIT_CAMERA");
    if (choice == "none") return nullptr;
    if (choice != "synthetic") {
        if (auto device = V4l2Device(kind)) return device;
        if (choice == "device") return nullptr;
    }
    return std::make_unique<TSyntheticCamera>(SyntheticRenderer(), SyntheticRate());
}

TCameraProvider& Provider() {
    static TCameraProvider provider = DefaultDevice;
    return provider;
}
} // namespace

void SetCameraProvider(TCameraProvider provider) {
    // An empty provider restores the default chooser.
    Provider() = provider ? std::move(provider) : TCameraProvider(DefaultDevice);
}

const TCameraProvider& CameraProvider() { return Provider(); }

void SetSyntheticCameraRenderer(TSyntheticFrameRenderer renderer) {
    std::lock_guard lock(RendererMutex());
    InstalledRenderer() = std::move(renderer);
}

} // namespace kokit::fw
