#pragma once
// Dragging a vertical scroll bar with the mouse, shared by the list view and the memo.
// Their bars are thin overlays, so a strip along the right edge wider than the bar
// takes the press. On the thumb, the press grabs it where it was hit and the content
// follows the thumb (not the pointer, which is what a drag on the content does);
// beside the thumb, it scrolls a page towards the pointer, as Qt, Windows and macOS do
// by default (GTK jumps there instead).

#include <kokit/framework/Types.h>

namespace kokit::fw {

/// A vertical bar's thumb for a scroll range.
struct TScrollThumb {
    float TrackTop = 0, TrackLength = 0; // where the thumb may move
    float Length = 0;
    float MaxScroll = 0; // content height less viewport height

    /// The thumb's top for a scroll offset (offsets past the ends stay at the ends).
    float Top(float scroll) const;
    /// The scroll offset that puts the thumb's top at y.
    float ScrollFor(float top) const;
    bool Scrolls() const { return MaxScroll > 0 && TrackLength > Length; }
};

/// The thumb along a track for a viewport over a content, no shorter than minLength.
TScrollThumb ThumbFor(float trackTop, float trackLength, float viewport, float content,
                      float minLength);

class TScrollBarDrag {
public:
    /// How wide the strip along the edge is that takes presses for the bar.
    static constexpr float GrabWidth = 12;

    /// A press at y in the strip: the new scroll offset (unchanged when it grabbed the
    /// thumb, a page further towards y otherwise).
    float Press(const TScrollThumb& thumb, float scroll, float y, float page);
    /// While the thumb is held: the offset that keeps the grabbed point under y.
    float Move(const TScrollThumb& thumb, float y) const;
    bool Dragging() const { return FDragging; }
    void Release() { FDragging = false; }

private:
    bool FDragging = false;
    float FGrab = 0; // where on the thumb it was grabbed
};

} // namespace kokit::fw
