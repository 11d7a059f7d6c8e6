#pragma once
// TSoftEffect: the base of effects drawn from the control's blurred silhouette (shadow,
// glow): a softness that sets how far the blur reaches and an opacity.

#include <kokit/framework/Effect.h>
#include <kokit/framework/Types.h>

namespace kokit::fw {

class TSoftEffect : public TEffect {
public:
    /// Units of blur per unit of softness: 0.3 gives a soft edge of about 3 units.
    static constexpr float SpreadPerSoftness = 10;

    TSoftEffect(TComponent* AOwner, float softness, float opacity);

    /// How far the edge blurs, 0 (hard) to 1 and more.
    float Softness() const { return FSoftness; }
    void SetSoftness(float v);
    float Opacity() const { return FOpacity; }
    void SetOpacity(float v);

protected:
    /// The blur's reach in units.
    float Spread() const { return FSoftness * SpreadPerSoftness; }
    /// Stores a value and repaints when it differs.
    template <typename T> void Update(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    /// Draws the control's silhouette, blurred, in color (its alpha multiplied by gain)
    /// at offset from the control, then the control's picture over it.
    void PaintOverSilhouette(TCanvas& canvas, const TBitmap& image, const TRectF& imageRect,
                             float imageScale, float opacity, TAlphaColor color, float gain,
                             TPointF offset) const;

private:
    float FSoftness, FOpacity;
};

} // namespace kokit::fw
