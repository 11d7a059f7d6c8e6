#pragma once
// TImage: a control that shows a multi-resolution picture, placed by a wrap mode or
// stretched as a nine-patch whose margins keep their size.

#include <kokit/framework/Control.h>
#include <kokit/framework/MultiResBitmap.h>

namespace kokit::fw {

enum class TImageWrapMode {
    Original, ///< at its own size from the top-left corner, cut at the edges
    Fit,      ///< as large as fits, keeping its proportions, centred
    Stretch,  ///< over the whole control
    Tile,     ///< repeated at its own size from the top-left corner
    Center,   ///< at its own size, centred, cut at the edges
    Place     ///< at its own size and centred when it fits, else as Fit
};

/// How a nine-patch fills its edges and centre.
enum class TMarginWrapMode { Stretch, Tile };

class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);

    /// Changes to the pictures repaint the control.
    TMultiResBitmap& MultiResBitmap() { return FMultiResBitmap; }
    const TMultiResBitmap& MultiResBitmap() const { return FMultiResBitmap; }
    /// The picture for the scale of the form the control is on (1 without a form),
    /// created empty when there is none for that scale.
    TBitmap& Bitmap();
    /// Copies a picture into Bitmap().
    void SetBitmap(const TBitmap& bitmap) { Bitmap() = bitmap; }

    TImageWrapMode WrapMode() const { return FWrapMode; }
    void SetWrapMode(TImageWrapMode v);
    /// Non-zero margins draw the picture as a nine-patch: the margins, in the picture's
    /// units, keep their size and the rest stretches (or tiles) over the control.
    const TBounds& BitmapMargins() const { return FBitmapMargins; }
    void SetBitmapMargins(const TBounds& v);
    TMarginWrapMode MarginWrapMode() const { return FMarginWrapMode; }
    void SetMarginWrapMode(TMarginWrapMode v);
    /// Draws with nearest-neighbour sampling (crisp pixels) instead of smoothing.
    bool DisableInterpolation() const { return FDisableInterpolation; }
    void SetDisableInterpolation(bool v);

protected:
    void Paint(TCanvas& canvas) override;

private:
    float SceneScale() const;
    bool HasMargins() const { return FBitmapMargins != TBounds{}; }

    TMultiResBitmap FMultiResBitmap;
    TImageWrapMode FWrapMode = TImageWrapMode::Fit;
    TBounds FBitmapMargins;
    TMarginWrapMode FMarginWrapMode = TMarginWrapMode::Stretch;
    bool FDisableInterpolation = false;
};

} // namespace kokit::fw
