#pragma once
// The geometry of a signature stroke: pointer samples stamped with the framework clock,
// the control points between them and the cubic Bézier segment they span.

#include <cstdint>

namespace kokit {

/// A pointer sample: position in control coordinates and the time it was taken.
class TTimedPoint {
public:
    float x = 0, y = 0;
    std::int64_t timestamp = 0; ///< milliseconds on the framework clock

    /// Stores the position and stamps the framework clock's present time.
    void SetTimedPoint(float AX, float AY);
    float distanceTo(const TTimedPoint& APoint) const;
    /// Distance to Astart per millisecond since it. A time gap of 0 or less (two samples
    /// in one millisecond, or a clock that went back) counts as speed 0.
    float velocityFrom(const TTimedPoint& Astart) const;
};

/// The two control points of one curve joint.
struct TControlTimedPoints {
    TTimedPoint* c1 = nullptr;
    TTimedPoint* c2 = nullptr;
    void SetControlTimedPoints(TTimedPoint* Ac1, TTimedPoint* Ac2) {
        c1 = Ac1;
        c2 = Ac2;
    }
};

/// A cubic Bézier segment over four points (not owned).
class TBezier {
public:
    TTimedPoint* StartPoint = nullptr;
    TTimedPoint* Control1 = nullptr;
    TTimedPoint* Control2 = nullptr;
    TTimedPoint* EndPoint = nullptr;

    TBezier& SetBezier(TTimedPoint* AstartPoint, TTimedPoint* Acontrol1, TTimedPoint* Acontrol2,
                       TTimedPoint* AendPoint);
    /// The sum of the straight distances between 11 samples (t = 0, 0.1, … 1); 1 when
    /// that sum is exactly 0, so a curve that stays on one spot still gets a dab.
    float Length() const;
    /// One coordinate of the cubic polynomial at aT, computed in extended precision.
    static double Point(double aT, double Astart, double Ac1, double Ac2, double Aend);
};

} // namespace kokit
