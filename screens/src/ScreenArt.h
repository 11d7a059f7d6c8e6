#pragma once
// The pictures of the lock screens and the keypad, drawn in code with our canvas at 1×
// and 2×, so that they stay crisp on HiDPI screens.

#include <kokit/framework/MultiResBitmap.h>

namespace kokit::art {

/// Device pixels per unit the pictures are drawn at.
inline constexpr float kArtScales[] = {1, 2};

/// Draws one picture of w × h units into target's items for kArtScales.
enum class TPicture {
    LockBackground,    ///< the gesture screen's backdrop: a deep blue gradient
    Avatar,            ///< a round default user picture
    GestureCell,       ///< a light ring with a soft disk, for the digits of the grid
    Close,             ///< a grey cross
    Collapse,          ///< a downward chevron (the keypad's hide bar)
    Backspace,         ///< the keypad's delete key
};
void Draw(TPicture picture, float w, float h, fw::TMultiResBitmap& target);

/// The picture password's cell pictures in one of its four looks (1 … 4): the ring
/// drawn in every cell and the centre mark of a chosen cell.
void DrawPatternCircle(int look, float size, fw::TMultiResBitmap& target);
void DrawPatternMark(int look, float size, fw::TMultiResBitmap& target);

} // namespace kokit::art
