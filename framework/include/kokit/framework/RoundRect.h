#pragma once
// TRoundRect: a pill, a rectangle whose chosen corners are rounded by half its shorter
// side.

#include <kokit/framework/Shape.h>

namespace kokit::fw {

class TRoundRect : public TShape {
public:
    explicit TRoundRect(TComponent* AOwner);

    TCorners Corners() const { return FCorners; }
    void SetCorners(TCorners v);
    TCornerType CornerType() const { return FCornerType; }
    void SetCornerType(TCornerType v);

protected:
    void Paint(TCanvas& canvas) override;

private:
    TCorners FCorners = AllCorners;
    TCornerType FCornerType = TCornerType::Round;
};

} // namespace kokit::fw
