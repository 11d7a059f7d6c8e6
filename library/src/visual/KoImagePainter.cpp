/*
 * Draws a picture into a control's rectangle in one of the extended wrap modes and reports the
 * outline it covered, so that the border can follow it. PaintWrapMode chooses a painter from the
 * mode. Each painter reads the picture, its pixel scale, the device scale, the bounds and the
 * radii from one TKoImagePaint. Sizes in units are pixels divided by PictureScale, and rectangles
 * placed freely are snapped to whole device pixels. Rounded corners are drawn by filling a rounded
 * rectangle with a picture brush.
 */
#include "KoImagePainter.h"

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>

#include <algorithm>
#include <cmath>

namespace kokit {

namespace {

using fw::TRectF;
using fw::TSizeF;

/// Three-slice caps take two fifths of the picture each, the middle the fifth between.
constexpr float CapShare = 2.0f / 5.0f;
constexpr float MiddleShare = 1.0f / 5.0f;
/// Stretched nine-slice pieces reach this far under their neighbours, so no seam shows.
constexpr float SeamOverlap = 0.5f;

// Rounds to the device pixel grid: 10.3 units at scale 2 is 20.6 pixels, rounded to 21, which
// gives 10.5 units.
float Snap(float v, float scale) { return std::round(v * scale) / scale; }

TRectF SnapRect(const TRectF& r, float scale) {
    return {Snap(r.Left, scale), Snap(r.Top, scale), Snap(r.Right, scale), Snap(r.Bottom, scale)};
}

TRectF Centred(TSizeF size, const TRectF& bounds) {
    const fw::TPointF c = bounds.Center();
    return {{c.X - size.Width / 2, c.Y - size.Height / 2}, size.Width, size.Height};
}

TSizeF PictureSize(const TKoImagePaint& p) {
    // The picture's size in units: 200 pixels at PictureScale 2 is 100 units.
    return {float(p.Picture.Width()) / p.PictureScale, float(p.Picture.Height()) / p.PictureScale};
}

TRectF WholePicture(const fw::TBitmap& picture) {
    return TRectF::FromSize(float(picture.Width()), float(picture.Height()));
}

bool Rounded(const TKoImagePaint& p) { return p.XRadius != 0 || p.YRadius != 0; }

/// A source rectangle cut to the picture, so that split lines beyond it (or a picture
/// smaller than the slices) never read outside the pixels.
TRectF ClampToPicture(const TRectF& src, const fw::TBitmap& picture) {
    return src.Intersect(WholePicture(picture));
}

void DrawPiece(fw::TCanvas& c, const TKoImagePaint& p, const TRectF& src, const TRectF& dst) {
    const TRectF clamped = ClampToPicture(src, p.Picture);
    if (clamped.IsEmpty() || dst.IsEmpty()) return;
    c.DrawBitmap(p.Picture, clamped, dst, p.Opacity, p.HighSpeed);
}

/// Fills dst with a picture brush through the rounded corners.
void FillWithBrush(fw::TCanvas& c, const fw::TBitmap& picture, fw::TWrapMode wrap, const TRectF& dst,
                   float xRadius, float yRadius, const TKoImagePaint& p) {
    // The saved state gives back the canvas fill, which this function turns into a picture brush.
    fw::TCanvasSaveState saved(c);
    c.Fill().SetKind(fw::TBrushKind::Bitmap);
    c.Fill().SetBitmap(picture);
    c.Fill().SetWrapMode(wrap);
    c.FillRect(dst, xRadius, yRadius, p.Corners, p.Opacity, p.CornerType);
}

/// The whole picture into dst: a plain copy, or a stretched brush when rounded.
void DrawWhole(fw::TCanvas& c, const TKoImagePaint& p, const TRectF& dst) {
    // Rounded corners need the brush, stretched over dst so that the whole picture still appears
    // once.
    if (Rounded(p))
        FillWithBrush(c, p.Picture, fw::TWrapMode::TileStretch, dst, p.XRadius, p.YRadius, p);
    else
        c.DrawBitmap(p.Picture, WholePicture(p.Picture), dst, p.Opacity, p.HighSpeed);
}

TKoImageOutline Outline(const TRectF& rect, const TKoImagePaint& p) {
    return {rect, p.XRadius, p.YRadius};
}

TKoImageOutline PaintOriginal(fw::TCanvas& c, const TKoImagePaint& p) {
    fw::TCanvasSaveState saved(c);
    // The picture may be larger than the bounds, so it is clipped to them, and the reported
    // outline is cut to them as well.
    c.IntersectClipRect(p.Bounds);
    if (Rounded(p)) {
        FillWithBrush(c, p.Picture, fw::TWrapMode::Tile, p.Bounds, p.XRadius, p.YRadius, p);
        return Outline(p.Bounds, p);
    }
    // One picture pixel per physical pixel.
    const TRectF dst{p.Bounds.TopLeft(), float(p.Picture.Width()) / p.DeviceScale,
                     float(p.Picture.Height()) / p.DeviceScale};
    c.DrawBitmap(p.Picture, WholePicture(p.Picture), dst, p.Opacity, p.HighSpeed);
    return Outline(dst.Intersect(p.Bounds), p);
}

TKoImageOutline PaintTile(fw::TCanvas& c, const TKoImagePaint& p) {
    if (Rounded(p)) {
        // With rounded corners, a brush in Tile mode repeats the picture under the rounded shape.
        FillWithBrush(c, p.Picture, fw::TWrapMode::Tile, p.Bounds, p.XRadius, p.YRadius, p);
        return Outline(p.Bounds, p);
    }
    const TSizeF tile = PictureSize(p);
    // A picture without size would give no tile to repeat and would divide by zero, so nothing is
    // drawn.
    if (tile.Width <= 0 || tile.Height <= 0) return Outline(p.Bounds, p);
    // Two extra tiles per axis cover the remainder, and the clip trims them: bounds 100 units wide
    // with 30-unit tiles give floor(3.33) + 2 = 5 columns.
    const int columns = int(std::floor(p.Bounds.Width() / tile.Width)) + 2;
    const int rows = int(std::floor(p.Bounds.Height() / tile.Height)) + 2;
    fw::TCanvasSaveState saved(c);
    c.IntersectClipRect(p.Bounds);
    const TRectF whole = WholePicture(p.Picture);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const fw::TPointF at{p.Bounds.Left + float(column) * tile.Width,
                                 p.Bounds.Top + float(row) * tile.Height};
            c.DrawBitmap(p.Picture, whole, {at, tile.Width, tile.Height}, p.Opacity, true);
        }
    return Outline(p.Bounds, p);
}

TKoImageOutline PaintCenter(fw::TCanvas& c, const TKoImagePaint& p) {
    // The picture keeps its size in units, centred and snapped; parts beyond the bounds are
    // clipped.
    const TRectF dst = SnapRect(Centred(PictureSize(p), p.Bounds), p.DeviceScale);
    fw::TCanvasSaveState saved(c);
    c.IntersectClipRect(p.Bounds);
    DrawWhole(c, p, dst);
    return Outline(dst.Intersect(p.Bounds), p);
}

TKoImageOutline PaintFit(fw::TCanvas& c, const TKoImagePaint& p) {
    const TRectF dst = FitRect(PictureSize(p), p.Bounds, p.DeviceScale);
    DrawWhole(c, p, dst);
    return Outline(dst, p);
}

TKoImageOutline PaintPlace(fw::TCanvas& c, const TKoImagePaint& p) {
    const TSizeF size = PictureSize(p);
    // A picture too large in either direction shrinks to fit; otherwise it keeps its own size,
    // centred.
    const bool larger = size.Width > p.Bounds.Width() || size.Height > p.Bounds.Height();
    return larger ? PaintFit(c, p) : PaintCenter(c, p);
}

/// One picture axis of a three-slice: the caps keep their size, the middle stretches.
/// Along the axis, `pixels` is the picture's extent, `units` the same in units and
/// [from, to) the band; across it the band is `across` (a rectangle builder).
template <typename MakeSrc, typename MakeDst>
void PaintThreeSlices(fw::TCanvas& c, const TKoImagePaint& p, float pixels, float units, float from,
                      float to, MakeSrc src, MakeDst dst) {
    // For a picture 100 pixels wide the caps take 40 pixels each. The left reads [0, 40), the
    // middle [39, 60) and the right [59, 100), each overlapping its neighbour by a pixel. In the
    // control the caps keep two fifths of the picture's unit size, and the middle spans what lies
    // between them.
    const float capPixels = CapShare * pixels, capUnits = CapShare * units;
    // Left (top) cap.
    DrawPiece(c, p, src(0, capPixels), dst(from, from + capUnits));
    // Middle, one pixel wider on each side so that it meets the caps.
    DrawPiece(c, p, src(capPixels - 1, MiddleShare * pixels + 1),
              dst(from + capUnits - 1, to - capUnits + 1));
    // Right (bottom) cap.
    DrawPiece(c, p, src(pixels - capPixels - 1, capPixels + 1), dst(to - capUnits, to));
}

TKoImageOutline PaintLeftToRight(fw::TCanvas& c, const TKoImagePaint& p) {
    const float w = float(p.Picture.Width()), h = float(p.Picture.Height());
    const TSizeF size = PictureSize(p);
    // The band keeps the picture's height, centred vertically, and runs across the full width of
    // the bounds.
    const float top = p.Bounds.Top + (p.Bounds.Height() - size.Height) / 2;
    const TRectF band{p.Bounds.Left, top, p.Bounds.Right, top + size.Height};
    PaintThreeSlices(
        c, p, w, size.Width, band.Left, band.Right,
        [h](float x, float width) { return TRectF{x, 0, x + width, h}; },
        [&band](float l, float r) { return TRectF{l, band.Top, r, band.Bottom}; });
    return Outline(band, p);
}

TKoImageOutline PaintTopToBottom(fw::TCanvas& c, const TKoImagePaint& p) {
    const float w = float(p.Picture.Width()), h = float(p.Picture.Height());
    const TSizeF size = PictureSize(p);
    // The band keeps the picture's width, centred horizontally, and runs down the full height of
    // the bounds.
    const float left = p.Bounds.Left + (p.Bounds.Width() - size.Width) / 2;
    const TRectF band{left, p.Bounds.Top, left + size.Width, p.Bounds.Bottom};
    PaintThreeSlices(
        c, p, h, size.Height, band.Top, band.Bottom,
        [w](float y, float height) { return TRectF{0, y, w, y + height}; },
        [&band](float t, float b) { return TRectF{band.Left, t, band.Right, b}; });
    return Outline(band, p);
}

TKoImageOutline PaintCenterStretch(fw::TCanvas& c, const TKoImagePaint& p) {
    const int pw = p.Picture.Width(), ph = p.Picture.Height();
    // Split lines set on the image win; otherwise the defaults for this picture are used.
    const TKoSplitLines s = p.SplitLines.IsSet() ? p.SplitLines : DefaultSplitLines(pw, ph);
    const float w = float(pw), h = float(ph), k = p.PictureScale;
    const TRectF& r = p.Bounds;
    // Column and row edges in the picture (pixels) and in the control (units).
    const float sx[4] = {0, s.X1, s.X2, w};
    const float sy[4] = {0, s.Y1, s.Y2, h};
    // Corner columns keep the picture's size in units. A 50-pixel picture at scale 2, split at 20
    // and 30, in bounds from 0 to 100 gives edges 0, 10, 90 and 100, so only the middle column
    // stretches.
    const float dx[4] = {r.Left, r.Left + s.X1 / k, r.Right - (w - s.X2) / k, r.Right};
    const float dy[4] = {r.Top, r.Top + s.Y1 / k, r.Bottom - (h - s.Y2) / k, r.Bottom};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            TRectF dst{dx[column], dy[row], dx[column + 1], dy[row + 1]};
            // The middle column and row stretch: they start half a unit early and end
            // half a unit late.
            if (column == 1) dst = {dst.Left - SeamOverlap, dst.Top, dst.Right + SeamOverlap, dst.Bottom};
            if (row == 1) dst = {dst.Left, dst.Top - SeamOverlap, dst.Right, dst.Bottom + SeamOverlap};
            // Each source piece is cut to the picture, so split lines lying beyond it draw only
            // the pixels that exist.
            DrawPiece(c, p, {sx[column], sy[row], sx[column + 1], sy[row + 1]}, dst);
        }
    return Outline(r, p);
}

/// The largest centred square of the picture, in pixels.
TRectF CentralSquare(const fw::TBitmap& picture) {
    const float w = float(picture.Width()), h = float(picture.Height());
    const float side = std::min(w, h);
    // A 60 by 40 picture gives side 40 and the square 10, 0, 50, 40.
    return {(w - side) / 2, (h - side) / 2, (w + side) / 2, (h + side) / 2};
}

TKoImageOutline PaintSquare(fw::TCanvas& c, const TKoImagePaint& p) {
    const TRectF square = CentralSquare(p.Picture);
    const float side = square.Width() / p.PictureScale;
    const TRectF dst = FitRect({side, side}, p.Bounds, p.DeviceScale);
    c.DrawBitmap(p.Picture, square, dst, p.Opacity, p.HighSpeed);
    // The square's outline has no rounding, whatever radii the image has.
    return {dst, 0, 0};
}

TKoImageOutline PaintCircle(fw::TCanvas& c, const TKoImagePaint& p) {
    const TRectF square = CentralSquare(p.Picture);
    const int side = int(square.Width());
    // A picture with no pixels draws nothing and gives an empty outline.
    if (side <= 0) return {};
    // The brush fills with a whole picture: cut the square out first.
    fw::TBitmap cut(side, side);
    cut.Clear(0);
    {
        fw::TCanvas cutCanvas(cut);
        cutCanvas.BeginScene();
        cutCanvas.DrawBitmap(p.Picture, square, TRectF::FromSize(float(side), float(side)), 1, true);
        cutCanvas.EndScene();
    }
    const float units = float(side) / p.PictureScale;
    const TRectF dst = FitRect({units, units}, p.Bounds, p.DeviceScale);
    // Half the fitted side as both radii turns the rounded rectangle into a circle, and the same
    // radii go to the border.
    const float radius = dst.Width() / 2;
    FillWithBrush(c, cut, fw::TWrapMode::TileStretch, dst, radius, radius, p);
    return {dst, radius, radius};
}

} // namespace

TRectF FitRect(TSizeF picture, const TRectF& bounds, float deviceScale) {
    // A picture without area cannot be scaled, so the result is an empty rectangle.
    if (picture.Width <= 0 || picture.Height <= 0) return {};
    // The smaller ratio keeps the whole picture inside. A 40 by 20 picture in 100 by 100 bounds
    // scales by min(2.5, 5) = 2.5 to 100 by 50, centred with 25 left free above and below.
    const float ratio = std::min(bounds.Width() / picture.Width, bounds.Height() / picture.Height);
    return SnapRect(Centred({picture.Width * ratio, picture.Height * ratio}, bounds), deviceScale);
}

TKoSplitLines DefaultSplitLines(int w, int h) {
    TKoSplitLines s;
    // Each split line sits two fifths in from its edge: a width of 50 pixels gives X1 20 and X2
    // 30, leaving the middle fifth to stretch.
    s.X1 = CapShare * float(w);
    s.Y1 = CapShare * float(h);
    s.X2 = float(w) - s.X1;
    s.Y2 = float(h) - s.Y1;
    return s;
}

TKoImageOutline PaintWrapMode(fw::TCanvas& Canvas, TImageWrapModeEX Mode, const TKoImagePaint& P) {
    switch (Mode) {
    case TImageWrapModeEX::Original: return PaintOriginal(Canvas, P);
    case TImageWrapModeEX::Fit: return PaintFit(Canvas, P);
    // Stretch draws the whole picture over the bounds and does not keep its aspect ratio.
    case TImageWrapModeEX::Stretch: DrawWhole(Canvas, P, P.Bounds); return Outline(P.Bounds, P);
    case TImageWrapModeEX::Tile: return PaintTile(Canvas, P);
    case TImageWrapModeEX::Center: return PaintCenter(Canvas, P);
    case TImageWrapModeEX::Place: return PaintPlace(Canvas, P);
    case TImageWrapModeEX::LeftToRight: return PaintLeftToRight(Canvas, P);
    case TImageWrapModeEX::TopToBotton: return PaintTopToBottom(Canvas, P);
    case TImageWrapModeEX::CenterStretch: return PaintCenterStretch(Canvas, P);
    case TImageWrapModeEX::Circle: return PaintCircle(Canvas, P);
    case TImageWrapModeEX::Square: return PaintSquare(Canvas, P);
    }
    // A mode not listed draws nothing and reports the bounds.
    return Outline(P.Bounds, P);
}

} // namespace kokit
