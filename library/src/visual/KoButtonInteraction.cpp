// TKoButton's input: hover and press feedback, the tap rule, slider dragging, the
// lock-out after a tap, keyboard clicks and the focus operations.

#include <kokit/visual/KoButton.h>


namespace kokit {

namespace {

bool HasModifier(fw::TShiftState shift) {
    using fw::TShiftStateItem;
    return shift.Contains(TShiftStateItem::Shift) || shift.Contains(TShiftStateItem::Ctrl) ||
           shift.Contains(TShiftStateItem::Alt) || shift.Contains(TShiftStateItem::Command);
}

bool CanTakeFocus(const fw::TControl& control) {
    return control.Visible() && control.AbsoluteEnabled() && control.CanFocus();
}

} // namespace

// --- hover ----------------------------------------------------------------------------

void TKoButton::DoMouseEnter() {
    if (!Enabled()) return;
    FBackgroundColor = FMouseEnterColor;
    ShowHover();
    Repaint();
    fw::TControl::DoMouseEnter();
}

void TKoButton::DoMouseLeave() {
    // During the lock-out the button is disabled, yet the hover it showed must go.
    if (!Enabled() && FNextEnableDelay <= 0) return;
    FBackgroundColor = 0;
    EndHover();
    EndPress();
    Repaint();
    fw::TControl::DoMouseLeave();
}

// The colours to give back are taken when hovering starts, so that a button built at
// run time, or recoloured since it was loaded, gets back what it showed before.
void TKoButton::ShowHover() {
    if (FHover.Active) return;
    FHover = {};
    FHover.Active = true;
    if (FMouseEnterTextColor != 0) {
        FHover.TextColor = FMouseEnterTextColor;
        FHover.Text1Color = KoText1().TextSettings().FontColor();
        FHover.Text2Color = KoText2().TextSettings().FontColor();
        KoText1().TextSettings().SetFontColor(FHover.TextColor);
        KoText2().TextSettings().SetFontColor(FHover.TextColor);
    }
    if (FMouseEnterBorderColor != 0) {
        FHover.BorderColor = FMouseEnterBorderColor;
        FHover.StrokeColor = FStroke.Color();
        FStroke.SetColor(FHover.BorderColor);
    }
    for (std::size_t i = 0; i < FBitmaps.size(); ++i) {
        TKoBitmap& picture = FBitmaps[i];
        if (picture.NewBitmapColor() == 0 || picture.NewBitmapColorMouseEnter() == 0) continue;
        FHover.PictureColors[i] = picture.NewBitmapColor();
        picture.SetNewBitmapColor(picture.NewBitmapColorMouseEnter());
    }
}

// A colour is given back only where the hover colour still shows: what changed it
// meanwhile (a group selection, the application) wins.
void TKoButton::EndHover() {
    if (!FHover.Active) return;
    FHover.Active = false;
    const auto giveBack = [](fw::TTextSettings& settings, fw::TAlphaColor hover,
                             fw::TAlphaColor own) {
        if (hover != 0 && settings.FontColor() == hover) settings.SetFontColor(own);
    };
    giveBack(KoText1().TextSettings(), FHover.TextColor, FHover.Text1Color);
    giveBack(KoText2().TextSettings(), FHover.TextColor, FHover.Text2Color);
    if (FHover.BorderColor != 0 && FStroke.Color() == FHover.BorderColor)
        FStroke.SetColor(FHover.StrokeColor);
    for (std::size_t i = 0; i < FBitmaps.size(); ++i)
        if (FHover.PictureColors[i] != 0) FBitmaps[i].SetNewBitmapColor(FHover.PictureColors[i]);
}

// --- press ----------------------------------------------------------------------------

void TKoButton::ShowPress() {
    FPress.Show(*this, FPressDistance, FPressOpacity); // never stacks on one not yet undone
    if (FMouseDownColor != 0) FBackgroundColor = FMouseDownColor;
}

void TKoButton::EndPress() {
    FPress.End(*this);
}

void TKoButton::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    FX = X;
    FY = Y;
    ShowPress();
    Repaint();
    fw::TControl::MouseDown(Button, Shift, X, Y);
}

void TKoButton::MouseMove(fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    if (OnMouseMove && IsPressed()) DragSlider({X, Y});
    fw::TControl::MouseMove(Shift, X, Y);
}

// --- release --------------------------------------------------------------------------

void TKoButton::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    const bool wasPressed = IsPressed();
    FBackgroundColor = FMouseEnterColor;
    // The form measured the release while the press had moved the button.
    const fw::TPointF release = fw::TPointF{X, Y} + FPress.Offset();
    EndPress();
    const bool tap = HandleTap(release);
    if (!tap) Repaint();
    const bool lockedOut = tap && HasTapHandler() && FNextEnableDelay > 0;
    if (lockedOut) StartLockOut();

    // The base ends the press and raises OnMouseUp; a release that is no tap ends the
    // press quietly. A tap that just locked the button out raises its click there, as the
    // form clicks only enabled controls.
    FinishRelease<fw::TControl>(*this, {tap, lockedOut}, wasPressed, Button, Shift, X, Y);
}

bool TKoButton::HandleTap(fw::TPointF release) {
    if (!IsTapRelease({FX, FY}, release)) return false;
    const bool inGroup = FGroupID != NoGroup;
    if (IsCheckBoxMode() && !inGroup) SetIsChecked(!FIsChecked);
    if (OnMouseUp && !inGroup) TapProgressBar(release);
    if (inGroup) SetIsChecked(true); // a group's checked member stays checked
    // Only the arrow, and what lies right of it, answers in a caption-and-more row.
    if (FButtonMode == TButtonMode::bmCaptionAndMore &&
        release.X < KoBitmap1().GetBitmapRect().Left)
        return false;
    Repaint();
    return true;
}

void TKoButton::StartLockOut() {
    if (!FLockOut) FLockOut = std::make_unique<TKoTapLockOut>();
    FLockOut->Start(*this, LockOutDuration(FNextEnableDelay));
}

// --- keys -----------------------------------------------------------------------------

void TKoButton::KeyDown(int& Key, char32_t& KeyChar, fw::TShiftState Shift) {
    if (!Enabled()) return;
    fw::TWeakRef<TKoButton> self(this);
    fw::TControl::KeyDown(Key, KeyChar, Shift);
    if (!self) return;
    const bool clickKey = Key == fw::vkKeys::Return || Key == fw::vkKeys::Space || KeyChar == U' ';
    if (!clickKey || HasModifier(Shift)) return;
    Key = 0;
    KeyChar = 0;
    Click();
}

void TKoButton::DialogKey(int& Key, fw::TShiftState Shift) {
    fw::TControl::DialogKey(Key, Shift);
    if (!Enabled()) return;
    if ((FDefault && Key == fw::vkKeys::Return) || (FCancel && Key == fw::vkKeys::Escape)) {
        Key = 0;
        Click();
    }
}

// --- focus ----------------------------------------------------------------------------

void TKoButton::FocusToNext() {
    const fw::TFmxObject* parent = Parent();
    if (!parent) return;
    fw::TControl* next = nullptr;
    for (fw::TFmxObject* child : parent->ChildList()) {
        auto* control = dynamic_cast<fw::TControl*>(child);
        if (!control || control == this || !CanTakeFocus(*control)) continue;
        if (control->TabOrder() > TabOrder() && (!next || control->TabOrder() < next->TabOrder()))
            next = control;
    }
    if (next) next->SetFocus();
}

bool TKoButton::SetFocusObject(fw::TFmxObject* V) {
    if (!V) return false;
    for (fw::TFmxObject* child : V->ChildList()) {
        auto* control = dynamic_cast<fw::TControl*>(child);
        if (control && !(control->Visible() && control->AbsoluteEnabled())) continue;
        if (control && control->CanFocus()) {
            control->SetFocus();
            if (control->IsFocused()) return true;
        }
        if (SetFocusObject(child)) return true;
    }
    return false;
}

} // namespace kokit
