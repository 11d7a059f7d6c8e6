#include "KoButtonPainter.h"

#include <kokit/framework/Canvas.h>
#include <kokit/markup/CaptionMarkup.h>
#include <kokit/markup/IconColor.h>
#include <kokit/visual/KoButton.h>

namespace kokit {

namespace {

constexpr fw::TAlphaColor DesignFrameColor = 0xA0909090;
constexpr fw::TAlphaColor BadgeColor = 0xFFFF0000;
// The badge sits in the top-right corner: its text this far from the right edge and
// this far from the top, the red pill reaching a little beyond the text on each side.
constexpr float BadgeRightGap = 5;
constexpr float BadgeTop = 3;
constexpr float BadgePillLeftPad = 3, BadgePillRightPad = 4, BadgePillTopInset = 1;

bool IsCheckBoxMode(TButtonMode mode) {
    return mode == TButtonMode::bmCheckBox || mode == TButtonMode::bmCheckBox_TopToBottom;
}

} // namespace

void TKoButtonPainter::Paint() {
    if (!FCanvas.BeginScene()) return;
    PaintShape();
    PaintOverlay();
    PaintPictures();
    PaintTexts();
    PaintBadge();
    FCanvas.EndScene();
}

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
    if (FButton.IsDesigning() && StrokeIsInvisible()) PaintDesignFrame();
}

void TKoButtonPainter::PaintDesignFrame() {
    fw::TStrokeBrush& stroke = FCanvas.Stroke();
    stroke.SetKind(fw::TBrushKind::Solid);
    stroke.SetColor(DesignFrameColor);
    stroke.SetThickness(1);
    stroke.SetDash(fw::TStrokeDash::Dash);
    FCanvas.DrawRect(FButton.LocalRect().Inflate(-0.5f, -0.5f), 1);
}

void TKoButtonPainter::PaintOverlay() {
    const fw::TAlphaColor overlay = FButton.BackgroundColor();
    if (overlay == 0) return;
    const fw::TStrokeBrush& stroke = FButton.Stroke();
    const bool strokeShows = stroke.Kind() != fw::TBrushKind::None && stroke.Color() != 0;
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
        TKoBitmap& picture = FButton.KoBitmap(slot);
        if (!picture.Visible()) continue;
        const fw::TBitmap* bitmap = FButton.Bitmap(slot);
        if (!bitmap) continue;
        const fw::TRectF rect = picture.GetBitmapRect();
        if (picture.NewBitmapColor() == 0) {
            FButton.KoDrawbitmap(FCanvas, picture, *bitmap, rect);
            continue;
        }
        // Recolour a copy: recolouring the picture itself would be lossy (white
        // survives, and a translucent colour would fade the icon on every paint).
        fw::TBitmap recoloured = *bitmap;
        ReplaceBitmapColor(&recoloured, picture.NewBitmapColor());
        FButton.KoDrawbitmap(FCanvas, picture, recoloured, rect);
    }
}

void TKoButtonPainter::PaintTexts() {
    for (int slot = 1; slot <= TKoButton::SlotCount; ++slot) {
        TKoTextP& text = FButton.KoText(slot);
        if (text.Text().empty() || !text.Visible()) continue;
        DrawCaptionText(FCanvas, text.GetTextRect(), text.Text(), true, FButton.AbsoluteOpacity(),
                        text.TextSettings());
    }
}

void TKoButtonPainter::PaintBadge() {
    TKoTextP& tip = FButton.KoTipText();
    if (tip.Text().empty() || !tip.Visible()) return;
    float width = 0, height = 0;
    {
        fw::TCanvasSaveState saved(FCanvas);
        FCanvas.Font().Assign(tip.TextSettings().Font());
        const std::string plain = StripCaptionMarkup(tip.Text());
        width = FCanvas.TextWidth(plain);
        height = FCanvas.TextHeight(plain);
    }
    const float x = FButton.Width() - width - BadgeRightGap;
    tip.SetBoundsRect({{x, BadgeTop}, width, height});

    const fw::TRectF pill{x - BadgePillLeftPad, BadgeTop + BadgePillTopInset,
                          x + width + BadgePillRightPad, BadgeTop + height};
    {
        fw::TCanvasSaveState saved(FCanvas);
        FCanvas.Fill().SetKind(fw::TBrushKind::Solid);
        FCanvas.Fill().SetColor(BadgeColor);
        const float radius = pill.Height() / 2;
        FCanvas.FillRect(pill, radius, radius, fw::AllCorners, 1);
    }
    DrawCaptionText(FCanvas, {x, BadgeTop, x + width + 1, BadgeTop + height}, tip.Text(), true,
                    FButton.AbsoluteOpacity(), tip.TextSettings());
}

} // namespace kokit
