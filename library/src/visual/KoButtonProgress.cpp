// TKoButton as a progress bar or slider: picture 1 is the track, picture 2 the bar that
// grows along it, picture 3 the knob on the bar's end and text 1 the share in percent.

#include <kokit/visual/KoButton.h>

#include <cmath>
#include <string>

namespace kokit {

namespace {
constexpr double PercentScale = 100;
}

bool TKoButton::IsProgressMode() const {
    return FButtonMode == TButtonMode::bmProgressBar_LeftToRight ||
           FButtonMode == TButtonMode::bmProgressBar_TopToBottom;
}

bool TKoButton::IsVerticalProgress() const {
    return FButtonMode == TButtonMode::bmProgressBar_TopToBottom;
}

float TKoButton::ProgressSpan() const {
    return std::fabs(FProgressBarMax - FProgressBarMin);
}

void TKoButton::SetProgressBarMin(float v) {
    if (v == FProgressBarMin) return;
    FProgressBarMin = v <= FProgressBarMax ? v : FProgressBarMax - 1;
    LayoutProgress();
    Repaint();
}

void TKoButton::SetProgressBarMax(float v) {
    if (v == FProgressBarMax) return;
    FProgressBarMax = v < FProgressBarMin ? FProgressBarMin + 1 : v;
    LayoutProgress();
    Repaint();
}

void TKoButton::SetProgressBarPos(float v) {
    FProgressBarPos = v; // not clamped: a position beyond the range draws beyond the track
    LayoutProgress();
    Repaint();
}

// The share is taken of the span |Max - Min|, not of Pos - Min, so with Min 0 the bar
// fills as Pos goes from 0 to Max.
void TKoButton::LayoutProgress() {
    if (!IsProgressMode()) return;
    const bool vertical = IsVerticalProgress();
    TKoBitmap& bar = KoBitmap2();
    TKoBitmap& knob = KoBitmap3();
    if (const double span = ProgressSpan(); span != 0) {
        const fw::TRectF track = KoBitmap1().GetBitmapRect();
        const double share = double(FProgressBarPos) / span;
        if (vertical)
            bar.SetHeight(float(share * track.Height()));
        else
            bar.SetWidth(float(share * track.Width()));
        // Pos × 100 ÷ span rather than share × 100: whole percentages stay whole.
        const auto percent =
            static_cast<long long>(std::trunc(double(FProgressBarPos) * PercentScale / span));
        KoText1().SetText(std::to_string(percent) + "%");
    }
    const fw::TRectF barRect = bar.GetBitmapRect();
    if (vertical)
        knob.SetPositionY(barRect.Bottom - knob.Height() / 2);
    else
        knob.SetPositionX(barRect.Right - knob.Width() / 2);
}

std::optional<double> TKoButton::ProgressAt(fw::TPointF point, bool edgesIncluded) {
    const double span = ProgressSpan();
    if (!IsProgressMode() || span == 0) return std::nullopt;
    const fw::TRectF track = KoBitmap1().GetBitmapRect();
    const bool vertical = IsVerticalProgress();
    const double at = vertical ? point.Y : point.X;
    const double start = vertical ? track.Top : track.Left;
    const double end = vertical ? track.Bottom : track.Right;
    const bool onTrack = edgesIncluded ? at >= start && at <= end : at > start && at < end;
    if (!onTrack || end == start) return std::nullopt;
    return span * (at - start) / (end - start);
}

// A tap rounds down, a drag rounds up: a drag to the track's end reaches the maximum.
void TKoButton::TapProgressBar(fw::TPointF release) {
    if (const std::optional<double> value = ProgressAt(release, false))
        SetProgressBarPos(float(std::trunc(*value)));
}

void TKoButton::DragSlider(fw::TPointF point) {
    if (const std::optional<double> value = ProgressAt(point, true))
        SetProgressBarPos(float(std::ceil(*value)));
}

} // namespace kokit
