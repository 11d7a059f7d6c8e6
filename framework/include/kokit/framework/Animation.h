#pragma once
// Property animations. An animation is a child of the object it animates (freed with
// it) and runs on a main-thread timer over the framework clock, so a test clock steps
// it exactly. TAnimation keeps the timing (delay, duration, easing, reverse, loop);
// TFloatAnimation turns the eased progress into a value between two numbers.

#include <kokit/framework/Clock.h>
#include <kokit/framework/FmxObject.h>

#include <functional>

namespace kokit::fw {

class TTimer;

/// Which end of the easing curve is shaped: the start (In), the end (Out) or both.
enum class TAnimationType { In, Out, InOut };

enum class TInterpolationType {
    Linear,
    Quadratic,
    Cubic,
    Quartic,
    Quintic,
    Sinusoidal,
    Exponential,
    Circular,
    Elastic,
    Back,
    Bounce
};

/// The eased progress (0..1) for a linear progress t (0..1).
float Interpolate(TInterpolationType interpolation, TAnimationType type, float t);

class TAnimation : public TFmxObject {
public:
    /// Milliseconds between frames (about 60 per second).
    static constexpr int FrameInterval = 16;

    explicit TAnimation(TComponent* AOwner);

    /// Seconds one pass takes.
    float Duration() const { return FDuration; }
    void SetDuration(float seconds) { FDuration = seconds; }
    /// Seconds to wait after Start before the first pass.
    float Delay() const { return FDelay; }
    void SetDelay(float seconds) { FDelay = seconds; }
    TAnimationType AnimationType() const { return FAnimationType; }
    void SetAnimationType(TAnimationType v) { FAnimationType = v; }
    TInterpolationType Interpolation() const { return FInterpolation; }
    void SetInterpolation(TInterpolationType v) { FInterpolation = v; }
    /// Runs from the end value back to the start value.
    bool Inverse() const { return FInverse; }
    void SetInverse(bool v) { FInverse = v; }
    /// Each forward pass is followed by a backward one.
    bool AutoReverse() const { return FAutoReverse; }
    void SetAutoReverse(bool v) { FAutoReverse = v; }
    /// Starts over after each pass (or each forward and backward pair) until stopped.
    bool Loop() const { return FLoop; }
    void SetLoop(bool v) { FLoop = v; }
    /// Switching on starts the animation (once loading is over); switching off stops it.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    bool Running() const { return FRunning; }

    /// (Re)starts from the beginning. With no duration it jumps to the end and finishes.
    virtual void Start();
    /// Jumps to the end value and finishes.
    void Stop();
    /// Finishes where it is.
    void StopAtCurrent();

    /// After every frame that changed the value.
    TNotifyEvent OnProcess;
    /// When the animation ends by itself or is stopped. The handler may start it again
    /// or free it.
    TNotifyEvent OnFinish;

protected:
    void Loaded() override;
    /// Shows the eased progress (0 at the start value, 1 at the end value).
    virtual void ProcessAnimation(float progress) = 0;
    /// Called by Start before anything is shown (a float animation reads its start value).
    virtual void FirstFrame() {}

private:
    void Tick();
    /// Places the animation at t seconds after its delay; false once it is over.
    bool MoveTo(double t);
    /// Eased progress for the current point of the current pass.
    float CurrentProgress() const;
    void ShowCurrent();
    void Finish();

    float FDuration = 0.2f, FDelay = 0;
    TAnimationType FAnimationType = TAnimationType::In;
    TInterpolationType FInterpolation = TInterpolationType::Linear;
    bool FInverse = false, FAutoReverse = false, FLoop = false, FEnabled = false;
    bool FRunning = false;
    // Runtime: when Start was called, seconds into the current pass, and whether this
    // pass runs backwards (auto-reverse). Time is read from the clock, not summed from
    // frames, so late frames never make the animation drift.
    TTimeMs FStartTime = 0;
    float FTime = 0;
    bool FBackwardPass = false;
    TTimer* FTimer;
};

/// Animates a number through a setter, for example a control's opacity or position.
class TFloatAnimation : public TAnimation {
public:
    using TSetter = std::function<void(float)>;
    using TGetter = std::function<float()>;

    explicit TFloatAnimation(TComponent* AOwner);

    /// The animated property. The getter is only needed for StartFromCurrent.
    void SetProperty(TSetter setter, TGetter getter = {});
    float StartValue() const { return FStartValue; }
    void SetStartValue(float v) { FStartValue = v; }
    float StopValue() const { return FStopValue; }
    void SetStopValue(float v) { FStopValue = v; }
    /// Starts from the property's present value instead of StartValue.
    bool StartFromCurrent() const { return FStartFromCurrent; }
    void SetStartFromCurrent(bool v) { FStartFromCurrent = v; }

protected:
    void ProcessAnimation(float progress) override;
    void FirstFrame() override;

private:
    TSetter FSetter;
    TGetter FGetter;
    float FStartValue = 0, FStopValue = 0;
    bool FStartFromCurrent = false;
};

/// Animates a property of target from its present value to stopValue, with an
/// animation that is a child of target and frees itself when it ends.
void AnimateFloat(TFmxObject* target, TFloatAnimation::TSetter setter,
                  TFloatAnimation::TGetter getter, float stopValue, float duration,
                  TAnimationType type = TAnimationType::In,
                  TInterpolationType interpolation = TInterpolationType::Linear);

} // namespace kokit::fw
