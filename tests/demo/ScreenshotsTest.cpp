// `PKokit --screenshots` as the README's pictures are made: every screen drawn, the dialog
// screens a second time with a dialog open.

#include "MainFormFixtures.h"
#include "ScreenCatalog.h"
#include "Screenshots.h"

#include <kokit/framework/Bitmap.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

using Screenshots = pkokit::test::HeadlessMainFormTest;

TEST_F(Screenshots, EveryScreenAndTheDialogScreensWithADialogOpen) {
    const std::filesystem::path shots = AppDir.Path() / "shots";
    ASSERT_TRUE(SaveScreenshots(shots.string(), [&](TTimeMs ms) { Headless.Advance(ms); }));
    const auto picture = [&](const std::string& name) {
        TBitmap bitmap(1, 1);
        bitmap.LoadFromFile((shots / (name + ".png")).string());
        return bitmap;
    };
    for (int n = 1; n <= kLastScreen; ++n)
        EXPECT_TRUE(std::filesystem::exists(shots / ("Form" + std::to_string(n) + ".png"))) << n;
    for (int n : {7, 8, 12, 17, 19, 22}) {
        const std::string name = "Form" + std::to_string(n);
        EXPECT_FALSE(picture(name + "-open").Equals(picture(name))) << name << ": nothing opened";
    }
}

} // namespace
