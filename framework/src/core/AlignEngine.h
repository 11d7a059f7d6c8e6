#pragma once
// Lays out a container's children by their Align, Margins and Anchors.

#include <kokit/framework/Control.h>

#include <vector>

namespace kokit::fw {

class TAlignEngine {
public:
    /// content: the area inside the container's padding; whole: its full local rect.
    static void Arrange(const std::vector<TFmxObject*>& children, const TRectF& content,
                        const TRectF& whole);
    /// A control just joined a container (others are ignored): an unaligned one keeps its
    /// anchor distances from now on. True when the container must lay out again.
    static bool ChildAdded(TFmxObject* child);
    /// Moves the unaligned children after the container changed size, by their anchors.
    static void ApplyAnchors(const std::vector<TFmxObject*>& children, TSizeF oldSize,
                             TSizeF newSize);

private:
    static void ArrangeEdges(const std::vector<TControl*>& controls, TRectF& r, TAlignLayout top,
                             TAlignLayout bottom, TAlignLayout left, TAlignLayout right);
    static void ArrangeInside(TControl* c, const TRectF& r, const TRectF& whole);
};

} // namespace kokit::fw
