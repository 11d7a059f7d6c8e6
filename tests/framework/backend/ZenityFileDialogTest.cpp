#include <kokit/framework/backend/ChildProcess.h>
#include <kokit/framework/backend/ZenityFileDialog.h>

#include "FakeZenity.h"
#include "framework/app/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

using namespace kokit::fw;
namespace fs = std::filesystem;

namespace {
const std::vector<TFileFilter> kPictureFilters{{"Pictures | photos", {"*.png", "*.jpg"}},
                                               {"", {"*.gif"}},
                                               {"Nothing to match", {}}};
} // namespace

TEST(ZenityFileDialog, PassesTitleAndFiltersAsSeparateArgumentsWithoutAShell) {
    // Shell syntax in the title must reach zenity untouched.
    const std::string title = "Open $(touch pwned) `id` \"quoted\" 'single'; -x";
    TFakeZenity zenity("/tmp/my photo.png\n", 0);
    const TFileDialogOutcome outcome = TZenityFileDialog(zenity.Program()).Run(title, kPictureFilters);

    EXPECT_EQ(outcome.Kind, TFileDialogOutcome::TKind::Chosen);
    EXPECT_EQ(outcome.FileName, "/tmp/my photo.png");
    const std::vector<std::string> expected{
        "--file-selection", "--title=" + title,
        // A bar would split zenity's "name | patterns" form; a filter without patterns is left out.
        "--file-filter=Pictures / photos | *.png *.jpg", "--file-filter=*.gif | *.gif"};
    EXPECT_EQ(zenity.ReceivedArguments(), expected);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(ZenityFileDialog, ExitStatusTellsCancelFromFailure) {
    struct Case {
        const char* Answer;
        int ExitCode;
        TFileDialogOutcome::TKind Expected;
    };
    const Case cases[] = {
        {"", 1, TFileDialogOutcome::TKind::Cancelled},
        {"", 0, TFileDialogOutcome::TKind::Cancelled},
        {"/a/b\n", 5, TFileDialogOutcome::TKind::Unavailable},
        {"", 255, TFileDialogOutcome::TKind::Unavailable},
    };
    for (const Case& c : cases) {
        TFakeZenity zenity(c.Answer, c.ExitCode);
        EXPECT_EQ(TZenityFileDialog(zenity.Program()).Run("t", {}).Kind, c.Expected)
            << "exit status " << c.ExitCode;
    }
    EXPECT_EQ(TZenityFileDialog("/nonexistent/zenity").Run("t", {}).Kind,
              TFileDialogOutcome::TKind::Unavailable);
}

TEST(RunProcess, CollectsOutputAndExitStatusOrSaysWhyItCouldNotStart) {
    const TProcessResult echo = RunProcess({"sh", "-c", "printf 'a\\nb'; exit 3"});
    EXPECT_TRUE(echo.Started);
    EXPECT_EQ(echo.Output, "a\nb");
    EXPECT_EQ(echo.ExitCode, 3);

    const TProcessResult killed = RunProcess({"sh", "-c", "kill -9 $$"});
    EXPECT_TRUE(killed.Started);
    EXPECT_EQ(killed.ExitCode, -1);

    const TProcessResult missing = RunProcess({"kokit-no-such-program"});
    EXPECT_FALSE(missing.Started);
    EXPECT_NE(missing.Error.find("kokit-no-such-program"), std::string::npos) << missing.Error;

    EXPECT_THROW(RunProcess({}), std::invalid_argument);
}

TEST(RunProcess, EndsWithTheProgramThoughAnotherProcessKeepsItsOutputOpen) {
    // A background process started by the program holds the output pipe open, as a fork of
    // this program made by another thread meanwhile would. It waits (5 s at most) for the
    // test to release it, notes when it gave up instead, and takes the release away as it
    // ends.
    TTempTree tree;
    const fs::path release = tree.Root() / "release", gaveUp = tree.Root() / "gave-up";
    const std::string script =
        "echo started; ( i=0; while [ ! -e \"$1\" ] && [ $i -lt 100 ]; do sleep 0.05; "
        "i=$((i+1)); done; [ -e \"$1\" ] || touch \"$2\"; rm -f \"$1\" ) & exit 4";
    const TProcessResult run = RunProcess({"sh", "-c", script, "sh", release.string(), gaveUp.string()});
    const bool waitedForTheBackground = fs::exists(gaveUp);
    std::ofstream(release).put('x');
    for (int tick = 0; tick < 500 && fs::exists(release); ++tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // until it has ended
    EXPECT_FALSE(waitedForTheBackground) << "RunProcess waited for the background process";
    EXPECT_EQ(run.Output, "started\n");
    EXPECT_EQ(run.ExitCode, 4);
}
