#pragma once
// Drawing laid-out text with its glyphs where Pango placed them, to a quarter of a pixel.
//
// Pango lays text out with unhinted metrics and unrounded positions, so small Latin text
// keeps the spacing its designer gave it; but Cairo 1.16 puts every glyph's bitmap at a
// whole pixel, which at 10–13 px opens a gap here and closes a word space there. This
// draws the glyphs itself: FreeType renders each glyph (hinted lightly, that is only
// vertically, as Cairo does with slight hinting) at the quarter-pixel phase it falls on,
// baselines stay on whole pixels, and a line's glyphs are gathered into one mask. CJK
// ideographs, Hangul and kana keep whole-pixel positions: their many vertical strokes
// stay crisp, and their advances are whole pixels at whole-pixel sizes anyway.

#include <cairo.h>
#include <pango/pango.h>

namespace kokit::fw::detail {

/// Draws the layout with its top-left corner at (x, y) in the Cairo source. False when
/// it cannot (a rotated or skewed matrix, glyphs no font has, colour glyphs): the caller
/// then draws the layout as Pango does.
bool ShowLayoutWithSubpixelGlyphs(cairo_t* cr, PangoLayout* layout, double x, double y);

} // namespace kokit::fw::detail
