#include <kokit/framework/Animation.h>
#include <kokit/framework/Application.h>
#include <kokit/framework/Timer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kokit::fw {

namespace {
/// Shorter than this counts as no duration: the animation jumps to its end.
constexpr float MinimumDuration = 0.001f;
constexpr double MillisecondsPerSecond = 1000;
/// Rounding slack when a frame time falls on the end of a pass.
constexpr double PassTolerance = 1e-6;
} // namespace

// ---- TAnimation -----------------------------------------------------------------------

TAnimation::TAnimation(TComponent* AOwner) : TFmxObject(AOwner), FTimer(new TTimer(this)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(FrameInterval);
    FTimer->OnTimer = [this](TComponent*) { Tick(); }; // the timer dies with this object
}

void TAnimation::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    if (IsLoading() || IsDesigning()) return;
    if (v)
        Start();
    else
        Stop();
}

void TAnimation::Loaded() {
    TFmxObject::Loaded();
    if (FEnabled && !IsDesigning()) Start();
}

void TAnimation::Start() {
    FirstFrame();
    FStartTime = Clock().Now();
    FTime = 0;
    FBackwardPass = false;
    FRunning = true;
    if (FDuration < MinimumDuration) {
        Stop();
        return;
    }
    FTimer->SetEnabled(true);
    if (FDelay <= 0) ShowCurrent();
}

void TAnimation::Stop() {
    if (!FRunning) return;
    // The value the animation would have ended on: after the backward pass, if any.
    FTime = FDuration;
    FBackwardPass = FAutoReverse;
    TWeakRef<TAnimation> self(this);
    ShowCurrent();
    if (self) Finish();
}

void TAnimation::StopAtCurrent() {
    if (FRunning) Finish();
}

void TAnimation::Tick() {
    const double t = double(Clock().Now() - FStartTime) / MillisecondsPerSecond - FDelay;
    if (t < 0) return; // still waiting
    const bool goingOn = MoveTo(t);
    TWeakRef<TAnimation> self(this);
    ShowCurrent();
    if (self && !goingOn) Finish();
}

bool TAnimation::MoveTo(double t) {
    const int passesPerRun = FAutoReverse ? 2 : 1;
    const double passes = t / FDuration;
    // A frame that lands on a pass boundary counts as the next pass's start.
    int pass = int(std::floor(passes + PassTolerance));
    double within = std::max(0.0, passes - pass);
    bool goingOn = true;
    if (FLoop) {
        pass %= passesPerRun;
    } else if (pass >= passesPerRun) {
        pass = passesPerRun - 1;
        within = 1;
        goingOn = false;
    }
    FBackwardPass = pass == 1;
    FTime = float(within * FDuration);
    return goingOn;
}

float TAnimation::CurrentProgress() const {
    const float t = FDuration > 0 ? std::clamp(FTime / FDuration, 0.0f, 1.0f) : 1.0f;
    // A backward pass retraces the forward curve.
    const bool backwards = FInverse != FBackwardPass;
    return Interpolate(FInterpolation, FAnimationType, backwards ? 1 - t : t);
}

void TAnimation::ShowCurrent() {
    TWeakRef<TAnimation> self(this);
    ProcessAnimation(CurrentProgress());
    if (self && OnProcess) OnProcess(this);
}

void TAnimation::Finish() {
    FRunning = false;
    FTimer->SetEnabled(false);
    if (OnFinish) OnFinish(this);
}

// ---- TFloatAnimation ------------------------------------------------------------------

TFloatAnimation::TFloatAnimation(TComponent* AOwner) : TAnimation(AOwner) {}

void TFloatAnimation::SetProperty(TSetter setter, TGetter getter) {
    FSetter = std::move(setter);
    FGetter = std::move(getter);
}

void TFloatAnimation::FirstFrame() {
    if (FStartFromCurrent && FGetter) FStartValue = FGetter();
}

void TFloatAnimation::ProcessAnimation(float progress) {
    if (FSetter) FSetter(FStartValue + (FStopValue - FStartValue) * progress);
}

void AnimateFloat(TFmxObject* target, TFloatAnimation::TSetter setter,
                  TFloatAnimation::TGetter getter, float stopValue, float duration,
                  TAnimationType type, TInterpolationType interpolation) {
    if (!target || !setter || !getter)
        throw std::invalid_argument("AnimateFloat needs a target, a setter and a getter");
    auto* animation = new TFloatAnimation(target);
    animation->SetParent(target);
    animation->SetProperty(std::move(setter), std::move(getter));
    animation->SetStartFromCurrent(true);
    animation->SetStopValue(stopValue);
    animation->SetDuration(duration);
    animation->SetAnimationType(type);
    animation->SetInterpolation(interpolation);
    // Freed from the event loop, never inside its own frame; without a loop it stays
    // with the target until the target goes.
    animation->OnFinish = [](TComponent* sender) {
        if (TApplication* app = Application()) app->ReleaseLater(sender);
    };
    animation->Start();
}

} // namespace kokit::fw
