#pragma once
// The Pango objects text layouts share: one font map and context per thread (Pango
// objects must not cross threads), and font descriptions made from TFont.

#include <kokit/framework/Font.h>

#include "CairoHandles.h"

#include <pango/pango.h>

#include <cmath>
#include <string>

namespace kokit::fw::detail {

inline float FromPango(int units) {
    return float(units) / PANGO_SCALE;
}
inline int ToPango(float pixels) {
    return int(std::lround(double(pixels) * PANGO_SCALE));
}

inline PangoRectangle LogicalExtents(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical;
}

inline void SetLayoutText(PangoLayout* layout, const std::string& text) {
    pango_layout_set_text(layout, text.data(), int(text.size()));
}

/// This thread's Pango context: unrounded glyph positions and unhinted metrics, so
/// widths are exact and do not change with the drawing scale; grey antialiasing with
/// slight hinting, which keeps small UI text crisp on any background. Text layouts draw
/// the glyphs at those unrounded positions themselves (SubpixelGlyphs.h).
PangoContext* ThreadPangoContext();

/// Family, absolute pixel size, weight and slant of a font.
FontDescriptionPtr MakeFontDescription(const TFont& font);

/// Underline and strike-out, which Pango treats as text attributes.
AttrListPtr MakeFontAttributes(const TFont& font);

} // namespace kokit::fw::detail
