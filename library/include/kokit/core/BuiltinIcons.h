#pragma once
// The pictures the library's dialogs bring along, kept as Base64 PNG text. They are
// drawn by tools/assetgen (kokit_assetgen --builtin …), which also writes their source.

#include <kokit/core/Encoding.h>
#include <kokit/framework/Bitmap.h>

#include <memory>
#include <string_view>

namespace kokit {

enum class TBuiltinIcon {
    Close,          ///< 92 × 92, white circled cross on a transparent ground
    Copy,           ///< 92 × 92, white circled pair of stacked pages
    Search,         ///< 64 × 64, grey magnifier
    Clear,          ///< 64 × 64, white cross on a grey disc
    Tick,           ///< 62 × 62, white tick on a salmon disc
    Cancel,         ///< 85 × 85, white cross on a red disc
    Delete,         ///< 62 × 62, dark grey cross
    ListViewSelect, ///< the picture behind a selected list row ("listviewselect.png")
};

/// The icon's PNG as Base64 text.
std::string_view BuiltinIconBase64(TBuiltinIcon Icon);

/// A new picture of the icon.
inline std::unique_ptr<fw::TBitmap> BuiltinIconBitmap(TBuiltinIcon Icon) {
    return Base64ToBitmap(BuiltinIconBase64(Icon));
}

} // namespace kokit
