// The full-screen window helper: one answer however a screen closes, the delayed cancel
// and the delayed free, and the slot that makes one screen of a kind at a time.

#include <kokit/screens/KoScreen.h>

#include "screens/ScreenTestSupport.h"

#include <functional>
#include <vector>

namespace kokit::test {
namespace {

constexpr int kCancelled = -1;

/// A screen that answers an int and counts its closing steps.
class TProbeScreen : public TKoModalScreen<int> {
public:
    static inline TScreenTiming NextTiming;

    explicit TProbeScreen(fw::TComponent* AOwner) : TKoModalScreen(AOwner, NextTiming) {
        SetName("ProbeScreen");
        SetClientSize({200, 300});
        CoverMainForm();
    }

    using TKoModalScreen::Cancel;
    using TKoModalScreen::CloseWithoutAnswer;
    using TKoModalScreen::Finish;

    int ClosingStartedCalls = 0, ClosedCalls = 0;

protected:
    int CancelValue() const override { return kCancelled; }
    void ClosingStarted() override { ++ClosingStartedCalls; }
    void Closed() override { ++ClosedCalls; }
};

class KoScreenTest : public ScreenTest {
protected:
    ~KoScreenTest() override {
        Slot.Forget();
        TProbeScreen::NextTiming = {};
    }

    /// A new screen of the slot, shown with the answer procedure.
    TProbeScreen* Open(TScreenTiming timing = {}) {
        TProbeScreen::NextTiming = timing;
        TProbeScreen* screen = Slot.Get();
        screen->KoShowModal([this](fw::TModalResult r, const int& v) { Received.emplace_back(r, v); });
        return screen;
    }

    TScreenSlot<TProbeScreen> Slot;
    std::vector<std::pair<fw::TModalResult, int>> Received;
};

using TAnswerList = std::vector<std::pair<fw::TModalResult, int>>;

TEST_F(KoScreenTest, AnswersOnceHoweverItClosesAndFreesItself) {
    struct Case {
        const char* Name;
        std::function<void(TProbeScreen&)> Close;
        TAnswerList Expected;
    };
    const Case cases[] = {
        {"finish", [](TProbeScreen& s) { s.Finish(fw::mrOk, 7); }, {{fw::mrOk, 7}}},
        {"cancel", [](TProbeScreen& s) { s.Cancel(); }, {{fw::mrCancel, kCancelled}}},
        {"window system", [](TProbeScreen& s) { s.Close(); }, {{fw::mrCancel, kCancelled}}},
        {"without answer", [](TProbeScreen& s) { s.CloseWithoutAnswer(); }, {}},
    };
    for (const Case& c : cases) {
        Received.clear();
        TProbeScreen* screen = Open();
        const fw::TWeakRef<TProbeScreen> alive(screen);
        c.Close(*screen);
        EXPECT_TRUE(screen->Closing()) << c.Name;
        EXPECT_EQ(Slot.Peek(), nullptr) << c.Name;
        // Whatever comes after the first close changes nothing.
        screen->Finish(fw::mrOk, 8);
        screen->Cancel();
        screen->CloseWithoutAnswer();
        screen->Close();
        EXPECT_EQ(Received, c.Expected) << c.Name;
        EXPECT_EQ(screen->ClosingStartedCalls, 1) << c.Name;
        EXPECT_EQ(screen->ClosedCalls, 1) << c.Name;
        Settle();
        EXPECT_FALSE(alive) << c.Name;
    }
}

TEST_F(KoScreenTest, DelayedCancelAnswersAfterItsDelayOrAtAnEarlierClose) {
    const TScreenTiming timing{.CancelDelayMs = 200};
    TProbeScreen* screen = Open(timing);
    const fw::TWeakRef<TProbeScreen> first(screen);
    screen->Cancel();
    EXPECT_TRUE(screen->Closing());
    EXPECT_EQ(screen->ClosingStartedCalls, 1);
    screen->Finish(fw::mrOk, 7); // a result arriving meanwhile is dropped
    Headless.Advance(199);
    EXPECT_TRUE(Received.empty());
    EXPECT_TRUE(screen->Visible());
    Headless.Advance(1);
    EXPECT_EQ(Received, (TAnswerList{{fw::mrCancel, kCancelled}}));
    Settle();
    EXPECT_FALSE(first);

    // Closed by the window system before the delay is over: the cancel answers then.
    Received.clear();
    screen = Open(timing);
    const fw::TWeakRef<TProbeScreen> alive(screen);
    screen->Cancel();
    Headless.Advance(50);
    screen->Close();
    EXPECT_EQ(Received, (TAnswerList{{fw::mrCancel, kCancelled}}));
    Headless.Advance(500);
    EXPECT_EQ(Received.size(), 1u);
    EXPECT_FALSE(alive);
}

TEST_F(KoScreenTest, DelayedFreeKeepsTheClosedScreenHiddenUntilItsTime) {
    TProbeScreen* screen = Open({.ReleaseDelayMs = 100});
    const fw::TWeakRef<TProbeScreen> alive(screen);
    screen->Finish(fw::mrOk, 1);
    Settle();
    EXPECT_TRUE(alive);
    EXPECT_FALSE(screen->Visible());
    Headless.Advance(99);
    screen->Close(); // closing again neither answers nor restarts the wait
    Headless.Advance(1);
    Settle();
    EXPECT_FALSE(alive);
    EXPECT_EQ(Received.size(), 1u);
}

TEST_F(KoScreenTest, SlotOffersOneScreenUntilItStartsClosing) {
    TProbeScreen* first = Open({.CancelDelayMs = 200});
    EXPECT_EQ(Slot.Get(), first);
    EXPECT_EQ(first->ClientSize(), kPhone) << "the screen covers the main window";
    first->Cancel();
    // Its answer is still on its way, but the kind is free for a new screen.
    TProbeScreen* second = Slot.Get();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Name(), "ProbeScreen");
    // Forgotten while open, it stays open and leaves its name to the next one.
    Slot.Forget();
    EXPECT_EQ(Slot.Peek(), nullptr);
    EXPECT_NE(Slot.Get(), second);
    EXPECT_FALSE(second->Closing());
}

} // namespace
} // namespace kokit::test
