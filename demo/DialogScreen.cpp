/*
 * Adds one entry button per row and keeps each in Entries, in row order.
 */
#include "DialogScreen.h"

#include "ScreenEntries.h"

namespace pkokit {

void TDialogScreen::AddEntries(std::initializer_list<TEntry> rows) {
    for (const TEntry& row : rows) Entries.push_back(AddEntry(*this, row.Name, row.Caption, row.Tap));
}

} // namespace pkokit
