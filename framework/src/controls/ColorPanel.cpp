/*
 * A colour picker that keeps hue, saturation, value and alpha separately. It shows a saturation
 * and value square on the left, a vertical hue bar on the right and, with alpha enabled, an alpha
 * bar across the bottom. The rectangle methods derive this layout from the control size, PartAt
 * finds the part under a press, and PickAt turns the pointer position into new components. All new
 * components go through Change, which repaints and raises OnChange only when the resulting colour
 * differs. Keeping the components apart lets hue and saturation survive greys and black.
 */
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ColorPanel.h>

#include "HsvColor.h"
#include "Knob.h"
#include "PhoneLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kokit::fw {

namespace {
/// Room around the parts for the markers that overhang them.
constexpr float Inset = 8;
/// Pressing this close outside a part still picks its nearest edge.
constexpr float PickTolerance = Inset / 2;
constexpr float SquareRadius = 6;
constexpr float MarkerRadius = 7;
constexpr float FullCircle = 360;
constexpr int CheckerCell = 4;
constexpr TAlphaColor CheckerDark = 0xFFCCCCCC;

float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// Where along a bar a marker travels: the knob stays within the bar's ends.
float Travel(float length) { return std::max(0.0f, length - TColorPanel::BarThickness); }

// Builds an 8 by 8 tile of four 4-pixel squares, white and light grey alternating, that repeats
// into a checkerboard.
TBitmap MakeCheckerTile() {
    TBitmap tile(2 * CheckerCell, 2 * CheckerCell);
    tile.Clear(TAlphaColors::White);
    TBitmapData data;
    // If the bitmap cannot be mapped, the tile stays plain white.
    if (tile.Map(TMapAccess::Write, data)) {
        for (int y = 0; y < tile.Height(); ++y)
            for (int x = 0; x < tile.Width(); ++x)
                if ((x / CheckerCell + y / CheckerCell) % 2) data.SetPixel(x, y, CheckerDark);
        tile.Unmap(data);
    }
    return tile;
}

/// The squares that show through a translucent colour.
const TBitmap& CheckerTile() {
    // Built once on first use and shared by every panel.
    static const TBitmap tile = MakeCheckerTile();
    return tile;
}

TGradient Ramp(std::vector<TGradientPoint> points, TPointF start, TPointF stop) {
    TGradient g;
    g.Points = std::move(points);
    g.StartPosition = start;
    g.StopPosition = stop;
    return g;
}
} // namespace

TColorPanel::TColorPanel(TComponent* AOwner) : TControl(AOwner) { SetSize(180, 180); }

TAlphaColor TColorPanel::Color() const {
    // Without alpha the colour is always opaque.
    return FromHsv({FHue, FSaturation, FValue}, FUseAlpha ? FAlpha : 1);
}

void TColorPanel::SetColor(TAlphaColor v) {
    if (v == Color()) return;
    const THsv hsv = ToHsv(v);
    // Greys carry no hue and black carries no saturation, so those components keep their present
    // values and the markers don't jump; setting pure black keeps hue and saturation and only sets
    // value to 0.
    const bool grey = hsv.Saturation == 0;
    const bool black = hsv.Value == 0;
    Change(grey || black ? FHue : hsv.Hue, black ? FSaturation : hsv.Saturation, hsv.Value,
           AlphaOf(v) / 255.0f);
}

void TColorPanel::SetUseAlpha(bool v) {
    if (v == FUseAlpha) return;
    const TAlphaColor before = Color();
    FUseAlpha = v;
    // Turning alpha off also resets the stored alpha to opaque.
    if (!v) FAlpha = 1;
    Repaint();
    // OnChange fires only if the visible colour changed, for instance when a translucent colour
    // becomes opaque.
    if (Color() != before && OnChange) OnChange(this);
}

void TColorPanel::Change(float hue, float saturation, float value, float alpha) {
    if (!FUseAlpha) alpha = 1;
    if (hue == FHue && saturation == FSaturation && value == FValue && alpha == FAlpha) return;
    const TAlphaColor before = Color();
    FHue = hue;
    FSaturation = saturation;
    FValue = value;
    FAlpha = alpha;
    Repaint();
    // A change that leaves the colour the same, such as a new hue on black, still repaints the
    // markers but raises no OnChange.
    if (Color() != before && OnChange) OnChange(this);
}

// ---- geometry -------------------------------------------------------------------------

TRectF TColorPanel::HueRect() const {
    // The hue bar runs down the right edge of the inset content area and stops above the alpha bar
    // when that bar is shown; max keeps its height from going negative.
    const TRectF content = LocalRect().Inflate(-Inset, -Inset);
    const float bottom = content.Bottom - (FUseAlpha ? BarThickness + Gap : 0);
    return {content.Right - BarThickness, content.Top, content.Right, std::max(content.Top, bottom)};
}

TRectF TColorPanel::SaturationValueRect() const {
    const TRectF hue = HueRect();
    // The square fills the space left of the hue bar, Gap away from it, over the same vertical
    // span.
    const float left = Inset;
    return {left, hue.Top, std::max(left, hue.Left - Gap), hue.Bottom};
}

TRectF TColorPanel::AlphaRect() const {
    // An empty rectangle when alpha is off, which PartAt and PaintAlpha treat as absent.
    if (!FUseAlpha) return {};
    const TRectF content = LocalRect().Inflate(-Inset, -Inset);
    return {content.Left, content.Bottom - BarThickness, content.Right, content.Bottom};
}

TColorPanel::TPart TColorPanel::PartAt(TPointF p) const {
    // Parts are tried in a fixed order, so where the tolerance margins overlap, the square wins
    // over the hue bar and the hue bar over the alpha bar.
    const auto near = [p](const TRectF& r) {
        return !r.IsEmpty() && r.Inflate(PickTolerance, PickTolerance).Contains(p);
    };
    if (near(SaturationValueRect())) return TPart::SaturationValue;
    if (near(HueRect())) return TPart::Hue;
    if (near(AlphaRect())) return TPart::Alpha;
    return TPart::None;
}

void TColorPanel::PickAt(TPart part, TPointF p) {
    const float knob = BarThickness / 2;
    switch (part) {
    case TPart::SaturationValue: {
        const TRectF r = SaturationValueRect();
        // x from left to right gives saturation 0 to 1, and y is inverted so the top is full
        // value; points outside are clamped to the edges.
        Change(FHue, Unit((p.X - r.Left) / r.Width()), 1 - Unit((p.Y - r.Top) / r.Height()), FAlpha);
        return;
    }
    case TPart::Hue: {
        const TRectF r = HueRect();
        const float travel = Travel(r.Height());
        // The knob centre moves from knob to knob + travel below the top; with travel 140, a
        // pointer at top + knob + 70 gives share 0.5, hue 180. A bar too short for any travel
        // picks hue 0.
        const float share = travel > 0 ? Unit((p.Y - r.Top - knob) / travel) : 0;
        Change(share * FullCircle, FSaturation, FValue, FAlpha);
        return;
    }
    case TPart::Alpha: {
        const TRectF r = AlphaRect();
        const float travel = Travel(r.Width());
        // A bar too short for any travel picks full opacity.
        Change(FHue, FSaturation, FValue, travel > 0 ? Unit((p.X - r.Left - knob) / travel) : 1);
        return;
    }
    case TPart::None: return;
    }
}

// ---- input ----------------------------------------------------------------------------

void TColorPanel::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::Left) return;
    // The part is fixed by the press; a press outside every part gives None, and later moves then
    // change nothing.
    FDragPart = PartAt({X, Y});
    PickAt(FDragPart, {X, Y});
}

void TColorPanel::MouseMove(TShiftState Shift, float X, float Y) {
    TControl::MouseMove(Shift, X, Y);
    // The part pressed keeps following the pointer, also outside it.
    PickAt(FDragPart, {X, Y});
}

void TColorPanel::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button == TMouseButton::Left) {
        // The release position is applied before the drag ends.
        PickAt(FDragPart, {X, Y});
        FDragPart = TPart::None;
    }
    TControl::MouseUp(Button, Shift, X, Y);
}

// ---- painting -------------------------------------------------------------------------

void TColorPanel::Paint(TCanvas& canvas) {
    // A disabled panel is painted at look::DisabledOpacity times its normal opacity.
    const float opacity = AbsoluteOpacity() * (AbsoluteEnabled() ? 1 : look::DisabledOpacity);
    PaintSaturationValue(canvas, opacity);
    PaintHue(canvas, opacity);
    if (FUseAlpha) PaintAlpha(canvas, opacity);
}

void TColorPanel::PaintSaturationValue(TCanvas& canvas, float opacity) const {
    const TRectF r = SaturationValueRect();
    if (r.IsEmpty()) return;
    TBrush& fill = canvas.Fill();
    fill.SetKind(TBrushKind::Solid);
    // The base layer is the pure hue at full saturation and value.
    fill.SetColor(FromHsv({FHue, 1, 1}));
    canvas.FillRect(r, SquareRadius, SquareRadius, AllCorners, opacity);
    // White fades out to the right, black fades in downwards.
    fill.SetKind(TBrushKind::Gradient);
    fill.SetGradient(Ramp({{TAlphaColors::White, 0}, {0x00FFFFFF, 1}}, {0, 0}, {1, 0}));
    canvas.FillRect(r, SquareRadius, SquareRadius, AllCorners, opacity);
    fill.SetGradient(Ramp({{0x00000000, 0}, {TAlphaColors::Black, 1}}, {0, 0}, {0, 1}));
    canvas.FillRect(r, SquareRadius, SquareRadius, AllCorners, opacity);

    // The marker sits at saturation across and inverted value down, the same mapping PickAt uses.
    const TPointF c{r.Left + FSaturation * r.Width(), r.Top + (1 - FValue) * r.Height()};
    const TRectF ring{c.X - MarkerRadius, c.Y - MarkerRadius, c.X + MarkerRadius, c.Y + MarkerRadius};
    fill.SetKind(TBrushKind::Solid);
    fill.SetColor(FromHsv({FHue, FSaturation, FValue}));
    canvas.FillEllipse(ring, opacity);
    TStrokeBrush& stroke = canvas.Stroke();
    stroke.SetKind(TBrushKind::Solid);
    stroke.SetColor(look::KnobRim);
    stroke.SetThickness(1);
    // A thin dark rim just outside a thicker white ring keeps the marker visible on both light and
    // dark colours.
    canvas.DrawEllipse(ring.Inflate(1, 1), opacity);
    stroke.SetColor(TAlphaColors::White);
    stroke.SetThickness(2.5f);
    canvas.DrawEllipse(ring, opacity);
}

void TColorPanel::PaintHue(TCanvas& canvas, float opacity) const {
    const TRectF r = HueRect();
    if (r.IsEmpty()) return;
    const float knob = BarThickness / 2;
    const float travel = Travel(r.Height());
    // The ramp runs along the knob's travel; the pill's rounded ends carry on in red.
    const float start = knob / r.Height(), stop = (knob + travel) / r.Height();
    std::vector<TGradientPoint> hues;
    constexpr int Sectors = 6;
    // Seven stops at 0, 60, ... 360 degrees, with red at both ends.
    for (int i = 0; i <= Sectors; ++i)
        hues.push_back({FromHsv({FullCircle * float(i) / Sectors, 1, 1}), float(i) / Sectors});
    canvas.Fill().SetKind(TBrushKind::Gradient);
    canvas.Fill().SetGradient(Ramp(std::move(hues), {0, start}, {0, stop}));
    canvas.FillRect(r, knob, knob, AllCorners, opacity);
    // The knob centre follows the same mapping as PickAt: hue / 360 of the travel below the top
    // end.
    PaintKnob(canvas, {r.Center().X, r.Top + knob + FHue / FullCircle * travel}, knob + 2, opacity,
              false);
}

void TColorPanel::PaintAlpha(TCanvas& canvas, float opacity) const {
    const TRectF r = AlphaRect();
    if (r.IsEmpty()) return;
    const float knob = BarThickness / 2;
    const float travel = Travel(r.Width());
    TBrush& fill = canvas.Fill();
    fill.SetKind(TBrushKind::Bitmap);
    fill.SetBitmap(CheckerTile());
    fill.SetWrapMode(TWrapMode::Tile);
    canvas.FillRect(r, knob, knob, AllCorners, opacity);
    const TAlphaColor opaque = FromHsv({FHue, FSaturation, FValue});
    const float start = knob / r.Width(), stop = (knob + travel) / r.Width();
    fill.SetKind(TBrushKind::Gradient);
    // Over the checkerboard, the ramp runs from the current colour with zero alpha to the same
    // colour fully opaque, so transparency shows through.
    fill.SetGradient(Ramp({{opaque & 0x00FFFFFF, 0}, {opaque, 1}}, {start, 0}, {stop, 0}));
    canvas.FillRect(r, knob, knob, AllCorners, opacity);
    // The knob centre sits FAlpha of the travel from the left end.
    PaintKnob(canvas, {r.Left + knob + FAlpha * travel, r.Center().Y}, knob + 2, opacity, false);
}

} // namespace kokit::fw
