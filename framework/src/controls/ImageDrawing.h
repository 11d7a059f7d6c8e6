#pragma once
// Picture placement and drawing steps of the image control, kept apart from its
// properties so each rule is small and testable through the control.

#include <kokit/framework/Image.h>

namespace kokit::fw {

class TBitmap;
class TCanvas;

/// A picture and its scale: its size in units is its pixel size divided by the scale.
struct TScaledPicture {
    const TBitmap& Bitmap;
    float Scale;
    TSizeF Size() const;
};

/// Where a single-copy wrap mode (all but Tile) puts the picture inside bounds, edges
/// snapped to device pixels where the mode centres the picture.
TRectF WrapModeRect(TImageWrapMode mode, TSizeF picture, const TRectF& bounds, float deviceScale);

/// Repeats the part src (in pixels) of a picture at its own size over dst, starting at
/// dst's top-left corner.
void DrawTiled(TCanvas& canvas, const TScaledPicture& picture, const TRectF& src, const TRectF& dst,
               float opacity);

/// Draws a nine-patch: the margins (in picture units) keep their size, shrinking only
/// when bounds are too small for both; edges and centre stretch or tile.
void DrawNinePatch(TCanvas& canvas, const TScaledPicture& picture, const TBounds& margins,
                   const TRectF& bounds, TMarginWrapMode mode, float opacity, bool highSpeed);

} // namespace kokit::fw
