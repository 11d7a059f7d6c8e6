/*
 * Makes the ellipse a circle: its bounds are the largest square centred in the shape rectangle,
 * for example 60 by 60 for a 100 by 60 rectangle.
 */
#include <kokit/framework/Circle.h>

#include <algorithm>

namespace kokit::fw {

TCircle::TCircle(TComponent* AOwner) : TEllipse(AOwner) {}

TRectF TCircle::EllipseRect() const {
    const TRectF r = ShapeRect();
    const float side = std::min(r.Width(), r.Height());
    const TPointF c = r.Center();
    return {c.X - side / 2, c.Y - side / 2, c.X + side / 2, c.Y + side / 2};
}

} // namespace kokit::fw
