#pragma once
// Turns brushes and pictures into the Cairo patterns that paint them.

#include <kokit/framework/Brush.h>

#include "CairoHandles.h"

namespace kokit::fw::detail {

struct TBrushSource {
    CairoPatternPtr Pattern; // null: the brush paints nothing
    /// Opacity still to apply while painting; solid colours and gradients take the
    /// opacity into their colours, so for them it is 1.
    float Opacity = 1;
};

/// bounds is the area the brush is stretched over (gradient positions, picture size).
TBrushSource MakeBrushSource(const TBrush& brush, const TRectF& bounds, float opacity);

/// Paints the part src of a picture (in its pixels) stretched onto dst; src must lie
/// inside the picture. highSpeed samples the nearest pixel, otherwise smoothly.
CairoPatternPtr PicturePattern(const TBitmap& bitmap, const TRectF& src, const TRectF& dst,
                               bool highSpeed);

/// A solid Cairo source colour with an extra opacity.
void SetSourceColor(cairo_t* cr, TAlphaColor color, float opacity = 1);

} // namespace kokit::fw::detail
