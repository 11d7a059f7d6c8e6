#pragma once
// Trimming by whole words: the text is cut after the last word that still fits in the
// box together with an ellipsis.

#include <kokit/framework/Types.h>

#include <pango/pango.h>

#include <optional>
#include <string>

namespace kokit::fw::detail {

/// The text itself when it fits the layout's box (width without wrapping, height with
/// it); else the longest prefix ending at a word boundary that fits with "…"; nothing
/// when not even the first word fits. Leaves some text set on the layout.
std::optional<std::string> TrimToWords(PangoLayout* layout, const std::string& text, bool wordWrap,
                                       TSizeF maxSize);

} // namespace kokit::fw::detail
