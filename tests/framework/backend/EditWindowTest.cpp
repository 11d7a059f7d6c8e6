// An edit in a real window: keys typed with xdotool arrive as SDL text input, and Ctrl+V
// pastes what another X client (xclip) offers on the clipboard.

#include <kokit/framework/Edit.h>
#include <kokit/framework/TextLayout.h>

#include "framework/backend/EditorWindowFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

using namespace kokit::fw;
using namespace kokit::fw::test;

namespace {

constexpr TRectF kEditBounds{20, 40, 280, 72};
const std::string kTyped = "Hello Kokit";
const std::string kPasted = "，你好世界";

/// Makes xclip own the X clipboard with the text of a file. xclip serves the selection
/// from a background child that keeps its standard output, so that goes to /dev/null
/// instead of a pipe someone would wait on. True once the text can be read back.
bool OfferOnXClipboard(const std::filesystem::path& file, const std::string& text) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string path = file.string();
    const char* argv[] = {"xclip", "-selection", "clipboard", "-i", path.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, "xclip", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    // The background child takes the selection a moment after its parent ended.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (RunXClient({"xclip", "-selection", "clipboard", "-o"}).Output == text) return true;
        ::usleep(20'000);
    }
    return false;
}

class EditWindow : public EditorWindowFixture {
protected:
    void SetUp() override {
        ClientSize = {300, 110};
        EditorWindowFixture::SetUp();
        if (NoWindow()) return;
        Edit = Place<TEdit>(kEditBounds);
        Edit->SetTextPrompt("type here");
    }

    TEdit* Edit = nullptr;
};

} // namespace

TEST_F(EditWindow, TypesAsciiAndPastesChineseFromTheXClipboard) {
    ASSERT_TRUE(ClickAt(OnScreen, kEditBounds.Center()));
    ASSERT_TRUE(PumpUntil([&] { return Edit->IsFocused(); })) << "the click never focused the edit";

    ASSERT_TRUE(XdoTool({"type", "--delay", "30", kTyped}));
    EXPECT_TRUE(PumpUntil([&] { return Edit->Text() == kTyped; })) << "typed: " << Edit->Text();

    const std::filesystem::path clipFile = BuildDirectory() / "edit-window-clipboard.txt";
    std::ofstream(clipFile, std::ios::binary) << kPasted;
    ASSERT_TRUE(OfferOnXClipboard(clipFile, kPasted)) << "xclip (scripts/setup.sh installs it) "
                                                         "could not offer the text";
    ASSERT_TRUE(XdoTool({"key", "ctrl+v"}));
    EXPECT_TRUE(PumpUntil([&] { return Edit->Text() == kTyped + kPasted; }))
        << "text: " << Edit->Text();

    int formKeyUp = 0;
    Form->OnKeyUp = [&](TComponent*, int& key, char32_t&, TShiftState) { formKeyUp = key; };
    ASSERT_TRUE(XdoTool({"key", "BackSpace", "Escape"}));
    EXPECT_TRUE(PumpUntil([&] { return formKeyUp == vkKeys::Escape; }));
    EXPECT_EQ(Edit->Text(), kTyped + "，你好世") << "Back-space deleted one character";

    // The pasted characters follow the typed ones: look for their ink on the screen.
    TTextLayout typed;
    typed.SetFont(Edit->TextSettings().Font());
    typed.SetText(kTyped);
    const int pastedFrom =
        int(kEditBounds.Left + TCustomTextEditor::TextPadding + typed.TextWidth()) + 4;
    const std::filesystem::path shotFile = BuildDirectory() / "edit-window-test.png";
    TBitmap shot;
    const bool drawn = PumpUntil([&] {
        shot = Screenshot(shotFile);
        for (int py = int(kEditBounds.Top) + 8; py < int(kEditBounds.Bottom) - 8; ++py)
            for (int px = pastedFrom; px < int(kEditBounds.Right) - 8; ++px)
                if (GreenOf(shot.GetPixel(px, py)) < 128) return true;
        return false;
    });
    EXPECT_TRUE(drawn) << "no pasted text on screen; screenshot: " << shotFile;
    EXPECT_EQ(shot.GetPixel(int(kEditBounds.Center().X), int(kEditBounds.Top)),
              TCustomTextEditor::FocusedBorderColor);
}
