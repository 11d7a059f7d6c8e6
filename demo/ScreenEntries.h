#pragma once
// The parts most demonstration screens are made of: a column of full-width entry
// buttons built from a table, a memo that collects results, a one-line edit and a
// picture, each stacked at the bottom of the screen's entry column in the order they are
// added.

#include "DemoScreen.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Memo.h>
#include <kokit/visual/KoButton.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pkokit {

struct TScreenEntryDef {
    const char* Name;    ///< component name, e.g. "KoButton35"
    const char* Caption; ///< its KoText1
};

/// A full-width entry (the showcases' action button) below the ones before it; onTap
/// runs when it is tapped.
kokit::TKoButton* AddEntry(TDemoScreen& screen, const std::string& name,
                           const std::string& caption, std::function<void()> onTap = {});

/// Full-width entries, top to bottom, in table order.
std::vector<kokit::TKoButton*> AddEntries(TDemoScreen& screen,
                                          std::span<const TScreenEntryDef> entries);

/// Runs action when the entry is tapped (its OnMouseUp, which a drag does not raise).
void OnTap(kokit::TKoButton& entry, std::function<void()> action);

/// A read-only memo holding lines, height units high.
kokit::fw::TMemo* AddMemo(TDemoScreen& screen, const std::string& name,
                          const std::vector<std::string>& lines, float height);

/// A one-line edit across the column.
kokit::fw::TEdit* AddEdit(TDemoScreen& screen, const std::string& name);

/// A picture across the column, height units high, fitted into its room.
kokit::fw::TImage* AddPicture(TDemoScreen& screen, const std::string& name, float height);

/// Places a control at the bottom of the column (aligned to the top, below the rest).
void StackInColumn(TDemoScreen& screen, kokit::fw::TControl& control, float height);

/// Adds a line and scrolls so that it is visible.
void AddMemoLine(kokit::fw::TMemo& memo, const std::string& line);

} // namespace pkokit
