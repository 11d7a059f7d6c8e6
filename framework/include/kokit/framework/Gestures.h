#pragma once
// Interactive gestures as controls receive them: the identifiers (numbered as the
// platform numbers them), the begin/end flags, and the event record. Controls opt in to
// the gestures they want with TControl::SetInteractiveGestures; the form's recogniser
// (GestureRecognizer.h) turns touch and mouse input into these events.

#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <optional>

namespace kokit::fw {

inline constexpr int igiZoom = 259;
inline constexpr int igiPan = 260;
inline constexpr int igiLongTap = 264;
inline constexpr int igiDoubleTap = 265;

/// The gestures a control can ask for.
enum class TInteractiveGesture { Zoom, Pan, LongTap, DoubleTap };
using TInteractiveGestures = TSet<TInteractiveGesture>;

/// gfBegin marks the first event of a gesture and gfEnd its last; events in between carry
/// neither. A tap gesture (long tap, double tap) is one event carrying both. gfInertia
/// belongs to the platform's vocabulary for events after the finger left; this recogniser
/// produces no inertia.
enum class TInteractiveGestureFlag { gfBegin, gfInertia, gfEnd };
using TInteractiveGestureFlags = TSet<TInteractiveGestureFlag>;

struct TGestureEventInfo {
    int GestureID = 0;
    /// Where the gesture is now, in form coordinates: the finger or pointer for pan and
    /// taps, the middle between the two fingers for zoom.
    TPointF Location;
    TInteractiveGestureFlags Flags;
    /// Zoom: the distance between the two fingers, in form units.
    float Distance = 0;
    /// Zoom: the direction of the line from the first finger to the second, in radians.
    float Angle = 0;
    /// Where the gesture's first press was, in form coordinates.
    TPointF TapLocation;

    bool IsBegin() const { return Flags.Contains(TInteractiveGestureFlag::gfBegin); }
    bool IsEnd() const { return Flags.Contains(TInteractiveGestureFlag::gfEnd); }
};

using TGestureEvent =
    std::function<void(TComponent* Sender, const TGestureEventInfo& EventInfo, bool& Handled)>;

/// The kind a gesture identifier belongs to; nothing for identifiers not recognised here.
std::optional<TInteractiveGesture> InteractiveGestureOf(int gestureID);

} // namespace kokit::fw
