#pragma once
// The file chooser's row icons, drawn with our canvas at twice their 32-unit size so they
// stay crisp on HiDPI screens.

#include <kokit/framework/Bitmap.h>

#include <memory>

namespace kokit::fw {

struct TFileChooserIcons {
    std::shared_ptr<const TBitmap> Folder, Document, Picture;

    static TFileChooserIcons Draw();
};

} // namespace kokit::fw
