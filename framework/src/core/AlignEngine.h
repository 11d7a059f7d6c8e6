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
    /// Moves the unaligned children after the container changed size, by their anchors.
    static void ApplyAnchors(const std::vector<TFmxObject*>& children, TSizeF oldSize,
                             TSizeF newSize);

private:
    static void ArrangeEdges(const std::vector<TControl*>& controls, TRectF& r, TAlignLayout top,
                             TAlignLayout bottom, TAlignLayout left, TAlignLayout right);
    static void ArrangeInside(TControl* c, const TRectF& r, const TRectF& whole);
};

} // namespace kokit::fw
