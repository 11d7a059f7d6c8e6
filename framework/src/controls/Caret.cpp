/*
 * A blinking caret: while active, a timer flips the on phase each interval, and every change that
 * affects its look is reported through OnChanged for the owner to repaint. The owner draws it with
 * Paint as a bar FWidth wide at the left of the given line rectangle.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Caret.h>
#include <kokit/framework/Timer.h>

#include <algorithm>

namespace kokit::fw {

// The timer starts disabled; SetActive turns it on and off.
TCaret::TCaret(TComponent* AOwner) : TComponent(AOwner), FTimer(new TTimer(this)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(DefaultBlinkInterval);
    FTimer->OnTimer = [this](TComponent*) { Toggle(); };
}

void TCaret::SetActive(bool v) {
    if (v == FActive) return;
    FActive = v;
    // Both activating and deactivating reset to the on phase, so an activated caret shows at once.
    FPhaseOn = true;
    FTimer->SetEnabled(v);
    Changed();
}

void TCaret::Restart() {
    if (!FActive) return;
    // Makes the caret visible at once; OnChanged fires only if it was hidden, and an inactive
    // caret is left alone.
    const bool wasOn = FPhaseOn;
    FPhaseOn = true;
    FTimer->SetEnabled(false); // re-enabling schedules a full period from now
    FTimer->SetEnabled(true);
    if (!wasOn) Changed();
}

void TCaret::SetColor(TAlphaColor c) {
    if (c == FColor) return;
    FColor = c;
    Changed();
}

void TCaret::SetWidth(float w) {
    w = std::max(0.0f, w);
    if (w == FWidth) return;
    FWidth = w;
    Changed();
}

void TCaret::Toggle() {
    FPhaseOn = !FPhaseOn;
    Changed();
}

void TCaret::Changed() const {
    if (OnChanged) OnChanged();
}

void TCaret::Paint(TCanvas& canvas, const TRectF& line, float opacity) const {
    // Shown() decides visibility, and a zero width draws nothing; the saved state restores the
    // fill brush changed here.
    if (!Shown() || FWidth <= 0) return;
    TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(FColor);
    canvas.FillRect({line.Left, line.Top, line.Left + FWidth, line.Bottom}, opacity);
}

} // namespace kokit::fw
