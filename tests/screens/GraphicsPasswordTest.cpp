// The picture-pattern control and its lock screen: strokes across the cells, the
// geometry of the cells, what is drawn while the pointer is down, the looks, and the
// screen's answers.

#include <kokit/screens/KoGraphicsPassword.h>

#include "screens/ScreenTestSupport.h"

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/backend/HeadlessPlatform.h>

namespace kokit::test {
namespace {

using fw::TPointF;

// The side of the square pattern control. Cell sides derive from it as kGrid / 3 − kCellGap.
constexpr float kGrid = 304;

class PasswordLayoutTest : public ScreenTest {
protected:
    PasswordLayoutTest() {
        // The control is placed at 8, 100 in the host, so anything with a y above 100 lies outside
        // it. Every finished stroke's pattern is recorded, including empty ones.
        Layout = new TPasswordLayout(Host);
        Layout->SetParent(Host);
        Layout->SetBounds(8, 100, kGrid, kGrid);
        Layout->OnEnterCompleteEvent = [this](fw::TComponent*, const std::string& p) {
            Events.push_back(p);
        };
    }
    TPointF Cell(int digit) const {
        // Digits 1 to 9 map to Items indices 0 to 8, and each cell centre is turned into host
        // coordinates for the pointer.
        return Layout->LocalToAbsolute(Layout->Items()[std::size_t(digit - 1)]->Center());
    }
    void Draw(const std::string& digits) {
        std::vector<TPointF> points;
        for (char d : digits) points.push_back(Cell(d - '0'));
        // One unbroken press through the centres, released at the last one.
        DragThrough(*Host, points);
    }

    TPasswordLayout* Layout = nullptr;
    std::vector<std::string> Events;
};

// A stroke reports exactly one pattern. A cell already chosen is skipped, so "1232" gives "123"
// and "121" gives only two cells. Fewer cells than LeastCount report an empty pattern. After each
// stroke the selection is cleared again.
TEST_F(PasswordLayoutTest, AStrokeGivesEachCellOnceAndOnlyFromLeastCountCellsOn) {
    struct TCase {
        const char* Drag;
        const char* Pattern;
    };
    const TCase cases[] = {
        {"147", "147"},
        {"121", ""},      // cell 1 again is not added: two cells are too few
        {"1232", "123"},  // passing a chosen cell adds nothing
        {"12", ""},       // fewer than LeastCount
        {"85247", "85247"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Drag);
        Events.clear();
        Draw(c.Drag);
        EXPECT_EQ(Events, std::vector<std::string>{c.Pattern}) << "one event per stroke";
        EXPECT_EQ(Layout->PassWord(), c.Pattern);
        EXPECT_TRUE(Layout->SelectedItems().empty());
    }
    // Lowering LeastCount to 2 lets a two-cell stroke through.
    Layout->SetLeastCount(2);
    Events.clear();
    Draw("12");
    EXPECT_EQ(Events, std::vector<std::string>{"12"});
}

TEST_F(PasswordLayoutTest, ReadingPassWordEmptiesIt) {
    Draw("147");
    EXPECT_EQ(Layout->PassWord(), "147");
    // A second read returns nothing, because reading PassWord clears it.
    EXPECT_EQ(Layout->PassWord(), "");
}

TEST_F(PasswordLayoutTest, LeavingTheControlEndsTheStrokeLikeLifting) {
    Headless.MouseDown(*Host, Cell(1));
    Headless.MouseMove(*Host, Cell(2));
    Headless.MouseMove(*Host, Cell(3));
    // y 50 is above the control's top at 100. Leaving the control reports "123" at once and ends
    // the press state, so the later moves and release form no new stroke.
    Headless.MouseMove(*Host, {Cell(3).X, 50}); // above the control
    EXPECT_EQ(Events, std::vector<std::string>{"123"});
    EXPECT_FALSE(Layout->IsDown());
    Headless.MouseMove(*Host, Cell(6));
    Headless.MouseUp(*Host, Cell(6));
    EXPECT_EQ(Events.size(), 1u) << "the rest of the press is no stroke";
}

TEST_F(PasswordLayoutTest, CellSquaresFollowTheSizeAndThePicturesSitInsideThem) {
    const float side = kGrid / 3 - TPasswordLayout::kCellGap; // 91.33
    EXPECT_NEAR(Layout->ItemSize(), side, 0.01f);
    // Item 4 is the middle cell of the default 3 × 3 grid. Its picture rect is 30 smaller than the
    // cell and its pointer rect 30 larger.
    const TPasswordItem& centre = *Layout->Items()[4];
    EXPECT_NEAR(centre.LocalRectA().Width(), side, 0.01f);
    EXPECT_NEAR(centre.CliRect().Width(), side - 30, 0.01f); // about 61.33
    EXPECT_NEAR(centre.PointRect().Width(), side + 30, 0.01f);
    EXPECT_NEAR(centre.Center().X, kGrid / 2, 0.01f);

    // Items follow rows × columns. Four columns over the default three rows make 12 items, and
    // zero rows make none.
    Layout->SetColumnCount(4);
    EXPECT_EQ(Layout->Items().size(), 12u);
    Layout->SetRowCount(0);
    EXPECT_TRUE(Layout->Items().empty());
}

TEST_F(PasswordLayoutTest, TheLineIsDrawnOnlyWhileThePointerIsDown) {
    Layout->SetLineColor(0xFFFF0000);
    Layout->SetLineWidth(9);
    // The midpoint between cells 1 and 2 lies outside both cell squares, so a red pixel there can
    // only come from the line.
    const TPointF between{(Cell(1).X + Cell(2).X) / 2, Cell(1).Y}; // outside both squares
    const auto red = [&] {
        const fw::TBitmap& picture = Headless.Render(*Host);
        return picture.GetPixel(int(between.X), int(between.Y)) == 0xFFFF0000;
    };
    Headless.MouseDown(*Host, Cell(1));
    Headless.MouseMove(*Host, between);
    EXPECT_TRUE(red()) << "the line follows the pointer outside the cells";
    Headless.MouseMove(*Host, Cell(2));
    EXPECT_TRUE(red()) << "the segment between chosen cells";
    Headless.MouseUp(*Host, Cell(2));
    EXPECT_FALSE(red());
}

TEST_F(PasswordLayoutTest, AFreedPictureControlIsForgotten) {
    auto* circle = new fw::TImage(Host);
    circle->Bitmap() = fw::TBitmap(4, 4);
    Layout->SetCircle(circle);
    EXPECT_EQ(Layout->Circle(), circle);
    delete circle;
    // Deleting the picture control clears the layout's reference to it, and painting afterwards
    // must still succeed.
    EXPECT_EQ(Layout->Circle(), nullptr);
    Headless.Render(*Host); // paints without the picture
}

class GraphicsPasswordTest : public ScreenTest {
protected:
    GraphicsPasswordTest() { Component = new TKoGraphicsPassword(Host); }

    // An empty right password puts the screen in capture mode, where the first long enough pattern
    // is the answer. A non-empty one makes the screen check the drawn pattern against it.
    TFormGraphicsPassword* Open(const std::string& right) {
        Component->SetRightPassword(right);
        TFormGraphicsPassword* screen = Component->GraphicsPasswordForm();
        screen->KoShowModal(Answers.Proc());
        Settle();
        return screen;
    }
    void Draw(TFormGraphicsPassword& screen, const std::string& digits) {
        std::vector<TPointF> points;
        for (char d : digits)
            points.push_back(screen.PasswordLayout->LocalToAbsolute(
                screen.PasswordLayout->Items()[std::size_t(d - '1')]->Center()));
        DragThrough(screen, points);
    }

    TKoGraphicsPassword* Component = nullptr;
    TAnswers Answers;
};

// "12" is below the least count, so the screen gives no answer and stays current. "147" answers
// mrOk with the pattern and leaves the current slot.
TEST_F(GraphicsPasswordTest, CaptureIgnoresShortStrokesAndAnswersTheFirstPattern) {
    TFormGraphicsPassword* screen = Open("");
    Draw(*screen, "12");
    EXPECT_TRUE(Answers.Received.empty());
    EXPECT_EQ(TFormGraphicsPassword::Current(), screen);
    Draw(*screen, "147");
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0], std::make_pair(fw::mrOk, std::string("147")));
    EXPECT_EQ(TFormGraphicsPassword::Current(), nullptr);
}

TEST_F(GraphicsPasswordTest, VerificationLinksAndClose) {
    std::vector<std::string> verified;
    int forgot = 0;
    Component->SetOnGetPassword([&](const std::string& p) { verified.push_back(p); });
    Component->SetOnForgotPasswordProc([&](fw::TComponent*) { ++forgot; });
    TFormGraphicsPassword* screen = Open("85247");

    // A wrong pattern shows WrongPasswordText and keeps the screen open. The forgot link calls its
    // handler without closing the screen. The right pattern calls OnGetPassword and then answers
    // mrOk.
    Draw(*screen, "123");
    EXPECT_EQ(screen->Text1->Text(), TKoPasswordScreen::WrongPasswordText);
    Headless.Click(*screen, screen->Text4->AbsoluteRect().Center());
    EXPECT_EQ(forgot, 1);
    EXPECT_EQ(TFormGraphicsPassword::Current(), screen) << "links leave the screen open";
    Draw(*screen, "85247");
    EXPECT_EQ(verified, std::vector<std::string>{"85247"});
    ASSERT_EQ(Answers.Received.size(), 1u);
    EXPECT_EQ(Answers.Received[0].first, fw::mrOk);
    Settle();

    Answers.Received.clear();
    screen = Open("");
    Headless.Click(*screen, screen->Image2->AbsoluteRect().Center());
    ASSERT_EQ(Answers.Received.size(), 1u) << "the close picture answers Cancel";
    EXPECT_EQ(Answers.Received[0].first, fw::mrCancel);
}

TEST_F(GraphicsPasswordTest, AppearanceRebuildsAnOpenScreensPatternInThatLook) {
    // With no open screen, changing the look posts no message. The look is applied when the next
    // screen opens.
    Component->SetAppearance(TAppearance::ApThird);
    EXPECT_TRUE(Headless.Platform().Messages().empty()) << "no screen, no message";
    TFormGraphicsPassword* screen = Open("");
    EXPECT_EQ(screen->PasswordLayout->LineColor(), 0xFFE9AA0Du);
    EXPECT_EQ(screen->PasswordLayout->LineWidth(), 9);

    // A press is held while the look changes, to show that the stroke in progress is dropped. The
    // later release therefore finishes no pattern and gives no answer.
    Headless.MouseDown(*screen, screen->PasswordLayout->AbsoluteRect().Center());
    Component->SetAppearance(TAppearance::ApSecond);
    EXPECT_EQ(Headless.Platform().Messages(), std::vector<std::string>{"2"});
    EXPECT_EQ(screen->PasswordLayout->LineColor(), 0xFF89A9D5u);
    EXPECT_EQ(screen->PasswordLayout->LineWidth(), 7);
    EXPECT_FALSE(screen->PasswordLayout->IsDown()) << "the stroke in progress is dropped";
    EXPECT_EQ(screen->PasswordLayout->Circle(), screen->Image_Circle[1]);
    Headless.MouseUp(*screen, screen->PasswordLayout->AbsoluteRect().Center());
    EXPECT_TRUE(Answers.Received.empty());
}

TEST_F(GraphicsPasswordTest, NoteMessageAndUseNameUpdateAnOpenScreenOnly) {
    // The name set before any screen is open is kept and shown when the screen opens. The note is
    // written straight into the open screen's Text1.
    Component->SetUseName("小明");
    EXPECT_EQ(TFormGraphicsPassword::Current(), nullptr);
    TFormGraphicsPassword* screen = Open("");
    EXPECT_EQ(screen->Text2->Text(), "小明");
    Component->SetNoteMessage("请输入图形密码");
    EXPECT_EQ(screen->Text1->Text(), "请输入图形密码");
}

} // namespace
} // namespace kokit::test
