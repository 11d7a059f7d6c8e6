/*
 * TTextLayout keeps text, font and box settings and builds a Pango layout from them lazily in
 * Laid(), which every measuring, drawing and hit-testing method calls first. Setters that change
 * shaping or wrapping mark the cached state dirty. Colour, opacity, vertical alignment and the
 * top-left point only affect where or how the finished block is drawn, so they leave it alone.
 * LayoutOrigin places the block inside FMaxSize at FTopLeft. Caret and hit-test methods take
 * character indices and convert them to and from Pango's byte offsets in the shown, possibly
 * trimmed, text.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>
#include <kokit/framework/TextLayout.h>
#include <kokit/framework/TextSettings.h>

#include "BrushSource.h"
#include "CairoHandles.h"
#include "CairoPath.h"
#include "PangoText.h"
#include "SubpixelGlyphs.h"
#include "WordTrimming.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <optional>

namespace kokit::fw {

namespace {

using detail::FromPango;
using detail::LogicalExtents;
using detail::SetLayoutText;
using detail::ToPango;


// Leading leaves the switch and takes the final return, as would any value the switch does not
// list, so left alignment is the default.
PangoAlignment PangoAlign(TTextAlign align) {
    switch (align) {
    case TTextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TTextAlign::Trailing:
        return PANGO_ALIGN_RIGHT;
    case TTextAlign::Leading:
        break;
    }
    return PANGO_ALIGN_LEFT;
}

/// Pango needs valid UTF-8; damaged bytes become U+FFFD instead of garbling the layout.
std::string ValidUtf8(const std::string& text) {
    // Valid text is returned as it is; only damaged text pays for the conversion and the extra
    // allocation.
    if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return text;
    gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

// Counts code points, not bytes: "aé" is 3 bytes but 2 characters.
std::size_t CharCount(const std::string& text) {
    return std::size_t(g_utf8_strlen(text.data(), gssize(text.size())));
}

// The index is clamped to [0, count], so any index in range maps to a character boundary. In "aé",
// index 2 gives byte 3 (the end), and index 5 is clamped to 2 and also gives byte 3.
int ByteOfChar(const std::string& text, int index) {
    const long count = long(CharCount(text));
    const long clamped = std::clamp<long>(index, 0, count);
    return int(g_utf8_offset_to_pointer(text.data(), clamped) - text.data());
}

// The inverse of ByteOfChar, with the byte clamped to the text's size; in "aé", byte 3 gives
// character 2.
int CharOfByte(const std::string& text, int byte) {
    byte = std::clamp(byte, 0, int(text.size()));
    return int(g_utf8_pointer_to_offset(text.data(), text.data() + byte));
}

} // namespace

/// The Pango layout and what was measured from it.
class TTextLayout::TPangoState {
public:
    // Made for Context; once the context differs, Laid replaces it with a new layout.
    detail::PangoLayoutPtr Layout;
    PangoContext* Context = nullptr; // the thread context Layout was made with
    // Starts true so the first Laid() builds the layout; setters set it again whenever text, font,
    // alignment, wrap, trimming or box change.
    bool Dirty = true;
    bool WidthSet = false;    // Pango wraps/aligns inside MaxSize.Width itself
    std::string Shown;        // the text laid out (trimmed by words, valid UTF-8)
    PangoRectangle Logical{}; // logical extents in Pango units
};

TTextLayout::TTextLayout() = default;
TTextLayout::~TTextLayout() = default;

// Only lowers the depth and never below zero, so an unmatched call is harmless; the layout itself
// is rebuilt on the next query, not here.
void TTextLayout::EndUpdate() {
    if (FUpdateDepth > 0) --FUpdateDepth;
}

void TTextLayout::Invalidate() {
    // Before the first query there is no state to mark; Laid() creates it already dirty.
    if (FState) FState->Dirty = true;
}

// --- properties ------------------------------------------------------------------------

void TTextLayout::SetText(const std::string& text) {
    // Equal text returns early so the cached layout is kept.
    if (text == FText) return;
    FText = text;
    Invalidate();
}

void TTextLayout::SetFont(const TFont& font) {
    // Compares by value, so assigning an equal font does not force a new layout.
    if (font.SameValues(FFont)) return;
    FFont.Assign(font);
    Invalidate();
}

void TTextLayout::SetColor(TAlphaColor color) {
    // The colour is only set as the Cairo source when drawing, so no new layout is needed.
    FColor = color;
}

void TTextLayout::SetHorizontalAlign(TTextAlign align) {
    if (align == FHorizontalAlign) return;
    FHorizontalAlign = align;
    Invalidate();
}

void TTextLayout::SetVerticalAlign(TTextAlign align) {
    // Vertical alignment only moves the origin in LayoutOrigin; Pango never sees it.
    FVerticalAlign = align;
}

void TTextLayout::SetWordWrap(bool wrap) {
    if (wrap == FWordWrap) return;
    FWordWrap = wrap;
    Invalidate();
}

void TTextLayout::SetTrimming(TTextTrimming trimming) {
    if (trimming == FTrimming) return;
    FTrimming = trimming;
    Invalidate();
}

void TTextLayout::SetMaxSize(TSizeF size) {
    // The size is clamped before it is compared, so a negative width is stored as 0 and an
    // out-of-range size equal to the stored clamped one causes no new layout.
    size = {std::clamp(size.Width, 0.0f, MaxLayoutSize),
            std::clamp(size.Height, 0.0f, MaxLayoutSize)};
    if (size == FMaxSize) return;
    FMaxSize = size;
    Invalidate();
}

void TTextLayout::SetTopLeft(TPointF topLeft) {
    FTopLeft = topLeft;
}

void TTextLayout::SetOpacity(float opacity) {
    // RenderLayout draws nothing at 0, so values below 0 end up there too.
    FOpacity = std::clamp(opacity, 0.0f, 1.0f);
}

void TTextLayout::ApplySettings(const TTextSettings& settings) {
    // Each setter still invalidates only when its own value changes; colour and vertical alignment
    // never invalidate.
    BeginUpdate();
    SetFont(settings.Font());
    SetColor(settings.FontColor());
    SetHorizontalAlign(settings.HorzAlign());
    SetVerticalAlign(settings.VertAlign());
    SetWordWrap(settings.WordWrap());
    SetTrimming(settings.Trimming());
    EndUpdate();
}

// --- layout ----------------------------------------------------------------------------

namespace {

/// Applies everything but the text to a layout.
void Configure(PangoLayout* layout, const TFont& font, TTextAlign align, bool wordWrap,
               bool ellipsize, TSizeF maxSize) {
    const detail::FontDescriptionPtr description = detail::MakeFontDescription(font);
    pango_layout_set_font_description(layout, description.get());
    const detail::AttrListPtr attributes = detail::MakeFontAttributes(font);
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_alignment(layout, PangoAlign(align));
    // Without wrapping or ellipsizing, the width is -1 (unlimited), so lines break only at
    // newlines and Pango does no horizontal alignment inside the box.
    const bool widthSet = wordWrap || ellipsize;
    pango_layout_set_width(layout, widthSet ? ToPango(maxSize.Width) : -1);
    // Falls back to breaking inside a word only when one word is wider than the set width; without
    // a width this has no effect.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(layout, ellipsize ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    // With wrapping the ellipsis goes on the last line that fits; without it every
    // paragraph stays one line.
    pango_layout_set_height(layout, ellipsize && wordWrap ? ToPango(maxSize.Height) : -1);
}

} // namespace

// Builds the state on first use and makes sure the layout belongs to the current thread's Pango
// context before it checks Dirty, so a layout first used on another thread is never reused.
TTextLayout::TPangoState& TTextLayout::Laid() const {
    if (!FState) FState = std::make_unique<TPangoState>();
    TPangoState& s = *FState;
    PangoContext* context = detail::ThreadPangoContext();
    if (s.Context != context) { // first use, or first use on another thread
        s.Layout.reset(pango_layout_new(context));
        s.Context = context;
        s.Dirty = true;
    }
    if (!s.Dirty) return s;

    PangoLayout* layout = s.Layout.get();
    const std::string text = ValidUtf8(FText);
    // Character trimming is Pango's own end ellipsis; word trimming starts without one.
    bool ellipsize = FTrimming == TTextTrimming::Character;
    Configure(layout, FFont, FHorizontalAlign, FWordWrap, ellipsize, FMaxSize);
    s.Shown = text;
    // TrimToWords sets trial texts on the layout while it searches, so SetLayoutText below is
    // needed afterwards to put the chosen text back.
    if (FTrimming == TTextTrimming::Word && !text.empty()) {
        if (std::optional<std::string> trimmed =
                detail::TrimToWords(layout, text, FWordWrap, FMaxSize)) {
            s.Shown = *trimmed;
        } else { // a single word too long for the box: cut it by characters instead
            ellipsize = true;
            // Configure is called again because ellipsizing changes the width and height Pango
            // gets.
            Configure(layout, FFont, FHorizontalAlign, FWordWrap, ellipsize, FMaxSize);
        }
    }
    SetLayoutText(layout, s.Shown);
    // Same condition Configure uses to set a width, so LayoutOrigin knows whether Pango has
    // already aligned lines inside the box.
    s.WidthSet = FWordWrap || ellipsize;
    s.Logical = LogicalExtents(layout);
    s.Dirty = false;
    return s;
}

TPointF TTextLayout::LayoutOrigin() const {
    const TPangoState& s = Laid();
    // Without a width Pango aligns lines only among themselves; the block is placed here.
    const float freeWidth = FMaxSize.Width - FromPango(s.Logical.width);
    const float x =
        s.WidthSet ? FTopLeft.X : FTopLeft.X + freeWidth * AlignFactor(FHorizontalAlign);
    // The vertical placement is always done here, since Pango has no vertical alignment.
    const float freeHeight = FMaxSize.Height - FromPango(s.Logical.height);
    return {x, FTopLeft.Y + freeHeight * AlignFactor(FVerticalAlign)};
}

TRectF TTextLayout::TextRect() const {
    // Empty text gets a zero-sized rectangle at the box's alignment point, without building a
    // layout.
    if (FText.empty()) {
        const TPointF at{FTopLeft.X + FMaxSize.Width * AlignFactor(FHorizontalAlign),
                         FTopLeft.Y + FMaxSize.Height * AlignFactor(FVerticalAlign)};
        return {at, 0, 0};
    }
    const TPangoState& s = Laid();
    const TPointF origin = LayoutOrigin();
    // The logical rectangle's x and y are added because they need not be zero, for example when
    // Pango centres lines inside a set width.
    return {{origin.X + FromPango(s.Logical.x), origin.Y + FromPango(s.Logical.y)},
            FromPango(s.Logical.width),
            FromPango(s.Logical.height)};
}

int TTextLayout::LineCount() const {
    // Returns 0 for empty text without asking Pango, which would report one empty line.
    if (FText.empty()) return 0;
    return pango_layout_get_line_count(Laid().Layout.get());
}

int TTextLayout::UnknownGlyphCount() const {
    if (FText.empty()) return 0;
    return pango_layout_get_unknown_glyphs_count(Laid().Layout.get());
}

// --- drawing ---------------------------------------------------------------------------

void TTextLayout::RenderLayout(TCanvas& canvas) const {
    // No layout is built when nothing would be visible or the canvas reports its matrix unusable.
    if (FText.empty() || FOpacity <= 0 || AlphaOf(FColor) == 0 || !canvas.FMatrixUsable) return;
    const TPangoState& s = Laid();
    const TPointF origin = LayoutOrigin();
    cairo_t* cr = canvas.Context();
    // Saving and restoring the context keeps the source colour and the path changes local to this
    // call.
    cairo_save(cr);
    cairo_new_path(cr);
    detail::SetSourceColor(cr, FColor, FOpacity);
    // Lines under or through the text are Pango's to draw, and so is whatever the
    // quarter-pixel glyph drawing declines.
    const bool decorated = FFont.Style().Contains(TFontStyle::Underline) ||
                           FFont.Style().Contains(TFontStyle::StrikeOut);
    // With a decorated font the subpixel path is not tried at all. The fallback moves to the
    // origin first because pango_cairo_show_layout draws at the current point.
    if (decorated ||
        !detail::ShowLayoutWithSubpixelGlyphs(cr, s.Layout.get(), origin.X, origin.Y)) {
        cairo_move_to(cr, origin.X, origin.Y);
        pango_cairo_show_layout(cr, s.Layout.get());
    }
    cairo_restore(cr);
}

void TTextLayout::ConvertToPath(TPathData& path) const {
    if (FText.empty()) return;
    const TPangoState& s = Laid();
    const TPointF origin = LayoutOrigin();
    // Any surface serves for collecting outlines, but Cairo skips glyphs entirely on a
    // zero-sized one.
    detail::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    detail::CairoPtr cr(cairo_create(surface.get()));
    cairo_move_to(cr.get(), origin.X, origin.Y);
    pango_cairo_layout_path(cr.get(), s.Layout.get());
    path.AddPath(detail::CurrentPath(cr.get()));
}

// --- caret and hit testing -------------------------------------------------------------

int TTextLayout::PositionAtPoint(TPointF point) const {
    // Laid() comes first because Shown is only filled once the layout is built.
    const TPangoState& s = Laid();
    if (s.Shown.empty()) return 0;
    const TPointF origin = LayoutOrigin();
    int byte = 0, trailing = 0;
    // The point is made relative to the origin and converted to Pango units, which are the
    // coordinates the layout works in.
    pango_layout_xy_to_index(s.Layout.get(), ToPango(point.X - origin.X),
                             ToPango(point.Y - origin.Y), &byte, &trailing);
    // trailing counts the characters of the cluster after which the point lies.
    const int index = CharOfByte(s.Shown, byte) + trailing;
    // Keeps the result inside [0, character count] even when trailing steps past the end.
    return std::clamp(index, 0, int(CharCount(s.Shown)));
}

TRectF TTextLayout::CaretRect(int index) const {
    const TPangoState& s = Laid();
    const TPointF origin = LayoutOrigin();
    PangoRectangle strong{};
    // Only the strong cursor is asked for; the caret is a zero-width rectangle as tall as the
    // cursor position Pango gives.
    pango_layout_get_cursor_pos(s.Layout.get(), ByteOfChar(s.Shown, index), &strong, nullptr);
    return {{origin.X + FromPango(strong.x), origin.Y + FromPango(strong.y)},
            0,
            FromPango(strong.height)};
}

std::vector<TRectF> TTextLayout::RegionForRange(int start, int length) const {
    std::vector<TRectF> region;
    const TPangoState& s = Laid();
    if (length <= 0 || s.Shown.empty()) return region;
    const TPointF origin = LayoutOrigin();
    // Both ends are clamped character indices turned into byte offsets into Shown, the text Pango
    // actually holds.
    const int first = ByteOfChar(s.Shown, start);
    const int last = ByteOfChar(s.Shown, start + length);
    const detail::LayoutIterPtr lines(pango_layout_get_iter(s.Layout.get()));
    PangoLayoutIter* iter = lines.get();
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        // Lines that start at or after the range's end, or end before its start, contribute
        // nothing.
        if (line->start_index >= last || line->start_index + line->length < first) continue;
        int top = 0, bottom = 0;
        pango_layout_iter_get_line_yrange(iter, &top, &bottom);
        int* ranges = nullptr;
        int count = 0;
        pango_layout_line_get_x_ranges(line, first, last, &ranges, &count);
        // Merging only happens between pieces of the same line, because lineStart marks where this
        // line's pieces begin.
        const std::size_t lineStart = region.size();
        for (int i = 0; i < count; ++i) {
            // For example, ranges 0–40 and 40–70 on one line become a single rectangle from 0 to
            // 70.
            const TRectF piece{origin.X + FromPango(ranges[2 * i]), origin.Y + FromPango(top),
                               origin.X + FromPango(ranges[2 * i + 1]),
                               origin.Y + FromPango(bottom)};
            // Pango splits a range at every change of font or script; neighbours merge.
            if (region.size() > lineStart && SameValue(region.back().Right, piece.Left, 0.01f))
                region.back().Right = piece.Right;
            else
                region.push_back(piece);
        }
        // Pango allocates the ranges array, so it is freed once for each line.
        g_free(ranges);
    } while (pango_layout_iter_next_line(iter));
    return region;
}

// --- measuring ---------------------------------------------------------------------------

TSizeF MeasureText(const std::string& text, const TFont& font, float wrapWidth) {
    TTextLayout layout;
    layout.BeginUpdate();
    layout.SetFont(font);
    // A wrap width of 0 or less means one line per paragraph, and the box size is then left as it
    // is.
    layout.SetWordWrap(wrapWidth > 0);
    // The height is the largest allowed, so only the width limits wrapping.
    if (wrapWidth > 0) layout.SetMaxSize({wrapWidth, TTextLayout::MaxLayoutSize});
    layout.SetText(text);
    layout.EndUpdate();
    // Empty text measures as zero width and height, through TextRect's early return.
    return layout.TextRect().Size();
}

TSizeF MeasureText(const std::string& text, const TTextSettings& settings, TSizeF box) {
    TTextLayout layout;
    layout.BeginUpdate();
    layout.ApplySettings(settings);
    // Goes through SetMaxSize, so the box is clamped to [0, MaxLayoutSize]. Trimming and wrapping
    // from the settings then apply inside it.
    layout.SetMaxSize(box);
    layout.SetText(text);
    layout.EndUpdate();
    return layout.TextRect().Size();
}

} // namespace kokit::fw
