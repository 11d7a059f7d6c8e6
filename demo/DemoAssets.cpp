#include "DemoAssets.h"

#include <kokit/framework/Resources.h>

#include <stdexcept>

namespace pkokit {

using namespace kokit::fw;

namespace {
TBitmap LoadEmbedded(const std::string& resource) {
    const auto bytes = FindResource(resource);
    if (!bytes) throw std::runtime_error("PKokit has no embedded picture \"" + resource + "\"");
    TBitmap bitmap;
    bitmap.LoadFromMemory(*bytes);
    return bitmap;
}
} // namespace

void LoadPicture(TMultiResBitmap& target, const std::string& name) {
    target.Clear();
    target.Add(1).Bitmap() = LoadEmbedded("icons/" + name + ".png");
    target.Add(2).Bitmap() = LoadEmbedded("icons/" + name + "@2x.png");
}

TBitmap Picture(const std::string& name) { return LoadEmbedded("icons/" + name + ".png"); }

} // namespace pkokit
