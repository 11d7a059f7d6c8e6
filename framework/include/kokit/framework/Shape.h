#pragma once
// TShape: the base of the drawn shapes. It owns a fill and an outline brush; any change
// of either repaints the shape.

#include <kokit/framework/Brush.h>
#include <kokit/framework/Control.h>

namespace kokit::fw {

class TShape : public TControl {
public:
    static constexpr TAlphaColor DefaultFillColor = 0xFFE0E0E0;
    static constexpr TAlphaColor DefaultStrokeColor = TAlphaColors::Black;

    explicit TShape(TComponent* AOwner);

    TBrush& Fill() { return FFill; }
    const TBrush& Fill() const { return FFill; }
    /// Copies the brush's values (repaints when they differ).
    void SetFill(const TBrush& brush) { FFill.Assign(brush); }
    TStrokeBrush& Stroke() { return FStroke; }
    const TStrokeBrush& Stroke() const { return FStroke; }
    void SetStroke(const TStrokeBrush& brush) { FStroke.Assign(brush); }

protected:
    /// The outline's thickness as drawn: 0 when the stroke is off.
    float StrokeThickness() const;
    /// The local rectangle inset by half the outline, so the outline lies inside the
    /// bounds; a stroke thicker than the shape collapses it to its middle.
    TRectF ShapeRect() const;
    /// Puts this shape's brushes on the canvas for the next fill and stroke.
    void ApplyBrushes(TCanvas& canvas) const;

private:
    TBrush FFill{TBrushKind::Solid, DefaultFillColor};
    TStrokeBrush FStroke{TBrushKind::Solid, DefaultStrokeColor};
};

} // namespace kokit::fw
