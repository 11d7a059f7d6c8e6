#pragma once
// TShadowEffect: a soft shadow cast by the control's opaque parts, offset by Distance
// in Direction.

#include <kokit/framework/SoftEffect.h>

namespace kokit::fw {

class TShadowEffect : public TSoftEffect {
public:
    explicit TShadowEffect(TComponent* AOwner);

    float Distance() const { return FDistance; }
    void SetDistance(float v);
    /// Degrees, clockwise from the +x axis on screen: 90 casts the shadow straight down.
    float Direction() const { return FDirection; }
    void SetDirection(float v);
    TAlphaColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TAlphaColor v);

    TRectF EffectRect(const TRectF& controlRect) const override;
    void PaintEffect(TCanvas& canvas, const TBitmap& image, const TRectF& imageRect,
                     float imageScale, float opacity) override;

private:
    TPointF Offset() const;

    float FDistance = 3, FDirection = 45;
    TAlphaColor FShadowColor = TAlphaColors::Black;
};

} // namespace kokit::fw
