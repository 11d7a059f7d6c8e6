#pragma once
// Real windows on a real X server (Xvfb in the test script), for the test programs of
// every layer: fixtures that run an application on the display and find its windows on
// the screen, with the pointer and keyboard driven by xdotool and the screen read back
// with ImageMagick's import.

#include <kokit/framework/Application.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/backend/ChildProcess.h>
#include <kokit/framework/backend/DefaultPlatform.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kokit::fw::test {

/// The pointer and the keyboard are shared by every program on the display: tests that
/// drive them take turns, also across test processes run in parallel.
class TDisplayInputLock {
public:
    TDisplayInputLock() {
        std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        for (char& c : display)
            if (c == '/' || c == ':') c = '_';
        FFd = ::open(("/tmp/kokit-x-input" + display + ".lock").c_str(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Polled rather than blocking, so that a hung holder fails this test instead of
        // hanging it too.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (FFd >= 0 && ::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::close(FFd);
                FFd = -1;
                break;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
    }
    ~TDisplayInputLock() {
        if (FFd >= 0) ::close(FFd); // releases the lock
    }
    TDisplayInputLock(const TDisplayInputLock&) = delete;
    TDisplayInputLock& operator=(const TDisplayInputLock&) = delete;

    bool Held() const { return FFd >= 0; }

private:
    static constexpr std::chrono::seconds kPatience{30};
    static constexpr std::chrono::milliseconds kPollInterval{20};
    int FFd = -1;
};

/// Runs an X client program. A busy Xvfb now and then drops a new connection before
/// answering (the program then fails at once, having done nothing): try again.
inline TProcessResult RunXClient(const std::vector<std::string>& argv) {
    constexpr int kAttempts = 5;
    TProcessResult result;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        result = RunProcess(argv);
        if (!result.Started || result.ExitCode == 0) break;
    }
    return result;
}

struct TScreenRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

inline std::map<std::string, std::string> ShellAssignments(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

/// Where the X window with this id lies on the screen (empty when xdotool cannot tell).
inline TScreenRect WindowGeometry(const std::string& id) {
    auto geometry =
        ShellAssignments(RunXClient({"xdotool", "getwindowgeometry", "--shell", id}).Output);
    return {std::atoi(geometry["X"].c_str()), std::atoi(geometry["Y"].c_str()),
            std::atoi(geometry["WIDTH"].c_str()), std::atoi(geometry["HEIGHT"].c_str())};
}

/// Where the visible window with exactly this title lies on the screen, if there is one.
inline std::optional<TScreenRect> LocateVisibleWindow(const std::string& title) {
    const TProcessResult search =
        RunProcess({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
    if (!search.Started) ADD_FAILURE() << search.Error;
    if (search.ExitCode != 0 || search.Output.empty()) return std::nullopt;
    const TScreenRect rect = WindowGeometry(search.Output.substr(0, search.Output.find('\n')));
    if (rect.Width <= 0) return std::nullopt;
    return rect;
}

inline std::filesystem::path BuildDirectory() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

/// Runs xdotool with these commands; a failure says which commands failed and how.
inline ::testing::AssertionResult XdoTool(const std::vector<std::string>& commands) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), commands.begin(), commands.end());
    const TProcessResult result = RunXClient(argv);
    if (result.Started && result.ExitCode == 0) return ::testing::AssertionSuccess();
    std::string line;
    for (const std::string& arg : argv) line += arg + " ";
    return ::testing::AssertionFailure()
           << line << "failed: "
           << (result.Started ? "exit code " + std::to_string(result.ExitCode) : result.Error);
}

/// Moves the pointer to a point of a window on the screen, then runs the further xdotool
/// commands (a click, a press) there.
inline ::testing::AssertionResult PointerAt(const TScreenRect& window, TPointF point,
                                            const std::vector<std::string>& then = {}) {
    std::vector<std::string> commands{"mousemove", std::to_string(window.X + int(point.X)),
                                      std::to_string(window.Y + int(point.Y))};
    commands.insert(commands.end(), then.begin(), then.end());
    return XdoTool(commands);
}

inline ::testing::AssertionResult ClickAt(const TScreenRect& window, TPointF point) {
    return PointerAt(window, point, {"click", "1"});
}

/// Presses a key for a window: without a window manager, keys go to the window under the
/// pointer, so the pointer moves into the window's corner first.
inline ::testing::AssertionResult KeyOver(const TScreenRect& window, const std::string& key) {
    constexpr TPointF kInsideCorner{10, 10};
    return PointerAt(window, kInsideCorner, {"key", key});
}

/// Runs an application on the display; skips when there is none. The display's pointer
/// and keyboard are this test's while it runs. Subclasses call SetUp first, stop when
/// NoWindow() holds, and create and show their forms after.
class RealApplicationTest : public ::testing::Test {
protected:
    // Everything the X server and xdotool need to do happens well within this.
    static constexpr std::chrono::milliseconds kDefaultPatience = std::chrono::seconds(4);
    static constexpr TTimeMs kPumpSliceMs = 20;

    void SetUp() override {
        std::unique_ptr<IPlatform> platform = CreateDefaultPlatform();
        if (!platform)
            GTEST_SKIP() << "No X display: the real-window tests need one (scripts/test.sh "
                            "starts Xvfb and sets DISPLAY)";
        ASSERT_NE(dynamic_cast<TSdlPlatform*>(platform.get()), nullptr);
        FInputLock = std::make_unique<TDisplayInputLock>();
        ASSERT_TRUE(FInputLock->Held())
            << "another test kept the display's pointer and keyboard for too long";
        App = std::make_unique<TApplication>(std::move(platform));
    }

    /// True when SetUp skipped or failed, so a subclass's SetUp should stop.
    bool NoWindow() const { return IsSkipped() || HasFatalFailure(); }

    /// Serves the application's events until done() holds or Patience runs out.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline) {
            App->HandleMessage(kPumpSliceMs);
            if (done()) return true;
        }
        return false;
    }

    /// Serves the application's events for a while (animations, the window system).
    void Pump(std::chrono::milliseconds howLong) {
        const auto until = std::chrono::steady_clock::now() + howLong;
        while (std::chrono::steady_clock::now() < until) App->HandleMessage(kPumpSliceMs);
    }

    /// Waits for the visible window with this title and notes where it lies.
    bool WaitForWindow(const std::string& title, TScreenRect& where) {
        return PumpUntil([&] {
            const auto rect = LocateVisibleWindow(title);
            if (rect) where = *rect;
            return rect.has_value();
        });
    }

    std::chrono::milliseconds Patience = kDefaultPatience;
    std::unique_ptr<TDisplayInputLock> FInputLock;
    std::unique_ptr<TApplication> App;
};

/// Shows a form (white, ClientSize) in a real window at a fixed place and finds it on the
/// screen (OnScreen). Subclasses set ClientSize before calling SetUp and put their
/// controls on Form after.
class RealWindowFixture : public RealApplicationTest {
protected:
    // Away from the origin, where other programs' windows usually appear.
    static constexpr TPointF kWindowPlace{613, 421};

    void SetUp() override {
        RealApplicationTest::SetUp();
        if (NoWindow()) return;
        Form = App->CreateForm<TForm>();
        Form->SetCaption("Kokit window test " + std::to_string(::getpid()));
        Form->SetClientSize(ClientSize);
        Form->SetFillColor(TAlphaColors::White);
        Form->Show();
        Form->Handle()->SetPosition(kWindowPlace);
        ASSERT_TRUE(WaitForWindow(Form->Caption(), OnScreen))
            << "xdotool found no visible window named \"" << Form->Caption() << "\"";
    }

    /// Reads the window's area of the screen (as the X server shows it) into a picture.
    TBitmap Screenshot(const std::filesystem::path& file) {
        const std::string area = std::to_string(OnScreen.Width) + "x" +
                                 std::to_string(OnScreen.Height) + "+" +
                                 std::to_string(OnScreen.X) + "+" + std::to_string(OnScreen.Y);
        const TProcessResult grab =
            RunProcess({"import", "-window", "root", "-crop", area, "+repage", file.string()});
        TBitmap shot;
        if (grab.Started && grab.ExitCode == 0) shot.LoadFromFile(file.string());
        return shot;
    }

    TSizeF ClientSize{200, 150};
    TForm* Form = nullptr;
    TScreenRect OnScreen;
};

} // namespace kokit::fw::test
