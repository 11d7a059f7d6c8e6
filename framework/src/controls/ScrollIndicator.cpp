/*
 * Works out and paints the thin scroll bars over a scrolling viewport from a TScrollCalculations
 * model. ThumbAlong sizes a thumb along one axis from the visible and total content lengths and
 * takes its scroll range from the model's MinPosition and MaxPosition. ScrollBarRect places that
 * thumb at the model's current offset against the right or bottom edge. PaintScrollBars fills the
 * rectangle of each scrolling direction as a rounded bar in one translucent colour and restores
 * the canvas state afterwards.
 */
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

namespace {
TScrollThumb ThumbAlong(const TScrollCalculations& model, const TRectF& viewport, bool vertical) {
    const TRectF& content = model.ContentBounds();
    const float visible = vertical ? viewport.Height() : viewport.Width();
    const float total = vertical ? content.Height() : content.Width();
    const float start = vertical ? viewport.Top : viewport.Left;
    // The track handed to ThumbFor starts BarInset in from the viewport's start and is 2 *
    // BarInset shorter than the visible length; for example, a viewport with top 0 and height 200
    // gives a track from 2 that is 196 long.
    TScrollThumb thumb =
        ThumbFor(start + BarInset, visible - 2 * BarInset, visible, total, MinBarLength);
    const TPointF min = model.MinPosition(), max = model.MaxPosition();
    // The range is the model's span from min to max position on this axis, so thumb offsets count
    // from MinPosition.
    thumb.MaxScroll = vertical ? max.Y - min.Y : max.X - min.X;
    return thumb;
}
} // namespace

TScrollThumb VerticalThumb(const TScrollCalculations& model, const TRectF& viewport) {
    // With no vertical scrolling, a default thumb is returned.
    if (!model.CanScrollVertically()) return {};
    return ThumbAlong(model, viewport, true);
}

TRectF ScrollBarRect(const TScrollCalculations& model, const TRectF& viewport, bool vertical) {
    const bool scrolls = vertical ? model.CanScrollVertically() : model.CanScrollHorizontally();
    if (!scrolls) return {};
    const TScrollThumb thumb = ThumbAlong(model, viewport, vertical);
    // Offset from MinPosition, the same origin as MaxScroll in ThumbAlong.
    const TPointF offset = model.ViewportPosition() - model.MinPosition();
    // Past an edge (a pull or a spring back) the bar stays at its end of the track.
    const float start = thumb.Top(vertical ? offset.Y : offset.X);
    const float end = start + thumb.Length;
    // The bar is BarThickness across and sits BarInset in from the right edge when vertical, or
    // from the bottom edge when horizontal.
    return vertical ? TRectF{viewport.Right - BarInset - BarThickness, start,
                             viewport.Right - BarInset, end}
                    : TRectF{start, viewport.Bottom - BarInset - BarThickness, end,
                             viewport.Bottom - BarInset};
}

void PaintScrollBars(TCanvas& canvas, const TScrollCalculations& model, const TRectF& viewport,
                     float opacity) {
    TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(BarColor);
    // Vertical first, then horizontal. An empty rectangle means that direction does not scroll and
    // is skipped. A corner radius of half the thickness rounds the bar ends.
    for (const bool vertical : {true, false})
        if (const TRectF bar = ScrollBarRect(model, viewport, vertical); !bar.IsEmpty())
            canvas.FillRect(bar, BarThickness / 2, BarThickness / 2, AllCorners, opacity);
}

} // namespace kokit::fw
