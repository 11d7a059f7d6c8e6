#pragma once
// The slot arrangement that comes with each TKoButton mode: what a designing tool applies
// after it changes ButtonMode, so that the arrangement is stored with the form. Code
// that builds buttons at run time calls it the same way.

namespace kokit {

class TKoButton;

/// Arranges the button's slots (and, for a button not sized yet, the button itself) for
/// its present ButtonMode. Only sizes still at their new-instance value (50) are changed,
/// and only blank texts get the mode's sample text. bmADefault changes nothing.
void ApplyButtonModePreset(TKoButton& AButton);

} // namespace kokit
