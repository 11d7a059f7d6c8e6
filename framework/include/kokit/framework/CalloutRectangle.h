#pragma once
// TCalloutRectangle: a rounded rectangle with an arrow (a speech bubble's tail) on one
// side. The arrow is part of the outline, so fill and stroke follow it; the body is the
// bounds less CalloutLength on the arrow's side.
//
// CalloutOffset places the arrow along its side: 0 centres it; a positive offset is the
// distance from the side's start (left or top) to the arrow's start; a negative one the
// distance from the side's end (right or bottom) to the arrow's end. An arrow that would
// stick out of its side is kept on it. The outline is always closed with round corners:
// the rectangle's Sides and CornerType do not apply to it.

#include <kokit/framework/PathData.h>
#include <kokit/framework/Rectangle.h>

#include <utility>

namespace kokit::fw {

/// The side of the body that carries the arrow.
enum class TCalloutPosition { Top, Left, Bottom, Right };

/// The arrow's base corners (left to right, or top to bottom) and its tip.
struct TCalloutArrow {
    TPointF BaseStart, Tip, BaseEnd;
};

class TCalloutRectangle : public TRectangle {
public:
    static constexpr float DefaultCalloutWidth = 23;
    static constexpr float DefaultCalloutLength = 11;

    explicit TCalloutRectangle(TComponent* AOwner);

    TCalloutPosition CalloutPosition() const { return FCalloutPosition; }
    void SetCalloutPosition(TCalloutPosition v);
    /// The arrow's width along its side.
    float CalloutWidth() const { return FCalloutWidth; }
    void SetCalloutWidth(float v);
    /// How far the arrow's tip stands out of the body.
    float CalloutLength() const { return FCalloutLength; }
    void SetCalloutLength(float v);
    float CalloutOffset() const { return FCalloutOffset; }
    void SetCalloutOffset(float v);

    /// The body: the outline's rectangle without the arrow, in local coordinates.
    TRectF BodyRect() const;
    TCalloutArrow Arrow() const;
    /// The closed outline, arrow included, in local coordinates.
    TPathData OutlinePath() const;

    /// Only the outline's inside counts: the corners beside the arrow are not hit.
    bool PointInObject(TPointF local) const override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    /// Where the arrow starts along its side (from the side's left or top) and how wide
    /// it is there.
    std::pair<float, float> ArrowSpan(float sideLength) const;

    TCalloutPosition FCalloutPosition = TCalloutPosition::Top;
    float FCalloutWidth = DefaultCalloutWidth;
    float FCalloutLength = DefaultCalloutLength;
    float FCalloutOffset = 0;
};

} // namespace kokit::fw
