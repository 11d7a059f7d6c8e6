/*
 * A focusable push button whose face colour follows the hover and pressed state. It shows either a
 * centred caption or, for any look other than Push, a stepper chevron. The setters, the pointer
 * and hover handlers each call Repaint, and Paint reads the pressed, hover, focus and enabled
 * state afresh on every call. Space or Return clicks it just as the pointer does.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/PushButton.h>

#include "PhoneLook.h"

#include <algorithm>

namespace kokit::fw {

namespace {
constexpr float CaptionSize = 15;
constexpr float CaptionPadding = 8;
constexpr float FocusRingThickness = 2;
constexpr float ChevronShare = 0.32f; // chevron height per button height
constexpr float ChevronThickness = 2.5f;
} // namespace

TPushButton::TPushButton(TComponent* AOwner) : TControl(AOwner) {
    FTextSettings.Font().SetSize(CaptionSize);
    FTextSettings.SetFontColor(look::Label);
    FTextSettings.SetHorzAlign(TTextAlign::Center);
    FTextSettings.SetVertAlign(TTextAlign::Center);
    // The settings live inside this object, so the handler never outlives it.
    FTextSettings.OnChanged = [this] { Repaint(); };
    SetCanFocus(true);
    SetSize(80, 36);
}

void TPushButton::SetText(const std::string& v) {
    if (v == FText) return;
    FText = v;
    Repaint();
}

void TPushButton::SetLook(TPushButtonLook v) {
    if (v == FLook) return;
    FLook = v;
    Repaint();
}

// ---- input ----------------------------------------------------------------------------

void TPushButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    Repaint();
}

void TPushButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    Repaint();
}

void TPushButton::DoMouseEnter() {
    TControl::DoMouseEnter();
    Repaint();
}

void TPushButton::DoMouseLeave() {
    TControl::DoMouseLeave();
    Repaint();
}

void TPushButton::KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) {
    TControl::KeyDown(Key, KeyChar, Shift);
    // Any other key passes through untouched. Zeroing both by-reference values leaves no key for
    // whatever handles them after this call.
    if (Key != vkKeys::Space && Key != vkKeys::Return) return;
    Key = 0;
    KeyChar = 0;
    Click();
}

// ---- painting -------------------------------------------------------------------------

TRectF TPushButton::UpdateRect() const {
    // The focus ring lies outside the local rect, so the area to repaint grows by the ring's
    // thickness on every side.
    return LocalRect().Inflate(FocusRingThickness, FocusRingThickness);
}

void TPushButton::Paint(TCanvas& canvas) {
    // A disabled button fades on top of its inherited opacity: an absolute opacity of 0.8 gives
    // 0.8 * 0.45 = 0.36.
    const float opacity = AbsoluteOpacity() * (AbsoluteEnabled() ? 1 : look::DisabledOpacity);
    // The radius is capped at half the height, so a low button becomes a capsule: at height 12 the
    // radius is 6, not 8.
    const float radius = std::min(look::CornerRadius, Height() / 2);
    // Pressed shows only while the pointer is still over the button: sliding off cancels.
    const TAlphaColor face = IsPressed() && IsMouseOver() ? look::ControlPressed
                             : IsMouseOver()              ? look::ControlHover
                                                          : look::ControlFill;
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(face);
    canvas.FillRect(LocalRect(), radius, radius, AllCorners, opacity);
    if (ShowsFocusRing()) {
        canvas.Stroke().SetKind(TBrushKind::Solid);
        canvas.Stroke().SetColor(look::Accent);
        canvas.Stroke().SetThickness(FocusRingThickness);
        // The stroke is centred on its path, so inflating by half its thickness puts the whole
        // ring just outside the face. The radius grows by the same amount to stay concentric: 8 +
        // 1 = 9.
        const float out = FocusRingThickness / 2;
        canvas.DrawRect(LocalRect().Inflate(out, out), radius + out, radius + out, AllCorners,
                        opacity);
    }
    if (FLook != TPushButtonLook::Push) {
        PaintChevron(canvas, opacity);
        return;
    }
    canvas.Font().Assign(FTextSettings.Font());
    canvas.Fill().SetColor(FTextSettings.FontColor());
    // The caption is inset by CaptionPadding on the left and right only, so vertical centring
    // still uses the full height.
    canvas.FillText(LocalRect().Inflate(-CaptionPadding, 0), FText, FTextSettings.WordWrap(),
                    opacity, FTextSettings.HorzAlign(), FTextSettings.VertAlign());
}

void TPushButton::PaintChevron(TCanvas& canvas, float opacity) const {
    const TPointF c = LocalRect().Center();
    // This is half the chevron's height. For a 36-high button it is 36 * 0.32 / 2 = 5.76.
    const float half = Height() * ChevronShare / 2;
    // The tip points the way the stepper goes.
    const float tipDx = FLook == TPushButtonLook::StepperRight ? half / 2 : -half / 2;
    TPathData chevron;
    chevron.MoveTo({c.X - tipDx, c.Y - half});
    chevron.LineTo({c.X + tipDx, c.Y});
    chevron.LineTo({c.X - tipDx, c.Y + half});
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(look::Accent);
    canvas.Stroke().SetThickness(ChevronThickness);
    canvas.Stroke().SetCap(TStrokeCap::Round);
    canvas.Stroke().SetJoin(TStrokeJoin::Round);
    canvas.DrawPath(chevron, opacity);
}

} // namespace kokit::fw
