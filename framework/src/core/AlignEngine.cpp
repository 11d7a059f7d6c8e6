/*
 * Places the visible child controls of a container within its content rectangle, following each
 * child's align mode. Children are taken in the order they joined, and edge-aligned ones are
 * placed first, each taking a strip off the remaining rectangle. Centred, filling and fitted
 * children are then placed in what is left. Unaligned children instead follow their anchors when
 * the container is resized.
 */
#include "AlignEngine.h"

#include <algorithm>

namespace kokit::fw {

namespace {
using A = TAlignLayout;

/// The visible controls in the order they joined the container (not their paint order).
std::vector<TControl*> VisibleControls(const std::vector<TFmxObject*>& children) {
    std::vector<TControl*> out;
    for (TFmxObject* child : children)
        if (auto* c = dynamic_cast<TControl*>(child); c && c->Visible()) out.push_back(c);
    // The sort is stable, so children with equal join order keep the order they have in the list.
    std::stable_sort(out.begin(), out.end(), [](const TControl* a, const TControl* b) {
        return a->JoinOrder() < b->JoinOrder();
    });
    return out;
}

} // namespace

/// Edges go first, in a fixed order of sides; within one side the child that joined
/// earlier lies further out.
void TAlignEngine::ArrangeEdges(const std::vector<TControl*>& controls, TRectF& r, A top,
                                A bottom, A left, A right) {
    // Top children span the full width left over. Left and right children fit only the height left
    // after the top and bottom ones.
    for (A side : {top, bottom, left, right}) {
        for (TControl* c : controls) {
            if (c->Align() != side) continue;
            const TBounds& m = c->Margins();
            if (side == top) {
                c->ApplyBounds(r.Left + m.Left, r.Top + m.Top, r.Width() - m.Left - m.Right,
                               c->Height(), true);
                // The strip taken includes the child's top and bottom margins.
                r.Top += c->Height() + m.Top + m.Bottom;
            } else if (side == bottom) {
                c->ApplyBounds(r.Left + m.Left, r.Bottom - m.Bottom - c->Height(),
                               r.Width() - m.Left - m.Right, c->Height(), true);
                r.Bottom -= c->Height() + m.Top + m.Bottom;
            } else if (side == left) {
                c->ApplyBounds(r.Left + m.Left, r.Top + m.Top, c->Width(),
                               r.Height() - m.Top - m.Bottom, true);
                r.Left += c->Width() + m.Left + m.Right;
            } else {
                c->ApplyBounds(r.Right - m.Right - c->Width(), r.Top + m.Top, c->Width(),
                               r.Height() - m.Top - m.Bottom, true);
                r.Right -= c->Width() + m.Left + m.Right;
            }
        }
    }
}

// r is what the edge-aligned children left, while whole is the full area used by Contents, which
// ignores the edges. Edge-aligned children fall to the default case and stay where they were
// placed.
void TAlignEngine::ArrangeInside(TControl* c, const TRectF& r, const TRectF& whole) {
    const TBounds& m = c->Margins();
    const TRectF in = m.Apply(r);
    switch (c->Align()) {
    case A::Client:
        c->ApplyBounds(in.Left, in.Top, in.Width(), in.Height(), true);
        break;
    case A::Contents: {
        const TRectF all = m.Apply(whole);
        c->ApplyBounds(all.Left, all.Top, all.Width(), all.Height(), true);
        break;
    }
    case A::Center:
        c->ApplyBounds(in.Left + (in.Width() - c->Width()) / 2,
                       in.Top + (in.Height() - c->Height()) / 2, c->Width(), c->Height(), true);
        break;
    case A::VertCenter:
        c->ApplyBounds(in.Left, in.Top + (in.Height() - c->Height()) / 2, in.Width(),
                       c->Height(), true);
        break;
    case A::HorzCenter:
        c->ApplyBounds(in.Left + (in.Width() - c->Width()) / 2, in.Top, c->Width(), in.Height(),
                       true);
        break;
    case A::Horizontal:
        // Horizontal keeps its own Y and height; Vertical below keeps its own X and width.
        c->ApplyBounds(in.Left, c->Position().Y, in.Width(), c->Height(), true);
        break;
    case A::Vertical:
        c->ApplyBounds(c->Position().X, in.Top, c->Width(), in.Height(), true);
        break;
    case A::Fit: {
        // A child with no size cannot be scaled and stays as it is.
        if (c->Width() <= 0 || c->Height() <= 0) break;
        // Fit scales while keeping the aspect ratio. Example: a 200x100 child in a 100x100 area
        // gets k 0.5 and becomes 100x50, centred 25 from the top.
        const float k = std::min(in.Width() / c->Width(), in.Height() / c->Height());
        const float w = c->Width() * k, h = c->Height() * k;
        c->ApplyBounds(in.Left + (in.Width() - w) / 2, in.Top + (in.Height() - h) / 2, w, h,
                       true);
        break;
    }
    default:
        break;
    }
}

void TAlignEngine::Arrange(const std::vector<TFmxObject*>& children, const TRectF& content,
                           const TRectF& whole) {
    const auto controls = VisibleControls(children);
    TRectF r = content;
    // Most-aligned children go first, so they lie outside the ordinary edge-aligned ones.
    ArrangeEdges(controls, r, A::MostTop, A::MostBottom, A::MostLeft, A::MostRight);
    ArrangeEdges(controls, r, A::Top, A::Bottom, A::Left, A::Right);
    for (TControl* c : controls) ArrangeInside(c, r, whole);
}

// Unaligned children record their distances to the container's sides for later anchoring. The
// return value tells whether the container must run an arrange pass.
bool TAlignEngine::ChildAdded(TFmxObject* child) {
    auto* c = dynamic_cast<TControl*>(child);
    if (!c) return false;
    if (c->Align() == A::None) c->RecordAnchorDistances();
    c->Repaint();
    return c->Align() != A::None;
}

void TAlignEngine::ApplyAnchors(const std::vector<TFmxObject*>& children, TSizeF oldSize,
                                TSizeF newSize) {
    // An unchanged size moves no anchored child.
    if (oldSize == newSize) return;
    for (TFmxObject* child : children)
        if (auto* c = dynamic_cast<TControl*>(child); c && c->Align() == A::None)
            c->ParentResized(oldSize, newSize);
}

} // namespace kokit::fw
