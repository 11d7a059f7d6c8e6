/*
 * Keeps a dialog's title on top of the dialog base and maps a place to a numeric code.
 */
#include <kokit/dialogs/KoStandardDialog.h>

#include <utility>

namespace kokit {

TKoStandardDialog::TKoStandardDialog(fw::TComponent* AOwner, std::string title)
    : TKoDialogBase(AOwner), FTitle(std::move(title)) {}

// PlError gives the Bottom code; any other place gives its enumerator value plus one.
int PlaceCode(TPlace place) {
    return place == TPlace::PlError ? DialogPlace::Bottom : int(place) + 1;
}

} // namespace kokit
