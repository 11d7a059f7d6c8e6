/*
 * Keeps timed stroke points and cubic Bézier segments between them. A point records its position
 * and the clock time when it is set, and its velocity is distance over elapsed time. A curve's
 * length is estimated by adding up the straight chords between evenly spaced samples.
 */
#include <kokit/visual/KoSignatureCurve.h>

#include <kokit/framework/Clock.h>

#include <cmath>

namespace kokit {

namespace {
constexpr int LengthSamples = 10; // segments between the 11 samples
}

void TTimedPoint::SetTimedPoint(float AX, float AY) {
    x = AX;
    y = AY;
    timestamp = fw::Clock().Now();
}

float TTimedPoint::distanceTo(const TTimedPoint& APoint) const {
    return std::hypot(x - APoint.x, y - APoint.y);
}

float TTimedPoint::velocityFrom(const TTimedPoint& Astart) const {
    const std::int64_t gap = timestamp - Astart.timestamp;
    // An equal or earlier timestamp gives velocity 0, never a division by zero or a negative
    // speed.
    if (gap <= 0) return 0;
    return distanceTo(Astart) / float(gap);
}

TBezier& TBezier::SetBezier(TTimedPoint* AstartPoint, TTimedPoint* Acontrol1,
                            TTimedPoint* Acontrol2, TTimedPoint* AendPoint) {
    StartPoint = AstartPoint;
    Control1 = Acontrol1;
    Control2 = Acontrol2;
    EndPoint = AendPoint;
    return *this;
}

double TBezier::Point(double aT, double Astart, double Ac1, double Ac2, double Aend) {
    // Bernstein form, worked in long double: t = 0 yields Astart and t = 1 yields Aend.
    const long double t = aT, u = 1 - t;
    return double(u * u * u * Astart + 3 * u * u * t * Ac1 + 3 * u * t * t * Ac2 +
                  t * t * t * Aend);
}

float TBezier::Length() const {
    double length = 0, px = 0, py = 0;
    for (int i = 0; i <= LengthSamples; ++i) {
        const double t = double(i) / LengthSamples;
        const double cx = Point(t, StartPoint->x, Control1->x, Control2->x, EndPoint->x);
        const double cy = Point(t, StartPoint->y, Control1->y, Control2->y, EndPoint->y);
        if (i > 0) length += std::hypot(cx - px, cy - py);
        px = cx;
        py = cy;
    }
    // A zero length becomes 1, so a caller flooring it still gets one step; four points on one
    // spot therefore give length 1.
    return length == 0 ? 1.0f : float(length);
}

} // namespace kokit
