#pragma once
// TGlowEffect: a soft halo of one colour around the control's opaque parts.

#include <kokit/framework/SoftEffect.h>

namespace kokit::fw {

class TGlowEffect : public TSoftEffect {
public:
    static constexpr TAlphaColor DefaultGlowColor = 0xFFFFD700; // gold

    explicit TGlowEffect(TComponent* AOwner);

    TAlphaColor GlowColor() const { return FGlowColor; }
    void SetGlowColor(TAlphaColor v);

    TRectF EffectRect(const TRectF& controlRect) const override;
    void PaintEffect(TCanvas& canvas, const TBitmap& image, const TRectF& imageRect,
                     float imageScale, float opacity) override;

private:
    TAlphaColor FGlowColor = DefaultGlowColor;
};

} // namespace kokit::fw
