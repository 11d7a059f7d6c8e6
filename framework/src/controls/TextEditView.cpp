/*
 * Lays out, scrolls and paints an edit control's text from a read-only TTextEditModel. Update
 * rebuilds the layout from the model and settings, measures the content, re-clamps the scroll and
 * places the text block, aligned when it fits and offset by the scroll when it does not. Positions
 * come in two spaces: model positions, and shown positions that include an active composition
 * inserted at the caret; ToShown and FromShown convert between them. Paint draws the selection,
 * then the text or prompt, the composition underline and the caret, and it does nothing until
 * Update has stored the settings.
 */
#include "TextEditView.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/Caret.h>
#include <kokit/framework/TextEditModel.h>
#include <kokit/framework/TextSettings.h>

#include <algorithm>

namespace kokit::fw {

namespace {

constexpr const char* MaskBullet = "\u2022";
// CJK fonts draw the bullet full-width, which spreads a password out; a Latin face keeps
// the dots close together.
constexpr const char* MaskFontFamily = "DejaVu Sans";
constexpr float UnderlineThickness = 1;

std::string Repeated(const char* piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

TTextEditView::TTextEditView(const TTextEditModel& model) : FModel(model) {}

// ---- layout and scrolling --------------------------------------------------------------

std::string TTextEditView::ShownText() const {
    // Masked text shows one bullet per unit of text and composition length, so the shown length
    // follows the model's.
    if (FOptions.Masked) return Repeated(MaskBullet, FModel.Length() + FModel.CompositionLength());
    return FModel.ComposedText();
}

void TTextEditView::Update(const TTextSettings& settings, const TTextEditLayoutOptions& options) {
    // Only a pointer is kept, so the settings must outlive the view's use of them.
    FSettings = &settings;
    FOptions = options;
    FLayout.SetText(ShownText());
    TFont font(settings.Font());
    if (options.Masked) font.SetFamily(MaskFontFamily);
    FLayout.SetFont(font);
    FLayout.SetColor(settings.FontColor());
    FLayout.SetWordWrap(options.WordWrap);
    // Without wrapping the view places the single block itself, so that it can scroll.
    FLayout.SetHorizontalAlign(options.WordWrap ? settings.HorzAlign() : TTextAlign::Leading);
    FLayout.SetVerticalAlign(TTextAlign::Leading);
    FLayout.SetMaxSize({options.WordWrap ? options.Box.Width() : TTextLayout::MaxLayoutSize,
                        TTextLayout::MaxLayoutSize});
    FLayout.SetTopLeft(options.Box.TopLeft());
    // The height of the caret at position 0 is used, so even empty text counts as one line high.
    FLineHeight = FLayout.CaretRect(0).Height();
    const TRectF text = FLayout.TextRect();
    FContent = {text.Width(), std::max(text.Height(), FLineHeight)};
    // SetScroll places the text only when the offset changes, so Place is called again to apply
    // the new layout.
    SetScroll(FScroll);
    Place();
}

TSizeF TTextEditView::MaxScroll() const {
    const TRectF& box = FOptions.Box;
    // Horizontal scrolling exists only without wrapping. CaretWidth is added so a caret after the
    // last character can come into view; for example, content 300, caret 1 and box 200 give a
    // maximum of 101.
    const float width = FOptions.WordWrap ? 0 : FContent.Width + FOptions.CaretWidth - box.Width();
    return {std::max(0.0f, width), std::max(0.0f, FContent.Height - box.Height())};
}

void TTextEditView::Place() {
    const TRectF& box = FOptions.Box;
    float x = box.Left;
    if (!FOptions.WordWrap) {
        const float free = box.Width() - (FContent.Width + FOptions.CaretWidth);
        // A line that fits is aligned with HorzAlign's factor; otherwise the line is shifted left
        // by the scroll. When it fits, MaxScroll's width is 0, so the clamped scroll is 0 as well.
        x += free >= 0 && FSettings ? free * AlignFactor(FSettings->HorzAlign()) : -FScroll.X;
    }
    const float freeHeight = box.Height() - FContent.Height;
    const float y =
        box.Top + (freeHeight >= 0 ? freeHeight * AlignFactor(FOptions.VertAlign) : -FScroll.Y);
    FLayout.SetTopLeft({x, y});
}

bool TTextEditView::SetScroll(TPointF scroll) {
    const TSizeF max = MaxScroll();
    const TPointF clamped{std::clamp(scroll.X, 0.0f, max.Width),
                          std::clamp(scroll.Y, 0.0f, max.Height)};
    // Returns whether the clamped offset changed.
    if (clamped == FScroll) return false;
    FScroll = clamped;
    Place();
    return true;
}

void TTextEditView::ScrollToCaret() {
    const TRectF caret = CaretRect();
    const TRectF& box = FOptions.Box;
    TPointF scroll = FScroll;
    // Scrolls just far enough to bring the caret inside the box, with the left and top checks
    // taking priority; for example, a caret at 250 with box right edge 200 and width 1 adds 51.
    // SetScroll then clamps the result.
    if (caret.Left < box.Left)
        scroll.X -= box.Left - caret.Left;
    else if (caret.Left + FOptions.CaretWidth > box.Right)
        scroll.X += caret.Left + FOptions.CaretWidth - box.Right;
    if (caret.Top < box.Top)
        scroll.Y -= box.Top - caret.Top;
    else if (caret.Bottom > box.Bottom)
        scroll.Y += caret.Bottom - box.Bottom;
    SetScroll(scroll);
}

// ---- positions -------------------------------------------------------------------------

int TTextEditView::ToShown(int pos) const {
    // Positions after the caret move right by the composition length. For example, with the caret
    // at 3 and a composition of 2, position 5 becomes 7.
    return FModel.Composing() && pos > FModel.CaretPosition() ? pos + FModel.CompositionLength()
                                                              : pos;
}

int TTextEditView::FromShown(int shown) const {
    const int caret = FModel.CaretPosition();
    if (!FModel.Composing() || shown <= caret) return shown;
    // Positions inside the composition map to the caret, and later ones move back; with caret 3
    // and composition 2, shown 4 gives 3 and shown 6 gives 4.
    return shown < caret + FModel.CompositionLength() ? caret : shown - FModel.CompositionLength();
}

int TTextEditView::PositionAt(TPointF point) const {
    return FromShown(FLayout.PositionAtPoint(point));
}

TRectF TTextEditView::CaretRect(int pos) const {
    return FLayout.CaretRect(ToShown(pos));
}

TRectF TTextEditView::CaretRect() const {
    // The caret is drawn at the composition's own cursor, inside the composed string.
    return FLayout.CaretRect(FModel.CaretPosition() + FModel.CompositionCursor());
}

int TTextEditView::ScreenLineStart(int pos) const {
    const TRectF caret = CaretRect(pos);
    // Hit-testing far to the left or right on the caret's line gives the first or last position of
    // that line as laid out.
    return PositionAt({-TTextLayout::MaxLayoutSize, caret.Center().Y});
}

int TTextEditView::ScreenLineEnd(int pos) const {
    const TRectF caret = CaretRect(pos);
    return PositionAt({TTextLayout::MaxLayoutSize, caret.Center().Y});
}

int TTextEditView::PositionAtOffset(int pos, float x, float dy) const {
    const float y = CaretRect(pos).Center().Y + dy;
    const float top = FLayout.TopLeft().Y;
    // Points above the text give 0 and points below give the end, so moving up from the first line
    // or down from the last reaches the ends.
    if (y < top) return 0;
    if (y >= top + FContent.Height) return FModel.Length();
    return PositionAt({x, y});
}

// ---- painting --------------------------------------------------------------------------

void TTextEditView::Paint(TCanvas& canvas, const TCaret& caret,
                          const TTextEditPaintOptions& options) {
    if (!FSettings) return;
    TCanvasSaveState saved(canvas);
    canvas.IntersectClipRect(options.Clip);
    // The selection is painted before the text, so the glyphs sit on top of it.
    if (options.ShowSelection && FModel.HasSelection()) PaintSelection(canvas, options);
    // The layout text includes any composition, so the prompt is hidden while composing.
    if (FLayout.Text().empty()) {
        PaintPrompt(canvas, *FSettings, options);
    } else {
        FLayout.SetOpacity(options.Opacity);
        FLayout.RenderLayout(canvas);
    }
    if (FModel.Composing()) PaintCompositionUnderline(canvas, options.Opacity);
    caret.Paint(canvas, CaretRect(), options.Opacity);
}

void TTextEditView::PaintSelection(TCanvas& canvas, const TTextEditPaintOptions& options) const {
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(options.SelectionColor);
    const int start = ToShown(FModel.SelStart());
    for (const TRectF& r :
         FLayout.RegionForRange(start, ToShown(FModel.SelStart() + FModel.SelLength()) - start))
        canvas.FillRect(r, options.Opacity);
}

void TTextEditView::PaintCompositionUnderline(TCanvas& canvas, float opacity) const {
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(FSettings->FontColor());
    canvas.Stroke().SetThickness(UnderlineThickness);
    // Shown positions are used, since the composition starts at the caret there.
    const int start = FModel.CaretPosition();
    for (const TRectF& r : FLayout.RegionForRange(start, FModel.CompositionLength())) {
        // Raised by half the thickness, so the line stays inside the bottom of the range's
        // rectangle.
        const float y = r.Bottom - UnderlineThickness / 2;
        canvas.DrawLine({r.Left, y}, {r.Right, y}, opacity);
    }
}

void TTextEditView::PaintPrompt(TCanvas& canvas, const TTextSettings& settings,
                                const TTextEditPaintOptions& options) const {
    if (options.Prompt.empty()) return;
    canvas.Font().Assign(settings.Font());
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(options.PromptColor);
    // The prompt is drawn straight into the box with the canvas font, so it ignores the scroll
    // offset.
    canvas.FillText(FOptions.Box, options.Prompt, FOptions.WordWrap, options.Opacity,
                    settings.HorzAlign(), FOptions.VertAlign);
}

} // namespace kokit::fw
