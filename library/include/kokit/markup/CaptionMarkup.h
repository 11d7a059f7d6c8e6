#pragma once
// Captions with a small colour mark-up, e.g. "功能展示<font color="#E33636">（1）</font>":
// how a caption is cut into coloured runs, and how the runs are drawn aligned, wrapped
// between lines or shortened with "...". The renderer keeps no state between calls.

#include <kokit/framework/Types.h>

#include <string>
#include <string_view>
#include <vector>

namespace kokit::fw {
class TCanvas;
class TFont;
class TTextSettings;
} // namespace kokit::fw

namespace kokit {

/// One run of a caption as it is drawn: its characters and its colour.
struct TCaptionRun {
    std::string Text;
    fw::TAlphaColor Color = 0;
    bool operator==(const TCaptionRun&) const = default;
};

/// The runs of a caption: every "<" starts a run, closing tags ("</...>") and line breaks
/// end one and are dropped. Opening tags stay at the start of their run. The first run is
/// the text before the first "<" and may be empty.
std::vector<std::string> SplitCaptionMarkup(std::string_view Text);

/// A run as drawn. A run opening with a tag that holds "color=" loses the tag and takes
/// the tag's "#RRGGBB" / "#AARRGGBB" colour (DefaultColor when the value has no "#" or is
/// not hexadecimal); any other run is drawn as written, tag included, in DefaultColor.
TCaptionRun ReadCaptionRun(std::string_view Run, fw::TAlphaColor DefaultColor);

/// The caption without the opening tag of each run: the text that alignment measures.
std::string StripCaptionMarkup(std::string_view Text);

/// Height of Text in the canvas font, laid out in a box Width wide (wrapping when WordWrap
/// is set); Width 0 means no limit and no wrapping. An empty text is 0 high.
float MeasureTextHeight(fw::TCanvas& Canvas, const std::string& Text, bool WordWrap, float Width);

/// The narrowest box in which a caption with mark-up is drawn whole on one line in Font
/// with HorzAlign: runs follow one another as the pen moves when drawing (blanks as wide
/// as "_"), each must fit from where the pen stands, and alignment starts the pen by the
/// plain text's width. Infinity when no box fits it (trailing alignment of a caption whose
/// runs need more than its plain text).
float MeasureCaptionWidth(const fw::TFont& Font, const std::string& Text,
                          fw::TTextAlign HorzAlign = fw::TTextAlign::Leading);

/// Draws a caption into Rect with the font, default colour, alignment and word wrap of
/// TextSettings (its trimming is not used). With MarkupOn false the text is one run and
/// tags are drawn as written. Text is not clipped to Rect. The canvas's Font and Fill are
/// left as they were.
void DrawCaptionText(fw::TCanvas& Canvas, const fw::TRectF& Rect, const std::string& Text,
                     bool MarkupOn, float Opacity, const fw::TTextSettings& TextSettings);

} // namespace kokit
