#pragma once
// The white, rounded, softly shadowed panel that pop-ups float in (a combo box's list,
// a context menu), drawn alike everywhere.

#include <kokit/framework/Types.h>

namespace kokit::fw {

class TCanvas;

/// Paints the shadow and the panel; changes the canvas's Fill.
void PaintFloatingPanel(TCanvas& canvas, const TRectF& panel, float radius, float opacity);

} // namespace kokit::fw
