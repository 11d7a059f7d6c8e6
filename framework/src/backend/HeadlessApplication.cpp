/*
 * Drives a TApplication on a headless platform with its own clock, so timers run on simulated time
 * that Advance moves forward deadline by deadline, while WaitUntil pumps queued work against real
 * time until a condition holds. Each input helper first checks the modal stack, so a form behind
 * the innermost modal form receives nothing, then hands the event to Deliver. Compound gestures
 * such as click, drag and pinch hold a weak reference to the form and stop as soon as a handler
 * frees it.
 */
#include <kokit/framework/MainThread.h>
#include <kokit/framework/ModalLoop.h>
#include <kokit/framework/Timer.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <utility>

namespace kokit::fw {

// The clock is installed before the application is built, so any deadline computed during
// construction comes from FClock.
THeadlessApplication::THeadlessApplication(float scale) {
    SetClock(&FClock);
    auto platform = std::make_unique<THeadlessPlatform>(scale);
    // Only a raw pointer is kept; ownership moves into the application, so FPlatform is valid only
    // while FApp lives.
    FPlatform = platform.get();
    FApp = std::make_unique<TApplication>(std::move(platform));
}

THeadlessApplication::~THeadlessApplication() {
    // The application goes before the clock is removed, so its teardown still finds FClock.
    FApp.reset();
    SetClock(nullptr);
}

// Jumps the clock to each timer deadline inside the window in turn. For example, starting at 0
// with ms 250 and a 100 ms timer, the clock stops at 100 and 200, the next deadline 300 ends the
// loop, and the clock then moves to 250.
void THeadlessApplication::Advance(TTimeMs ms) {
    const TTimeMs target = FClock.Now() + ms;
    FApp->ProcessMessages();
    for (;;) {
        const TTimeMs next = TTimer::NextDeadline();
        if (next < 0 || next > target) break;
        // Zero when a handler has already moved the clock past next.
        FClock.Advance(std::max<TTimeMs>(0, next - FClock.Now()));
        FApp->ProcessMessages();
    }
    // A handler may have moved time on by itself (a nested loop): never back.
    FClock.Advance(std::max<TTimeMs>(0, target - FClock.Now()));
    FApp->ProcessMessages();
}

// Times out on the real clock, not FClock; a condition already true returns true at once, even
// with a zero timeout.
bool THeadlessApplication::WaitUntil(const std::function<bool()>& condition, int realTimeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realTimeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        CheckSynchronize(2);
        FApp->ProcessMessages();
    }
    return true;
}

void THeadlessApplication::MouseDown(TCommonCustomForm& form, TPointF p, TShiftState shift,
                                     TMouseButton button) {
    // Input for a form a user could not reach behind a modal form is dropped silently.
    if (!AcceptsUserInput(form)) return;
    Deliver([&] {
        // A move comes first so the form sees the pointer at p before the press.
        form.MouseMove(shift, p.X, p.Y);
        form.MouseDown(button, shift, p.X, p.Y);
    });
}

void THeadlessApplication::MouseMove(TCommonCustomForm& form, TPointF p, TShiftState shift) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.MouseMove(shift, p.X, p.Y); });
}

void THeadlessApplication::MouseUp(TCommonCustomForm& form, TPointF p, TShiftState shift,
                                   TMouseButton button) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.MouseUp(button, shift, p.X, p.Y); });
}

void THeadlessApplication::Click(TCommonCustomForm& form, TPointF p) {
    TWeakRef<TCommonCustomForm> alive(&form);
    MouseDown(form, p);
    if (alive) MouseUp(form, p);
}

void THeadlessApplication::Drag(TCommonCustomForm& form, TPointF from, TPointF to, int steps) {
    if (!AcceptsUserInput(form)) return;
    TWeakRef<TCommonCustomForm> alive(&form);
    MouseDown(form, from);
    for (int i = 1; i <= steps && alive; ++i) {
        // t runs from 1/steps to 1, so the last move lands exactly on to; with steps at zero or
        // below there are no moves.
        const float t = float(i) / float(steps);
        MouseMove(form, {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
    }
    if (alive) MouseUp(form, to);
}

void THeadlessApplication::Wheel(TCommonCustomForm& form, TPointF p, int delta) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.MouseWheel({}, delta, p.X, p.Y); });
}

void THeadlessApplication::TouchDown(TCommonCustomForm& form,
                                     TGestureRecognizer::TFingerId finger, TPointF p) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.Gestures().TouchDown(finger, p); });
}

void THeadlessApplication::TouchMove(TCommonCustomForm& form,
                                     TGestureRecognizer::TFingerId finger, TPointF p) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.Gestures().TouchMove(finger, p); });
}

void THeadlessApplication::TouchUp(TCommonCustomForm& form, TGestureRecognizer::TFingerId finger,
                                   TPointF p) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.Gestures().TouchUp(finger, p); });
}

void THeadlessApplication::Pinch(TCommonCustomForm& form, TPointF center, float fromDistance,
                                 float toDistance, int steps) {
    TWeakRef<TCommonCustomForm> alive(&form);
    // Two fingers on one horizontal line, distance apart around center: center X 100 and distance
    // 40 give X 80 and 120.
    const auto fingers = [center](float distance) {
        return std::pair{TPointF{center.X - distance / 2, center.Y},
                         TPointF{center.X + distance / 2, center.Y}};
    };
    auto [left, right] = fingers(fromDistance);
    TouchDown(form, 0, left);
    if (alive) TouchDown(form, 1, right);
    for (int i = 1; i <= steps && alive; ++i) {
        const float t = float(i) / float(std::max(1, steps));
        std::tie(left, right) = fingers(fromDistance + (toDistance - fromDistance) * t);
        TouchMove(form, 0, left);
        if (alive) TouchMove(form, 1, right);
    }
    if (alive) TouchUp(form, 1, right);
    if (alive) TouchUp(form, 0, left);
}

int THeadlessApplication::PressKey(TCommonCustomForm& form, int key, char32_t keyChar,
                                   TShiftState shift) {
    // A blocked form leaves the key unhandled, so it comes back unchanged.
    if (!AcceptsUserInput(form)) return key;
    TWeakRef<TCommonCustomForm> alive(&form);
    int down = key;
    char32_t downChar = keyChar;
    // Copies, so a handler that zeroes its key does not change what KeyUp receives.
    Deliver([&] { form.KeyDown(down, downChar, shift); });
    if (!alive) return 0;
    int up = key;
    char32_t upChar = keyChar;
    Deliver([&] { form.KeyUp(up, upChar, shift); });
    // 0 means one of the handlers consumed the key.
    return down == 0 || up == 0 ? 0 : key;
}

void THeadlessApplication::TypeText(TCommonCustomForm& form, const std::string& utf8) {
    if (!AcceptsUserInput(form)) return;
    Deliver([&] { form.TextInput(utf8); });
}

} // namespace kokit::fw
