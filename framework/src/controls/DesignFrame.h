#pragma once
// The dashed frame that marks an otherwise invisible control while a form is designed.

#include <kokit/framework/Types.h>

namespace kokit::fw {

class TCanvas;

inline constexpr TAlphaColor DesignFrameColor = 0xA0909090;

/// Draws the frame half a unit inside rect, so it stays within the control's bounds.
void PaintDesignFrame(TCanvas& canvas, const TRectF& rect);

} // namespace kokit::fw
