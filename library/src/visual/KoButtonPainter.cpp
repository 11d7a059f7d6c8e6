/*
 * Paints one TKoButton onto a canvas within a single scene, drawing back to front: the rounded
 * shape with its fill and stroke, a state colour over it, the visible pictures, the non-empty
 * texts and the tip badge. TKoButtonPainter reads the button only through const accessors and
 * changes nothing on it. The shape, overlay and badge layers each change the canvas brushes inside
 * a TCanvasSaveState, so the next layer starts from the canvas as it was. A picture with a
 * recolour colour is drawn from the slot's recoloured copy, or from a throwaway copy recoloured
 * for this paint when that copy does not match.
 */
#include "KoButtonPainter.h"

#include <kokit/framework/Canvas.h>
#include <kokit/markup/CaptionMarkup.h>
#include <kokit/markup/IconColor.h>
#include <kokit/visual/KoButton.h>

namespace kokit {

namespace {

constexpr fw::TAlphaColor DesignFrameColor = 0xA0909090;
constexpr fw::TAlphaColor BadgeColor = 0xFFFF0000;
// The red pill reaches a little beyond the badge's text on each side.
constexpr float BadgePillLeftPad = 3, BadgePillRightPad = 4, BadgePillTopInset = 1;

bool IsCheckBoxMode(TButtonMode mode) {
    return mode == TButtonMode::bmCheckBox || mode == TButtonMode::bmCheckBox_TopToBottom;
}

} // namespace

// If BeginScene fails nothing is drawn and EndScene is not called. The order of the calls sets the
// stacking, so the badge lies over everything else.
void TKoButtonPainter::Paint() {
    if (!FCanvas.BeginScene()) return;
    PaintShape();
    PaintOverlay();
    PaintPictures();
    PaintTexts();
    PaintBadge();
    FCanvas.EndScene();
}

// True when the outline cannot be told apart: no stroke kind, zero thickness, or the same colour
// as the fill (a white stroke on a white fill counts as invisible).
bool TKoButtonPainter::StrokeIsInvisible() const {
    const fw::TStrokeBrush& stroke = FButton.Stroke();
    return stroke.Kind() == fw::TBrushKind::None || stroke.Thickness() == 0 ||
           stroke.Color() == FButton.Fill().Color();
}

void TKoButtonPainter::PaintShape() {
    fw::TCanvasSaveState saved(FCanvas);
    FCanvas.Fill().Assign(FButton.Fill());
    FCanvas.Stroke().Assign(FButton.Stroke());
    FCanvas.PaintRectangleShape(FButton.LocalRect(), FButton.XRadius(), FButton.YRadius(),
                                FButton.Corners(), FButton.Sides(), FButton.CornerType(),
                                FButton.AbsoluteOpacity());
    // Runs inside the shape's saved state, so the dashed stroke set by the frame is undone when
    // saved goes out of scope.
    if (FButton.IsDesigning() && StrokeIsInvisible()) PaintDesignFrame();
}

void TKoButtonPainter::PaintDesignFrame() {
    fw::TStrokeBrush& stroke = FCanvas.Stroke();
    stroke.SetKind(fw::TBrushKind::Solid);
    stroke.SetColor(DesignFrameColor);
    stroke.SetThickness(1);
    stroke.SetDash(fw::TStrokeDash::Dash);
    // Shrunk by half a unit, so a 1-wide line centred on the rectangle's edge stays inside the
    // local rect.
    FCanvas.DrawRect(FButton.LocalRect().Inflate(-0.5f, -0.5f), 1);
}

void TKoButtonPainter::PaintOverlay() {
    // BackgroundColor is set by hover and press; zero means no state colour is shown.
    const fw::TAlphaColor overlay = FButton.BackgroundColor();
    if (overlay == 0) return;
    const fw::TStrokeBrush& stroke = FButton.Stroke();
    const bool strokeShows = stroke.Kind() != fw::TBrushKind::None && stroke.Color() != 0;
    // A visible stroke insets the overlay by its thickness, so the border is not painted over:
    // thickness 2 shrinks each side by 2. This test differs from StrokeIsInvisible and ignores the
    // fill colour.
    const float inset = strokeShows ? stroke.Thickness() : 0;
    fw::TCanvasSaveState saved(FCanvas);
    FCanvas.Fill().SetKind(fw::TBrushKind::Solid);
    FCanvas.Fill().SetColor(overlay);
    FCanvas.FillRect(FButton.LocalRect().Inflate(-inset, -inset), FButton.XRadius(),
                     FButton.YRadius(), FButton.Corners(), FButton.AbsoluteOpacity(),
                     FButton.CornerType());
}

void TKoButtonPainter::PaintPictures() {
    for (int slot = 1; slot <= TKoButton::SlotCount; ++slot) {
        // A check box shows its second picture by copying it into the first.
        if (slot == 2 && IsCheckBoxMode(FButton.ButtonMode())) continue;
        const TKoBitmap& picture = FButton.KoBitmap(slot);
        if (!picture.Visible()) continue;
        const fw::TBitmap* bitmap = FButton.Bitmap(slot);
        if (!bitmap) continue;
        const fw::TRectF rect = picture.GetBitmapRect();
        // Zero means no recolouring: the slot's bitmap is drawn as it is.
        if (picture.NewBitmapColor() == 0) {
            FButton.KoDrawbitmap(FCanvas, picture, *bitmap, rect);
        } else if (const fw::TBitmap* recoloured = picture.Recoloured(*bitmap)) {
            FButton.KoDrawbitmap(FCanvas, picture, *recoloured, rect);
        } else {
            // The slot shows another picture than the one its copy was made from (the
            // display scale changed): recolour one for this paint only.
            fw::TBitmap once = *bitmap;
            ReplaceBitmapColor(&once, picture.NewBitmapColor());
            FButton.KoDrawbitmap(FCanvas, picture, once, rect);
        }
    }
}

void TKoButtonPainter::PaintTexts() {
    for (int slot = 1; slot <= TKoButton::SlotCount; ++slot) {
        const TKoTextP& text = FButton.KoText(slot);
        // Empty or hidden texts are skipped.
        if (text.Text().empty() || !text.Visible()) continue;
        DrawCaptionText(FCanvas, text.GetTextRect(), text.Text(), true, FButton.AbsoluteOpacity(),
                        text.TextSettings());
    }
}

void TKoButtonPainter::PaintBadge() {
    const TKoTextP& tip = FButton.KoTipText();
    if (tip.Text().empty() || !tip.Visible()) return;
    const fw::TRectF text = tip.GetTextRect(); // placed by the button as the text changes
    // The pill is the text rect widened to the left and right and pulled in at the top: text
    // 100..120 by 5..19 gives a pill 97..124 by 6..19.
    const fw::TRectF pill{text.Left - BadgePillLeftPad, text.Top + BadgePillTopInset,
                          text.Right + BadgePillRightPad, text.Bottom};
    {
        fw::TCanvasSaveState saved(FCanvas);
        FCanvas.Fill().SetKind(fw::TBrushKind::Solid);
        FCanvas.Fill().SetColor(BadgeColor);
        // A radius of half the height makes round ends: here 13 / 2 = 6.5.
        const float radius = pill.Height() / 2;
        // The pill is filled at opacity 1, whatever the button's opacity; only the text below
        // follows AbsoluteOpacity.
        FCanvas.FillRect(pill, radius, radius, fw::AllCorners, 1);
    }
    // The text is drawn over the pill in its own rect, widened by one unit on the right.
    DrawCaptionText(FCanvas, {text.Left, text.Top, text.Right + 1, text.Bottom}, tip.Text(), true,
                    FButton.AbsoluteOpacity(), tip.TextSettings());
}

} // namespace kokit
