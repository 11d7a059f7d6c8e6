/*
 * Maps a gesture event ID to the interactive-gesture kind that controls accept; an unknown ID
 * gives no value.
 */
#include <kokit/framework/Gestures.h>

namespace kokit::fw {

std::optional<TInteractiveGesture> InteractiveGestureOf(int gestureID) {
    switch (gestureID) {
    case igiZoom: return TInteractiveGesture::Zoom;
    case igiPan: return TInteractiveGesture::Pan;
    case igiLongTap: return TInteractiveGesture::LongTap;
    case igiDoubleTap: return TInteractiveGesture::DoubleTap;
    default: return std::nullopt;
    }
}

} // namespace kokit::fw
