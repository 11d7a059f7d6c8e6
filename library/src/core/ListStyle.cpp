/*
 * Makes an edit and a combo box frameless, and serves one selection picture built from a built-in
 * icon on first use and kept for the program's life.
 */
#include <kokit/core/ListStyle.h>

#include <kokit/core/BuiltinIcons.h>
#include <kokit/framework/ComboBox.h>
#include <kokit/framework/Edit.h>

namespace kokit {

void ApplyNoLineEditStyle(fw::TEdit& Edit) {
    Edit.SetFrameless(true);
}

void ApplyNoLineComboBoxStyle(fw::TComboBox& ComboBox) {
    ComboBox.SetFrameless(true);
}

const fw::TBitmap& ListViewSelectionPicture() {
    static const std::unique_ptr<fw::TBitmap> picture =
        BuiltinIconBitmap(TBuiltinIcon::ListViewSelect);
    return *picture;
}

} // namespace kokit
