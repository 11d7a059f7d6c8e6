/*
 * Serves as the base for effects that paint a blurred, tinted silhouette of a control's image with
 * the image drawn over it. It holds the softness and the effect's own opacity, and it draws the
 * silhouette before the image.
 */
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/SoftEffect.h>

#include "Silhouette.h"

#include <algorithm>

namespace kokit::fw {

TSoftEffect::TSoftEffect(TComponent* AOwner, float softness, float opacity)
    : TEffect(AOwner), FSoftness(softness), FOpacity(opacity) {}

void TSoftEffect::SetSoftness(float v) {
    // Softness is kept at zero or above.
    Update(FSoftness, std::max(v, 0.0f));
}
void TSoftEffect::SetOpacity(float v) {
    Update(FOpacity, std::clamp(v, 0.0f, 1.0f));
}

void TSoftEffect::PaintOverSilhouette(TCanvas& canvas, const TBitmap& image,
                                      const TRectF& imageRect, float imageScale, float opacity,
                                      TAlphaColor color, float gain, TPointF offset) const {
    const TRectF pixels = TRectF::FromSize(float(image.Width()), float(image.Height()));
    // The spread is multiplied by imageScale before blurring, because the blur works in the
    // image's pixels.
    const TBitmap silhouette = BlurredSilhouette(image, Spread() * imageScale, color, gain);
    // The silhouette goes first, shifted by offset and faded by both opacities. The image is drawn
    // over it with the caller's opacity alone, so it covers the silhouette where the two overlap.
    canvas.DrawBitmap(silhouette, pixels, imageRect.Offset(offset), opacity * FOpacity);
    canvas.DrawBitmap(image, pixels, imageRect, opacity);
}

} // namespace kokit::fw
