#pragma once
// TKoMobileBars: placed on a form, it colours the phone's system bars and pushes the
// form's title bar below the status bar. On the desktop the insets stay 0, so the title
// bar simply gets a top padding of 0 and its standard height.

#include <kokit/framework/Component.h>
#include <kokit/framework/Control.h>
#include <kokit/media/MobileBars.h>

#include <string>

namespace kokit::fw {
class TCommonCustomForm;
}

namespace kokit {

class TKoMobileBars : public fw::TComponent {
public:
    /// The title bar's height below its top padding.
    static constexpr float TitleBarContentHeight = 50;
    /// An inset is taken once it reaches this; smaller values are still settling.
    static constexpr float SettledInset = 2;

    /// AOwner is the form it serves.
    explicit TKoMobileBars(fw::TComponent* AOwner);
    ~TKoMobileBars() override;

    const std::string& Author() const;
    const std::string& Version() const;

    fw::TAlphaColor NavigationBarBackgroundColor() const { return FNavigationBarBackgroundColor; }
    void SetNavigationBarBackgroundColor(fw::TAlphaColor v);
    fw::TAlphaColor StatusBarBackgroundColor() const { return FStatusBarBackgroundColor; }
    void SetStatusBarBackgroundColor(fw::TAlphaColor v);
    TStatusBarVisibility Visibility() const;
    void SetVisibility(TStatusBarVisibility v);
    fw::TControl* TitleBar() const { return FTitleBar.Get(); }
    void SetTitleBar(fw::TControl* v) { FTitleBar = v; }

    /// The owner form's system-bar record (nullptr without a live form).
    TFormMobileBars* MobileBars();
    void SetMobileBars(const TFormMobileBars& v);

    /// Colours the bars (0 keeps a colour) and places the title bar (nullptr: TitleBar)
    /// below the status bar.
    void SetMobileBar(fw::TControl* aTitleBar = nullptr, fw::TAlphaColor aStatusBarBackgroundColor = 0,
                      fw::TAlphaColor aNavigationBarBackgroundColor = 0);
    /// Takes the insets from the form's record: each value until it first settles.
    virtual void DoSystemBarsInsetsChange();

    /// The process-wide inset values, in form units (reset by every new TKoMobileBars).
    static float TopInset();
    static float BottomInset();
    static float TappableBottomInset();

private:
    fw::TCommonCustomForm* FForm;
    fw::TWeakRef<fw::TControl> FTitleBar;
    fw::TAlphaColor FNavigationBarBackgroundColor = 0;
    fw::TAlphaColor FStatusBarBackgroundColor = 0;
    bool FIsPad = false;
    /// Whether the form's resize handler is the one this component installed.
    bool FInstalledResizeHandler = false;
};

} // namespace kokit
