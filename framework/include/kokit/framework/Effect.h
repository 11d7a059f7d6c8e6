#pragma once
// Effects change how a control appears (a shadow behind it, a glow around it). An
// enabled effect among a control's children receives the control's painted picture and
// draws it, with the effect, in its place.

#include <kokit/framework/FmxObject.h>

namespace kokit::fw {

class TBitmap;
class TCanvas;

class TEffect : public TFmxObject {
public:
    explicit TEffect(TComponent* AOwner) : TFmxObject(AOwner) {}

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);

    /// The area, in the control's local coordinates, that the control plus its effect cover.
    virtual TRectF EffectRect(const TRectF& controlRect) const = 0;
    /// Draws the effect and the control's picture onto canvas. image holds the control
    /// painted over imageRect (local coordinates) at imageScale pixels per unit.
    virtual void PaintEffect(TCanvas& canvas, const TBitmap& image, const TRectF& imageRect,
                             float imageScale, float opacity) = 0;

protected:
    /// Repaints the control the effect belongs to.
    void Changed();

private:
    bool FEnabled = true;
};

} // namespace kokit::fw
