// Real windows on a real X server (Xvfb in the test script): the pointer and keyboard
// are driven with xdotool and the screen is read back with ImageMagick's import.

#include <kokit/framework/Application.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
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
#include <sstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

using namespace kokit::fw;
using namespace std::chrono_literals;

namespace {
constexpr TSizeF kFormSize{200, 150};
constexpr TRectF kBoxBounds{40, 30, 160, 120};
constexpr TAlphaColor kBoxColor = 0xFF1E88E5;
// Away from the origin, where other programs' windows usually appear.
constexpr TPointF kWindowPlace{613, 421};
// Everything the X server and xdotool need to do happens well within this.
constexpr auto kPatience = 4s;
constexpr TTimeMs kPumpSliceMs = 20;

/// The pointer and the keyboard are shared by every program on the display: tests that
/// drive them take turns, also across test processes run in parallel.
class TDisplayInputLock {
public:
    TDisplayInputLock() {
        std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        for (char& c : display)
            if (c == '/' || c == ':') c = '_';
        FFd = ::open(("/tmp/kokit-x-input" + display + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (FFd >= 0) ::flock(FFd, LOCK_EX);
    }
    ~TDisplayInputLock() {
        if (FFd >= 0) ::close(FFd); // releases the lock
    }
    TDisplayInputLock(const TDisplayInputLock&) = delete;
    TDisplayInputLock& operator=(const TDisplayInputLock&) = delete;

private:
    int FFd = -1;
};

class TColouredBox : public TControl {
public:
    explicit TColouredBox(TFmxObject* parent) : TControl(parent) {
        SetParent(parent);
        SetBounds(kBoxBounds.Left, kBoxBounds.Top, kBoxBounds.Width(), kBoxBounds.Height());
    }

protected:
    void Paint(TCanvas& canvas) override {
        canvas.Fill().SetColor(kBoxColor);
        canvas.FillRect(LocalRect(), AbsoluteOpacity());
    }
};

/// Runs an X client program. A busy Xvfb now and then drops a new connection before
/// answering (the program then fails at once, having done nothing): try again.
TProcessResult RunXClient(const std::vector<std::string>& argv) {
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

std::map<std::string, std::string> ShellAssignments(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

std::filesystem::path BuildDirectory() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<IPlatform> platform = CreateDefaultPlatform();
        if (!platform)
            GTEST_SKIP() << "No X display: the real-window tests need one (scripts/test.sh "
                            "starts Xvfb and sets DISPLAY)";
        ASSERT_NE(dynamic_cast<TSdlPlatform*>(platform.get()), nullptr);
        FInputLock = std::make_unique<TDisplayInputLock>();
        App = std::make_unique<TApplication>(std::move(platform));
        Form = App->CreateForm<TForm>();
        Form->SetCaption("Kokit window test " + std::to_string(::getpid()));
        Form->SetClientSize(kFormSize);
        Form->SetFillColor(TAlphaColors::White);
        Box = new TColouredBox(Form);
        Form->Show();
        Form->Handle()->SetPosition(kWindowPlace);
        ASSERT_TRUE(PumpUntil([this] { return FindWindowOnScreen(); }))
            << "xdotool found no visible window named \"" << Form->Caption() << "\"";
    }

    /// Serves the application's events until done() holds or patience runs out.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            App->HandleMessage(kPumpSliceMs);
            if (done()) return true;
        }
        return false;
    }

    bool FindWindowOnScreen() {
        const TProcessResult search =
            RunProcess({"xdotool", "search", "--onlyvisible", "--name", "^" + Form->Caption() + "$"});
        if (!search.Started) ADD_FAILURE() << search.Error;
        if (search.ExitCode != 0 || search.Output.empty()) return false;
        const std::string id = search.Output.substr(0, search.Output.find('\n'));
        auto geometry = ShellAssignments(RunXClient({"xdotool", "getwindowgeometry", "--shell", id}).Output);
        OnScreen = {std::atoi(geometry["X"].c_str()), std::atoi(geometry["Y"].c_str()),
                    std::atoi(geometry["WIDTH"].c_str()), std::atoi(geometry["HEIGHT"].c_str())};
        return OnScreen.Width > 0;
    }

    /// Reads the window's area of the screen (as the X server shows it) into a picture.
    TBitmap Screenshot(const std::filesystem::path& file) {
        const std::string area = std::to_string(OnScreen.Width) + "x" + std::to_string(OnScreen.Height) +
                                 "+" + std::to_string(OnScreen.X) + "+" + std::to_string(OnScreen.Y);
        const TProcessResult grab =
            RunProcess({"import", "-window", "root", "-crop", area, "+repage", file.string()});
        TBitmap shot;
        if (grab.Started && grab.ExitCode == 0) shot.LoadFromFile(file.string());
        return shot;
    }

    /// A point of the form on the screen.
    std::pair<std::string, std::string> ScreenPoint(TPointF formPoint) const {
        return {std::to_string(OnScreen.X + int(formPoint.X)), std::to_string(OnScreen.Y + int(formPoint.Y))};
    }

    void MovePointerTo(TPointF formPoint) {
        const auto [x, y] = ScreenPoint(formPoint);
        ASSERT_EQ(RunXClient({"xdotool", "mousemove", x, y}).ExitCode, 0);
    }

    std::unique_ptr<TDisplayInputLock> FInputLock;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TColouredBox* Box = nullptr;
    TScreenRect OnScreen;
};
} // namespace

TEST_F(SdlWindow, ShowsTheFormAndDeliversClicksAndTheWheel) {
    EXPECT_EQ(OnScreen.Width, int(kFormSize.Width));
    EXPECT_EQ(OnScreen.Height, int(kFormSize.Height));

    const std::filesystem::path shotFile = BuildDirectory() / "sdl-window-test.png";
    const TPointF boxCentre = kBoxBounds.Center();
    TBitmap shot;
    const bool shown = PumpUntil([&] {
        shot = Screenshot(shotFile);
        return shot.GetPixel(int(boxCentre.X), int(boxCentre.Y)) == kBoxColor;
    });
    ASSERT_TRUE(shown) << "the box's colour never reached the screen; last screenshot: " << shotFile;
    EXPECT_EQ(shot.GetPixel(int(kBoxBounds.Left) - 5, int(kBoxBounds.Top) - 5), TAlphaColors::White);
    EXPECT_EQ(shot.GetPixel(int(kBoxBounds.Right) + 5, int(kBoxBounds.Bottom) + 5), TAlphaColors::White);

    int clicks = 0;
    int wheelDelta = 0;
    Box->OnClick = [&](TComponent*) { ++clicks; };
    Box->OnMouseWheel = [&](TComponent*, TShiftState, int delta, bool& handled) {
        wheelDelta += delta;
        handled = true;
    };
    const auto [x, y] = ScreenPoint(boxCentre);
    ASSERT_EQ(RunXClient({"xdotool", "mousemove", x, y, "click", "1"}).ExitCode, 0);
    EXPECT_TRUE(PumpUntil([&] { return clicks == 1; })) << "the click never reached OnClick";

    // X reports a wheel notch away from the user as button 4.
    ASSERT_EQ(RunXClient({"xdotool", "click", "4"}).ExitCode, 0);
    EXPECT_TRUE(PumpUntil([&] { return wheelDelta == 120; })) << "wheel delta " << wheelDelta;
}

TEST_F(SdlWindow, EscapeReachesTheFormsKeyUp) {
    int keyUp = 0;
    Form->OnKeyUp = [&](TComponent*, int& key, char32_t&, TShiftState) { keyUp = key; };
    // Without a window manager the keyboard follows the pointer.
    MovePointerTo(kBoxBounds.Center());
    ASSERT_EQ(RunXClient({"xdotool", "key", "Escape"}).ExitCode, 0);
    EXPECT_TRUE(PumpUntil([&] { return keyUp == 27; })) << "key up saw " << keyUp;
}
