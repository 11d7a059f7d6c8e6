// The download screen as a user tries it: an entry starts a download of the demo's own
// sample file, the overlay shows how far it got, and the cancel picture ends it with a
// message.

#include "DialogScreen.h"
#include "ScreenCatalog.h"

#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/MainThread.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <regex>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

constexpr const char* LayoutPrefix = "KoMyDownLoadDialog_LayOut_ko";

TLayout* DownloadOverlay(TCommonCustomForm& screen) {
    for (int i = 0; i < screen.ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLayout*>(screen.Components(i));
            l && l->Name().rfind(LayoutPrefix, 0) == 0)
            return l;
    return nullptr;
}

template <typename T> T* FindIn(TFmxObject& root, const std::function<bool(T&)>& match) {
    for (TFmxObject* child : root.ChildList()) {
        if (auto* typed = dynamic_cast<T*>(child); typed && match(*typed)) return typed;
        if (T* found = FindIn(*child, match)) return found;
    }
    return nullptr;
}

TEST(DownloadScreen, ShowsProgressOfTheSampleAndCancelsWithAMessage) {
    ::unsetenv("PKOKIT_DOWNLOAD_URL");
    THeadlessApplication headless;
    TCommonCustomForm* screen = OpenScreen(21);
    auto* entry = dynamic_cast<TControl*>(screen->FindComponent("KoButton3"));
    ASSERT_NE(entry, nullptr);
    headless.Click(*screen, entry->AbsoluteRect().Center());
    headless.Advance(300); // the slide-in, and the pause before the request
    TLayout* overlay = DownloadOverlay(*screen);
    ASSERT_NE(overlay, nullptr);

    // Wait (in real time: the transfer is real) until the caption shows a proportion.
    const std::regex progress(R"(后台运行\(\d+\.\d\dM/4\.00M\))");
    auto* caption = FindIn<TText>(*overlay, [](TText& t) {
        return t.Name().rfind("KoDownLoadDialog_Bottoms_ok_Text_ko", 0) == 0;
    });
    ASSERT_NE(caption, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::regex_match(caption->Text(), progress) && std::chrono::steady_clock::now() < deadline) {
        CheckSynchronize(10);
        headless.Advance(50);
    }
    EXPECT_TRUE(std::regex_match(caption->Text(), progress)) << caption->Text();

    auto* cancel = FindIn<TImage>(*overlay, [](TImage&) { return true; });
    ASSERT_NE(cancel, nullptr);
    headless.Click(*screen, cancel->AbsoluteRect().Center());
    while (headless.Platform().Messages().empty() && std::chrono::steady_clock::now() < deadline) {
        CheckSynchronize(10);
        headless.Advance(20);
    }
    EXPECT_EQ(headless.Platform().Messages(), std::vector<std::string>{"下载失败：您取消下载了"});
    WaitForBackgroundWork();
}

} // namespace
