// The SDL backend's translation of window-system events, fed with synthetic SDL events
// on SDL's offscreen video driver, so it runs without a display.

#include <kokit/framework/Application.h>
#include <kokit/framework/ApplicationEvents.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include "FakeZenity.h"
#include "ScopedEnvironment.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace kokit::fw;

namespace {
// The probe's fill until SetColor changes it; the pixel tests compare the window's surface with
// it.
constexpr TAlphaColor kProbeColor = 0xFF1565C0;
// The probe spans x 20 to 120 and y 20 to 100 of the form, so a window point at 50,60 lands at
// 30,40 inside it.
constexpr TRectF kProbeBounds{20, 20, 120, 100};

// Joins the items with "+" in the table's order, not in the order they were set, so Shift always
// precedes Ctrl. An empty state gives an empty string, which is why logged moves with no button
// held end in a bare space.
std::string ShiftText(TShiftState shift) {
    static const std::pair<TShiftStateItem, const char*> kNames[] = {
        {TShiftStateItem::Shift, "Shift"}, {TShiftStateItem::Ctrl, "Ctrl"},
        {TShiftStateItem::Alt, "Alt"},     {TShiftStateItem::Command, "Command"},
        {TShiftStateItem::Left, "Left"},   {TShiftStateItem::Right, "Right"},
        {TShiftStateItem::Middle, "Middle"}, {TShiftStateItem::Double, "Double"},
        {TShiftStateItem::Touch, "Touch"}};
    std::string text;
    for (const auto& [item, name] : kNames)
        if (shift.Contains(item)) text += text.empty() ? name : std::string("+") + name;
    return text;
}

// int() truncates toward zero, so a position of 30.7 is logged as 30.
std::string Point(float x, float y) {
    return std::to_string(int(x)) + "," + std::to_string(int(y));
}

/// A coloured, focusable control that logs the input it receives.
class TProbe : public TControl {
public:
    // FLog refers to the fixture's vector, which must outlive the probe; each handler appends
    // exactly one line to it.
    TProbe(TFmxObject* parent, std::vector<std::string>& log) : TControl(parent), FLog(log) {
        SetParent(parent);
        SetBounds(kProbeBounds.Left, kProbeBounds.Top, kProbeBounds.Width(), kProbeBounds.Height());
        SetCanFocus(true);
        OnMouseDown = [this](TComponent*, TMouseButton, TShiftState s, float x, float y) {
            FLog.push_back("down " + Point(x, y) + " " + ShiftText(s));
        };
        OnMouseUp = [this](TComponent*, TMouseButton, TShiftState s, float x, float y) {
            FLog.push_back("up " + Point(x, y) + " " + ShiftText(s));
        };
        OnMouseMove = [this](TComponent*, TShiftState s, float x, float y) {
            FLog.push_back("move " + Point(x, y) + " " + ShiftText(s));
        };
        // Only the delta is logged; setting handled reports the wheel as used by the probe.
        OnMouseWheel = [this](TComponent*, TShiftState, int delta, bool& handled) {
            FLog.push_back("wheel " + std::to_string(delta));
            handled = true;
        };
        OnClick = [this](TComponent*) { FLog.push_back("click"); };
        OnDblClick = [this](TComponent*) { FLog.push_back("dblclick"); };
        OnMouseLeave = [this](TComponent*) { FLog.push_back("leave"); };
    }
    void TextInput(const std::string& utf8) override { FLog.push_back("text " + utf8); }
    void TextComposition(const std::string& utf8, int cursor) override {
        FLog.push_back("compose " + utf8 + " " + std::to_string(cursor));
    }
    void SetColor(TAlphaColor c) {
        FColor = c;
        Repaint();
    }

protected:
    void Paint(TCanvas& canvas) override {
        canvas.Fill().SetColor(FColor);
        canvas.FillRect(LocalRect(), AbsoluteOpacity());
    }

private:
    std::vector<std::string>& FLog;
    TAlphaColor FColor = kProbeColor;
};

// Tries ids 1 to 999 and returns the first window with the given title, or nullptr when no id in
// that range matches.
SDL_Window* SdlWindowTitled(const std::string& title) {
    // SDL numbers windows from 1 upwards for the whole process.
    constexpr Uint32 kWindowIdsToSearch = 1000;
    for (Uint32 id = 1; id < kWindowIdsToSearch; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && title == SDL_GetWindowTitle(w)) return w;
    return nullptr;
}

class SdlEventRouting : public ::testing::Test {
protected:
    // Builds a platform on SDL's offscreen driver, an application that owns it, and a 200 by 150
    // form holding the probe. The caption carries the current test's name so that SdlWindowTitled
    // finds this test's window. The raw Platform pointer is valid only while App lives. Processing
    // messages and clearing the log at the end drops whatever showing the form produced, so every
    // test starts with an empty log.
    void Start(std::optional<float> scale = std::nullopt) {
        auto platform = std::make_unique<TSdlPlatform>(TSdlOptions{"offscreen", scale});
        Platform = platform.get();
        App = std::make_unique<TApplication>(std::move(platform));
        Form = App->CreateForm<TForm>();
        Form->SetCaption("routing-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Form->SetClientSize({200, 150});
        Probe = new TProbe(Form, Log);
        Form->OnKeyDown = [this](TComponent*, int& key, char32_t&, TShiftState s) {
            Log.push_back("keydown " + std::to_string(key) + " " + ShiftText(s));
        };
        Form->OnKeyUp = [this](TComponent*, int& key, char32_t&, TShiftState) {
            Log.push_back("keyup " + std::to_string(key));
        };
        Form->Show();
        Window = SdlWindowTitled(Form->Caption());
        // A failed ASSERT returns from Start at once, before WindowId is read.
        ASSERT_NE(Window, nullptr);
        WindowId = SDL_GetWindowID(Window);
        App->ProcessMessages();
        Log.clear();
    }
    void SetUp() override { Start(); }

    // SDL_PushEvent returns 1 once the event is queued; an ASSERT in this helper returns only from
    // the helper, not from the test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
        SDL_Event e{};
        e.type = type;
        // Fills SDL_MouseButtonEvent in field order: type, timestamp, window, mouse, button, state
        // (pressed only for a down), click count, padding, x, y.
        e.button = {type, 0, WindowId, 0, button, Uint8(type == SDL_MOUSEBUTTONDOWN), clicks, 0, x, y};
        Push(e);
    }
    void PushMotion(int x, int y, Uint32 buttons = 0) {
        SDL_Event e{};
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.windowID = WindowId;
        // Bitmask of the buttons held during the move, such as SDL_BUTTON_LMASK.
        e.motion.state = buttons;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    void PushWheel(float notches, int x, int y) {
        SDL_Event e{};
        e.wheel.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = WindowId;
        e.wheel.preciseY = notches;
        // int() truncates, so half a notch leaves y at 0 and only preciseY carries the -0.5.
        e.wheel.y = int(notches);
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        Push(e);
    }
    void PushKey(Uint32 type, SDL_Keycode key, Uint16 mods = 0) {
        SDL_Event e{};
        e.key.type = type;
        e.key.windowID = WindowId;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mods;
        Push(e);
    }
    void PushWindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        Push(e);
    }
    // Runs one round of message processing and returns everything logged since the last call,
    // leaving Log empty for the next step.
    std::vector<std::string> Pumped() {
        App->ProcessMessages();
        return std::exchange(Log, {});
    }

    std::vector<std::string> Log;
    TSdlPlatform* Platform = nullptr;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TProbe* Probe = nullptr;
    SDL_Window* Window = nullptr;
    Uint32 WindowId = 0;
};

/// Keeps the application events raised while it lives.
struct TEventRecorder {
    std::vector<TApplicationEvent> Events;
    TApplicationEventSubscription Subscription{[this](TApplicationEvent e) {
        Events.push_back(e);
        return true;
    }};
};

/// The colour of a pixel in the window's own surface (what SDL shows).
TAlphaColor WindowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    // Returns 0 when the pixel cannot be read (no surface, not four bytes per pixel, or a point
    // past the right or bottom edge); with its zero alpha it matches no opaque colour the tests
    // expect.
    if (!surface || surface->format->BytesPerPixel != 4 || x >= surface->w || y >= surface->h) return 0;
    Uint32 raw = 0;
    // pitch is the byte length of one row and may exceed w * 4, so the row offset uses it.
    std::memcpy(&raw, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    // SDL_GetRGB decodes with the surface's own format, whatever its byte order; the result is
    // rebuilt as opaque ARGB to compare with TAlphaColor values.
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return 0xFF000000u | Uint32(r) << 16 | Uint32(g) << 8 | b;
}
} // namespace

// Each key is sent as a key up, whose log line carries only the number; return and keypad enter
// must both give 13.
TEST_F(SdlEventRouting, KeysArriveWithWindowsVirtualKeyNumbers) {
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_a, 65},         {SDLK_z, 90},          {SDLK_0, 48},        {SDLK_9, 57},
        {SDLK_BACKSPACE, 8},  {SDLK_TAB, 9},         {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13},
        {SDLK_ESCAPE, 27},    {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34},
        {SDLK_END, 35},       {SDLK_HOME, 36},       {SDLK_LEFT, 37},     {SDLK_UP, 38},
        {SDLK_RIGHT, 39},     {SDLK_DOWN, 40},       {SDLK_INSERT, 45},   {SDLK_DELETE, 46},
        {SDLK_F1, 112},       {SDLK_F12, 123},       {SDLK_F13, 124},     {SDLK_F24, 135},
        {SDLK_KP_0, 96},      {SDLK_KP_1, 97},       {SDLK_KP_9, 105},    {SDLK_LSHIFT, 16},
        {SDLK_RCTRL, 17},     {SDLK_MINUS, 189},     {SDLK_AC_BACK, 137}, {SDLK_VOLUMEDOWN, 174},
        {SDLK_VOLUMEUP, 175},
    };
    for (const auto& [sdlKey, expected] : cases) {
        PushKey(SDL_KEYUP, sdlKey);
        EXPECT_EQ(Pumped(), std::vector<std::string>{"keyup " + std::to_string(expected)})
            << SDL_GetKeyName(sdlKey);
    }
    // Keys without a number (a calculator key) are not passed on as key 0.
    PushKey(SDL_KEYDOWN, SDLK_CALCULATOR);
    // Nothing is logged for that key, not even an event with number 0.
    EXPECT_TRUE(Pumped().empty());
}

// Left shift and right control both become plain items: "s" arrives as 83 with Shift+Ctrl, and F4
// as 115 with Alt+Command, where the GUI key is Command.
TEST_F(SdlEventRouting, KeyModifiersBecomeShiftState) {
    PushKey(SDL_KEYDOWN, SDLK_s, KMOD_LSHIFT | KMOD_RCTRL);
    PushKey(SDL_KEYDOWN, SDLK_F4, KMOD_LALT | KMOD_LGUI);
    EXPECT_EQ(Pumped(), (std::vector<std::string>{"keydown 83 Shift+Ctrl", "keydown 115 Alt+Command"}));
}

// Window points lose the probe's origin: 50,60 becomes 30,40, and the right button at 30,30
// becomes 10,10. A down with click count 2 carries Double, while its up does not. The second up
// gives "dblclick" instead of a second "click". The X1 press adds nothing to the log.
TEST_F(SdlEventRouting, PointerEventsReachTheControlInFormUnits) {
    PushMotion(50, 60);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
    PushMotion(55, 60, SDL_BUTTON_LMASK);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 55, 60);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 55, 60, 2);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 55, 60, 2);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 30);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 30);
    // Side buttons have no counterpart.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 30, 30);
    EXPECT_EQ(Pumped(), (std::vector<std::string>{
                            "move 30,40 ", "down 30,40 Left", "move 35,40 Left", "up 35,40 Left",
                            "click", "down 35,40 Left+Double", "up 35,40 Left", "dblclick",
                            "down 10,10 Right", "up 10,10 Right"}));
}

// One notch is 120, so -0.5 gives -60; 0.001 would be 0.12, which rounds to 0 and logs nothing.
TEST_F(SdlEventRouting, WheelCountsOneHundredTwentyPerNotchAtThePointer) {
    PushWheel(1, 50, 60);
    PushWheel(-0.5f, 50, 60);
    // 190,140 lies right of and below the probe, whose corner is at 120,100.
    PushWheel(2, 190, 140); // outside the probe: nobody logs it
    PushWheel(0.001f, 50, 60); // rounds to nothing
    EXPECT_EQ(Pumped(), (std::vector<std::string>{"wheel 120", "wheel -60"}));
}

TEST_F(SdlEventRouting, TextAndCompositionGoToTheFocusedControl) {
    Probe->SetFocus();
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    text.text.windowID = WindowId;
    std::strcpy(text.text.text, "你好");
    Push(text);
    SDL_Event edit{};
    edit.edit.type = SDL_TEXTEDITING;
    edit.edit.windowID = WindowId;
    std::strcpy(edit.edit.text, "ni");
    // start is the cursor within the composition, logged as the number after the text.
    edit.edit.start = 2;
    Push(edit);
    EXPECT_EQ(Pumped(), (std::vector<std::string>{"text 你好", "compose ni 2"}));
}

TEST_F(SdlEventRouting, WindowEventsResizeCloseAndLeaveTheForm) {
    PushMotion(50, 60);
    PushWindowEvent(SDL_WINDOWEVENT_LEAVE);
    // A motion puts the pointer on the probe first, so that leaving the window has a control to
    // leave.
    EXPECT_EQ(Pumped(), (std::vector<std::string>{"move 30,40 ", "leave"}));

    // SDL_WINDOWEVENT_SIZE_CHANGED with 320 by 240 must resize the form's client area, and the SDL
    // window must report the same size.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 320, 240);
    App->ProcessMessages();
    EXPECT_EQ(Form->ClientSize(), TSizeF(320, 240));
    int w = 0, h = 0;
    SDL_GetWindowSize(Window, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);

    bool asked = false;
    Form->OnCloseQuery = [&](TComponent*, bool& canClose) {
        // The first query refuses and records that it was asked, so the first close leaves the
        // form shown and the second hides it.
        canClose = asked; // refuses the first time
        asked = true;
    };
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    App->ProcessMessages();
    EXPECT_TRUE(Form->Visible());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    App->ProcessMessages();
    EXPECT_FALSE(Form->Visible());
    EXPECT_TRUE(App->Terminated()); // it was the main form
}

TEST_F(SdlEventRouting, QuitRequestClosesTheMainFormTheNormalWay) {
    // Ctrl+C in a terminal or the session ending reaches SDL as a quit request.
    bool asked = false;
    // The handler leaves canClose as it is; the form must still close and end the application.
    Form->OnCloseQuery = [&](TComponent*, bool&) { asked = true; };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    App->ProcessMessages();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(Form->Visible());
    EXPECT_TRUE(App->Terminated());
}

TEST_F(SdlEventRouting, EventsForUnknownWindowsAreDropped) {
    // The events carry an id of our window plus 100, which the form does not own; neither the
    // click nor the close reaches it.
    const Uint32 ours = WindowId;
    WindowId = ours + 100;
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 60);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Pumped().empty());
    EXPECT_TRUE(Form->Visible());
}

TEST_F(SdlEventRouting, WakeEndsAWaitFromAnotherThreadAndCoalesces) {
    std::thread([this] {
        // A thousand wakes from another thread, all sent before any pumping.
        for (int i = 0; i < 1000; ++i) Platform->Wake();
    }).join();
    SDL_PumpEvents();
    // Exactly one user event is queued after the thousand wakes, so repeated wakes coalesce into
    // one pending event.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
    // A zero wait takes that event off, so the timed wait below starts with an empty queue.
    Platform->PumpEvents(0);

    constexpr TTimeMs kLongWait = 10000;
    const auto start = std::chrono::steady_clock::now();
    std::thread waker([this] { Platform->Wake(); });
    Platform->PumpEvents(kLongWait);
    waker.join();
    // The wake from the other thread must end the 10 s wait well early; the check allows half of
    // it, 5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kLongWait / 2));
}

TEST_F(SdlEventRouting, PresentShowsTheFormsPictureAndItsRepaints) {
    // 60,60 is inside the probe and 150,120 is outside it on the form's white background; after
    // SetColor and one round of messages, only the probe's pixel changes.
    EXPECT_EQ(WindowPixel(Window, 60, 60), kProbeColor);
    EXPECT_EQ(WindowPixel(Window, 150, 120), TAlphaColors::White);
    Probe->SetColor(0xFFE53935);
    App->ProcessMessages();
    EXPECT_EQ(WindowPixel(Window, 60, 60), 0xFFE53935);
    EXPECT_EQ(WindowPixel(Window, 150, 120), TAlphaColors::White);
}

TEST_F(SdlEventRouting, ForcedScaleSizesTheWindowInDevicePixels) {
    // The first application and its platform are destroyed before Start builds a new one at scale
    // 2.
    App.reset();
    Start(2.0f);
    EXPECT_EQ(Form->Scale(), 2.0f);
    int w = 0, h = 0;
    SDL_GetWindowSize(Window, &w, &h);
    // The 200 by 150 form becomes a 400 by 300 window.
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(Form->Render().Width(), 400);
    // Device pixel 220,180 is form point 110,90, inside the probe; 260,180 is form point 130,90,
    // right of the probe's edge at 120.
    EXPECT_EQ(WindowPixel(Window, 2 * 110, 2 * 90), kProbeColor);
    EXPECT_EQ(WindowPixel(Window, 2 * 130, 2 * 90), TAlphaColors::White);

    // Device point 100,80 is form point 50,40, and minus the probe's origin 20,20 that is 30,20.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 80);
    EXPECT_EQ(Pumped(), std::vector<std::string>{"down 30,20 Left"});

    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    // The screen size is the desktop mode divided by the scale, in form units.
    EXPECT_EQ(Platform->ScreenSize(), TSizeF(mode.w / 2.0f, mode.h / 2.0f));
}

// Only positive numbers with nothing after them are accepted. The empty string, letters, a
// trailing "x", zero and nan give no scale. 100 is refused too, so accepted values have an upper
// limit somewhere above 2.
TEST(SdlOptions, ScaleComesFromTheEnvironmentWhenItIsAUsableNumber) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"2", 2.0f}, {"1.5", 1.5f}, {"0.5", 0.5f}, {"", std::nullopt}, {"abc", std::nullopt},
        {"2x", std::nullopt}, {"0", std::nullopt}, {"100", std::nullopt}, {"nan", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        // A new TScopedEnvironment in each pass restores KOKIT_SCALE before the next case sets it.
        TScopedEnvironment env;
        env.Set("KOKIT_SCALE", text);
        EXPECT_EQ(TSdlOptions::FromEnvironment().Scale, expected) << "KOKIT_SCALE=" << text;
    }
    TScopedEnvironment env;
    // An unset variable gives no scale, just as an empty one does.
    env.Unset("KOKIT_SCALE");
    EXPECT_EQ(TSdlOptions::FromEnvironment().Scale, std::nullopt);
}

TEST_F(SdlEventRouting, ClipboardKeepsUtf8Text) {
    Platform->SetClipboardText("复制 me");
    EXPECT_EQ(Platform->ClipboardText(), "复制 me");
}

TEST_F(SdlEventRouting, OpenFileDialogFallsBackOnlyWhenNoSystemDialogRuns) {
    // The zenity path does not exist and no fallback is set, so the dialog gives nothing.
    Platform->SetFileDialog(TZenityFileDialog("/nonexistent/zenity"));
    EXPECT_EQ(Platform->OpenFileDialog("Open", {}), std::nullopt);

    std::string askedTitle;
    // The fallback receives the dialog's title; the test checks that "Pick" reaches it.
    Platform->SetOpenFileFallback([&](const std::string& title, const std::vector<TFileFilter>&) {
        askedTitle = title;
        return std::optional<std::string>("/from/fallback.png");
    });
    EXPECT_EQ(Platform->OpenFileDialog("Pick", {{"PNG", {"*.png"}}}), "/from/fallback.png");
    EXPECT_EQ(askedTitle, "Pick");

    // A user who cancels the system dialog is not asked a second time.
    TFakeZenity cancels("", 1);
    Platform->SetFileDialog(TZenityFileDialog(cancels.Program()));
    askedTitle.clear();
    EXPECT_EQ(Platform->OpenFileDialog("Again", {}), std::nullopt);
    EXPECT_TRUE(askedTitle.empty());

    // Exit status 0 with a path and a trailing newline; the newline is not part of the returned
    // path.
    TFakeZenity chooses("/home/u/a.jpg\n", 0);
    Platform->SetFileDialog(TZenityFileDialog(chooses.Program()));
    EXPECT_EQ(Platform->OpenFileDialog("Again", {}), "/home/u/a.jpg");
}

TEST_F(SdlEventRouting, MinimisingEveryWindowSendsTheProgramToTheBackgroundAndBack) {
    TEventRecorder recorder;
    std::vector<TApplicationEvent>& events = recorder.Events;
    using E = TApplicationEvent;
    auto* second = App->CreateForm<TForm>();
    second->SetCaption("routing-second");
    second->Show();
    const Uint32 secondId = SDL_GetWindowID(SdlWindowTitled("routing-second"));
    const Uint32 firstId = WindowId;

    // The first window is minimised while the second is still shown, so no event is raised yet.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    App->ProcessMessages();
    EXPECT_TRUE(events.empty()) << "another window is still shown";

    // Setting WindowId sends the next events to the second window.
    WindowId = secondId;
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    App->ProcessMessages();
    EXPECT_EQ(events, (std::vector<E>{E::WillBecomeInactive, E::EnteredBackground}));

    WindowId = firstId;
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    // Two restores of one window raise the foreground pair only once.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    App->ProcessMessages();
    EXPECT_EQ(events, (std::vector<E>{E::WillBecomeInactive, E::EnteredBackground,
                                      E::WillBecomeForeground, E::BecameActive}))
        << "back once, however often restored";

    events.clear();
    // Once the second window is hidden, minimising the first alone sends the program to the
    // background.
    second->Hide();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    App->ProcessMessages();
    EXPECT_EQ(events, (std::vector<E>{E::WillBecomeInactive, E::EnteredBackground}))
        << "a hidden window does not keep the program in front";
}

TEST_F(SdlEventRouting, APhonesLifeCycleNoticesBecomeApplicationEvents) {
    TEventRecorder recorder;
    std::vector<TApplicationEvent>& events = recorder.Events;
    using E = TApplicationEvent;
    // Each SDL notice maps to one application event, in this order: will enter background, entered
    // background, will enter foreground, entered foreground, terminating.
    for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND,
                        SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND, SDL_APP_TERMINATING}) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }
    App->ProcessMessages();
    EXPECT_EQ(events, (std::vector<E>{E::WillBecomeInactive, E::EnteredBackground,
                                      E::WillBecomeForeground, E::BecameActive, E::WillTerminate}));
}
