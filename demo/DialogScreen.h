#pragma once
// The frame of the dialog demonstration screens: the common screen with a column of
// full-width entries, each tapping one call of the screen's dialog component. The
// screen offers the Back key to its dialogs first (CancelDialogs).

#include "DemoScreen.h"

#include <kokit/framework/Types.h>
#include <kokit/visual/KoButton.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace pkokit {

inline constexpr kokit::fw::TAlphaColor kRed = 0xFFFF0000;
inline constexpr kokit::fw::TAlphaColor kGreen = 0xFF008000;
inline constexpr kokit::fw::TAlphaColor kBlue = 0xFF0000FF;

class TDialogScreen : public TDemoScreen {
public:
    /// The screen's entries, top to bottom.
    std::vector<kokit::TKoButton*> Entries;

protected:
    struct TEntry {
        const char* Name;
        const char* Caption;
        std::function<void()> Tap;
    };

    using TDemoScreen::TDemoScreen;
    /// Adds a full-width entry for each row, in order.
    void AddEntries(std::initializer_list<TEntry> rows);
};

} // namespace pkokit
