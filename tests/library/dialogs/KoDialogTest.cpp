// The universal dialog and the standard dialogs on a headless 320 × 708 form: answers,
// placements, layers, the Back key and the keyboard, driven by real clicks and keys.

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/dialogs/KoDialogAsk.h>
#include <kokit/dialogs/KoDialogInput.h>
#include <kokit/dialogs/KoDialogMessage.h>
#include <kokit/dialogs/KoDialogSlideSelect.h>
#include <kokit/core/Helpers.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

using namespace dialogtest;

// Forty long lines, enough to push any panel past its height limit.
const std::string LongText = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "这是一行很长的问题文字，用来把面板撑到上限。\n";
    return text;
}();

struct TAnswerCase {
    const char* Name;
    const char* Type;
    std::string Text;
    std::string Typed;
    bool PressOk;
    TAnswer Expected;
};

TEST_F(DialogTest, AnswersOfEveryKindAndButton) {
    // A short ask answers with an empty text, but a long one gives its text back. An input answers
    // what was typed, whichever button is pressed. The editor answers its default untouched.
    const TAnswerCase cases[] = {
        {"message", DialogType::Message, "短消息", "", true, {true, ""}},
        {"short ask, OK", DialogType::Ask, "您吃了吗？", "", true, {true, ""}},
        {"short ask, Cancel", DialogType::Ask, "您吃了吗？", "", false, {false, ""}},
        {"long ask, OK", DialogType::Ask, LongText, "", true, {true, LongText}},
        {"long ask, Cancel", DialogType::Ask, LongText, "", false, {false, LongText}},
        {"input, OK", DialogType::Input, "", "abc", true, {true, "abc"}},
        {"input, Cancel", DialogType::Input, "", "abc", false, {false, "abc"}},
        {"editor keeps its default", DialogType::Editor, "第一行", "", true, {true, "第一行"}},
    };
    for (const TAnswerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh dialog per case, so no overlay carries over; each case must end with none left.
        TProbeDialog dialog(Form);
        dialog.SetHaveAnimation(false);
        std::vector<TAnswer> answers;
        dialog.Show(c.Text, "标题", c.Type, Recorder(answers));
        if (!c.Typed.empty()) Headless.TypeText(*Form, c.Typed);
        TOverlayView overlay = NewestOverlay();
        Click(c.PressOk ? overlay.OkButton() : overlay.CancelButton());
        EXPECT_TRUE(answers.empty()) << "answers come on the next turn";
        Settle();
        EXPECT_EQ(answers, std::vector<TAnswer>{c.Expected});
        EXPECT_EQ(OverlayCount(), 0);
    }
}

TEST_F(DialogTest, PanelSizeFollowsTheTextUpToTheLimit) {
    TProbeDialog dialog(Form);
    dialog.SetHaveAnimation(false);
    // The text's height (with a spare line) + 80, and 44 more for a title; a titled text
    // is 13 units high and plain, an untitled one 15 and bold.
    fw::TTextSettings titledLook, plainLook;
    titledLook.Font().SetSize(13);
    titledLook.SetWordWrap(true);
    plainLook.Font().SetSize(15);
    plainLook.Font().SetStyle({fw::TFontStyle::Bold});
    plainLook.SetWordWrap(true);
    dialog.Show("一行", "标题", DialogType::Ask);
    // A titled one-line ask: the text height at 290 wide, plus 80 and 44.
    EXPECT_EQ(NewestOverlay().Panel()->Height(), GetTextHeight(titledLook, "一行", 290) + 80 + 44);
    dialog.Show("一行", "", DialogType::Ask);
    EXPECT_EQ(NewestOverlay().Panel()->Height(), GetTextHeight(plainLook, "一行", 290) + 80);
    EXPECT_EQ(NewestOverlay().Panel()->Width(), 310);

    dialog.Show(LongText, "", DialogType::Ask);
    // Forty lines would pass 260, so the panel stops there and the text moves into a read-only
    // memo.
    EXPECT_EQ(NewestOverlay().Panel()->Height(), 260) << "a long question scrolls in a memo";
    ASSERT_NE(NewestOverlay().Memo(), nullptr);
    EXPECT_TRUE(NewestOverlay().Memo()->ReadOnly());

    // A long default input text never pushes the buttons off the form.
    dialog.Show(LongText, "标题", DialogType::Input);
    const fw::TRectF panel = NewestOverlay().Panel()->AbsoluteRect();
    EXPECT_LE(panel.Height(), 260 + 80 + 44);
    // The OK button's bottom must stay on the form.
    EXPECT_LE(NewestOverlay().OkButton()->AbsoluteRect().Bottom, Form->ClientSize().Height);
}

TEST_F(DialogTest, AMessageWithACopyButtonHasALimitFromTheFormHeight) {
    TKoDialogMessage message(Form);
    message.SetHaveAnimation(false);
    Form->SetClientSize({320, 300}); // a limit of 300 - 175 - 55 would be nothing
    message.Show(LongText);
    const TOverlayView overlay = NewestOverlay();
    ASSERT_NE(overlay.Memo(), nullptr);
    // Despite the small form, the panel still has room above 44 + 50.
    EXPECT_GT(overlay.Panel()->Height(), 44 + 50);

    Click(overlay.CopyButton());
    // Copy puts the whole text on the clipboard and posts one platform message.
    EXPECT_EQ(Headless.Platform().ClipboardText(), LongText);
    EXPECT_EQ(Headless.Platform().Messages().back(), "显示信息已拷贝，您可以粘贴到其它地方使用");
}

TEST_F(DialogTest, Placements) {
    TKoDialogAsk ask(Form);
    TKoDialogInput input(Form);
    ask.SetHaveAnimation(false);
    input.SetHaveAnimation(false);
    const float formHeight = Form->ClientSize().Height;

    ask.Show({}, "问题", "", 0, "", "", TPlace::PlTop);
    EXPECT_EQ(NewestOverlay().Panel()->AbsoluteRect().Top, 100);

    ask.Show({}, "问题", "", 0, "", "", TPlace::PlBottom);
    fw::TRectF panel = NewestOverlay().Panel()->AbsoluteRect();
    // The bottom place leaves 55 below the panel and 5 at each side of the 310-wide panel.
    EXPECT_EQ(panel.Top, formHeight - panel.Height() - 55);
    EXPECT_EQ(panel.Left, 5);

    input.Show({}, "", "", fw::TVirtualKeyboardType::Alphabet, 0, "", "", TPlace::PlBottom);
    panel = NewestOverlay().Panel()->AbsoluteRect();
    // An input asked for the bottom is centred instead, with half the spare height above and half
    // below.
    EXPECT_NEAR(panel.Top, (formHeight - panel.Height()) / 2, 0.5) << "an input never opens at the bottom";

    TKoDialogMessage message(Form);
    message.SetHaveAnimation(false);
    message.SetPlace(TPlace::PlError); // a place never chosen means the bottom
    message.Show("消息");
    panel = NewestOverlay().Panel()->AbsoluteRect();
    EXPECT_EQ(panel.Top, formHeight - panel.Height() - 55);
}

TEST_F(DialogTest, OmittedArgumentsTakeTheSettings) {
    TKoDialogAsk ask(Form);
    ask.SetHaveAnimation(false);
    ask.SetTitle("请您回答");
    ask.SetAskText("此控件对您有帮助吗？");
    ask.SetOkText("好");
    ask.SetCancelText("不");
    ask.SetZIndex(3);
    // Show with only a callback takes the title, texts and z-index from the setters.
    ask.Show({});
    TOverlayView overlay = NewestOverlay();
    EXPECT_EQ(overlay.TitleText(), "请您回答");
    EXPECT_EQ(overlay.Caption(overlay.OkButton()), "好");
    EXPECT_EQ(overlay.Caption(overlay.CancelButton()), "不");
    // ZIndex 3 puts the overlay's layout under the container named for that layer.
    EXPECT_EQ(overlay.Layout()->Parent()->Name(), "KoMyDialogCeng_3");

    ask.Show({}, "另一个问题", "题", 0xFFFF0000, "是", "否", TPlace::PlTop, FormLayer);
    overlay = NewestOverlay();
    EXPECT_EQ(overlay.TitleText(), "题");
    EXPECT_EQ(overlay.Caption(overlay.CancelButton()), "否");
    // Explicit texts override the settings, and FormLayer puts the layout straight on the form.
    EXPECT_EQ(overlay.Layout()->Parent(), Form);
}

TEST_F(DialogTest, OverlaysStackByLayerWhateverTheOrderOfTheCalls) {
    TKoDialogMessage message(Form);
    message.SetHaveAnimation(false);
    // The calls come in the order 2, 0, 1.
    for (int layer : {2, 0, 1})
        message.Show("第" + std::to_string(layer) + "层", "标题", 0, "", TPlace::PlBottom, true, layer);
    // The three panels lie on one another: a click hits the one on layer 2.
    const fw::TControl* hit = Form->ObjectAtPoint(NewestOverlay().Panel()->AbsoluteRect().Center());
    ASSERT_NE(hit, nullptr);
    while (hit && hit->Name().rfind("KoMyDialog_LayOut_ko", 0) != 0) hit = hit->ParentControl();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Parent()->Name(), "KoMyDialogCeng_2");

    Headless.Platform().ClearMessages();
    // Layer 10 is rejected with one platform message, and the overlay goes on the form itself.
    message.Show("越界", "", 0, "", TPlace::PlBottom, true, 10);
    EXPECT_EQ(Headless.Platform().Messages(),
              std::vector<std::string>{"层的大小只是能-1到9之间的整数，含-1和9"});
    EXPECT_EQ(NewestOverlay().Layout()->Parent(), Form);
}

TEST_F(DialogTest, BackKeyRules) {
    TProbeDialog dialog(Form);
    dialog.SetHaveAnimation(false);
    std::vector<TAnswer> answers;
    EXPECT_FALSE(dialog.HardwareBack_CancelDialogs()) << "nothing open";

    dialog.Show("消息", "", DialogType::Message, Recorder(answers));
    // Back is consumed, but the message stays open.
    EXPECT_TRUE(dialog.HardwareBack_CancelDialogs()) << "a message keeps the key";
    Settle();
    EXPECT_EQ(OverlayCount(), 1);
    Click(NewestOverlay().OkButton());
    Settle();

    dialog.Show("旧问题", "", DialogType::Ask, Recorder(answers));
    dialog.Show("新问题", "", DialogType::Ask, Recorder(answers));
    answers.clear();
    // Two Back keys in one turn answer once.
    EXPECT_TRUE(dialog.HardwareBack_CancelDialogs());
    // The second Back in the same turn finds the newer question already closing.
    EXPECT_FALSE(dialog.HardwareBack_CancelDialogs());
    Settle();
    EXPECT_EQ(answers, (std::vector<TAnswer>{{false, ""}}));
    EXPECT_EQ(OverlayCount(), 1) << "the older question stays for its own buttons";
    Click(NewestOverlay().OkButton());
    Settle();
    EXPECT_EQ(answers, (std::vector<TAnswer>{{false, ""}, {true, ""}}));
}

TEST_F(DialogTest, BackAndAClickTogetherAnswerOnce) {
    TProbeDialog dialog(Form);
    dialog.SetHaveAnimation(false);
    std::vector<TAnswer> answers;
    dialog.Show("问题", "", DialogType::Ask, Recorder(answers));
    const TOverlayView overlay = NewestOverlay();
    const fw::TPointF ok = overlay.OkButton()->AbsoluteRect().Center();
    EXPECT_TRUE(dialog.HardwareBack_CancelDialogs());
    Headless.Click(*Form, ok); // the overlay is hidden: the click finds nothing of it
    // Even a direct click on Cancel after Back answers nothing more.
    Click(overlay.CancelButton());
    Settle();
    EXPECT_EQ(answers, (std::vector<TAnswer>{{false, ""}}));
}

TEST_F(DialogTest, ACallbackThatShowsAgainGetsAFreshOverlay) {
    TProbeDialog dialog(Form);
    dialog.SetHaveAnimation(false);
    std::vector<TAnswer> answers;
    dialog.Show("第一个", "", DialogType::Ask, [&](bool ok, const std::string& text) {
        answers.push_back({ok, text});
        // Showing again from inside the callback must give a new overlay, not reuse the one being
        // closed.
        dialog.Show("第二个", "", DialogType::Ask, Recorder(answers));
    });
    Click(NewestOverlay().OkButton());
    Settle();
    ASSERT_EQ(OverlayCount(), 1);
    EXPECT_EQ(NewestOverlay().MessageText(), "第二个");
    // The nested two-button overlay is still cancelled by the Back key.
    EXPECT_TRUE(dialog.HardwareBack_CancelDialogs());
    Settle();
    EXPECT_EQ(answers, (std::vector<TAnswer>{{true, ""}, {false, ""}}));
}

TEST_F(DialogTest, Keyboard) {
    TProbeDialog dialog(Form);
    dialog.SetHaveAnimation(false);
    std::vector<TAnswer> answers;

    dialog.Show("", "", DialogType::Input, Recorder(answers));
    Headless.TypeText(*Form, "abc");
    // Return in an input presses OK with the typed text.
    Headless.PressKey(*Form, fw::vkKeys::Return);
    Settle();
    EXPECT_EQ(answers, (std::vector<TAnswer>{{true, "abc"}})) << "Return answers OK";

    answers.clear();
    dialog.Show("第一行", "", DialogType::Editor, Recorder(answers));
    Headless.PressKey(*Form, fw::vkKeys::Return);
    Settle();
    EXPECT_TRUE(answers.empty()) << "Return in the editor breaks the line";
    // Tab goes memo → OK → Cancel → memo.
    const TOverlayView editor = NewestOverlay();
    // Focus starts in the memo, so three Tabs go to OK, to Cancel and back to the memo.
    for (fw::TControl* expected : std::initializer_list<fw::TControl*>{
             editor.OkButton(), editor.CancelButton(), editor.Memo()}) {
        Headless.PressKey(*Form, fw::vkKeys::Tab);
        EXPECT_EQ(Form->Focused(), expected);
    }
    // Shift+Tab from the memo goes back to Cancel.
    Headless.PressKey(*Form, fw::vkKeys::Tab, 0, {fw::TShiftStateItem::Shift});
    EXPECT_EQ(Form->Focused(), editor.CancelButton());
    Headless.PressKey(*Form, fw::vkKeys::Return);
    Settle();
    ASSERT_EQ(answers.size(), 1u) << "Return on a focused button presses it";
    EXPECT_FALSE(answers[0].Ok);

    answers.clear();
    dialog.Show("问题", "", DialogType::Ask, Recorder(answers));
    // A result of 0 means the overlay handled the key; Escape cancels the ask.
    EXPECT_EQ(Headless.PressKey(*Form, fw::vkKeys::Escape), 0) << "the overlay keeps Escape";
    Settle();
    EXPECT_EQ(answers, (std::vector<TAnswer>{{false, ""}}));

    dialog.Show("消息", "", DialogType::Message);
    // Back is handled, but a message stays open until Return presses OK.
    EXPECT_EQ(Headless.PressKey(*Form, fw::vkKeys::HardwareBack), 0);
    Settle();
    EXPECT_EQ(OverlayCount(), 1) << "a message closes only with OK";
    Headless.PressKey(*Form, fw::vkKeys::Return);
    Settle();
    EXPECT_EQ(OverlayCount(), 0);
}

TEST_F(DialogTest, SlidesInUnlessAnimationIsOff) {
    TKoDialogAsk ask(Form);
    // Animation is left on here.
    ask.Show({}, "问题", "", 0, "", "", TPlace::PlTop);
    TOverlayView overlay = NewestOverlay();
    EXPECT_LE(overlay.Panel()->AbsoluteRect().Bottom, 0) << "enters from above";
    // Partway through the slide, the panel has not yet reached 100; after the rest of the time it
    // rests there.
    Headless.Advance(100);
    EXPECT_LT(overlay.Panel()->AbsoluteRect().Top, 100);
    Headless.Advance(150);
    EXPECT_EQ(overlay.Panel()->AbsoluteRect().Top, 100);
    EXPECT_EQ(overlay.Layout()->Align(), fw::TAlignLayout::Contents);

    ask.Show({}, "问题", "", 0, "", "", TPlace::PlBottom);
    overlay = NewestOverlay();
    // The bottom place slides in from below the form.
    EXPECT_GE(overlay.Panel()->AbsoluteRect().Top, Form->ClientSize().Height) << "enters from below";

    ask.SetHaveAnimation(false);
    ask.Show({}, "问题", "", 0, "", "", TPlace::PlBottom);
    overlay = NewestOverlay();
    EXPECT_EQ(overlay.Layout()->Align(), fw::TAlignLayout::Contents);
    // Without animation, the layout sits at 0 from the start.
    EXPECT_EQ(overlay.Layout()->Position().Y, 0);
}

TEST_F(DialogTest, AMalformedSlideSelectDefinitionOpensNothing) {
    TKoDialogSlideSelect slide(Form);
    int calls = 0;
    // The last pair is never closed, so Show returns false and builds nothing.
    EXPECT_FALSE(slide.Show([&](bool, const std::string&) { ++calls; }, "(0,23),(0,59"));
    EXPECT_EQ(OverlayCount(), 0);
    ASSERT_EQ(Headless.Platform().Messages().size(), 1u);
    // The single platform message quotes the bad part.
    EXPECT_NE(Headless.Platform().Messages()[0].find("(0,59"), std::string::npos);
    Settle();
    // The callback never runs, even after the turn passes.
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace kokit
