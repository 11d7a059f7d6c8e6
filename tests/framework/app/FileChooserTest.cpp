// The in-app file chooser, run through the headless platform's open-file dialog and
// driven with injected taps, keys and clicks while its nested loop waits.

#include <kokit/framework/ComboBox.h>
#include <kokit/framework/FileChooser.h>
#include <kokit/framework/Label.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/ModalLoop.h>
#include <kokit/framework/OpenDialog.h>
#include <kokit/framework/PushButton.h>
#include <kokit/framework/Timer.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "framework/app/TempTree.h"
#include "framework/backend/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kokit::fw {
namespace {

// Builds a temporary tree of a folder, pictures with mixed-case extensions, a text file, a
// markdown file and a hidden picture. HOME is pointed at its root and the headless platform is
// switched to the in-app chooser, so OpenFileDialog opens the chooser form in a modal loop
// starting at that root.
class FileChooserTest : public ::testing::Test {
protected:
    FileChooserTest() : Main(App.App().CreateForm<TForm>()) {
        Main->SetClientSize({320, 480});
        Main->Show();
        Tree.Folder("docs");
        Tree.File("photos/a.png", 2048);
        Tree.File("photos/b.JPG");
        Tree.File("photos/notes.txt");
        Tree.File("z.gif");
        Tree.File("readme.md");
        Tree.File(".hidden.png");
        Environment.Set("HOME", Tree.Root().string());
        App.Platform().SetUseInAppFileChooser(true);
    }

    /// The chooser the running modal loop waits for.
    static TFileChooserForm& Chooser() {
        auto* chooser = dynamic_cast<TFileChooserForm*>(ModalForm());
        if (!chooser) throw std::logic_error("no file chooser is open");
        return *chooser;
    }

    // Reads the row texts in list order from the chooser that is open; Chooser throws if none is
    // modal.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const TListView& list = Chooser().List();
        for (int i = 0; i < list.Items().Count(); ++i)
            rows.push_back(list.Items()[i].Text());
        return rows;
    }

    /// Taps the row with that text, as a finger would.
    void TapRow(const std::string& text) {
        TListView& list = Chooser().List();
        for (int i = 0; i < list.Items().Count(); ++i)
            if (list.Items()[i].Text() == text) {
                // Clicks at the row's centre converted to absolute coordinates, so the tap goes
                // through the form's hit testing instead of selecting the item directly.
                App.Click(Chooser(), list.LocalToAbsolute(list.GetItemRect(i).Center()));
                return;
            }
        // Throwing instead of failing aborts the rest of the step when the row is missing.
        throw std::logic_error("no row " + text);
    }

    void Tap(TControl& control) {
        App.Click(Chooser(), control.LocalToAbsolute(control.LocalRect().Center()));
    }

    /// Queues what the user does, one step per round of the nested loop.
    void User(std::function<void()> step) { App.Platform().QueueUserStep(std::move(step)); }

    // Blocks in the nested loop until the queued User steps close the chooser, then returns the
    // chosen path, or nullopt when it was cancelled.
    std::optional<std::string> Open() {
        return App.App().Platform().OpenFileDialog("Pick a picture",
                                                   ParseFileFilter(PictureFileFilter));
    }

    // Declared first, so it is destroyed last: HOME is restored only after the application and the
    // tree are gone.
    TScopedEnvironment Environment;
    TTempTree Tree;
    THeadlessApplication App;
    TForm* Main;
};

// Folders come first, then the matching pictures; readme.md, notes.txt and .hidden.png are
// filtered out. Inside photos both a.png and b.JPG match, and 2048 bytes show as "2.0 KB".
TEST_F(FileChooserTest, TappingThroughFoldersAndOkChoosesAPicture) {
    User([&] {
        EXPECT_EQ(Chooser().Caption(), "Pick a picture");
        EXPECT_EQ(Chooser().Folder(), Tree.Root());
        EXPECT_EQ(Rows(), (std::vector<std::string>{"docs", "photos", "z.gif"}));
        // OK stays disabled until a file is selected.
        EXPECT_FALSE(Chooser().OkButton().Enabled());
        TapRow("photos");
    });
    User([&] {
        EXPECT_EQ(Rows(), (std::vector<std::string>{"a.png", "b.JPG"})) << "case-blind filter";
        EXPECT_EQ(Chooser().List().Items()[0].Detail(), "2.0 KB");
        EXPECT_NE(Chooser().PathBar().Text().find("photos"), std::string::npos);
        TapRow("a.png");
    });
    User([&] {
        EXPECT_TRUE(Chooser().OkButton().Enabled());
        Tap(Chooser().OkButton());
    });
    // Each User step ran in one round of the nested loop; after the third step the dialog returns
    // the full path and removes the chooser.
    EXPECT_EQ(Open(), (Tree.Root() / "photos" / "a.png").string());
    EXPECT_EQ(ModalForm(), nullptr);
    EXPECT_EQ(App.App().Forms().size(), 1u) << "the chooser is gone";

    // The next dialog starts where the last file was chosen; a second tap on the
    // selected file chooses it.
    User([&] {
        EXPECT_EQ(Chooser().Folder(), Tree.Root() / "photos");
        TapRow("b.JPG");
    });
    User([&] { TapRow("b.JPG"); });
    EXPECT_EQ(Open(), (Tree.Root() / "photos" / "b.JPG").string());
}

// Covers Up, the filter box, the Back-space and Escape keys, Cancel and the close box; every way
// out gives nullopt.
TEST_F(FileChooserTest, UpFiltersKeysAndCancel) {
    User([&] { TapRow("docs"); });
    User([&] {
        EXPECT_TRUE(Rows().empty());
        Tap(Chooser().UpButton());
    });
    User([&] {
        EXPECT_EQ(Chooser().Folder(), Tree.Root());
        ASSERT_TRUE(Chooser().FilterBox().Visible());
        // Index 1 picks the second filter parsed from PictureFileFilter; readme.md now shows but
        // .hidden.png does not.
        Chooser().FilterBox().SetItemIndex(1); // all files; hidden ones stay hidden
        EXPECT_EQ(Rows(), (std::vector<std::string>{"docs", "photos", "readme.md", "z.gif"}));
        App.PressKey(Chooser(), vkKeys::Back); // Back-space goes up a folder
        // Going up is not stopped at the tree's root: the folder becomes the root's parent.
        EXPECT_EQ(Chooser().Folder(), Tree.Root().parent_path());
        App.PressKey(Chooser(), vkKeys::Escape);
    });
    EXPECT_EQ(Open(), std::nullopt);

    User([&] { Tap(Chooser().CancelButton()); });
    EXPECT_EQ(Open(), std::nullopt);
    User([&] { Chooser().Close(); }); // the window's close box
    EXPECT_EQ(Open(), std::nullopt);
}

// A missing folder leaves the list empty with a reason, OK disabled and Up enabled. Return with
// nothing selected keeps the dialog open, and HardwareBack then cancels it.
TEST_F(FileChooserTest, AFolderThatCannotBeReadSaysWhy) {
    User([&] {
        Chooser().SetFolder(Tree.Root() / "missing");
        EXPECT_TRUE(Rows().empty());
        EXPECT_NE(Chooser().List().EmptyText().find("cannot be opened"), std::string::npos);
        EXPECT_FALSE(Chooser().OkButton().Enabled());
        EXPECT_TRUE(Chooser().UpButton().Enabled());
        App.PressKey(Chooser(), vkKeys::Return); // nothing selected: nothing to choose
        EXPECT_NE(ModalForm(), nullptr);
        App.PressKey(Chooser(), vkKeys::HardwareBack);
    });
    EXPECT_EQ(Open(), std::nullopt);
}

// The click and the Escape key aimed at Main during the dialog are not delivered, so clicks stays
// 0. A second ExecuteModal on the same chooser throws EComponentError.
TEST_F(FileChooserTest, TheFormBehindGetsNoInputWhileTheChooserIsOpen) {
    auto* button = new TPushButton(Main);
    button->SetParent(Main);
    button->SetBounds(10, 10, 100, 40);
    int clicks = 0;
    button->OnClick = [&](TComponent*) { ++clicks; };
    User([&] {
        App.Click(*Main, {50, 30});
        App.PressKey(*Main, vkKeys::Escape);
        EXPECT_THROW(ExecuteModal(Chooser()), EComponentError) << "one modal loop per form";
        Tap(Chooser().CancelButton());
    });
    EXPECT_EQ(Open(), std::nullopt);
    EXPECT_EQ(clicks, 0);
    App.Click(*Main, {50, 30});
    EXPECT_EQ(clicks, 1) << "after the chooser closed the form is usable again";
}

// Release inside the handler defers freeing the form: callerAlive is still true inside the dialog,
// and false only after the handler returned and messages were processed.
TEST_F(FileChooserTest, AFormReleasedBeforeTheDialogOutlivesItsHandler) {
    auto* caller = App.App().CreateForm<TForm>();
    TWeakRef<TForm> callerAlive(caller);
    bool aliveDuringDialog = false;
    std::optional<std::string> answer;
    // A handler that closes its own form and then asks for a file: the form must not be
    // freed while the dialog's loop runs under the handler.
    caller->OnKeyDown = [&](TComponent*, int&, char32_t&, TShiftState) {
        caller->Release();
        User([&] {
            aliveDuringDialog = bool(callerAlive);
            Tap(Chooser().CancelButton());
        });
        answer = App.App().Platform().OpenFileDialog("", {});
        caller->SetCaption("still here"); // touches the form after the dialog
    };
    caller->Show();
    App.PressKey(*caller, vkKeys::Return);
    EXPECT_TRUE(aliveDuringDialog);
    EXPECT_EQ(answer, std::nullopt);
    App.ProcessMessages();
    EXPECT_FALSE(callerAlive) << "freed once its handler was over";
}

// The first tick opens a dialog and lets 100 ms pass inside it, yet running never goes above 1.
// After the handler returns, a further 10 ms gives exactly the second entry.
TEST_F(FileChooserTest, ATimerIsNotReenteredByTheDialogItOpened) {
    auto* timer = new TTimer(Main);
    timer->SetInterval(10);
    int entered = 0, running = 0, deepest = 0;
    timer->OnTimer = [&](TComponent*) {
        ++entered;
        deepest = std::max(deepest, ++running);
        if (entered == 1) {
            User([&] { App.Advance(100); }); // ten intervals pass inside the dialog
            User([&] { Tap(Chooser().CancelButton()); });
            App.App().Platform().OpenFileDialog("", {});
        }
        --running;
    };
    App.Advance(10);
    EXPECT_EQ(deepest, 1);
    App.Advance(10);
    EXPECT_EQ(entered, 2) << "it fires again once its handler is over";
}

// With no User steps queued, the modal loop throws logic_error instead of waiting, and the chooser
// is removed, leaving only Main.
TEST_F(FileChooserTest, AModalLoopWithNobodyToAnswerFailsInsteadOfHanging) {
    EXPECT_THROW(Open(), std::logic_error);
    EXPECT_EQ(ModalForm(), nullptr);
    EXPECT_EQ(App.App().Forms().size(), 1u);
}

} // namespace
} // namespace kokit::fw
