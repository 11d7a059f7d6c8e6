#pragma once
// The pictures of the full-screen windows, drawn in code at twice their size so they
// stay crisp on dense screens: white line icons for dark bars, the scan window's frame
// and its moving line.

#include <kokit/framework/Bitmap.h>

namespace kokit::screens {

enum class TScreenIcon { Back, More, Torch, SwitchCamera, OpenFile, TurnLeft, TurnRight };

/// A white line icon of width × height units.
fw::TBitmap DrawScreenIcon(TScreenIcon icon, float width, float height);
/// Green corner marks of the scan window.
fw::TBitmap DrawScanBorder(float width, float height);
/// The scan line: a green glow fading out at both ends.
fw::TBitmap DrawScanLine(float width, float height);

} // namespace kokit::screens
