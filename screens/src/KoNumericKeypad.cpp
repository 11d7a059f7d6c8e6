/*
 * A component that slides a numeric keypad up from the bottom of its owner form or frame, and back
 * down. The container layout, the keypad frame and one slide animation are made on the first show
 * and kept. show points the keypad at the editor to type into, sets the container to FKeypadWidth
 * centred or to the full host width, and slides it to the host's bottom edge. hide, and the
 * keypad's own hide bar, slide it back below the host.
 */
#include <kokit/screens/KoNumericKeypad.h>

#include <kokit/core/Version.h>

#include <stdexcept>

namespace kokit {

using namespace kokit::fw;

TKoNumericKeypad::TKoNumericKeypad(TComponent* AOwner) : TComponent(AOwner) {}

const std::string& TKoNumericKeypad::Author() const { return KokitAuthor(); }
const std::string& TKoNumericKeypad::Version() const { return KokitVersion(); }

// A form is tested first and gives its client size; any other control gives its own size. Any
// other owner throws logic_error.
TSizeF TKoNumericKeypad::HostSize() const {
    if (auto* form = dynamic_cast<TCommonCustomForm*>(Owner())) return form->ClientSize();
    if (auto* frame = dynamic_cast<TControl*>(Owner())) return frame->Size();
    throw std::logic_error("TKoNumericKeypad \"" + Name() +
                           "\" needs a form or a frame as its owner to place the keypad in");
}

void TKoNumericKeypad::show(TCustomTextEditor* aedit) {
    const TSizeF host = HostSize();
    if (!Flayout || !FNumericKeypad) Create(*dynamic_cast<TFmxObject*>(Owner()), host);
    TLayout& container = *Flayout.Get();
    if (FKeypadWidth > 0) {
        container.SetPosition({(host.Width - FKeypadWidth) / 2, container.Position().Y});
        container.SetWidth(FKeypadWidth);
    } else {
        container.SetPosition({0, container.Position().Y});
        container.SetWidth(host.Width);
    }
    FNumericKeypad->SetAedit(aedit);
    container.SetVisible(true);
    container.BringToFront();
    // Placed in the host's own height (a frame may be shorter than its form).
    float top = host.Height - container.Height();
    // Height greater than width is treated as portrait, which raises the pad by the navigation bar
    // height.
    if (host.Height > host.Width) top -= FNumericKeypad->aNavigationBarHeight;
    SlideTo(container, top);
}

void TKoNumericKeypad::hide() {
    TLayout* container = Flayout.Get();
    if (!container) return;
    SlideTo(*container, HostSize().Height);
    container->SetVisible(false);
}

// Returns whether the back key was used, which is only when the keypad is showing.
bool TKoNumericKeypad::HardwareBack_CancelDialogs() {
    if (!Showing()) return false;
    hide();
    return true;
}

void TKoNumericKeypad::Create(TFmxObject& host, TSizeF size) {
    auto* container = new TLayout(&host);
    container->SetParent(&host);
    container->SetHeight(TMyNumericKeypad::kPadHeight);
    // The container starts at the host's bottom edge, so the first show slides up into view.
    container->SetPosition({FKeypadWidth > 0 ? (size.Width - FKeypadWidth) / 2 : 0, size.Height});
    Flayout = container;

    auto* pad = new TMyNumericKeypad(&host);
    pad->SetParent(container);
    pad->SetAlign(TAlignLayout::Client);
    // The weak reference makes a hide-bar click do nothing once this component is gone.
    pad->OnHideRequest = [self = TWeakRef<TKoNumericKeypad>(this)](TComponent*) {
        if (self) self->hide();
    };
    FNumericKeypad = pad;

    auto* slide = new TFloatAnimation(container);
    slide->SetParent(container);
    slide->SetProperty([container](float y) { container->SetPosition({container->Position().X, y}); },
                       [container] { return container->Position().Y; });
    slide->SetStartFromCurrent(true);
    slide->SetDuration(kSlideSeconds);
    slide->SetAnimationType(TAnimationType::InOut);
    slide->SetInterpolation(TInterpolationType::Circular);
    FSlide = slide;
}

void TKoNumericKeypad::SlideTo(TLayout& container, float y) {
    // One animation for both directions: a show during a hide takes over from it.
    if (TFloatAnimation* slide = FSlide.Get()) {
        slide->SetStopValue(y);
        slide->Start();
    } else {
        container.SetPosition({container.Position().X, y});
    }
}

} // namespace kokit
