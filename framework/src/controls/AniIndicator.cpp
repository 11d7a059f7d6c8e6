/*
 * Draws a ring of MarkCount marks, dots or spokes, whose brightness trails behind a leading mark
 * so the ring seems to spin. The leading mark comes from the framework clock, not from a tick
 * count, so the phase is right whenever a paint happens. A timer repaints every StepMs; it stops
 * itself when the previous repaint was never painted or the control is disabled, and each Paint
 * turns it back on.
 */
#include <kokit/framework/AniIndicator.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Timer.h>

#include "PhoneLook.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
// One step per mark, so the leading mark goes once round the ring every PeriodMs.
constexpr int StepMs = TAniIndicator::PeriodMs / TAniIndicator::MarkCount;
/// The dimmest mark, so the whole ring stays visible.
constexpr float TrailFloor = 0.2f;
// The shares scale each mark with the ring's radius, so the indicator looks the same at any size.
constexpr float DotShare = 0.12f;      // dot radius per ring radius
constexpr float SpokeInnerShare = 0.5f;
constexpr float SpokeWidthShare = 0.16f;
} // namespace

TAniIndicator::TAniIndicator(TComponent* AOwner)
    : TControl(AOwner), FColor(look::SecondaryLabel), FTimer(std::make_unique<TTimer>(nullptr)) {
    // The timer starts off; the first Paint of an enabled indicator turns it on.
    FTimer->SetEnabled(false);
    FTimer->SetInterval(StepMs);
    // The timer is owned here, so its handler never outlives the indicator.
    FTimer->OnTimer = [this](TComponent*) { Tick(); };
    // The indicator is disabled by default, and Paint draws nothing until it is enabled.
    SetEnabled(false);
    SetHitTest(false);
    SetSize(50, 50);
}

TAniIndicator::~TAniIndicator() = default;

void TAniIndicator::SetStyle(TAniIndicatorStyle v) {
    if (v == FStyle) return;
    FStyle = v;
    Repaint();
}

void TAniIndicator::SetColor(TAlphaColor v) {
    if (v == FColor) return;
    FColor = v;
    Repaint();
}

// Counts whole steps of the clock, so every indicator shows the same leading mark at the same
// moment.
int TAniIndicator::LeadingMark() const { return int(Clock().Now() / StepMs % MarkCount); }

bool TAniIndicator::Spinning() const { return FTimer->Enabled(); }

void TAniIndicator::Tick() {
    // Nobody painted the last frame (hidden, disabled, off-screen): stop until a paint.
    if (!FPaintedSinceTick || !Enabled()) {
        FTimer->SetEnabled(false);
        return;
    }
    FPaintedSinceTick = false;
    Repaint();
}

void TAniIndicator::Paint(TCanvas& canvas) {
    if (!Enabled()) return;
    FPaintedSinceTick = true;
    // Painting restarts a timer that Tick stopped, so the spinning resumes once the control is
    // seen again.
    FTimer->SetEnabled(true);
    const float radius = std::min(Width(), Height()) / 2;
    if (radius <= 0) return;
    const TPointF center = LocalRect().Center();
    const int lead = LeadingMark();
    for (int i = 0; i < MarkCount; ++i) {
        // Marks fade behind the leading one, so the ring seems to turn clockwise.
        const int behind = (lead - i + MarkCount) % MarkCount;
        const float fade = std::max(TrailFloor, 1 - float(behind) / MarkCount);
        // -90 degrees points straight up on a screen whose y grows downward, so mark 0 sits at the
        // top and larger angles go clockwise.
        const float angle = -90 + 360.0f * float(i) / MarkCount;
        PaintMark(canvas, center, radius, angle, AbsoluteOpacity() * fade);
    }
}

void TAniIndicator::PaintMark(TCanvas& canvas, TPointF center, float radius, float angle,
                              float opacity) const {
    const float rad = DegToRad(angle);
    const TPointF dir{std::cos(rad), std::sin(rad)};
    if (FStyle == TAniIndicatorStyle::Circular) {
        const float dot = radius * DotShare;
        // The dot's centre is inset by its own radius so the dot stays inside the ring.
        const TPointF c = center + dir * (radius - dot);
        canvas.Fill().SetKind(TBrushKind::Solid);
        canvas.Fill().SetColor(FColor);
        canvas.FillEllipse({c.X - dot, c.Y - dot, c.X + dot, c.Y + dot}, opacity);
        return;
    }
    const float width = radius * SpokeWidthShare;
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(FColor);
    canvas.Stroke().SetThickness(width);
    canvas.Stroke().SetCap(TStrokeCap::Round);
    // Both ends are moved inward by half the width because the round caps reach that far past each
    // end.
    canvas.DrawLine(center + dir * (radius * SpokeInnerShare + width / 2),
                    center + dir * (radius - width / 2), opacity);
}

} // namespace kokit::fw
