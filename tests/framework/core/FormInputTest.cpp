/*
 * Drives a form's input directly and checks what two overlapping logging controls receive:
 * hit-testing, pointer capture, click rules, hover enter and leave, focus by press and Tab, key
 * consumption before the form's own handler, and freeing a control from its own click handler. The
 * fixture puts back at (0,0)-(100,100) and front, made later and so on top, at (50,50)-(150,150),
 * both writing tagged lines into one log. A last test uses a headless application to count OnPaint
 * calls when only one control asks for a repaint.
 */
#include <kokit/framework/Control.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit::fw;

namespace {
/// A control that logs the input it receives.
class TLogControl : public TControl {
public:
    // Parents itself and takes its bounds from the rectangle; every handler appends "tag event"
    // lines, with mouse coordinates in the control's own space.
    TLogControl(TFmxObject* parent, std::string name, std::vector<std::string>& log, TRectF r)
        : TControl(parent), FTag(std::move(name)), FLog(log) {
        SetParent(parent);
        SetBounds(r.Left, r.Top, r.Width(), r.Height());
        OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, float x, float y) {
            FLog.push_back(FTag + " down " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, float, float) {
            FLog.push_back(FTag + " up");
        };
        OnMouseMove = [this](TComponent*, TShiftState, float x, float) {
            FLog.push_back(FTag + " move " + std::to_string(int(x)));
        };
        OnClick = [this](TComponent*) { FLog.push_back(FTag + " click"); };
        OnMouseEnter = [this](TComponent*) { FLog.push_back(FTag + " enter"); };
        OnMouseLeave = [this](TComponent*) { FLog.push_back(FTag + " leave"); };
        OnEnter = [this](TComponent*) { FLog.push_back(FTag + " focus"); };
        OnExit = [this](TComponent*) { FLog.push_back(FTag + " blur"); };
    }

private:
    std::string FTag;
    // A reference, so the log vector must outlive the control.
    std::vector<std::string>& FLog;
};

struct FormFixture : ::testing::Test {
    std::vector<std::string> log;
    // log is declared before form, so the form and its controls are destroyed while the log they
    // write to still exists.
    TForm form{nullptr};
    TLogControl* back = nullptr;
    TLogControl* front = nullptr;
    void SetUp() override {
        form.SetClientSize({200, 200});
        back = new TLogControl(&form, "back", log, {0, 0, 100, 100});
        front = new TLogControl(&form, "front", log, {50, 50, 150, 150});
    }
};
} // namespace

TEST_F(FormFixture, HitTestingFindsTheTopmostChildAndSkipsHiddenDisabledOrTransparent) {
    EXPECT_EQ(form.ObjectAtPoint({60, 60}), front);
    EXPECT_EQ(form.ObjectAtPoint({10, 10}), back);
    // (190,190) is outside both controls, so the form reports no object there.
    EXPECT_EQ(form.ObjectAtPoint({190, 190}), nullptr);
    front->SetHitTest(false);
    EXPECT_EQ(form.ObjectAtPoint({60, 60}), back);
    front->SetHitTest(true);
    front->SetEnabled(false);
    EXPECT_EQ(form.ObjectAtPoint({60, 60}), back);
    front->SetEnabled(true);
    front->SetVisible(false);
    EXPECT_EQ(form.ObjectAtPoint({60, 60}), back);
}

TEST_F(FormFixture, PressedControlCapturesThePointerUntilRelease) {
    form.MouseMove({}, 10, 10);
    form.MouseDown(TMouseButton::Left, {}, 10, 10);
    // After the press on back, moves outside it still reach back, though a leave is logged as the
    // pointer exits.
    form.MouseMove({}, 120, 10); // outside: still goes to back
    form.MouseUp(TMouseButton::Left, {}, 120, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"back enter", "back move 10", "back down 10,10",
                                             "back leave", "back move 120", "back up"}));
}

TEST_F(FormFixture, ClickNeedsPressAndReleaseOnTheSameControl) {
    form.MouseDown(TMouseButton::Left, {}, 60, 60);
    // The release at (61,61) is still on front, so this press and release make a click; the next
    // release at (199,199) is off front and makes none.
    form.MouseUp(TMouseButton::Left, {}, 61, 61);
    form.MouseDown(TMouseButton::Left, {}, 60, 60);
    form.MouseUp(TMouseButton::Left, {}, 199, 199);
    const auto clicks = std::count(log.begin(), log.end(), "front click");
    EXPECT_EQ(clicks, 1);
    // Both presses at form (60,60) reach front as local (10,10), its position (50,50) taken away.
    EXPECT_EQ(std::count(log.begin(), log.end(), "front down 10,10"), 2); // local coordinates
}

TEST_F(FormFixture, EnterAndLeaveFollowThePointer) {
    form.MouseMove({}, 10, 10);
    // (60,60) is in the overlap; only the topmost control counts as hovered, so back gets a leave
    // and front an enter.
    form.MouseMove({}, 60, 60);
    form.MouseMove({}, 190, 190);
    std::vector<std::string> hover;
    for (auto& e : log)
        if (e.find("enter") != std::string::npos || e.find("leave") != std::string::npos)
            hover.push_back(e);
    EXPECT_EQ(hover, (std::vector<std::string>{"back enter", "back leave", "front enter",
                                               "front leave"}));
}

TEST_F(FormFixture, FocusMovesOnPressAndWithTabAndClearsWhenTheControlDies) {
    back->SetCanFocus(true);
    front->SetCanFocus(true);
    // Pressing a control that can take focus gives it focus.
    form.MouseDown(TMouseButton::Left, {}, 10, 10);
    form.MouseUp(TMouseButton::Left, {}, 10, 10);
    EXPECT_EQ(form.Focused(), back);
    int key = vkKeys::Tab;
    char32_t ch = 0;
    // Tab moves focus to the next control that can focus and sets the key to 0 to mark it
    // consumed.
    form.KeyDown(key, ch, {});
    EXPECT_EQ(form.Focused(), front);
    EXPECT_EQ(key, 0);
    // Deleting the focused control clears the form's focus and removes it from hit-testing.
    delete front;
    EXPECT_EQ(form.Focused(), nullptr);
    EXPECT_EQ(form.ObjectAtPoint({60, 60}), back);
}

TEST_F(FormFixture, FormSeesKeysTheFocusedControlDidNotConsume) {
    front->SetCanFocus(true);
    front->SetFocus();
    front->OnKeyDown = [](TComponent*, int& key, char32_t&, TShiftState) {
        // Zeroing the key consumes it, so the form's own handler only sees keys the focused
        // control passed on.
        if (key == 'A') key = 0;
    };
    std::vector<int> seen;
    form.OnKeyDown = [&](TComponent*, int& key, char32_t&, TShiftState) { seen.push_back(key); };
    for (int k : {'A', 'B'}) {
        int key = k;
        char32_t ch = 0;
        form.KeyDown(key, ch, {});
    }
    EXPECT_EQ(seen, std::vector<int>{'B'});
}

TEST_F(FormFixture, FreeingTheControlFromItsOwnClickHandlerIsSafe) {
    // front is deleted inside its own click handler, while the form is still dispatching the
    // release.
    front->OnClick = [&](TComponent*) { delete front; };
    form.MouseMove({}, 60, 60);
    form.MouseDown(TMouseButton::Left, {}, 60, 60);
    form.MouseUp(TMouseButton::Left, {}, 60, 60);
    EXPECT_EQ(form.ObjectAtPoint({60, 60}), back);
    // With front gone, the pointer still at (60,60) counts as over back.
    EXPECT_EQ(form.Hovered(), back);
}

TEST(FormPainting, OnPaintRunsOnlyForControlsInTheRepaintedArea) {
    THeadlessApplication headless;
    TForm* form = headless.App().CreateForm<TForm>();
    form->SetClientSize({200, 200});
    form->Show();
    auto* left = new TRectangle(form);
    left->SetParent(form);
    left->SetBounds(0, 0, 90, 200);
    auto* right = new TRectangle(form);
    right->SetParent(form);
    right->SetBounds(110, 0, 90, 200);
    int leftPaints = 0, rightPaints = 0;
    left->OnPaint = [&](TComponent*, TCanvas&, const TRectF&) { ++leftPaints; };
    right->OnPaint = [&](TComponent*, TCanvas&, const TRectF&) { ++rightPaints; };
    // The first render paints both rectangles once.
    headless.Render(*form);
    EXPECT_EQ(leftPaints, 1);
    EXPECT_EQ(rightPaints, 1);
    for (int i = 0; i < 3; ++i) {
        // Only right asks for a repaint, so across three more renders it is painted three more
        // times while left, with a gap to its right, is not.
        right->Repaint();
        headless.Render(*form);
    }
    EXPECT_EQ(leftPaints, 1) << "a neighbour repainting leaves it alone";
    EXPECT_EQ(rightPaints, 4);
}
