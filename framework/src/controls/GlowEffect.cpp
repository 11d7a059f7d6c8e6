#include <kokit/framework/GlowEffect.h>

namespace kokit::fw {

namespace {
constexpr float DefaultSoftness = 0.4f, DefaultOpacity = 0.9f;
// A plain blur fades to half strength right at the edge; doubling it makes the halo
// read as light around the control rather than a faint smudge.
constexpr float GlowGain = 2;
} // namespace

TGlowEffect::TGlowEffect(TComponent* AOwner)
    : TSoftEffect(AOwner, DefaultSoftness, DefaultOpacity) {}

void TGlowEffect::SetGlowColor(TAlphaColor v) {
    Update(FGlowColor, v);
}

TRectF TGlowEffect::EffectRect(const TRectF& controlRect) const {
    return controlRect.Inflate(Spread(), Spread());
}

void TGlowEffect::PaintEffect(TCanvas& canvas, const TBitmap& image, const TRectF& imageRect,
                              float imageScale, float opacity) {
    PaintOverSilhouette(canvas, image, imageRect, imageScale, opacity, FGlowColor, GlowGain, {});
}

} // namespace kokit::fw
