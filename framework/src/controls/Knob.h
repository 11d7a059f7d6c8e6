#pragma once
// The white round knob of sliders and colour bars, drawn alike everywhere.

#include <kokit/framework/Types.h>

namespace kokit::fw {

class TCanvas;

/// A white disc with a soft shadow and a thin rim around center; a focused knob gets an
/// accent ring. Changes the canvas's Fill and Stroke.
void PaintKnob(TCanvas& canvas, TPointF center, float radius, float opacity, bool focused);

} // namespace kokit::fw
