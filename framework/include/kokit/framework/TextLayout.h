#pragma once
// Lays out, measures and draws a block of text with Pango: font, colour, alignment in a
// box of MaxSize at TopLeft, word wrap and trimming with an ellipsis. Character indices
// count Unicode code points of the UTF-8 text.

#include <kokit/framework/Font.h>
#include <kokit/framework/Types.h>

#include <memory>
#include <string>
#include <vector>

namespace kokit::fw {

class TCanvas;
class TPathData;
class TTextSettings;

class TTextLayout {
public:
    /// The box size that stands for "no limit".
    static constexpr float MaxLayoutSize = 65535;

    TTextLayout();
    ~TTextLayout();
    TTextLayout(const TTextLayout&) = delete;
    TTextLayout& operator=(const TTextLayout&) = delete;

    /// Groups property changes. Layout is computed lazily on the next measurement or
    /// drawing, so changes inside a group never cost a layout pass of their own.
    void BeginUpdate() { ++FUpdateDepth; }
    void EndUpdate();
    bool IsUpdating() const { return FUpdateDepth > 0; }

    const std::string& Text() const { return FText; }
    void SetText(const std::string& text);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor color);
    TTextAlign HorizontalAlign() const { return FHorizontalAlign; }
    void SetHorizontalAlign(TTextAlign align);
    TTextAlign VerticalAlign() const { return FVerticalAlign; }
    void SetVerticalAlign(TTextAlign align);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    TTextTrimming Trimming() const { return FTrimming; }
    void SetTrimming(TTextTrimming trimming);
    /// The box the text is aligned, wrapped and trimmed in.
    TSizeF MaxSize() const { return FMaxSize; }
    void SetMaxSize(TSizeF size);
    TPointF TopLeft() const { return FTopLeft; }
    void SetTopLeft(TPointF topLeft);
    float Opacity() const { return FOpacity; }
    void SetOpacity(float opacity);
    /// Takes the font, colour, alignments, word wrap and trimming of text settings, the
    /// way every text-bearing control lays out its text.
    void ApplySettings(const TTextSettings& settings);

    /// Where the laid-out text lies, in the same coordinates as TopLeft. An empty text
    /// has an empty rectangle at its aligned position.
    TRectF TextRect() const;
    float TextWidth() const { return TextRect().Width(); }
    float TextHeight() const { return TextRect().Height(); }
    int LineCount() const;
    /// Characters no installed font can show (drawn as boxes); 0 when all are covered.
    int UnknownGlyphCount() const;

    /// Draws the text in Color at Opacity.
    void RenderLayout(TCanvas& canvas) const;
    /// Appends the glyph outlines, placed as RenderLayout would draw them.
    void ConvertToPath(TPathData& path) const;

    /// The caret position (0..code point count) nearest to a point.
    int PositionAtPoint(TPointF point) const;
    /// A zero-width rectangle as tall as the line, where the caret stands before the
    /// character at index (index == length: after the last character).
    TRectF CaretRect(int index) const;
    /// The rectangles (one per line touched) that cover a range of characters.
    std::vector<TRectF> RegionForRange(int start, int length) const;

private:
    class TPangoState;
    void Invalidate();
    /// The layout, laid out again first if anything changed since the last time.
    TPangoState& Laid() const;
    /// Where Pango's origin goes so the text sits aligned in the box at TopLeft.
    TPointF LayoutOrigin() const;

    std::string FText;
    TFont FFont;
    TAlphaColor FColor = TAlphaColors::Black;
    TTextAlign FHorizontalAlign = TTextAlign::Leading;
    TTextAlign FVerticalAlign = TTextAlign::Leading;
    bool FWordWrap = false;
    TTextTrimming FTrimming = TTextTrimming::None;
    TSizeF FMaxSize{MaxLayoutSize, MaxLayoutSize};
    TPointF FTopLeft;
    float FOpacity = 1;
    int FUpdateDepth = 0;
    mutable std::unique_ptr<TPangoState> FState;
};

/// The size of a text in one line per paragraph, or wrapped at wrapWidth when that is
/// above 0. An empty text measures 0 x 0.
TSizeF MeasureText(const std::string& text, const TFont& font, float wrapWidth = 0);
/// The size of a text laid out with text settings in a box of the given size.
TSizeF MeasureText(const std::string& text, const TTextSettings& settings, TSizeF box);

} // namespace kokit::fw
