#pragma once
// The entries of the demo's media screens: full-width buttons stacked at the top of the
// screen's column, and a memo that keeps its last line in view.

#include <kokit/framework/Memo.h>
#include <kokit/visual/KoButton.h>

#include <functional>
#include <string>

namespace pkokit {

class TDemoScreen;

/// A 310 × 48 entry below the ones before it; onTap runs on a tap.
kokit::TKoButton* AddShowcaseEntry(TDemoScreen& screen, const std::string& name, const std::string& caption,
                                   std::function<void()> onTap);

/// A memo below the entries, height units high.
kokit::fw::TMemo* AddShowcaseMemo(TDemoScreen& screen, const std::string& name, float height);

} // namespace pkokit
