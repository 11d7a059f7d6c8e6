/*
 * Draws plain or caption-markup text. It can draw the text's glyphs as filled and stroked
 * outlines, or stretch the text to fill the control's bounds. Paint picks one path: stretch comes
 * first, then outlines, then ordinary caption drawing. AutoSize sets the height of wrapped text
 * from two layouts and runs on changes to text, settings and size. FSizing keeps the Resize
 * triggered by its own SetHeight from starting it again. Pressing and hovering go through FTap and
 * an optional hover font colour.
 */
#include <kokit/visual/KoText.h>

#include <kokit/core/Version.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/markup/CaptionMarkup.h>

#include <cmath>

namespace kokit {

namespace {
/// The box Stretch measures the text in.
constexpr float StretchMeasureBox = 1000;
/// Below this a size counts as empty.
constexpr float EmptyExtent = 0.01f;
/// Lines of room AutoSize keeps below wrapped text.
constexpr float AutoSizeSpareLines = 3;

// Wrapping the setters in BeginUpdate and EndUpdate makes the layout compute once. Its origin is
// (0, 0) until a caller moves it.
void SetUpLayout(fw::TTextLayout& layout, const std::string& text,
                 const fw::TTextSettings& settings, bool wordWrap, fw::TSizeF box) {
    layout.BeginUpdate();
    layout.SetText(text);
    layout.SetFont(settings.Font());
    layout.SetColor(settings.FontColor());
    layout.SetHorizontalAlign(settings.HorzAlign());
    layout.SetVerticalAlign(settings.VertAlign());
    layout.SetWordWrap(wordWrap);
    layout.SetTrimming(settings.Trimming());
    layout.SetMaxSize(box);
    layout.SetTopLeft({0, 0});
    layout.EndUpdate();
}
} // namespace

TKoText::TKoText(fw::TComponent* AOwner) : fw::TText(AOwner) {
    // Brush and pen changes repaint, except while the control is updating.
    const auto repaint = [this] {
        if (!IsUpdating()) Repaint();
    };
    FStroke.OnChanged = repaint;
    FFill.OnChanged = repaint;
    // TText repaints on its own; the AutoSize height follows the font and wrapping too.
    TextSettings().OnChanged = [this, textChanged = TextSettings().OnChanged] {
        if (textChanged) textChanged();
        UpdateAutoHeight();
    };
}

const std::string& TKoText::Author() const { return KokitAuthor(); }
const std::string& TKoText::Version() const { return KokitVersion(); }

void TKoText::SetText(const std::string& v) {
    fw::TText::SetText(v);
    UpdateAutoHeight();
}

void TKoText::SetStretch(bool v) { SetAndRepaint(FStretch, v); }

void TKoText::SetIsHtmlText(bool v) {
    if (v == FIsHtmlText) return;
    FIsHtmlText = v;
    UpdateAutoHeight();
    Repaint();
}

void TKoText::SetAutoSize(bool v) {
    if (v == FAutoSize) return;
    FAutoSize = v;
    UpdateAutoHeight();
    Repaint();
}

std::string TKoText::PlainText() const {
    return FIsHtmlText ? StripCaptionMarkup(Text()) : Text();
}

bool TKoText::DrawsOutlines() const {
    return FFill.Kind() != fw::TBrushKind::None || FStroke.Kind() != fw::TBrushKind::None;
}

void TKoText::Resize() {
    // While UpdateAutoHeight is setting the height, the Resize this causes must not start it
    // again.
    if (!FSizing) UpdateAutoHeight(); // a new width rewraps the text
    fw::TText::Resize();
}

// Kept outside Paint, so painting never changes the size (and so never asks for
// another paint).
void TKoText::UpdateAutoHeight() {
    if (!FAutoSize || FStretch || FSizing || !TextSettings().WordWrap()) return;
    const std::string plain = PlainText();
    fw::TTextLayout layout;
    SetUpLayout(layout, plain, TextSettings(), true,
                {Width(), fw::TTextLayout::MaxLayoutSize});
    // The wrapped height uses the current width, and empty text counts as 0 rather than as one
    // line's height.
    const float wrapped = plain.empty() ? 0 : layout.TextHeight();
    SetUpLayout(layout, plain, TextSettings(), false,
                {fw::TTextLayout::MaxLayoutSize, fw::TTextLayout::MaxLayoutSize});
    // With wrapped 60 and unwrapped 20, the height becomes 60 + 3 × 20 = 120.
    const float unwrapped = plain.empty() ? 0 : layout.TextHeight();
    FSizing = true;
    SetHeight(wrapped + AutoSizeSpareLines * unwrapped);
    FSizing = false;
}

// --- painting ---------------------------------------------------------------------------

void TKoText::Paint(fw::TCanvas& canvas) {
    if (FStretch) {
        PaintStretched(canvas);
        return;
    }
    if (DrawsOutlines()) {
        PaintOutlines(canvas, LocalRect());
        return;
    }
    DrawCaptionText(canvas, LocalRect(), Text(), FIsHtmlText, AbsoluteOpacity(), TextSettings());
}

// The laid-out glyphs become one path. It is filled first and then stroked, so the stroke stays
// visible over the fill.
void TKoText::PaintOutlines(fw::TCanvas& canvas, const fw::TRectF& box) {
    fw::TTextLayout layout;
    SetUpLayout(layout, Text(), TextSettings(), true, box.Size());
    layout.SetTopLeft(box.TopLeft());
    fw::TPathData outlines;
    layout.ConvertToPath(outlines);
    fw::TCanvasSaveState saved(canvas);
    canvas.Fill().Assign(FFill);
    canvas.Stroke().Assign(FStroke);
    const float opacity = AbsoluteOpacity();
    if (FFill.Kind() != fw::TBrushKind::None) canvas.FillPath(outlines, opacity);
    if (FStroke.Kind() != fw::TBrushKind::None) canvas.DrawPath(outlines, opacity);
}

void TKoText::PaintStretched(fw::TCanvas& canvas) {
    const fw::TSizeF box{StretchMeasureBox, StretchMeasureBox};
    fw::TTextLayout layout;
    SetUpLayout(layout, Text(), TextSettings(), true, box);
    // The text is measured in a fixed 1000 × 1000 box. Empty text, or a control that is too small,
    // draws nothing, which also avoids dividing by zero.
    const fw::TRectF measured = layout.TextRect();
    if (measured.Width() <= EmptyExtent || measured.Height() <= EmptyExtent ||
        Width() <= EmptyExtent || Height() <= EmptyExtent)
        return;
    fw::TCanvasSaveState saved(canvas);
    // The scale makes the measured rectangle fill the control. A 200 × 50 measurement in a 100 ×
    // 100 control scales by 0.5 and 2. The translation moves the measured rectangle's corner to
    // the origin.
    canvas.MultiplyMatrix(
        fw::TMatrix::Scaling(Width() / measured.Width(), Height() / measured.Height()));
    canvas.MultiplyMatrix(fw::TMatrix::Translation(-measured.Left, -measured.Top));
    if (DrawsOutlines()) {
        // The outlines are laid out in the same box, so they line up with the measurement.
        PaintOutlines(canvas, fw::TRectF::FromSize(box.Width, box.Height));
        return;
    }
    layout.SetOpacity(AbsoluteOpacity());
    layout.RenderLayout(canvas);
}

// --- pointer ----------------------------------------------------------------------------

void TKoText::DoMouseEnter() {
    if (!Enabled()) return;
    // A hover colour of 0 turns hovering off. FHovered stops the hover colour from being saved as
    // the control's own colour on a second enter.
    if (FMouseEnterTextColor != 0 && !FHovered) {
        FHovered = true;
        FOwnFontColor = TextSettings().FontColor();
        TextSettings().SetFontColor(FMouseEnterTextColor);
    }
    Repaint();
    fw::TText::DoMouseEnter();
}

void TKoText::DoMouseLeave() {
    // When FTap says so, the leave is ignored entirely: the colour, hover state and press look all
    // stay as they are.
    if (FTap.IgnoresLeave(*this)) return;
    // A colour the application set meanwhile wins over the one saved.
    if (FHovered && TextSettings().FontColor() == FMouseEnterTextColor)
        TextSettings().SetFontColor(FOwnFontColor);
    FHovered = false;
    FTap.Leave(*this);
    Repaint();
    fw::TText::DoMouseLeave();
}

void TKoText::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    FTap.Press(*this, {X, Y});
    Repaint();
    fw::TText::MouseDown(Button, Shift, X, Y);
}

void TKoText::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    if (!Enabled()) return;
    // This is read before Release, which ends the press look.
    const bool wasPressed = IsPressed();
    const TKoRelease release = FTap.Release(*this, {X, Y});
    Repaint();
    FinishRelease<fw::TText>(*this, release, wasPressed, Button, Shift, X, Y);
}

} // namespace kokit
