#pragma once
// The look the list dialogs share: rows on white with a thin separator, the selected row
// shown with the built-in selection picture, and edit and combo boxes drawn without a
// frame so that they blend into a row (the styles "ListView1Style1", "nolineedit" and
// "nolineComboBox" of the dialogs).

#include <kokit/framework/Types.h>

namespace kokit {

namespace fw {
class TBitmap;
class TComboBox;
class TEdit;
} // namespace fw

struct TListStyle {
    static constexpr fw::TAlphaColor RowColor = 0xFFFFFFFF;
    static constexpr fw::TAlphaColor SeparatorColor = 0xFFECECEC;
    /// The selection picture's mean colour, for rows filled with a plain colour.
    static constexpr fw::TAlphaColor SelectionColor = 0xFFE1EDFD;
};

/// "nolineedit": the edit shows only its text, no background and no border.
void ApplyNoLineEditStyle(fw::TEdit& Edit);
/// "nolineComboBox": the combo box shows its text and arrow without a frame.
void ApplyNoLineComboBoxStyle(fw::TComboBox& ComboBox);
/// The picture behind a selected list row ("listviewselect.png"), stretched across the
/// row; decoded once. Main thread only.
const fw::TBitmap& ListViewSelectionPicture();

} // namespace kokit
