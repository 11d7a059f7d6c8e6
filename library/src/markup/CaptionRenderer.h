#pragma once
// Draws the runs of one caption: aligns the pen by the plain text, then places run after
// run, shortening with "..." or wrapping between lines as the caption asks.

#include <kokit/framework/Types.h>
#include <kokit/markup/CaptionMarkup.h>

#include <string>
#include <vector>

namespace kokit::fw {
class TCanvas;
}

namespace kokit::detail {

/// What a piece is measured as for the room it takes on its line: blanks count as wide as
/// "_", so that trailing blanks keep their room.
std::u32string AdvanceMeasured(std::u32string text);

class TCaptionRenderer {
public:
    /// The canvas font must already be the caption's font.
    TCaptionRenderer(fw::TCanvas& canvas, const fw::TRectF& rect, float opacity, bool wordWrap);

    void AlignPen(const std::string& plainText, fw::TTextAlign horzAlign, fw::TTextAlign vertAlign);
    void DrawRuns(const std::vector<TCaptionRun>& runs);

private:
    /// Draws a run on the current line, ending it with "..." when it does not fit.
    /// False when the caption was cut short and nothing more may be drawn.
    bool DrawShortened(const std::u32string& run);
    /// Draws a run, breaking it over as many lines as it needs.
    void DrawWrapped(std::u32string run);
    /// The number of leading characters of run (followed by suffix) that fit into space,
    /// counting up from one character.
    std::size_t FittingLength(const std::u32string& run, float space,
                              const std::u32string& suffix = {});
    void DrawPiece(const std::u32string& piece);

    float SpaceLeft() const { return FRect.Right - FPen.X; }
    float LineWidth() const { return FRect.Right - FLeftMargin; }
    float Width(const std::u32string& text);
    /// The room a piece takes on its line (see AdvanceMeasured).
    float Advance(const std::u32string& text);
    float LineHeight(const std::u32string& text);

    fw::TCanvas& FCanvas;
    fw::TRectF FRect;
    float FOpacity;
    bool FWordWrap;
    float FLeftMargin;
    fw::TPointF FPen;
    float FLineStart; // where the pen stood when the current line began
};

} // namespace kokit::detail
