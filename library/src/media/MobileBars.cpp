/*
 * Holds a form's system bar colours, visibility and insets in one TFormMobileBars component per
 * form. FormMobileBars finds that component among the form's components or creates it.
 * PostInsetsChange routes inset messages to it. Navigation bar colour changes go to a process-wide
 * service that SetNavigationBarColorService installs.
 */
#include <kokit/media/MobileBars.h>

#include <kokit/framework/Form.h>

#include <utility>

namespace kokit {

namespace {
TNavigationBarColorService& NavigationBarColorService() {
    static TNavigationBarColorService service;
    return service;
}
} // namespace

TFormMobileBars::TFormMobileBars(fw::TCommonCustomForm* form) : TComponent(form), FForm(form) {}

void TFormMobileBars::SetNavigationBarBackgroundColor(fw::TAlphaColor v) {
    // Only a real change reaches the service, and only when a service is installed and the
    // component has a form.
    if (v == FNavigationBarBackgroundColor) return;
    FNavigationBarBackgroundColor = v;
    if (const auto& service = NavigationBarColorService(); service && FForm) service(*FForm, v);
}

void TFormMobileBars::Assign(const fw::TComponent& source) {
    const auto* other = dynamic_cast<const TFormMobileBars*>(&source);
    if (!other) throw EInvalidAssignment("Cannot assign a component of another class to TFormMobileBars");
    // The navigation colour goes through its setter so the service sees the change; status colour
    // and visibility are copied directly.
    SetNavigationBarBackgroundColor(other->FNavigationBarBackgroundColor);
    FStatusBarBackgroundColor = other->FStatusBarBackgroundColor;
    FVisibility = other->FVisibility;
}

void TFormMobileBars::InsetsChanged(const fw::TCommonCustomForm& sender,
                                    const TInsetsChangeMessage& message) {
    // Messages for another form are ignored, and the stored insets are set before the handler
    // runs.
    if (&sender != FForm) return;
    FInsets = message.Insets;
    FTappableInsets = message.TappableInsets;
    if (OnInsetsChange) OnInsetsChange(FForm);
}

TFormMobileBars* FormMobileBars(fw::TCommonCustomForm* form) {
    if (!form || form->IsDestroying()) return nullptr;
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* bars = dynamic_cast<TFormMobileBars*>(form->Components(i))) return bars;
    // The new component is constructed with the form as its owner.
    return new TFormMobileBars(form);
}

void PostInsetsChange(fw::TCommonCustomForm& sender,
                      const TFormMobileBars::TInsetsChangeMessage& message) {
    if (TFormMobileBars* bars = FormMobileBars(&sender)) bars->InsetsChanged(sender, message);
}

void SetNavigationBarColorService(TNavigationBarColorService service) {
    NavigationBarColorService() = std::move(service);
}

} // namespace kokit
