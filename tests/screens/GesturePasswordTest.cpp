// The gesture lock screen driven by headless pointer and key input: patterns from drags,
// both modes, the links, the Back key, one answer per input, the show sequence on the
// test clock, and the one-screen-per-process reference.

#include <kokit/screens/KoGesturePassword.h>

#include "screens/ScreenTestSupport.h"

#include <kokit/framework/Application.h>

namespace kokit::test {
namespace {

using fw::TPointF;

/// Long enough for the slide to put the cells in place (their fading in does not matter
/// to the pointer).
constexpr fw::TTimeMs kSlideMs = 320;

class GesturePasswordTest : public ScreenTest {
protected:
    // Patterns reported through OnGetPassword are collected in Verified, in the order they arrive.
    GesturePasswordTest() {
        Component = new TKoGesturePassword(Host);
        Component->SetOnGetPassword([this](const std::string& p) { Verified.push_back(p); });
    }

    // An empty right password is the capture setup used by the capture tests. The screen is shown
    // modally so that its result and pattern reach Answers. The clock is then run past the slide
    // so the cells are at their final positions.
    TFormGesturePassword* OpenCapture() {
        Component->SetRightPassword("");
        TFormGesturePassword* screen = Component->GesturePasswordForm();
        screen->KoShowModal(Answers.Proc());
        Headless.Advance(kSlideMs);
        return screen;
    }
    // Verification shows the screen without a modal callback, so a right pattern reaches only
    // Verified.
    TFormGesturePassword* OpenVerification(const std::string& right) {
        Component->SetRightPassword(right);
        TFormGesturePassword* screen = Component->GesturePasswordForm();
        screen->Show();
        Headless.Advance(kSlideMs);
        return screen;
    }
    // Digits 1…9 map to Rectangles[0…8]. The centre is taken in absolute coordinates so it can be
    // fed to the pointer helpers.
    static TPointF Cell(const TFormGesturePassword& screen, int digit) {
        return screen.Rectangles[std::size_t(digit - 1)]->AbsoluteRect().Center();
    }
    /// Drags through the cells of a digit string ("147").
    void Draw(TFormGesturePassword& screen, const std::string& digits) {
        std::vector<TPointF> points;
        // Subtracting '0' turns each character into its digit, so "147" visits cells 1, 4 and 7.
        for (char d : digits) points.push_back(Cell(screen, d - '0'));
        DragThrough(screen, points);
    }

    TKoGesturePassword* Component = nullptr;
    TAnswers Answers;
    std::vector<std::string> Verified;
};

TEST_F(GesturePasswordTest, CaptureAnswersTheCellsInTheOrderTheDragPassedThem) {
    struct TCase {
        const char* Drag;
        const char* Pattern;
    };
    // Each drag string is also the expected pattern: every cell passed is appended in order,
    // repeats included.
    const TCase cases[] = {
        {"147", "147"},     // down the left column
        {"121", "121"},     // a cell passed again counts again
        {"85247", "85247"}, // the demonstration pattern
        {"5", "5"},         // a tap on one cell
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Drag);
        // Answers is reset for each case, so each case checks exactly one answer.
        Answers.Received.clear();
        TFormGesturePassword* screen = OpenCapture();
        Draw(*screen, c.Drag);
        ASSERT_EQ(Answers.Received.size(), 1u);
        EXPECT_EQ(Answers.Received[0].first, fw::mrOk);
        EXPECT_EQ(Answers.Received[0].second, c.Pattern);
        EXPECT_EQ(TFormGesturePassword::Current(), nullptr) << "the screen stays registered";
        // Settle lets the answered screen close and free itself before the next case opens a new
        // one.
        Settle();
    }
}

TEST_F(GesturePasswordTest, BackgroundClickInCaptureAnswersAnEmptyPattern) {
    TFormGesturePassword* screen = OpenCapture();
    // (10, 10) is on the background, away from the grid.
    Headless.Click(*screen, {10, 10});
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0], std::make_pair(fw::mrOk, std::string()));
}

TEST_F(GesturePasswordTest, ProgressShowsOneStarPerCellAndNeverTheDigits) {
    TFormGesturePassword* screen = OpenCapture();
    Headless.MouseDown(*screen, Cell(*screen, 1));
    Headless.MouseMove(*screen, Cell(*screen, 2));
    Headless.MouseMove(*screen, Cell(*screen, 3));
    // Three cells give three stars while the pointer is still down; Pattern holds the digits
    // themselves.
    EXPECT_EQ(screen->Text1->Text(), "***");
    EXPECT_EQ(screen->Pattern(), "123");
    Headless.MouseUp(*screen, Cell(*screen, 3));
}

TEST_F(GesturePasswordTest, VerificationKeepsTheScreenOnAWrongPatternAndAcceptsTheRightOne) {
    TFormGesturePassword* screen = OpenVerification("85247");
    Draw(*screen, "123");
    // A wrong pattern shows WrongPasswordText, leaves the screen current and reports nothing to
    // OnGetPassword.
    EXPECT_EQ(screen->Text1->Text(), TKoPasswordScreen::WrongPasswordText);
    EXPECT_EQ(TFormGesturePassword::Current(), screen);
    EXPECT_TRUE(Verified.empty());

    Headless.MouseDown(*screen, Cell(*screen, 8));
    EXPECT_EQ(screen->Text1->Text(), "*") << "the next press clears the prompt";
    // The press on 8 is released at once so the next drag starts afresh.
    Headless.MouseUp(*screen, Cell(*screen, 8));
    Draw(*screen, "85247");
    // The right pattern is reported once, and the screen is no longer current.
    EXPECT_EQ(Verified, std::vector<std::string>{"85247"});
    EXPECT_EQ(TFormGesturePassword::Current(), nullptr);
    Settle();
}

TEST_F(GesturePasswordTest, WrongAttemptsAreUnlimitedUnlessTheApplicationSetsALimit) {
    TFormGesturePassword* screen = OpenVerification("85247");
    // Five wrong attempts with no limit set leave the screen open.
    for (int i = 0; i < 5; ++i) Draw(*screen, "123");
    EXPECT_EQ(TFormGesturePassword::Current(), screen);
    // The screen is closed and settled by hand so a fresh one can be opened with the limit.
    screen->Close();
    Settle();

    int gaveUp = 0;
    // With a limit of 2, the first wrong pattern does not call OnTooManyAttempts. The second one
    // calls it and cancels with an empty pattern.
    Component->SetMaxAttempts(2);
    Component->SetOnTooManyAttempts([&](fw::TComponent*) { ++gaveUp; });
    Component->SetRightPassword("85247");
    screen = Component->GesturePasswordForm();
    screen->KoShowModal(Answers.Proc());
    Headless.Advance(kSlideMs);
    Draw(*screen, "123");
    EXPECT_EQ(gaveUp, 0);
    Draw(*screen, "456");
    EXPECT_EQ(gaveUp, 1);
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0], std::make_pair(fw::mrCancel, std::string()));
    EXPECT_EQ(TFormGesturePassword::Current(), nullptr);
}

TEST_F(GesturePasswordTest, BackKeyCancelsWithAnEmptyPattern) {
    // Both the hardware Back key and Escape are checked, each on a fresh screen.
    for (int key : {fw::vkKeys::HardwareBack, fw::vkKeys::Escape}) {
        Answers.Received.clear();
        TFormGesturePassword* screen = OpenCapture();
        EXPECT_EQ(Headless.PressKey(*screen, key), 0) << "the key is consumed";
        ASSERT_EQ(Answers.Received.size(), 1u);
        EXPECT_EQ(Answers.Received[0], std::make_pair(fw::mrCancel, std::string()));
        Settle();
    }
}

TEST_F(GesturePasswordTest, LinksCallTheirHandlerAndCloseOnlyWhenThereIsOne) {
    TFormGesturePassword* screen = OpenCapture();
    // Text13 is clicked while no link handler has been set.
    Headless.Click(*screen, screen->Text13->AbsoluteRect().Center());
    EXPECT_EQ(TFormGesturePassword::Current(), screen) << "a link without a handler does nothing";
    EXPECT_TRUE(Answers.Received.empty()) << "a press on a link draws nothing";

    fw::TComponent* sender = nullptr;
    // Only the forgot-password handler is set. It receives the clicked link as sender, and the
    // screen then answers mrCancel and closes.
    Component->SetOnForgotPasswordProc([&](fw::TComponent* s) { sender = s; });
    Headless.Click(*screen, screen->Text12->AbsoluteRect().Center());
    EXPECT_EQ(sender, screen->Text12);
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0].first, fw::mrCancel);
    EXPECT_EQ(TFormGesturePassword::Current(), nullptr);
}

TEST_F(GesturePasswordTest, ReleasePanEndAndBackInOneFrameAnswerOnce) {
    TFormGesturePassword* screen = OpenCapture();
    int closes = 0;
    // The wrapper counts closes and then calls the handler it replaced, so the screen's own
    // closing still runs. previous is captured by value so it outlives this scope.
    const auto previous = screen->OnClose;
    screen->OnClose = [&, previous](fw::TComponent* s, fw::TCloseAction& a) {
        ++closes;
        previous(s, a);
    };
    // A drag long enough to be a pan: its end and the release arrive together.
    Draw(*screen, "147");
    // Back and a background click after the answer must add neither an answer nor a second close.
    Headless.PressKey(*screen, fw::vkKeys::HardwareBack);
    Headless.Click(*screen, {10, 10});
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0], std::make_pair(fw::mrOk, std::string("147")));
    EXPECT_EQ(closes, 1);
    Settle();

    // Back first: the release that follows in the same frame answers nothing.
    Answers.Received.clear();
    screen = OpenCapture();
    Headless.MouseDown(*screen, Cell(*screen, 1));
    Headless.MouseMove(*screen, Cell(*screen, 4));
    // Back arrives mid-drag, cancelling before the release.
    Headless.PressKey(*screen, fw::vkKeys::HardwareBack);
    Headless.MouseUp(*screen, Cell(*screen, 4));
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0].first, fw::mrCancel);
}

TEST_F(GesturePasswordTest, ShowingSlidesUpThenFadesInTheGridAndTheCellsInTurn) {
    TFormGesturePassword* screen = Component->GesturePasswordForm();
    screen->Show();
    // Before any time passes, the content sits one client height down, below the visible area, and
    // the grid is transparent.
    EXPECT_FLOAT_EQ(screen->Layout_Content->Position().Y, screen->ClientHeight());
    EXPECT_FLOAT_EQ(screen->GridPanelLayout1->Opacity(), 0);
    // Cell n fades in from 0.2 s + (n − 1) × 0.05 s, for 0.05 s.
    Headless.Advance(330);
    EXPECT_FLOAT_EQ(screen->Layout_Content->Position().Y, 0);
    EXPECT_FLOAT_EQ(screen->GridPanelLayout1->Opacity(), 1);
    EXPECT_FLOAT_EQ(screen->Rectangles[1]->Opacity(), 1);
    EXPECT_FLOAT_EQ(screen->Rectangles[3]->Opacity(), 0);
    EXPECT_FLOAT_EQ(screen->Rectangles[8]->Opacity(), 0);
    // By 730 ms, cell 9 has finished its 600…650 ms fade.
    Headless.Advance(400);
    EXPECT_NEAR(screen->Rectangles[8]->Opacity(), 1, 0.01f);
}

TEST_F(GesturePasswordTest, TheCellUnderTheHeldPointerFadesWhileItIsThere) {
    TFormGesturePassword* screen = OpenCapture();
    Headless.MouseDown(*screen, Cell(*screen, 1));
    Headless.MouseMove(*screen, Cell(*screen, 2));
    // After 150 ms with the pointer held on cell 2, its image has reached kHoverOpacity. Cell 1,
    // which the pointer has left, is back at full opacity.
    Headless.Advance(150);
    EXPECT_NEAR(screen->CellImages[1]->Opacity(), TFormGesturePassword::kHoverOpacity, 0.01f);
    EXPECT_NEAR(screen->CellImages[0]->Opacity(), 1, 0.01f);
    Headless.MouseUp(*screen, Cell(*screen, 2));
}

TEST_F(GesturePasswordTest, UseNameCreatesTheScreenWithoutShowingIt) {
    // Setting the name creates the screen hidden and shows the name in Text2.
    Component->SetUseName("小明");
    TFormGesturePassword* screen = TFormGesturePassword::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->Visible());
    EXPECT_EQ(screen->Text2->Text(), "小明");
    EXPECT_EQ(Component->GesturePasswordForm(), screen) << "one screen per process";
}

TEST_F(GesturePasswordTest, AClosingScreenNeverClearsTheReferenceToItsSuccessor) {
    TFormGesturePassword* first = OpenCapture();
    // A weak reference observes the first screen without keeping it alive.
    const fw::TWeakRef<TFormGesturePassword> firstRef(first);
    // Back answers and starts closing the first screen.
    Headless.PressKey(*first, fw::vkKeys::HardwareBack);
    // Opened again before the first one is freed (from its own answer, for example).
    TFormGesturePassword* second = Component->GesturePasswordForm();
    EXPECT_NE(second, first);
    Settle();
    EXPECT_FALSE(firstRef) << "a closed screen frees itself";
    // Freeing the first screen leaves Current pointing at the second.
    EXPECT_EQ(TFormGesturePassword::Current(), second);
}

TEST_F(GesturePasswordTest, ClosingByTheWindowSystemAnswersCancel) {
    TFormGesturePassword* screen = OpenCapture();
    // Close called directly, not through a link or a key, still answers mrCancel.
    screen->Close();
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0].first, fw::mrCancel);
}

} // namespace
} // namespace kokit::test
