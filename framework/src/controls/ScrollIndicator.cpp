#include <kokit/framework/Canvas.h>

#include "ScrollIndicator.h"

#include <algorithm>

namespace kokit::fw {

namespace {
constexpr float BarThickness = 3;
constexpr float BarInset = 2;
constexpr float MinBarLength = 20;
constexpr TAlphaColor BarColor = 0x80000000;
} // namespace

TRectF ScrollBarRect(const TScrollCalculations& model, const TRectF& viewport, bool vertical) {
    const bool scrolls = vertical ? model.CanScrollVertically() : model.CanScrollHorizontally();
    if (!scrolls) return {};
    const TRectF& content = model.ContentBounds();
    const float visible = vertical ? viewport.Height() : viewport.Width();
    const float total = vertical ? content.Height() : content.Width();
    const float track = visible - 2 * BarInset;
    const float length = std::clamp(track * visible / total, std::min(MinBarLength, track), track);
    const TPointF min = model.MinPosition(), max = model.MaxPosition();
    const float range = vertical ? max.Y - min.Y : max.X - min.X;
    const TPointF position = model.ViewportPosition();
    const float offset = vertical ? position.Y - min.Y : position.X - min.X;
    // Past an edge (a pull or a spring back) the bar stays at its end of the track.
    const float share = std::clamp(range > 0 ? offset / range : 0.0f, 0.0f, 1.0f);
    const float start = BarInset + (track - length) * share;
    return vertical ? TRectF{viewport.Right - BarInset - BarThickness, viewport.Top + start,
                             viewport.Right - BarInset, viewport.Top + start + length}
                    : TRectF{viewport.Left + start, viewport.Bottom - BarInset - BarThickness,
                             viewport.Left + start + length, viewport.Bottom - BarInset};
}

void PaintScrollBars(TCanvas& canvas, const TScrollCalculations& model, const TRectF& viewport,
                     float opacity) {
    TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(BarColor);
    for (const bool vertical : {true, false})
        if (const TRectF bar = ScrollBarRect(model, viewport, vertical); !bar.IsEmpty())
            canvas.FillRect(bar, BarThickness / 2, BarThickness / 2, AllCorners, opacity);
}

} // namespace kokit::fw
