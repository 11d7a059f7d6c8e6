#pragma once
// SDL's keys and modifier bits in the application's terms: Windows virtual-key numbers
// (the ones phone and desktop code alike test for) and shift states.

#include <kokit/framework/Types.h>

#include <SDL2/SDL.h>

namespace kokit::fw {

/// The virtual-key number of an SDL key; 0 for a key the application has no number for.
int VirtualKeyFromSdl(SDL_Keycode key);

/// Shift, Ctrl, Alt and Command from SDL's modifier bits.
TShiftState ShiftStateFromSdl(Uint16 modifiers);

} // namespace kokit::fw
