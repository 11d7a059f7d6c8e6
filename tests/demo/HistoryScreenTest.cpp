// The history screen as a user tries it: a search picture saves the field's text as
// history (or asks for one), a tap on the field drops its history down, a tapped entry
// fills the field, and the Back key hides the drop-down before it closes the screen.

#include "MainFormFixtures.h"
#include "ScreenCatalog.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/ListView.h>

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

// The main form's store keeps the history.
using HistoryScreen = pkokit::test::HeadlessMainFormTest;

TEST_F(HistoryScreen, SavedSearchesDropDownAndFillTheField) {
    TCommonCustomForm* screen = OpenScreen(25);
    const auto control = [&](const char* name) {
        auto* c = dynamic_cast<TControl*>(screen->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    };
    const auto tap = [&](const char* name) {
        Headless.Click(*screen, control(name)->AbsoluteRect().Center());
        Headless.Advance(300);
    };
    auto* edit = static_cast<TEdit*>(control("Edit1"));
    tap("Image1");
    EXPECT_EQ(Headless.Platform().Messages().back(), "请先填写您最喜欢的东西");
    edit->SetText("  苹果 ");
    tap("Image1");
    EXPECT_EQ(Headless.Platform().Messages().back(), "苹果搜索记录已经保存");

    edit->SetText("");
    tap("Edit1");
    TComponent* frame = screen->FindComponent("KoMyLiShiListSelectDialog_ko");
    ASSERT_NE(frame, nullptr);
    auto* list = static_cast<TListView*>(frame->FindComponent("KoMyLiShiListSelectDialog_listview_ko"));
    ASSERT_EQ(list->Items().Count(), 1);
    list->OnItemClickEx(list, 0, {}, list->ItemAppearance().Objects().FindObject("T"));
    Headless.Advance(50);
    EXPECT_EQ(edit->Text(), "苹果");

    tap("Edit1"); // closed by the answer: opens again
    EXPECT_TRUE(static_cast<TControl*>(frame)->Visible());
    Headless.PressKey(*screen, vkKeys::HardwareBack);
    EXPECT_FALSE(static_cast<TControl*>(frame)->Visible());
    EXPECT_TRUE(screen->Visible()) << "the first Back only hides the drop-down";
}

} // namespace
