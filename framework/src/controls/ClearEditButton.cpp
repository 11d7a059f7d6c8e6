/*
 * A small right-aligned button that paints a filled disc with a cross and, when clicked inside a
 * text editor, empties that editor.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ClearEditButton.h>
#include <kokit/framework/TextEditor.h>

#include <algorithm>

namespace kokit::fw {

namespace {
constexpr float CrossHalfSize = 3.5f;
constexpr float CrossThickness = 1.5f;
} // namespace

TClearEditButton::TClearEditButton(TComponent* AOwner) : TControl(AOwner) {
    SetWidth(DefaultWidth);
    SetAlign(TAlignLayout::Right);
}

void TClearEditButton::Click() {
    // Clears only when the direct parent is a TCustomTextEditor that is not read-only; the base
    // Click runs afterwards in every case, so click handlers see the emptied text.
    if (auto* editor = dynamic_cast<TCustomTextEditor*>(Parent()); editor && !editor->ReadOnly())
        editor->SetText({});
    TControl::Click();
}

void TClearEditButton::Paint(TCanvas& canvas) {
    const float opacity = AbsoluteOpacity();
    const TPointF c = LocalRect().Center();
    // The disc is GlyphDiameter across, shrunk to fit the button's smaller side, and the cross
    // arms reach at most half the disc radius.
    const float r = std::min({GlyphDiameter, Width(), Height()}) / 2;
    TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(GlyphColor);
    canvas.FillEllipse({c.X - r, c.Y - r, c.X + r, c.Y + r}, opacity);
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(CrossColor);
    canvas.Stroke().SetThickness(CrossThickness);
    canvas.Stroke().SetCap(TStrokeCap::Round);
    const float d = std::min(CrossHalfSize, r / 2);
    canvas.DrawLine({c.X - d, c.Y - d}, {c.X + d, c.Y + d}, opacity);
    canvas.DrawLine({c.X - d, c.Y + d}, {c.X + d, c.Y - d}, opacity);
}

} // namespace kokit::fw
