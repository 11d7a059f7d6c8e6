#pragma once
// Drives an application without a display, for tests and screenshots: a manual clock,
// injected pointer and key input in form coordinates, and rendering to bitmaps.

#include <kokit/framework/Application.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Clock.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/backend/HeadlessPlatform.h>

#include <functional>
#include <string>

namespace kokit::fw {

class THeadlessApplication {
public:
    explicit THeadlessApplication(float scale = 1);
    ~THeadlessApplication();
    THeadlessApplication(const THeadlessApplication&) = delete;
    THeadlessApplication& operator=(const THeadlessApplication&) = delete;

    TApplication& App() { return *FApp; }
    THeadlessPlatform& Platform() { return *FPlatform; }
    TManualClock& Clock() { return FClock; }

    /// Moves time forward, firing timers at their deadlines in order and serving work
    /// that threads handed to the main thread.
    void Advance(TTimeMs ms);
    void ProcessMessages() { FApp->ProcessMessages(); }
    /// Serves the main thread until condition holds or realTimeoutMs of real time passed.
    bool WaitUntil(const std::function<bool()>& condition, int realTimeoutMs = 5000);

    // Input, in form coordinates. While a modal loop runs, input aimed at another form
    // is dropped, as the window system does. As from a real event loop, what a handler
    // throws goes to the application's exception handler, not to the caller.
    void MouseDown(TCommonCustomForm& form, TPointF p, TShiftState shift = {},
                   TMouseButton button = TMouseButton::Left);
    void MouseMove(TCommonCustomForm& form, TPointF p, TShiftState shift = {});
    void MouseUp(TCommonCustomForm& form, TPointF p, TShiftState shift = {},
                 TMouseButton button = TMouseButton::Left);
    /// Press and release at one point.
    void Click(TCommonCustomForm& form, TPointF p);
    /// Press at from, move in steps to to, release there.
    void Drag(TCommonCustomForm& form, TPointF from, TPointF to, int steps = 8);
    void Wheel(TCommonCustomForm& form, TPointF p, int delta);
    // Touch, in form coordinates: fingers feed the form's gesture recogniser, as the
    // SDL backend's finger events do.
    void TouchDown(TCommonCustomForm& form, TGestureRecognizer::TFingerId finger, TPointF p);
    void TouchMove(TCommonCustomForm& form, TGestureRecognizer::TFingerId finger, TPointF p);
    void TouchUp(TCommonCustomForm& form, TGestureRecognizer::TFingerId finger, TPointF p);
    /// Two fingers on a horizontal line through center spread (or close) from one
    /// distance to another in steps, then lift.
    void Pinch(TCommonCustomForm& form, TPointF center, float fromDistance, float toDistance,
               int steps = 4);
    /// Delivers a gesture straight to the controls, as the recogniser would; returns
    /// whether one handled it.
    bool Gesture(TCommonCustomForm& form, const TGestureEventInfo& info) {
        return form.Gesture(info);
    }
    /// Key down and up; returns 0 when a handler consumed the key on its way down or up,
    /// else the key.
    int PressKey(TCommonCustomForm& form, int key, char32_t keyChar = 0, TShiftState shift = {});
    void TypeText(TCommonCustomForm& form, const std::string& utf8);

    /// Renders the form's current picture.
    const TBitmap& Render(TCommonCustomForm& form) { return form.Render(); }

private:
    void Deliver(const std::function<void()>& event) { FApp->RunGuarded(event); }

    TManualClock FClock;
    THeadlessPlatform* FPlatform = nullptr;
    std::unique_ptr<TApplication> FApp;
};

} // namespace kokit::fw
