#include <kokit/framework/FileChooser.h>
#include <kokit/framework/backend/DefaultPlatform.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace kokit::fw {

namespace {
// An X server busy with other clients may drop a new connection before it answers; a
// few tries with growing pauses (under half a second in all) tell that apart from a
// display that is not there.
constexpr int kConnectAttempts = 5;
constexpr std::chrono::milliseconds kFirstRetryPause{25};

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

/// SDL's stand-ins make windows that nobody sees and that get no input.
bool IsRealVideoDriver(std::string_view driver) {
    constexpr std::array<std::string_view, 3> kStandIns{"dummy", "offscreen", "evdev"};
    return !driver.empty() &&
           std::find(kStandIns.begin(), kStandIns.end(), driver) == kStandIns.end();
}
} // namespace

std::unique_ptr<IPlatform> CreateDefaultPlatform() {
    if (!DisplayNamed()) return nullptr;
    std::chrono::milliseconds pause = kFirstRetryPause;
    for (int attempt = 1; attempt <= kConnectAttempts; ++attempt) {
        try {
            auto platform = std::make_unique<TSdlPlatform>();
            // SDL falls back to a stand-in when the named display dropped the connection:
            // that too only means "not reachable this time".
            if (IsRealVideoDriver(platform->VideoDriver())) {
                // Without zenity the user still gets a file dialog: our own.
                platform->SetOpenFileFallback(RunFileChooser);
                return platform;
            }
        } catch (const ESdlError&) {
            // Not reachable this time; after the last try the caller takes another way.
        }
        if (attempt < kConnectAttempts) std::this_thread::sleep_for(pause);
        pause *= 2;
    }
    return nullptr;
}

bool DisplayAvailable() { return CreateDefaultPlatform() != nullptr; }

} // namespace kokit::fw
