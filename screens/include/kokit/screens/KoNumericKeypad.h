#pragma once
// TKoNumericKeypad: shows a TMyNumericKeypad at the bottom of its owner (a form or a
// frame) for an edit box, sliding it up, and hides it again. The pad and its container
// are created on the first show and live as long as their host.

#include <kokit/screens/NumericKeypad.h>

#include <kokit/framework/Animation.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Layout.h>

#include <string>

namespace kokit {

class TKoNumericKeypad : public fw::TComponent {
public:
    static constexpr float kSlideSeconds = 0.3f;

    explicit TKoNumericKeypad(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    /// Width of the pad, centred in the host; 0 or less: the host's full width. Applies
    /// at the next show.
    float KeypadWidth() const { return FKeypadWidth; }
    void SetKeypadWidth(float v) { FKeypadWidth = v; }

    /// Creates the pad on first use, places it, points it at aedit and slides it up.
    /// Throws std::logic_error when the owner is neither a form nor a control.
    void show(fw::TCustomTextEditor* aedit);
    /// Slides the pad down; it disappears at once. Nothing before the first show.
    void hide();
    /// Hides a visible pad and answers true; false when there was nothing to hide.
    bool HardwareBack_CancelDialogs();

    /// The pad, or nullptr before the first show.
    TMyNumericKeypad* NumericKeypad() const { return FNumericKeypad.Get(); }
    /// The container that moves, parent of the pad; nullptr before the first show.
    fw::TLayout* Container() const { return Flayout.Get(); }
    /// Whether the pad is up (shown and not hidden since).
    bool Showing() const { return Flayout && Flayout->Visible(); }

private:
    /// The host's size: a form's client area or a control's size.
    fw::TSizeF HostSize() const;
    void Create(fw::TFmxObject& host, fw::TSizeF size);
    void SlideTo(fw::TLayout& container, float y);

    float FKeypadWidth = 0;
    // Owned by the host, which may free them first.
    fw::TWeakRef<TMyNumericKeypad> FNumericKeypad;
    fw::TWeakRef<fw::TLayout> Flayout;
    fw::TWeakRef<fw::TFloatAnimation> FSlide;
};

} // namespace kokit
