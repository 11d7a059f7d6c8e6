/*
 * Draws a multi-resolution bitmap inside the control. The constructor makes any change to the
 * bitmap collection repaint the control, and each setter repaints only when its value really
 * changes. Paint takes the collection's item for the canvas scale. It draws a nine-patch when
 * margins are set, otherwise tiles, and otherwise draws one copy placed by WrapModeRect and
 * clipped to the control.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/Image.h>

#include "DesignFrame.h"
#include "ImageDrawing.h"

namespace kokit::fw {

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {
    // The lambda captures this, so the repaint follows any edit of the stored bitmaps.
    FMultiResBitmap.OnChange = [this] { Repaint(); };
}

float TImage::SceneScale() const {
    const TCommonCustomForm* form = Form();
    // A control that is not on a form uses scale 1.
    return form ? form->Scale() : 1.0f;
}

TBitmap& TImage::Bitmap() {
    // Returns the bitmap for the scale of the control's form.
    return FMultiResBitmap.Bitmaps(SceneScale());
}

void TImage::SetWrapMode(TImageWrapMode v) {
    if (v == FWrapMode) return;
    FWrapMode = v;
    Repaint();
}

void TImage::SetBitmapMargins(const TBounds& v) {
    if (v == FBitmapMargins) return;
    FBitmapMargins = v;
    Repaint();
}

void TImage::SetMarginWrapMode(TMarginWrapMode v) {
    if (v == FMarginWrapMode) return;
    FMarginWrapMode = v;
    Repaint();
}

void TImage::SetDisableInterpolation(bool v) {
    if (v == FDisableInterpolation) return;
    FDisableInterpolation = v;
    Repaint();
}

void TImage::Paint(TCanvas& canvas) {
    if (IsDesigning()) PaintDesignFrame(canvas, LocalRect());
    // If there is no item for this scale, only the design frame, if any, is drawn.
    const TBitmapItem* item = FMultiResBitmap.ItemByScale(canvas.Scale(), false, false);
    if (!item) return;
    // The item's own scale is kept so that sizes come out in units rather than pixels.
    const TScaledPicture picture{item->Bitmap(), item->Scale()};
    const TRectF bounds = LocalRect();
    const float opacity = AbsoluteOpacity();
    // Bitmap margins take priority over the wrap mode.
    if (HasMargins()) {
        DrawNinePatch(canvas, picture, FBitmapMargins, bounds, FMarginWrapMode, opacity,
                      FDisableInterpolation);
        return;
    }
    const TRectF whole =
        TRectF::FromSize(float(picture.Bitmap.Width()), float(picture.Bitmap.Height()));
    if (FWrapMode == TImageWrapMode::Tile) {
        DrawTiled(canvas, picture, whole, bounds, opacity);
        return;
    }
    // Original and Center may be larger than the control: cut them at its edges.
    TCanvasSaveState saved(canvas);
    canvas.IntersectClipRect(bounds);
    canvas.DrawBitmap(picture.Bitmap, whole,
                      WrapModeRect(FWrapMode, picture.Size(), bounds, canvas.Scale()), opacity,
                      FDisableInterpolation);
}

} // namespace kokit::fw
