/*
 * Tracks the select-list sheets open over the owner form. A sheet counts as showing until its
 * closer starts closing, even though it stays in the list until it is removed.
 */
#include <kokit/dialogs/SelectListDialog.h>

#include <kokit/core/Version.h>
#include <kokit/framework/FmxObject.h>

#include <algorithm>

namespace kokit {

TSelectListDialog::TSelectListDialog(fw::TComponent* AOwner)
    : fw::TComponent(AOwner), Faform(AOwner) {}

TSelectListDialog::~TSelectListDialog() = default;

const std::string& TSelectListDialog::Author() const { return KokitAuthor(); }
const std::string& TSelectListDialog::Version() const { return KokitVersion(); }

fw::TFmxObject* TSelectListDialog::OverlayForm() const {
    return dynamic_cast<fw::TFmxObject*>(Faform);
}

bool TSelectListDialog::IsShowing() const {
    // Sheets that are closing are still listed, so they must be excluded here.
    return std::any_of(FOpenSheets.begin(), FOpenSheets.end(),
                       [](const auto& sheet) { return !sheet->Closer->Closing(); });
}

bool TSelectListDialog::HardwareBack_CancelDialogs() {
    // Searching from the back picks the sheet added last that is not already closing.
    const auto newest = std::find_if(FOpenSheets.rbegin(), FOpenSheets.rend(),
                                     [](const auto& sheet) { return !sheet->Closer->Closing(); });
    if (newest == FOpenSheets.rend()) return false;
    const std::shared_ptr<TOpenSheet> sheet = *newest; // answering removes it from the list
    CancelSheet(*sheet);
    return true;
}

void TSelectListDialog::RemoveOpenSheet(const TOpenSheet& sheet) {
    // Matching is by address, so only that exact sheet is removed.
    std::erase_if(FOpenSheets, [&](const auto& open) { return open.get() == &sheet; });
}

} // namespace kokit
