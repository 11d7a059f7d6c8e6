#pragma once
// The thin bars that show where the viewport lies over the content while it scrolls,
// shared by the scroll boxes and the list view.

#include <kokit/framework/ScrollCalculations.h>
#include <kokit/framework/Types.h>

#include "ScrollBarDrag.h"

namespace kokit::fw {

class TCanvas;

/// The bar along one side of viewport (local coordinates) for the model's position;
/// empty when the content does not scroll that way.
TRectF ScrollBarRect(const TScrollCalculations& model, const TRectF& viewport, bool vertical);
/// The thumb of the bar along the right side, in local coordinates (its offsets count
/// from the model's MinPosition); it does not scroll when the content fits.
TScrollThumb VerticalThumb(const TScrollCalculations& model, const TRectF& viewport);
/// Paints the bars of every direction the content scrolls in.
void PaintScrollBars(TCanvas& canvas, const TScrollCalculations& model, const TRectF& viewport,
                     float opacity);

} // namespace kokit::fw
