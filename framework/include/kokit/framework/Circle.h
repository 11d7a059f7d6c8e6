#pragma once
// TCircle: the largest circle centred in the control, whatever its proportions.

#include <kokit/framework/Ellipse.h>

namespace kokit::fw {

class TCircle : public TEllipse {
public:
    explicit TCircle(TComponent* AOwner);

protected:
    TRectF EllipseRect() const override;
};

} // namespace kokit::fw
