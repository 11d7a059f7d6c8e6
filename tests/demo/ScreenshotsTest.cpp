// `PKokit --screenshots` as the README's pictures are made: every screen drawn, the dialog
// screens a second time with a dialog open.

#include "Screenshots.h"
#include "ScreenCatalog.h"
#include "Unit1.h"

#include <kokit/core/AppPaths.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

namespace fs = std::filesystem;

TEST(Screenshots, EveryScreenAndTheDialogScreensWithADialogOpen) {
    const fs::path root = fs::temp_directory_path() / ("pkokit-shots-" + std::to_string(::getpid()));
    SetAppDirForTesting((root / "data").string());
    {
        THeadlessApplication headless;
        Form1 = headless.App().CreateForm<TForm1>();
        ASSERT_TRUE(SaveScreenshots((root / "shots").string(),
                                    [&](TTimeMs ms) { headless.Advance(ms); }));
        Form1 = nullptr;
    }
    const auto picture = [&](const std::string& name) {
        TBitmap bitmap(1, 1);
        bitmap.LoadFromFile((root / "shots" / (name + ".png")).string());
        return bitmap;
    };
    for (int n = 1; n <= kLastScreen; ++n)
        EXPECT_TRUE(fs::exists(root / "shots" / ("Form" + std::to_string(n) + ".png"))) << n;
    for (int n : {7, 8, 12, 17, 19, 22}) {
        const std::string name = "Form" + std::to_string(n);
        EXPECT_FALSE(picture(name + "-open").Equals(picture(name))) << name << ": nothing opened";
    }
    SetAppDirForTesting("");
    fs::remove_all(root);
}

} // namespace
