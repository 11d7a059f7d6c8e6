#pragma once
// What a control asks of the root of its tree (a form): focus, pointer capture,
// repainting, realigning its top-level controls, and being told when a control can no
// longer take input. Controls reach their root only through this interface, so the
// control tree does not depend on forms.

#include <kokit/framework/Types.h>

namespace kokit::fw {

class TControl;

class IControlHost {
public:
    virtual TControl* Focused() const = 0;
    virtual void SetFocused(TControl* control) = 0;
    virtual TControl* Captured() const = 0;
    virtual void SetCaptured(TControl* control) = 0;
    /// Marks an area, in the host's coordinates, for repainting.
    virtual void Invalidate(const TRectF& area) = 0;
    /// Lays out the host's own children again.
    virtual void Realign() = 0;
    /// The area the host's own children are laid out in.
    virtual TSizeF ClientSize() const = 0;
    /// A control is being destroyed: the host forgets every reference to it.
    virtual void ControlDying(TControl* control) = 0;
    /// A control was hidden or disabled: it and its descendants lose hover, capture and
    /// focus.
    virtual void ControlHidden(TControl* control) = 0;
    /// Whether the user last used the keyboard rather than the pointer: the focused
    /// control is then marked with a ring; after a tap it is not.
    virtual bool KeyboardInUse() const = 0;

protected:
    ~IControlHost() = default;
};

} // namespace kokit::fw
