#pragma once
// Point objects for the signature pad, reused so that a stroke allocates nothing once
// the pool has grown to what one stroke step needs. Points live as long as the pool.

#include <kokit/visual/KoSignatureCurve.h>

#include <cstddef>
#include <deque>
#include <vector>

namespace kokit {

class TTimedPointPool {
public:
    /// A point from the free list (or a new one), placed and stamped now.
    TTimedPoint* Take(float x, float y) {
        TTimedPoint* point = nullptr;
        if (!FFree.empty()) {
            point = FFree.back();
            FFree.pop_back();
        } else {
            point = &FAll.emplace_back();
            FFree.reserve(FAll.size());
        }
        point->SetTimedPoint(x, y);
        return point;
    }
    void Recycle(TTimedPoint* point) { FFree.push_back(point); }
    /// Every point object the pool owns, in use or free.
    std::size_t Count() const { return FAll.size(); }

private:
    std::deque<TTimedPoint> FAll; // stable addresses
    std::vector<TTimedPoint*> FFree;
};

} // namespace kokit
