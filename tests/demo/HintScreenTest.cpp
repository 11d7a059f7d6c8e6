// The hint screen as a user tries it: a button's bubble shows once, the second tap says
// so, and "重新允许提示" lets it show again.

#include "ScreenCatalog.h"

#include "library/core/TempAppDir.h"

#include <kokit/data/ConfigFile.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

TEST(HintScreen, ABubbleShowsOnceUntilHintsAreAllowedAgain) {
    test::TTempAppDir appDir;
    ConfigFileReload();
    THeadlessApplication headless;
    TCommonCustomForm* screen = OpenScreen(24);
    const auto tap = [&](const char* name) {
        auto* c = dynamic_cast<TControl*>(screen->FindComponent(name));
        ASSERT_NE(c, nullptr) << name;
        headless.Click(*screen, c->AbsoluteRect().Center());
        headless.Advance(50);
    };
    const auto bubble = [&] { return screen->FindComponent("KoMyCalloutRectangle_ko"); };
    tap("KoButton35");
    ASSERT_NE(bubble(), nullptr);
    tap("KoButton35");
    EXPECT_EQ(headless.Platform().Messages(),
              std::vector<std::string>{"如果您看到此内容，表示您已经确定点击过提示内容了"});
    tap("KoButton2");
    headless.PressKey(*screen, vkKeys::Escape); // takes the bubble away first
    headless.Advance(50);
    EXPECT_EQ(bubble(), nullptr);
    EXPECT_TRUE(screen->Visible());
    tap("KoButton35");
    EXPECT_NE(bubble(), nullptr) << "shown again after the hints were allowed again";
}

} // namespace
