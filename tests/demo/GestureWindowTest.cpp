// The gesture lock screen of screen 26 in real windows on the test display: the
// demonstration pattern dragged with the pointer is accepted and noted in the memo.

#include "MainFormFixtures.h"
#include "ScreenCatalog.h"
#include "screens/Unit26.h"

#include <gtest/gtest.h>

using namespace kokit;
using namespace kokit::fw;
using namespace kokit::fw::test;
using namespace pkokit;

namespace {

/// Moves between two cells, so the pointer passes them as a finger would.
constexpr int kStepsBetweenCells = 6;

class GestureWindow : public pkokit::test::RealMainWindowTest {
protected:
    GestureWindow() { Patience = std::chrono::seconds(6); } // the lock screen slides in
};

} // namespace

TEST_F(GestureWindow, DraggingTheDemonstrationPatternIsAcceptedAndNoted) {
    auto* form26 = dynamic_cast<TForm26*>(OpenScreen(26));
    ASSERT_NE(form26, nullptr);
    TScreenRect screenOnScreen;
    ASSERT_TRUE(WaitForWindow("Form26", screenOnScreen));

    auto* verify = dynamic_cast<TControl*>(form26->FindComponent("KoButton3"));
    ASSERT_NE(verify, nullptr);
    ASSERT_TRUE(ClickAt(screenOnScreen, verify->AbsoluteRect().Center()));

    TScreenRect lockOnScreen;
    ASSERT_TRUE(WaitForWindow("FormGesturePassword", lockOnScreen))
        << "the verification entry did not open the lock screen";
    TFormGesturePassword* lock = TFormGesturePassword::Current();
    ASSERT_NE(lock, nullptr);
    Pump(std::chrono::milliseconds(900)); // the slide and the cells fading in

    const auto cell = [&](char digit) {
        return lock->Rectangles[std::size_t(digit - '1')]->AbsoluteRect().Center();
    };
    const std::string pattern = kDemoPattern;
    ASSERT_TRUE(PointerAt(lockOnScreen, cell(pattern[0]), {"mousedown", "1"}));
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        const TPointF from = cell(pattern[i - 1]), to = cell(pattern[i]);
        for (int s = 1; s <= kStepsBetweenCells; ++s) {
            const float t = float(s) / kStepsBetweenCells;
            EXPECT_TRUE(PointerAt(lockOnScreen, {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t}));
        }
        Pump(std::chrono::milliseconds(60));
    }
    ASSERT_TRUE(XdoTool({"mouseup", "1"})); // whatever the moves did, so the button is not left down

    const std::string expected = std::string("您输入的密码正确：") + kDemoPattern;
    EXPECT_TRUE(PumpUntil([&] {
        const TMemoLines& lines = form26->Memo1->Lines();
        return lines.Count() > 0 && lines[lines.Count() - 1] == expected;
    })) << "the memo did not note the accepted pattern";
    EXPECT_TRUE(PumpUntil([] { return TFormGesturePassword::Current() == nullptr; }));
}
