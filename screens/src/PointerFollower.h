#pragma once
// A backdrop picture that reports every left-button press, move and release aimed at it
// or at any control on it, in form coordinates, without taking them from their target.
// A screen that tracks a drag across its controls follows the pointer here: the form's
// pointer capture hides enter and leave events from the controls the drag passes.

#include <kokit/framework/Image.h>

#include <functional>

namespace kokit {

class TPointerFollower : public fw::TImage {
public:
    using TPointerEvent = std::function<void(const fw::TControl* target, fw::TPointF p)>;

    explicit TPointerFollower(fw::TComponent* AOwner) : fw::TImage(AOwner) {}

    TPointerEvent OnPointerDown, OnPointerMove, OnPointerUp;

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override {
        fw::TImage::MouseDown(Button, Shift, X, Y);
        if (Button == fw::TMouseButton::Left) Report(OnPointerDown, this, LocalToAbsolute({X, Y}));
    }
    void MouseMove(fw::TShiftState Shift, float X, float Y) override {
        fw::TImage::MouseMove(Shift, X, Y);
        Report(OnPointerMove, this, LocalToAbsolute({X, Y}));
    }
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override {
        fw::TImage::MouseUp(Button, Shift, X, Y);
        if (Button == fw::TMouseButton::Left) Report(OnPointerUp, this, LocalToAbsolute({X, Y}));
    }
    bool ChildrenMouseDown(fw::TControl* AObject, fw::TMouseButton Button, fw::TShiftState,
                           fw::TPointF AbsolutePoint) override {
        if (Button == fw::TMouseButton::Left) Report(OnPointerDown, AObject, AbsolutePoint);
        return false;
    }
    bool ChildrenMouseMove(fw::TControl* AObject, fw::TShiftState,
                           fw::TPointF AbsolutePoint) override {
        Report(OnPointerMove, AObject, AbsolutePoint);
        return false;
    }
    bool ChildrenMouseUp(fw::TControl* AObject, fw::TMouseButton Button, fw::TShiftState,
                         fw::TPointF AbsolutePoint) override {
        if (Button == fw::TMouseButton::Left) Report(OnPointerUp, AObject, AbsolutePoint);
        return false;
    }

private:
    static void Report(const TPointerEvent& event, const fw::TControl* target, fw::TPointF p) {
        if (event) event(target, p);
    }
};

} // namespace kokit
