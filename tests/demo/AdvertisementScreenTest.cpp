// The advertisement screen as a user tries it: both entries open the picture, a tap on
// it and the Back key each give their message, and the Back key then closes the screen.

#include "ScreenCatalog.h"

#include <kokit/framework/Image.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

TEST(AdvertisementScreen, PictureTapAndBackKeyAnswerThenBackCloses) {
    THeadlessApplication headless;
    TCommonCustomForm* screen = OpenScreen(22);
    const auto tap = [&](TControl* c) {
        ASSERT_NE(c, nullptr);
        headless.Click(*screen, c->AbsoluteRect().Center());
        headless.Advance(300);
    };
    const auto picture = [&]() -> TControl* {
        TComponent* layout = screen->FindComponent("KoMyAdvertisementPic_LayOut_ko");
        return layout ? dynamic_cast<TControl*>(layout->FindComponent("KoMyAdvertisementPic_ko"))
                      : nullptr;
    };
    tap(dynamic_cast<TControl*>(screen->FindComponent("KoButton35")));
    tap(picture());
    tap(dynamic_cast<TControl*>(screen->FindComponent("KoButton3")));
    ASSERT_NE(picture(), nullptr);
    headless.PressKey(*screen, vkKeys::HardwareBack);
    headless.Advance(300);
    EXPECT_TRUE(screen->Visible()) << "the first Back closes the picture";
    EXPECT_EQ(headless.Platform().Messages(),
              (std::vector<std::string>{"您点击了图片，我可以打开一个广告页面",
                                        "你很坏，竟然不看看我的广告"}));
    headless.PressKey(*screen, vkKeys::HardwareBack);
    EXPECT_FALSE(screen->Visible());
}

} // namespace
