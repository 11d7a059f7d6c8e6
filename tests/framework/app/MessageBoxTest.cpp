#include "framework/controls/ControlsTestSupport.h"

#include <kokit/framework/Application.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit::fw {
namespace {

using MessageBoxTest = TControlsTest;

// A message box blocks the loop until it is dismissed; what the tap that opened it changed
// (a menu hidden, a sheet closed) must already be on screen behind it.
TEST_F(MessageBoxTest, PaintsWhatChangedBeforeTheBoxBlocks) {
    auto* menu = Add<TControl>(Form, {10, 10, 50, 50});
    App.Render(*Form);
    menu->SetVisible(false);
    ASSERT_TRUE(Form->NeedsRepaint());

    ShowMessage("您点击了：复制按钮");

    EXPECT_FALSE(Form->NeedsRepaint());
    EXPECT_EQ(App.Platform().Messages(), std::vector<std::string>{"您点击了：复制按钮"});
}

} // namespace
} // namespace kokit::fw
