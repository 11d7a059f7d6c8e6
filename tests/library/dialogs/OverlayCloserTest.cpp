// The closing steps every overlay shares, and the layers that stack overlays, on a
// headless form with the manual clock.

#include <kokit/dialogs/DialogLayers.h>
#include <kokit/dialogs/OverlayCloser.h>

#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace kokit {
namespace {

class OverlayCloserTest : public ::testing::Test {
protected:
    // Gives every test a shown form with a dim background and a layout, which are the pieces
    // handed to the closer.
    OverlayCloserTest() {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({320, 708});
        Form->Show();
        Background = CreateDimBackground(*Form, "KoMyDialogbg_koTest");
        Layout = new fw::TLayout(Form);
        Layout->SetParent(Form);
    }

    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
    fw::TRectangle* Background = nullptr;
    fw::TLayout* Layout = nullptr;
};

TEST_F(OverlayCloserTest, HidesAtOnceAnswersNextTurnAndFreesAfterThePause) {
    fw::TWeakRef<fw::TRectangle> background(Background);
    fw::TWeakRef<fw::TLayout> layout(Layout);
    auto closer = TOverlayCloser::Create(*Form, {Background, Layout}, TOverlayCloser::DialogPause);
    std::vector<std::string> events;
    // The answer records whether the layout still exists when it runs.
    ASSERT_TRUE(closer->Close([&] { events.push_back(layout ? "answer, overlay alive" : "answer, freed"); },
                              [&] { events.push_back("freed"); }));

    // Close hides the pieces at once but runs neither callback yet.
    EXPECT_FALSE(Background->Visible());
    EXPECT_FALSE(Layout->Visible());
    EXPECT_TRUE(events.empty()) << "the answer never runs inside the closing handler";

    // The next message turn runs the answer while the pieces are still alive.
    Headless.ProcessMessages();
    EXPECT_EQ(events, std::vector<std::string>{"answer, overlay alive"});
    // The pieces are freed exactly DialogPause after Close: one millisecond earlier the layout
    // still exists.
    Headless.Advance(TOverlayCloser::DialogPause - 1);
    EXPECT_TRUE(layout);
    Headless.Advance(1);
    EXPECT_FALSE(layout);
    EXPECT_FALSE(background);
    EXPECT_TRUE(closer->Freed());
    EXPECT_EQ(events, (std::vector<std::string>{"answer, overlay alive", "freed"}));
}

TEST_F(OverlayCloserTest, ASecondCloseInTheSameTurnDoesNothing) {
    auto closer = TOverlayCloser::Create(*Form, {Background, Layout}, TOverlayCloser::ShortPause);
    int answers = 0, frees = 0;
    EXPECT_TRUE(closer->Close([&] { ++answers; }, [&] { ++frees; }));
    // A second Close returns false and its callbacks are dropped, both in the same turn and during
    // the pause.
    EXPECT_FALSE(closer->Close([&] { ++answers; }, [&] { ++frees; }));
    EXPECT_TRUE(closer->Closing());
    Headless.Advance(100);
    EXPECT_FALSE(closer->Close([&] { ++answers; }, [&] { ++frees; }));
    Headless.Advance(100);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(frees, 1);
}

TEST_F(OverlayCloserTest, AFormFreedBeforeTheDelayedStepsIsNeverTouched) {
    // If the form is deleted before the answer, no callback runs; if it is deleted during the
    // pause, the answer has already run but the free callback does not. Freed reports true in both
    // cases.
    for (bool freeBeforeAnswer : {true, false}) {
        SCOPED_TRACE(freeBeforeAnswer ? "freed before the answer" : "freed during the pause");
        auto* form = Headless.App().CreateForm<fw::TForm>();
        auto* layout = new fw::TLayout(form);
        layout->SetParent(form);
        auto closer = TOverlayCloser::Create(*form, {layout}, TOverlayCloser::DialogPause);
        int answers = 0, frees = 0;
        closer->Close([&] { ++answers; }, [&] { ++frees; });
        if (!freeBeforeAnswer) Headless.ProcessMessages();
        delete form;
        Headless.Advance(100);
        EXPECT_EQ(answers, freeBeforeAnswer ? 0 : 1);
        EXPECT_EQ(frees, 0);
        EXPECT_TRUE(closer->Freed());
    }
}

TEST_F(OverlayCloserTest, AnOverlayOpenedByTheAnswerIsNotFreedWithTheOldOne) {
    auto closer = TOverlayCloser::Create(*Form, {Background, Layout}, TOverlayCloser::DialogPause);
    fw::TWeakRef<fw::TLayout> fresh;
    // Close is given only the answer; the layout that the answer creates must survive the free of
    // the old pieces.
    closer->Close([&] {
        auto* next = new fw::TLayout(Form);
        next->SetParent(Form);
        fresh = next;
    });
    Headless.Advance(100);
    EXPECT_TRUE(closer->Freed());
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Visible());
}

// ---- layers -----------------------------------------------------------------------------

/// Index of control among the form's painted controls, bottom first.
int PaintOrder(fw::TFmxObject& root, const fw::TFmxObject* control) {
    // A pre-order walk numbers each object as it is reached, parent before children; the result is
    // -1 if control is not under root.
    int index = 0, found = -1;
    std::function<void(fw::TFmxObject&)> walk = [&](fw::TFmxObject& o) {
        if (&o == control) found = index;
        ++index;
        for (fw::TFmxObject* child : o.ChildList()) walk(*child);
    };
    walk(root);
    return found;
}

TEST_F(OverlayCloserTest, OverlaysStackByLayerWhateverTheOrderOfTheCalls) {
    std::vector<fw::TLayout*> overlays(3);
    // The layers are asked for in the order 2, 0, 1, yet the overlays must still paint in layer
    // order.
    for (int layer : {2, 0, 1}) {
        auto* overlay = new fw::TLayout(Form);
        auto* dim = CreateDimBackground(*Form, "Dim" + std::to_string(layer));
        ShowOverlayOn(OverlayHost(*Form, layer), *dim, *overlay);
        overlays[std::size_t(layer)] = overlay;
    }
    EXPECT_LT(PaintOrder(*Form, overlays[0]), PaintOrder(*Form, overlays[1]));
    EXPECT_LT(PaintOrder(*Form, overlays[1]), PaintOrder(*Form, overlays[2]));
    EXPECT_EQ(overlays[2]->Parent()->Name(), "KoMyDialogCeng_2");

    auto* container = Form->FindComponent(DialogLayerContainerName);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(static_cast<fw::TFmxObject*>(container)->ChildrenCount(), DialogLayerCount);
    // 2 pieces from the fixture, 1 container, DialogLayerCount layers, and the 6 components made
    // by the loop (three overlays and three dims).
    EXPECT_EQ(Form->ComponentCount(),
              2 + 1 + DialogLayerCount + 6) << "one container for every call";

    // An overlay on the form lies above the layers until a layer is asked for again.
    auto* onForm = new fw::TLayout(Form);
    ShowOverlayOn(OverlayHost(*Form, FormLayer), *CreateDimBackground(*Form, "DimForm"), *onForm);
    EXPECT_GT(PaintOrder(*Form, onForm), PaintOrder(*Form, overlays[2]));
    // Asking for a layer again moves the layers back above the overlay on the form.
    DialogLayer(*Form, 0);
    EXPECT_LT(PaintOrder(*Form, onForm), PaintOrder(*Form, overlays[0]));
}

TEST_F(OverlayCloserTest, ALayerOutOfRangeShowsTheMessageAndUsesTheForm) {
    // For both -2 and 10, OverlayHost shows DialogLayerRangeMessage once, falls back to the form
    // and creates no container, while DialogLayer throws instead.
    for (int layer : {-2, 10}) {
        Headless.Platform().ClearMessages();
        EXPECT_EQ(&OverlayHost(*Form, layer), Form);
        EXPECT_EQ(Headless.Platform().Messages(),
                  std::vector<std::string>{DialogLayerRangeMessage});
    }
    EXPECT_EQ(Form->FindComponent(DialogLayerContainerName), nullptr);
    EXPECT_THROW(DialogLayer(*Form, 10), std::out_of_range);
}

} // namespace
} // namespace kokit
