// The editors' desktop habits in a real window, driven with xdotool: the context menu
// opened with the right button runs its commands, Ctrl+Z takes a cut back, the memo's
// scroll bar drags the text the way the thumb moves, the middle button pastes the X
// primary selection and a triple click takes a line.

#include <kokit/framework/ContextMenu.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>

#include "framework/backend/EditorWindowFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace kokit::fw;
using namespace kokit::fw::test;

namespace {

// Left, top, right and bottom in form units, so the edit is 260 by 32 and its centre, where the
// tests click, is at 150,36.
constexpr TRectF kEditBounds{20, 20, 280, 52};
// The memo spans 20 to 280 across and 70 to 250 down, below the edit; the scroll bar test grabs it
// 3 units in from its right edge.
constexpr TRectF kMemoBounds{20, 70, 280, 250};

class EditorHabitsWindow : public EditorWindowFixture {
protected:
    // ClientSize is assigned before the base SetUp runs; when NoWindow() is true no controls are
    // placed, and Edit and Memo stay null.
    void SetUp() override {
        ClientSize = {300, 270};
        EditorWindowFixture::SetUp();
        if (NoWindow()) return;
        Edit = Place<TEdit>(kEditBounds);
        Memo = Place<TMemo>(kMemoBounds);
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "Memo line " + std::to_string(i) + "\n";
        Memo->SetText(text);
    }

    /// Opens the edit's menu with the right button and clicks one of its commands.
    void RunMenuCommand(const std::string& text) {
        // xdotool's button 3 is the right button; the click goes to the edit's centre.
        ASSERT_TRUE(PointerAt(OnScreen, kEditBounds.Center(), {"click", "3"}));
        ASSERT_TRUE(PumpUntil([&] { return Edit->ContextMenu() != nullptr; }))
            << "the right button opened no menu";
        TContextMenu* menu = Edit->ContextMenu();
        // The menu is on the screen: its commands' ink shows inside its panel.
        const TRectF panel = menu->PanelRect();
        // Polls fresh screenshots until some pixel inside the panel, 4 units in from each side so
        // the border is skipped, has a green channel under 100.
        const bool shown = PumpUntil([&] {
            const TBitmap shot = Screenshot(BuildDirectory() / "editor-menu-window-test.png");
            for (int y = int(panel.Top) + 4; y < int(panel.Bottom) - 4; ++y)
                for (int x = int(panel.Left) + 4; x < int(panel.Right) - 4; ++x)
                    if (GreenOf(shot.GetPixel(x, y)) < 100) return true;
            return false;
        });
        EXPECT_TRUE(shown) << "no menu on the screen";
        int index = -1;
        // When several items share the text, the last one wins; -1 is left only when none matches.
        for (int i = 0; i < int(menu->Items().size()); ++i)
            if (menu->Items()[std::size_t(i)].Text == text) index = i;
        ASSERT_GE(index, 0) << "no command " << text;
        // Waiting for the menu to close keeps the next command from finding the old menu still
        // open.
        ASSERT_TRUE(ClickAt(OnScreen, menu->ItemRect(index).Center()));
        ASSERT_TRUE(PumpUntil([&] { return Edit->ContextMenu() == nullptr; }));
    }

    TEdit* Edit = nullptr;
    TMemo* Memo = nullptr;
};

} // namespace

TEST_F(EditorHabitsWindow, TheContextMenuSelectsAndCutsAndCtrlZTakesTheCutBack) {
    ASSERT_TRUE(ClickAt(OnScreen, kEditBounds.Center()));
    ASSERT_TRUE(PumpUntil([&] { return Edit->IsFocused(); }));
    // Typed with 30 ms between keys, and the text is waited for before any menu opens.
    ASSERT_TRUE(XdoTool({"type", "--delay", "30", "menu test"}));
    ASSERT_TRUE(PumpUntil([&] { return Edit->Text() == "menu test"; })) << Edit->Text();

    RunMenuCommand("Select All");
    EXPECT_EQ(Edit->SelText(), "menu test");
    RunMenuCommand("Cut");
    EXPECT_EQ(Edit->Text(), "");
    // The cut must reach the platform clipboard, not only empty the edit.
    EXPECT_TRUE(PumpUntil([&] { return App->Platform().ClipboardText() == "menu test"; }));

    ASSERT_TRUE(XdoTool({"key", "ctrl+z"}));
    EXPECT_TRUE(PumpUntil([&] { return Edit->Text() == "menu test"; })) << Edit->Text();
}

TEST_F(EditorHabitsWindow, DraggingTheMemoScrollBarScrollsWithTheThumb) {
    // 3 units in from the memo's right edge and 12 below its top, where the test expects the
    // scroll bar.
    const TPointF bar{kMemoBounds.Right - 3, kMemoBounds.Top + 12};
    ASSERT_TRUE(PointerAt(OnScreen, bar, {"mousedown", "1"}));
    // Six moves of 10 units each while the button is held, so the drag arrives as a series of
    // motions rather than one jump.
    for (int dy = 10; dy <= 60; dy += 10)
        ASSERT_TRUE(PointerAt(OnScreen, {bar.X, bar.Y + float(dy)}));
    ASSERT_TRUE(PointerAt(OnScreen, {bar.X, bar.Y + 60}, {"mouseup", "1"}));
    // A drag of 60 units on the bar must move the viewport more than 200 units down the text.
    EXPECT_TRUE(PumpUntil([&] { return Memo->ViewportPosition().Y > 200; }))
        << "scrolled to " << Memo->ViewportPosition().Y;
    EXPECT_EQ(Memo->SelLength(), 0) << "the bar never selects text";
}

TEST_F(EditorHabitsWindow, TheMiddleButtonPastesThePrimarySelection) {
    if (!App->Platform().HasPrimarySelection()) GTEST_SKIP() << "no primary selection here";
    Memo->SetFocus();
    Memo->SetSelStart(0);
    Memo->SetSelLength(9); // "Memo line"
    ASSERT_TRUE(PointerAt(OnScreen, kEditBounds.Center(), {"click", "2"}));
    EXPECT_TRUE(PumpUntil([&] { return Edit->Text() == "Memo line"; })) << Edit->Text();
}

TEST_F(EditorHabitsWindow, ATripleClickSelectsTheMemoLine) {
    // 30 units in from the left, and 40 below the text's top padding, which the test takes to be
    // on the third line.
    const TPointF onThirdLine{kMemoBounds.Left + 30,
                              kMemoBounds.Top + TCustomTextEditor::TextPadding + 40};
    // Three clicks of button 1, 80 ms apart, so they count as one triple click.
    ASSERT_TRUE(PointerAt(OnScreen, onThirdLine, {"click", "--repeat", "3", "--delay", "80", "1"}));
    EXPECT_TRUE(PumpUntil([&] { return Memo->SelText().starts_with("Memo line "); }))
        << "selected: \"" << Memo->SelText() << "\"";
    // The selection must stop before the line's newline.
    EXPECT_EQ(Memo->SelText().find('\n'), std::string::npos) << "the line, not its break";
}
