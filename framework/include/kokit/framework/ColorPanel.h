#pragma once
// TColorPanel: picks any colour. A saturation/value square for the chosen hue, a hue bar
// at its right and, with UseAlpha, an opacity bar along the bottom; the user presses or
// drags in any of them.

#include <kokit/framework/Control.h>

namespace kokit::fw {

class TColorPanel : public TControl {
public:
    static constexpr float BarThickness = 20;
    static constexpr float Gap = 10;

    /// White, with alpha, 180 × 180.
    explicit TColorPanel(TComponent* AOwner);

    TAlphaColor Color() const;
    /// Moves the markers to the colour. The hue of a grey (and the saturation of black)
    /// cannot be read from it, so those stay as they were.
    void SetColor(TAlphaColor v);
    /// Without alpha the bar is hidden and the colour is always opaque.
    bool UseAlpha() const { return FUseAlpha; }
    void SetUseAlpha(bool v);

    // The parts, in local coordinates.
    TRectF SaturationValueRect() const;
    TRectF HueRect() const;
    /// Empty without UseAlpha.
    TRectF AlphaRect() const;

    /// The colour changed, by the user or by code.
    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    enum class TPart { None, SaturationValue, Hue, Alpha };

    TPart PartAt(TPointF p) const;
    void PickAt(TPart part, TPointF p);
    /// Applies new coordinates; repaints and reports when the colour or a marker moved.
    void Change(float hue, float saturation, float value, float alpha);

    void PaintSaturationValue(TCanvas& canvas, float opacity) const;
    void PaintHue(TCanvas& canvas, float opacity) const;
    void PaintAlpha(TCanvas& canvas, float opacity) const;

    // Kept apart from the colour so that the markers stay where the user put them.
    float FHue = 0, FSaturation = 0, FValue = 1, FAlpha = 1;
    bool FUseAlpha = true;
    TPart FDragPart = TPart::None;
};

} // namespace kokit::fw
