#pragma once
// TEllipse: a filled and outlined ellipse inscribed in the control. Only points on the
// ellipse hit it.

#include <kokit/framework/Shape.h>

namespace kokit::fw {

class TEllipse : public TShape {
public:
    explicit TEllipse(TComponent* AOwner);

    bool PointInObject(TPointF local) const override;

protected:
    void Paint(TCanvas& canvas) override;
    /// The rectangle the ellipse is inscribed in.
    virtual TRectF EllipseRect() const { return ShapeRect(); }
};

} // namespace kokit::fw
