/*
 * Checks when CreateDefaultPlatform returns a platform. Missing display variables, SDL's "dummy"
 * or "offscreen" video drivers, and an X display that cannot be reached all give nullptr. With a
 * real display it gives a TSdlPlatform on a real driver. Each block has its own
 * TScopedEnvironment, so the variables it changes are restored at the end of that block.
 */
#include <kokit/framework/backend/DefaultPlatform.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace kokit::fw;

TEST(DefaultPlatform, NoneWithoutADisplayOrWithSdlsStandInDrivers) {
    {
        TScopedEnvironment env;
        env.Unset("DISPLAY");
        env.Unset("WAYLAND_DISPLAY");
        EXPECT_EQ(CreateDefaultPlatform(), nullptr);
        EXPECT_FALSE(DisplayAvailable());
    }
    // Even with DISPLAY set, each of these drivers yields no platform.
    for (const char* standIn : {"dummy", "offscreen"}) {
        TScopedEnvironment env;
        env.Set("DISPLAY", ":0");
        env.Set("SDL_VIDEODRIVER", standIn);
        EXPECT_EQ(CreateDefaultPlatform(), nullptr) << standIn;
    }
    {
        // A display that is named but cannot be reached.
        TScopedEnvironment env;
        env.Set("DISPLAY", ":4999");
        env.Unset("WAYLAND_DISPLAY");
        env.Set("SDL_VIDEODRIVER", "x11");
        EXPECT_EQ(CreateDefaultPlatform(), nullptr);
    }
}

TEST(DefaultPlatform, SdlOnARealDisplay) {
    // Skips instead of failing when no display can be reached, so headless runs still pass.
    if (!DisplayAvailable()) GTEST_SKIP() << "No display: run under Xvfb (scripts/test.sh starts one)";
    const std::unique_ptr<IPlatform> platform = CreateDefaultPlatform();
    // The default platform must be the SDL one, and its driver must not be one of the drivers that
    // the first test rejects.
    const auto* sdl = dynamic_cast<const TSdlPlatform*>(platform.get());
    ASSERT_NE(sdl, nullptr);
    EXPECT_NE(sdl->VideoDriver(), "dummy");
    EXPECT_NE(sdl->VideoDriver(), "offscreen");
}
