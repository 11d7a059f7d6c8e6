#pragma once
// TRectangle: a filled and outlined rectangle with chosen rounded corners, corner type
// and outlined sides.

#include <kokit/framework/Shape.h>

namespace kokit::fw {

class TRectangle : public TShape {
public:
    explicit TRectangle(TComponent* AOwner);

    float XRadius() const { return FXRadius; }
    void SetXRadius(float v);
    float YRadius() const { return FYRadius; }
    void SetYRadius(float v);
    TCorners Corners() const { return FCorners; }
    void SetCorners(TCorners v);
    TCornerType CornerType() const { return FCornerType; }
    void SetCornerType(TCornerType v);
    /// The sides the outline is drawn on; the fill reaches the edge on the others.
    TSides Sides() const { return FSides; }
    void SetSides(TSides v);

protected:
    void Paint(TCanvas& canvas) override;

private:
    float FXRadius = 0, FYRadius = 0;
    TCorners FCorners = AllCorners;
    TCornerType FCornerType = TCornerType::Round;
    TSides FSides = AllSides;
};

} // namespace kokit::fw
