#pragma once
// How TKoImage puts its picture into its rectangle for each wrap mode, kept apart from
// the control's properties. Every function only draws: nothing here changes the image.

#include <kokit/framework/Types.h>
#include <kokit/visual/KoImage.h>

namespace kokit::fw {
class TBitmap;
class TCanvas;
} // namespace kokit::fw

namespace kokit {

/// What one paint of a TKoImage draws with.
struct TKoImagePaint {
    const fw::TBitmap& Picture;
    float PictureScale = 1; ///< the picture item's scale: its units are pixels ÷ this
    float DeviceScale = 1;  ///< physical pixels per unit
    fw::TRectF Bounds;
    float Opacity = 1;
    bool HighSpeed = false; ///< nearest-neighbour for plain copies
    float XRadius = 0, YRadius = 0;
    fw::TCorners Corners = fw::AllCorners;
    fw::TCornerType CornerType = fw::TCornerType::Round;
    TKoSplitLines SplitLines; ///< for CenterStretch, in picture pixels
};

/// Where the border goes after the picture is drawn, and with which corner radii.
struct TKoImageOutline {
    fw::TRectF Rect;
    float XRadius = 0, YRadius = 0;
};

/// Draws the picture in a wrap mode and tells where its border belongs.
TKoImageOutline PaintWrapMode(fw::TCanvas& Canvas, TImageWrapModeEX Mode, const TKoImagePaint& P);

/// The rectangle a picture of the given size (in units) takes when fitted into bounds
/// keeping its proportions, centred, edges snapped to physical pixels.
fw::TRectF FitRect(fw::TSizeF Picture, const fw::TRectF& Bounds, float DeviceScale);

/// The nine-slice split lines a picture of w × h pixels gets when any is unset (0).
TKoSplitLines DefaultSplitLines(int w, int h);

} // namespace kokit
