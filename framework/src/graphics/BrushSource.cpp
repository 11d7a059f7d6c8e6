/*
 * Builds the Cairo patterns the canvas paints with, from brushes and from parts of pictures.
 * MakeBrushSource clamps the opacity, drops brushes that are invisible or fully transparent, and
 * hands each brush kind to its own builder. Each builder uses a pattern matrix to map the brush's
 * unit positions or pixels onto the given bounds. Solid and gradient builders fold the opacity
 * into their colours' alpha. The bitmap builder cannot do that, so MakeBrushSource returns the
 * opacity in TBrushSource for the caller to apply while painting.
 */
#include "BrushSource.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw::detail {

namespace {

// Maps an 8-bit channel onto Cairo's 0..1 range: 255 gives 1.0 and 128 gives about 0.502.
double Channel(std::uint8_t value) {
    return value / 255.0;
}

// Opacity scales only the alpha: a colour with alpha 255 and opacity 0.5 becomes a source with
// alpha 0.5.
CairoPatternPtr SolidPattern(TAlphaColor color, float opacity) {
    return CairoPatternPtr(cairo_pattern_create_rgba(Channel(RedOf(color)), Channel(GreenOf(color)),
                                                     Channel(BlueOf(color)),
                                                     Channel(AlphaOf(color)) * opacity));
}

// Places a point given as fractions of the rectangle: for a rectangle at (10,20) sized 100x50,
// unit (0.5,1) lands at (60,70).
TPointF InRect(const TRectF& r, TPointF unit) {
    return {r.Left + unit.X * r.Width(), r.Top + unit.Y * r.Height()};
}

CairoPatternPtr GradientPattern(const TGradient& gradient, const TRectF& bounds, float opacity) {
    // An empty gradient gives a null pattern, which callers read as "paints nothing"; a single
    // stop is painted as that one colour.
    if (gradient.Points.empty()) return nullptr;
    if (gradient.Points.size() == 1) return SolidPattern(gradient.Points.front().Color, opacity);
    CairoPatternPtr pattern;
    if (gradient.Style == TGradientStyle::Linear) {
        const TPointF from = InRect(bounds, gradient.StartPosition);
        const TPointF to = InRect(bounds, gradient.StopPosition);
        pattern.reset(cairo_pattern_create_linear(from.X, from.Y, to.X, to.Y));
    } else {
        // Zero or negative bounds would make the 2/size scale below infinite or flipped, so no
        // pattern is built.
        if (bounds.Width() <= 0 || bounds.Height() <= 0) return nullptr;
        // A unit circle, stretched to the ellipse inscribed in the bounds.
        pattern.reset(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
        const TPointF centre = InRect(bounds, gradient.RadialCenter);
        cairo_matrix_t userToUnit;
        // cairo_matrix_translate runs before the scale, so a user point p maps to (p - centre) *
        // 2/size. With bounds 200 wide, a point 100 right of the centre lands on radius 1, the
        // ellipse's edge.
        cairo_matrix_init_scale(&userToUnit, 2.0 / bounds.Width(), 2.0 / bounds.Height());
        cairo_matrix_translate(&userToUnit, -centre.X, -centre.Y);
        cairo_pattern_set_matrix(pattern.get(), &userToUnit);
    }
    // The stops are copied so the brush's own list stays unsorted. The stable sort keeps stops
    // that share an offset in their given order, and Cairo orders such stops by the order they are
    // added.
    std::vector<TGradientPoint> stops = gradient.Points;
    std::stable_sort(
        stops.begin(), stops.end(),
        [](const TGradientPoint& a, const TGradientPoint& b) { return a.Offset < b.Offset; });
    for (const TGradientPoint& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), std::clamp(stop.Offset, 0.0f, 1.0f),
                                          Channel(RedOf(stop.Color)), Channel(GreenOf(stop.Color)),
                                          Channel(BlueOf(stop.Color)),
                                          Channel(AlphaOf(stop.Color)) * opacity);
    // PAD keeps the first and last stop colours beyond the start and stop points, or outside the
    // ellipse.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    return pattern;
}

CairoPatternPtr BitmapPattern(const TBrushBitmap& brush, const TRectF& bounds) {
    const TBitmap& bitmap = brush.Bitmap();
    if (bitmap.IsEmpty()) return nullptr;
    // Finishes any pending drawing on the bitmap's surface before it is sampled.
    cairo_surface_flush(bitmap.Surface());
    CairoPatternPtr pattern(cairo_pattern_create_for_surface(bitmap.Surface()));
    cairo_matrix_t userToPixels;
    cairo_matrix_init_identity(&userToPixels);
    switch (brush.WrapMode()) {
    case TWrapMode::TileStretch:
        if (bounds.Width() <= 0 || bounds.Height() <= 0) return nullptr;
        // Fits the whole picture into the bounds once: a 64x32 bitmap over 128x128 bounds gets a
        // scale of (0.5, 0.25), and PAD repeats its edge pixels beyond that.
        cairo_matrix_scale(&userToPixels, bitmap.Width() / double(bounds.Width()),
                           bitmap.Height() / double(bounds.Height()));
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_GOOD);
        break;
    case TWrapMode::Tile:
        // Tile repeats the picture at its own pixel size, while TileOriginal draws it once at that
        // size and leaves the rest transparent.
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
        break;
    case TWrapMode::TileOriginal:
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_NONE);
        break;
    }
    // The translation runs before any scale, so in every wrap mode the picture's top-left pixel
    // sits at the bounds' top-left corner.
    cairo_matrix_translate(&userToPixels, -bounds.Left, -bounds.Top);
    cairo_pattern_set_matrix(pattern.get(), &userToPixels);
    return pattern;
}

} // namespace

// Returns an empty source, with a null pattern, for opacity 0 or below, for invisible or None
// brushes, and when a builder gives null. Only bitmap brushes return an opacity other than 1,
// because their pixels' alpha cannot take the opacity in advance.
TBrushSource MakeBrushSource(const TBrush& brush, const TRectF& bounds, float opacity) {
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    if (opacity <= 0 || !brush.IsVisible()) return {};
    switch (brush.Kind()) {
    case TBrushKind::None:
        return {};
    case TBrushKind::Solid:
        return {SolidPattern(brush.Color(), opacity), 1};
    case TBrushKind::Gradient:
        return {GradientPattern(brush.Gradient(), bounds, opacity), 1};
    case TBrushKind::Bitmap:
        return {BitmapPattern(brush.Bitmap(), bounds), opacity};
    }
    // Reached only for a kind value outside the listed cases.
    return {};
}

// The sub-surface is widened to whole pixels: a src.Left of 3.4 starts the part at pixel 3, and
// the matrix adds back the 0.4.
CairoPatternPtr PicturePattern(const TBitmap& bitmap, const TRectF& src, const TRectF& dst,
                               bool highSpeed) {
    // Sampling from a sub-surface pads with the source's own edge pixels, never with its
    // neighbours in the picture.
    const double left = std::floor(src.Left), top = std::floor(src.Top);
    cairo_surface_flush(bitmap.Surface());
    CairoSurfacePtr part(cairo_surface_create_for_rectangle(
        bitmap.Surface(), left, top, std::ceil(src.Right) - left, std::ceil(src.Bottom) - top));
    CairoPatternPtr pattern(cairo_pattern_create_for_surface(part.get()));
    cairo_matrix_t dstToSrc;
    // Reading backwards from the last step, a destination point is moved to dst's origin, scaled
    // by src/dst size, then shifted by the fractional offset. For example, a 10-pixel src drawn 20
    // wide is scaled by 0.5.
    cairo_matrix_init_translate(&dstToSrc, src.Left - left, src.Top - top);
    cairo_matrix_scale(&dstToSrc, src.Width() / double(dst.Width()),
                       src.Height() / double(dst.Height()));
    cairo_matrix_translate(&dstToSrc, -dst.Left, -dst.Top);
    cairo_pattern_set_matrix(pattern.get(), &dstToSrc);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    // NEAREST picks single pixels, which is faster but blocky; GOOD interpolates between pixels.
    cairo_pattern_set_filter(pattern.get(), highSpeed ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    return pattern;
}

// Clamps the opacity like MakeBrushSource does, but sets the colour straight on the context
// instead of building a pattern.
void SetSourceColor(cairo_t* cr, TAlphaColor color, float opacity) {
    cairo_set_source_rgba(cr, Channel(RedOf(color)), Channel(GreenOf(color)),
                          Channel(BlueOf(color)),
                          Channel(AlphaOf(color)) * std::clamp(opacity, 0.0f, 1.0f));
}

} // namespace kokit::fw::detail
