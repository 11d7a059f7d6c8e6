// Touch on the SDL backend: finger events reach the form's gesture recogniser in form
// units, fed as synthetic SDL events on the offscreen video driver (no display needed).

#include <kokit/framework/Application.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/backend/SdlPlatform.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kokit::fw;

namespace {
// Fixture: one offscreen form of 200x100 whose whole client area is covered by a control taking
// pan and zoom gestures. Because the control fills the form, a finger's normalised coordinates map
// to form units as x times 200 and y times 100, e.g. 0.25, 0.5 becomes 50, 50.
class SdlTouch : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen video driver lets SDL create windows and take pushed events without any
        // display.
        auto platform = std::make_unique<TSdlPlatform>(TSdlOptions{"offscreen", std::nullopt});
        App = std::make_unique<TApplication>(std::move(platform));
        Form = App->CreateForm<TForm>();
        Form->SetClientSize({200, 100});
        Target = new TControl(Form);
        Target->SetParent(Form);
        Target->SetBounds(0, 0, 200, 100);
        Target->SetInteractiveGestures({TInteractiveGesture::Pan, TInteractiveGesture::Zoom});
        // Each gesture is recorded in arrival order and marked handled.
        Target->OnGesture = [this](TComponent*, const TGestureEventInfo& info, bool& handled) {
            Events.push_back(info);
            handled = true;
        };
        Target->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState shift, float, float) {
            // Adds 1 only for presses flagged as double clicks, so the count stays 0 while no
            // press carries that flag.
            Doubles += shift.Contains(TShiftStateItem::Double);
        };
        // A caption unique to each test lets WindowTitled find this test's window among any others
        // the process still holds.
        Form->SetCaption("touch-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        Form->Show();
        // SDL window id 0 is what WindowTitled returns on no match, so SetUp stops here if the
        // form's window was not found.
        WindowId = WindowTitled(Form->Caption());
        ASSERT_NE(WindowId, 0u);
        // Handles the show before any test pushes events at the window.
        App->ProcessMessages();
    }
    // Scans ids 1 to 999 and returns the first live window whose title equals the given one;
    // titles are compared exactly.
    static Uint32 WindowTitled(const std::string& title) {
        // SDL numbers windows from 1 upwards for the whole process.
        constexpr Uint32 IdsToSearch = 1000;
        for (Uint32 id = 1; id < IdsToSearch; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id); w && title == SDL_GetWindowTitle(w)) return id;
        return 0;
    }
    // Queues one touch event for the given finger at normalised x, y on touch device 1, addressed
    // to the form's window; nothing is delivered until ProcessMessages runs. A failed push ends
    // only this helper, since gtest assertions return from the function they are in.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = WindowId;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TControl* Target = nullptr;
    Uint32 WindowId = 0;
    std::vector<TGestureEventInfo> Events;
    int Doubles = 0;
};
} // namespace

// One finger moved from x 0.25 to 0.5 gives two events: a pan that began at 50, 50 and an end at
// 100, 50. Then fingers at x 0.25 and 0.75 (50 and 150, 100 apart) start a zoom; finger 2 moving
// to 1.0 (200) makes the distance 150, seen in the third event.
TEST_F(SdlTouch, FingersPanAndPinchInFormUnits) {
    Finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f);
    Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    App->ProcessMessages();
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[0].GestureID, igiPan);
    EXPECT_EQ(Events[0].TapLocation, (TPointF{50, 50}));
    EXPECT_EQ(Events[1].Location, (TPointF{100, 50}));
    EXPECT_TRUE(Events[1].IsEnd());

    Events.clear();
    Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
    Finger(SDL_FINGERMOTION, 2, 1.0f, 0.5f);
    Finger(SDL_FINGERUP, 2, 1.0f, 0.5f);
    Finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    App->ProcessMessages();
    ASSERT_EQ(Events.size(), 3u);
    EXPECT_EQ(Events[0].GestureID, igiZoom);
    EXPECT_FLOAT_EQ(Events[0].Distance, 100);
    EXPECT_FLOAT_EQ(Events[2].Distance, 150);
}

// Presses SDL marks as coming from touch (SDL_TOUCH_MOUSEID) at 20, 20; the second pair reports
// two clicks, yet no OnMouseDown may see the Double flag.
TEST_F(SdlTouch, AFingersSecondTapIsNoDoubleClick) {
    for (Uint8 clicks : {Uint8(1), Uint8(2)}) {
        SDL_Event e{};
        // Fields in SDL_MouseButtonEvent order: type, timestamp, window, which, button, state,
        // clicks, padding, x, y.
        e.button = {SDL_MOUSEBUTTONDOWN, 0, WindowId, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT,
                    SDL_PRESSED, clicks, 0, 20, 20};
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        // The same event, turned into the matching release, is pushed again.
        e.button.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    App->ProcessMessages();
    EXPECT_EQ(Doubles, 0);
}
