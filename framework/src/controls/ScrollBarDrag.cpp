/*
 * Maps between a scroll offset and the top of a vertical thumb on its track, and turns presses and
 * moves in the bar's strip into new offsets. ThumbFor sizes the thumb for a viewport over a
 * content. Press either grabs the thumb and remembers where on it the press landed, which Move
 * then keeps under the pointer, or it pages.
 */
#include "ScrollBarDrag.h"

#include <algorithm>

namespace kokit::fw {

float TScrollThumb::Top(float scroll) const {
    const float travel = TrackLength - Length;
    if (MaxScroll <= 0 || travel <= 0) return TrackTop;
    // Example: a track of 100, a thumb of 20 and MaxScroll 400 leave a travel of 80. A scroll of
    // 200 puts the top at TrackTop + 80 * 0.5 = TrackTop + 40.
    return TrackTop + travel * std::clamp(scroll / MaxScroll, 0.0f, 1.0f);
}

float TScrollThumb::ScrollFor(float top) const {
    const float travel = TrackLength - Length;
    if (travel <= 0) return 0;
    return std::clamp((top - TrackTop) / travel, 0.0f, 1.0f) * MaxScroll;
}

TScrollThumb ThumbFor(float trackTop, float trackLength, float viewport, float content,
                      float minLength) {
    TScrollThumb thumb;
    thumb.TrackTop = trackTop;
    thumb.TrackLength = std::max(0.0f, trackLength);
    thumb.MaxScroll = std::max(0.0f, content - viewport);
    const float share = content > 0 ? std::min(1.0f, viewport / content) : 1.0f;
    // The length follows the viewport's share of the content, but is never shorter than minLength
    // unless the track itself is shorter.
    thumb.Length = std::clamp(thumb.TrackLength * share, std::min(minLength, thumb.TrackLength),
                              thumb.TrackLength);
    return thumb;
}

float TScrollBarDrag::Press(const TScrollThumb& thumb, float scroll, float y, float page) {
    const float top = thumb.Top(scroll);
    if (y >= top && y <= top + thumb.Length) {
        FDragging = true;
        FGrab = y - top;
        return scroll;
    }
    FDragging = false;
    // A press beside the thumb moves one page towards the pointer, kept within 0..MaxScroll.
    return std::clamp(y < top ? scroll - page : scroll + page, 0.0f, thumb.MaxScroll);
}

float TScrollBarDrag::Move(const TScrollThumb& thumb, float y) const {
    return thumb.ScrollFor(y - FGrab);
}

} // namespace kokit::fw
