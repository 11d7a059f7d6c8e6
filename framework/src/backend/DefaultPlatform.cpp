#include <kokit/framework/backend/DefaultPlatform.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace kokit::fw {

namespace {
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
    try {
        auto platform = std::make_unique<TSdlPlatform>();
        if (IsRealVideoDriver(platform->VideoDriver())) return platform;
    } catch (const ESdlError&) {
        // No display after all: the caller takes another way.
    }
    return nullptr;
}

bool DisplayAvailable() { return CreateDefaultPlatform() != nullptr; }

} // namespace kokit::fw
