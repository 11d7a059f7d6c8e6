/*
 * Implements a drop shadow as a soft effect: a blurred silhouette in FShadowColor, drawn at an
 * offset found from FDistance and FDirection (in degrees), beneath the control's own image.
 */
#include <kokit/framework/ShadowEffect.h>

#include <cmath>

namespace kokit::fw {

namespace {
constexpr float DefaultSoftness = 0.3f, DefaultOpacity = 0.6f;
}

TShadowEffect::TShadowEffect(TComponent* AOwner)
    : TSoftEffect(AOwner, DefaultSoftness, DefaultOpacity) {}

void TShadowEffect::SetDistance(float v) {
    Update(FDistance, v);
}
void TShadowEffect::SetDirection(float v) {
    Update(FDirection, v);
}
void TShadowEffect::SetShadowColor(TAlphaColor v) {
    Update(FShadowColor, v);
}

// Converts polar to Cartesian; for example, distance 4 at direction 90 gives about (0, 4).
TPointF TShadowEffect::Offset() const {
    const float radians = DegToRad(FDirection);
    return {FDistance * std::cos(radians), FDistance * std::sin(radians)};
}

// The painted area is the control plus the shifted shadow grown by the spread, so the blur is not
// clipped.
TRectF TShadowEffect::EffectRect(const TRectF& controlRect) const {
    return controlRect.Union(controlRect.Offset(Offset()).Inflate(Spread(), Spread()));
}

void TShadowEffect::PaintEffect(TCanvas& canvas, const TBitmap& image, const TRectF& imageRect,
                                float imageScale, float opacity) {
    // A gain of 1 leaves the blurred alpha unscaled.
    PaintOverSilhouette(canvas, image, imageRect, imageScale, opacity, FShadowColor, 1, Offset());
}

} // namespace kokit::fw
