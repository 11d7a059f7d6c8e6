/*
 * Places and draws pictures for the image control. WrapModeRect maps a wrap mode to a destination
 * rectangle in units. DrawTiled paints a repeating cairo pattern made from a sub-surface of the
 * bitmap. DrawNinePatch fits the margins, splits picture and bounds into a 3 x 3 grid, and draws
 * each piece stretched or through DrawTiled.
 */
#include "ImageDrawing.h"

#include <kokit/framework/Canvas.h>

#include "graphics/CairoHandles.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {

// Rounds to the nearest device pixel: 10.3 at scale 2 becomes 20.6, then 21, then 10.5.
float Snap(float v, float deviceScale) {
    return std::round(v * deviceScale) / deviceScale;
}

TRectF Snapped(const TRectF& r, float deviceScale) {
    return {Snap(r.Left, deviceScale), Snap(r.Top, deviceScale), Snap(r.Right, deviceScale),
            Snap(r.Bottom, deviceScale)};
}

TRectF CentredIn(const TRectF& bounds, float w, float h) {
    const TPointF c = bounds.Center();
    return {c.X - w / 2, c.Y - h / 2, c.X + w / 2, c.Y + h / 2};
}

TRectF FitRect(TSizeF picture, const TRectF& bounds) {
    // Scales by the tighter side: a 200 x 100 picture in 100 x 100 bounds gets k = 0.5 and becomes
    // 100 x 50, centred.
    const float k = std::min(bounds.Width() / picture.Width, bounds.Height() / picture.Height);
    return CentredIn(bounds, picture.Width * k, picture.Height * k);
}

/// Splits a length into its two margins and the middle; margins shrink together when
/// the length cannot hold both.
struct TSlices {
    float Start, End;
};

TSlices FitMargins(float start, float end, float length) {
    // Both margins shrink by the same factor: start 30 and end 10 in length 20 give k = 0.5, so 15
    // and 5. The second test avoids dividing by a zero or negative sum.
    if (start + end <= length || start + end <= 0) return {start, end};
    const float k = length / (start + end);
    return {start * k, end * k};
}

} // namespace

TSizeF TScaledPicture::Size() const {
    // A 200-pixel-wide bitmap at scale 2 is 100 units wide.
    return {float(Bitmap.Width()) / Scale, float(Bitmap.Height()) / Scale};
}

TRectF WrapModeRect(TImageWrapMode mode, TSizeF picture, const TRectF& bounds, float deviceScale) {
    // An empty picture gives an empty rectangle.
    if (picture.Width <= 0 || picture.Height <= 0) return {};
    switch (mode) {
    case TImageWrapMode::Original:
        // Original sits at the top-left corner at its own size and is not snapped.
        return {bounds.TopLeft(), picture.Width, picture.Height};
    case TImageWrapMode::Fit:
        return Snapped(FitRect(picture, bounds), deviceScale);
    case TImageWrapMode::Stretch:
    case TImageWrapMode::Tile:
        return bounds;
    case TImageWrapMode::Center:
        return Snapped(CentredIn(bounds, picture.Width, picture.Height), deviceScale);
    case TImageWrapMode::Place: {
        // Place centres a picture that fits and scales down one that does not.
        const bool fits = picture.Width <= bounds.Width() && picture.Height <= bounds.Height();
        return fits ? WrapModeRect(TImageWrapMode::Center, picture, bounds, deviceScale)
                    : WrapModeRect(TImageWrapMode::Fit, picture, bounds, deviceScale);
    }
    }
    return bounds;
}

void DrawTiled(TCanvas& canvas, const TScaledPicture& picture, const TRectF& src, const TRectF& dst,
               float opacity) {
    const TRectF whole =
        TRectF::FromSize(float(picture.Bitmap.Width()), float(picture.Bitmap.Height()));
    // The source part is cut to the bitmap, so a part that lies wholly outside it draws nothing.
    const TRectF part = src.Intersect(whole);
    if (part.IsEmpty() || dst.IsEmpty() || opacity <= 0) return;
    cairo_t* cr = canvas.Context();
    // Flushes the surface so cairo sees drawing that is still pending on it before it is read.
    cairo_surface_flush(picture.Bitmap.Surface());
    // Repeating a sub-surface tiles just that part, not the whole picture.
    const double left = std::floor(part.Left), top = std::floor(part.Top);
    detail::CairoSurfacePtr tile(cairo_surface_create_for_rectangle(
        picture.Bitmap.Surface(), left, top, std::ceil(part.Right) - left,
        std::ceil(part.Bottom) - top));
    detail::CairoPatternPtr pattern(cairo_pattern_create_for_surface(tile.get()));
    cairo_matrix_t unitsToPixels;
    // The pattern matrix maps user space to pattern space as (p - dst top-left) * Scale. dst's
    // corner therefore lands on the tile origin, and one unit covers Scale pixels, so each tile
    // appears at its own size.
    cairo_matrix_init_scale(&unitsToPixels, picture.Scale, picture.Scale);
    cairo_matrix_translate(&unitsToPixels, -dst.Left, -dst.Top);
    cairo_pattern_set_matrix(pattern.get(), &unitsToPixels);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
    // Nearest filtering copies pixels without blending them.
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_NEAREST);

    // Save and restore keep the clip and source from leaking into later drawing.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, dst.Left, dst.Top, dst.Width(), dst.Height());
    cairo_clip(cr);
    cairo_set_source(cr, pattern.get());
    cairo_paint_with_alpha(cr, std::clamp(opacity, 0.0f, 1.0f));
    cairo_restore(cr);
}

void DrawNinePatch(TCanvas& canvas, const TScaledPicture& picture, const TBounds& margins,
                   const TRectF& bounds, TMarginWrapMode mode, float opacity, bool highSpeed) {
    const TSizeF size = picture.Size();
    const float s = picture.Scale;
    // Margins larger than the picture are cut to it, then to the bounds.
    const TSlices srcX =
        FitMargins(std::max(margins.Left, 0.0f), std::max(margins.Right, 0.0f), size.Width);
    const TSlices srcY =
        FitMargins(std::max(margins.Top, 0.0f), std::max(margins.Bottom, 0.0f), size.Height);
    const TSlices dstX = FitMargins(srcX.Start, srcX.End, bounds.Width());
    const TSlices dstY = FitMargins(srcY.Start, srcY.End, bounds.Height());

    // Source edges are in pixels, that is units times the scale: a 100-unit width at scale 2 with
    // margins 10 and 10 gives 0, 20, 180 and 200.
    const float sx[4] = {0, srcX.Start * s, (size.Width - srcX.End) * s, size.Width * s};
    const float sy[4] = {0, srcY.Start * s, (size.Height - srcY.End) * s, size.Height * s};
    // Destination edges are in units within bounds.
    const float dx[4] = {bounds.Left, bounds.Left + dstX.Start, bounds.Right - dstX.End,
                         bounds.Right};
    const float dy[4] = {bounds.Top, bounds.Top + dstY.Start, bounds.Bottom - dstY.End,
                         bounds.Bottom};

    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const TRectF src{sx[col], sy[row], sx[col + 1], sy[row + 1]};
            const TRectF dst{dx[col], dy[row], dx[col + 1], dy[row + 1]};
            // Pieces with no area are skipped, so zero margins leave only the centre.
            if (src.IsEmpty() || dst.IsEmpty()) continue;
            // Corners are always drawn from src to dst, and only edges and centre follow the mode.
            const bool corner = row != 1 && col != 1;
            if (corner || mode == TMarginWrapMode::Stretch)
                canvas.DrawBitmap(picture.Bitmap, src, dst, opacity, highSpeed);
            else
                DrawTiled(canvas, picture, src, dst, opacity);
        }
    }
}

} // namespace kokit::fw
