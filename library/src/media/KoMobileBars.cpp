/*
 * Keeps a form's title bar clear of an overlapping system status bar and records the system bar
 * insets for the whole process. The component hooks its owner form's resize and inset-change
 * events. Both lead to SetMobileBar, which refreshes the shared insets through
 * DoSystemBarsInsetsChange and then pads and sizes the title bar. The static inset getters read
 * that shared record.
 */
#include <kokit/media/KoMobileBars.h>

#include <kokit/core/Version.h>
#include <kokit/framework/Form.h>

namespace kokit {

namespace {
// Main-thread only, like every component's state.
struct TProcessInsets {
    float Top = 0, Bottom = 0, TappableBottom = 0;
};
// Shared by every instance: each new instance resets it, and DoSystemBarsInsetsChange fills it.
TProcessInsets gInsets;
} // namespace

float TKoMobileBars::TopInset() { return gInsets.Top; }
float TKoMobileBars::BottomInset() { return gInsets.Bottom; }
float TKoMobileBars::TappableBottomInset() { return gInsets.TappableBottom; }

TKoMobileBars::TKoMobileBars(fw::TComponent* AOwner)
    : TComponent(AOwner), FForm(dynamic_cast<fw::TCommonCustomForm*>(AOwner)) {
    gInsets = {};
    if (!FForm) return;
    // An existing resize handler on the form is left in place. The flag records whether this
    // component installed its own, so the destructor clears only that one.
    if (!FForm->OnResize) {
        // The handlers hold weak references, so an event arriving after this component is gone
        // does nothing.
        fw::TWeakRef<TKoMobileBars> self(this);
        FForm->OnResize = [self](fw::TComponent*) {
            if (self) self->SetMobileBar();
        };
        FInstalledResizeHandler = true;
    }
    if (TFormMobileBars* bars = MobileBars()) {
        bars->SetVisibility(TStatusBarVisibility::VisibleAndOverlap);
        fw::TWeakRef<TKoMobileBars> self(this);
        bars->OnInsetsChange = [self](fw::TCommonCustomForm*) {
            if (!self) return;
            self->DoSystemBarsInsetsChange();
            self->SetMobileBar();
        };
    }
}

TKoMobileBars::~TKoMobileBars() {
    // Nothing is unhooked while the form is being destroyed; FormMobileBars returns null for such
    // a form in any case.
    if (!FForm || FForm->IsDestroying()) return;
    if (FInstalledResizeHandler) FForm->OnResize = nullptr;
    if (TFormMobileBars* bars = MobileBars()) bars->OnInsetsChange = nullptr;
}

const std::string& TKoMobileBars::Author() const { return KokitAuthor(); }
const std::string& TKoMobileBars::Version() const { return KokitVersion(); }

TFormMobileBars* TKoMobileBars::MobileBars() { return FormMobileBars(FForm); }

void TKoMobileBars::SetMobileBars(const TFormMobileBars& v) {
    if (TFormMobileBars* bars = MobileBars()) bars->Assign(v);
}

void TKoMobileBars::SetNavigationBarBackgroundColor(fw::TAlphaColor v) {
    FNavigationBarBackgroundColor = v;
    // The colour is kept here and passed on to the form's bars. SetMobileBar then reapplies the
    // title bar layout.
    if (TFormMobileBars* bars = MobileBars()) bars->SetNavigationBarBackgroundColor(v);
    SetMobileBar();
}

void TKoMobileBars::SetStatusBarBackgroundColor(fw::TAlphaColor v) {
    FStatusBarBackgroundColor = v;
    if (TFormMobileBars* bars = MobileBars()) bars->SetStatusBarBackgroundColor(v);
    SetMobileBar();
}

TStatusBarVisibility TKoMobileBars::Visibility() const {
    const TFormMobileBars* bars = FormMobileBars(FForm);
    return bars ? bars->Visibility() : TStatusBarVisibility::VisibleAndOverlap;
}

void TKoMobileBars::SetVisibility(TStatusBarVisibility v) {
    if (TFormMobileBars* bars = MobileBars()) bars->SetVisibility(v);
}

void TKoMobileBars::DoSystemBarsInsetsChange() {
    const TFormMobileBars* bars = MobileBars();
    if (!bars) return;
    // An inset is taken only while the stored value is below SettledInset. Once it reaches that
    // value it stays fixed until a new instance resets the record.
    if (gInsets.Top < SettledInset) gInsets.Top = bars->Insets().Top;
    // A settled tappable bottom ends the update, leaving Bottom as it is.
    if (gInsets.TappableBottom >= SettledInset) return;
    gInsets.TappableBottom = bars->TappableInsets().Bottom;
    // A bottom inset counts only for bars that take no touches.
    if (gInsets.TappableBottom != 0) return;
    if (gInsets.Bottom < SettledInset) gInsets.Bottom = bars->Insets().Bottom;
}

void TKoMobileBars::SetMobileBar(fw::TControl* aTitleBar, fw::TAlphaColor aStatusBarBackgroundColor,
                                 fw::TAlphaColor aNavigationBarBackgroundColor) {
    // A colour of 0 means the current colour is kept.
    fw::TControl* titleBar = aTitleBar ? aTitleBar : TitleBar();
    if (aStatusBarBackgroundColor != 0) SetStatusBarBackgroundColor(aStatusBarBackgroundColor);
    if (aNavigationBarBackgroundColor != 0) SetNavigationBarBackgroundColor(aNavigationBarBackgroundColor);
    DoSystemBarsInsetsChange();
    // Only an overlapping status bar moves the title bar. Its top padding becomes the top inset,
    // and its height grows by that amount, so an inset of 24 gives 24 plus TitleBarContentHeight.
    if (!titleBar || Visibility() != TStatusBarVisibility::VisibleAndOverlap) return;
    fw::TBounds padding = titleBar->Padding();
    padding.Top = gInsets.Top;
    titleBar->SetPadding(padding);
    titleBar->SetHeight(padding.Top + TitleBarContentHeight);
}

} // namespace kokit
