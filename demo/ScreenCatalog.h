#pragma once
// The twenty-nine demonstration screens: their titles and sizes, and opening them from
// the main screen. A screen is created the first time it is opened, owned by the
// application, and shown again, with its state, by every later opening.

#include <kokit/framework/Form.h>

#include <string>

namespace pkokit {

inline constexpr int kFirstScreen = 2;
inline constexpr int kLastScreen = 30;

struct TScreenInfo {
    const char* Title;  ///< text of the screen's title bar
    float ClientHeight; ///< the screen's height (all are 320 wide)
};

/// The table entry of screen number (kFirstScreen … kLastScreen); throws
/// std::out_of_range for another number.
const TScreenInfo& ScreenInfo(int number);

/// Creates the screen on first use, then shows it. Returns the screen.
kokit::fw::TCommonCustomForm* OpenScreen(int number);

/// The screen if it has been opened (the program's Form2 … Form30), else nullptr.
kokit::fw::TCommonCustomForm* OpenedScreen(int number);

} // namespace pkokit
