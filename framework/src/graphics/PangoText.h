#pragma once
// The Pango objects text layouts share: one font map and context per thread (Pango
// objects must not cross threads), and font descriptions made from TFont.

#include <kokit/framework/Font.h>

#include "CairoHandles.h"

#include <pango/pango.h>

namespace kokit::fw::detail {

/// This thread's Pango context: unrounded glyph positions and unhinted metrics, so
/// widths are exact and do not change with the drawing scale; grey antialiasing with
/// slight hinting, which keeps small UI text crisp on any background.
PangoContext* ThreadPangoContext();

/// Family, absolute pixel size, weight and slant of a font.
FontDescriptionPtr MakeFontDescription(const TFont& font);

/// Underline and strike-out, which Pango treats as text attributes.
AttrListPtr MakeFontAttributes(const TFont& font);

} // namespace kokit::fw::detail
