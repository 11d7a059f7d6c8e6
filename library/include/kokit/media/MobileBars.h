#pragma once
// What a form knows about the phone's system bars: how much room the status bar (top)
// and navigation bar (bottom) take on each side, which part of that room takes touches,
// and the colours and visibility the form asks for. One TFormMobileBars belongs to each
// form that asks for it and dies with the form.
//
// A platform that measures the bars reports changes through PostInsetsChange; on the
// desktop nothing does, the insets stay 0 and the colours are only stored. Tests inject
// insets the same way a phone platform would.

#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <stdexcept>

namespace kokit::fw {
class TCommonCustomForm;
}

namespace kokit {

enum class TStatusBarVisibility { Visible, Invisible, VisibleAndOverlap };

class TFormMobileBars : public fw::TComponent {
public:
    /// New insets of a form's system bars; its sender is the form concerned.
    struct TInsetsChangeMessage {
        fw::TRectF Insets;
        fw::TRectF TappableInsets;
    };

    /// Owned by form (freed with it).
    explicit TFormMobileBars(fw::TCommonCustomForm* form);

    fw::TCommonCustomForm* Form() const { return FForm; }
    /// Room the system bars take on each side (Left, Top, Right, Bottom).
    const fw::TRectF& Insets() const { return FInsets; }
    /// The part of Insets that takes touches.
    const fw::TRectF& TappableInsets() const { return FTappableInsets; }

    fw::TAlphaColor NavigationBarBackgroundColor() const { return FNavigationBarBackgroundColor; }
    void SetNavigationBarBackgroundColor(fw::TAlphaColor v);
    fw::TAlphaColor StatusBarBackgroundColor() const { return FStatusBarBackgroundColor; }
    void SetStatusBarBackgroundColor(fw::TAlphaColor v) { FStatusBarBackgroundColor = v; }
    TStatusBarVisibility Visibility() const { return FVisibility; }
    void SetVisibility(TStatusBarVisibility v) { FVisibility = v; }

    /// Copies the colours and the visibility (not the insets, which are the form's own).
    void Assign(const fw::TComponent& source);

    /// Takes a message meant for this object's form; others are ignored.
    void InsetsChanged(const fw::TCommonCustomForm& sender, const TInsetsChangeMessage& message);

    /// Called with the form after new insets were stored.
    std::function<void(fw::TCommonCustomForm* Sender)> OnInsetsChange;

private:
    fw::TCommonCustomForm* FForm;
    fw::TRectF FInsets, FTappableInsets;
    fw::TAlphaColor FNavigationBarBackgroundColor = 0;
    fw::TAlphaColor FStatusBarBackgroundColor = 0;
    TStatusBarVisibility FVisibility = TStatusBarVisibility::VisibleAndOverlap;
};

/// Raised when a TFormMobileBars is assigned from an object of another class.
class EInvalidAssignment : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The system-bar record of a form, created on first use; nullptr for no form or a form
/// that is being destroyed.
TFormMobileBars* FormMobileBars(fw::TCommonCustomForm* form);

/// What a platform calls when the system bars of sender changed size.
void PostInsetsChange(fw::TCommonCustomForm& sender,
                      const TFormMobileBars::TInsetsChangeMessage& message);

/// Where a platform colours a form's navigation bar; none on the desktop.
using TNavigationBarColorService = std::function<void(fw::TCommonCustomForm&, fw::TAlphaColor)>;
void SetNavigationBarColorService(TNavigationBarColorService service);

} // namespace kokit
