/*
 * Loads the demo's pictures and animations from embedded resources by name, throwing
 * std::runtime_error when one is absent. LoadPicture caches each decoded 1×/2× pair in a static
 * map, so a repeated name decodes once and is then assigned into the caller's target.
 */
#include "DemoAssets.h"

#include <kokit/core/Encoding.h>
#include <kokit/framework/Resources.h>

#include <map>
#include <stdexcept>

namespace pkokit {

using namespace kokit::fw;

namespace {
// The resource name is used as given.
TBitmap LoadEmbedded(const std::string& resource) {
    const auto bytes = FindResource(resource);
    if (!bytes) throw std::runtime_error("PKokit has no embedded picture \"" + resource + "\"");
    TBitmap bitmap;
    bitmap.LoadFromMemory(*bytes);
    return bitmap;
}
} // namespace

void LoadPicture(TMultiResBitmap& target, const std::string& name) {
    // Many rows show the same arrow: decode each picture once (the demo builds its
    // screens on the main thread only).
    static std::map<std::string, TMultiResBitmap, std::less<>> decoded;
    // Both scales must load before anything is cached, so a missing "@2x" file throws and leaves
    // the cache unchanged.
    auto it = decoded.find(name);
    if (it == decoded.end()) {
        TMultiResBitmap picture;
        picture.Add(1).Bitmap() = LoadEmbedded("icons/" + name + ".png");
        picture.Add(2).Bitmap() = LoadEmbedded("icons/" + name + "@2x.png");
        it = decoded.emplace(name, std::move(picture)).first;
    }
    target.Assign(it->second);
}

// Not cached: every call decodes the picture again.
TBitmap Picture(const std::string& name) { return LoadEmbedded("icons/" + name + ".png"); }

std::string AnimationBase64(const std::string& name) {
    const auto bytes = FindResource("icons/" + name + ".gif");
    if (!bytes) throw std::runtime_error("PKokit has no embedded animation \"" + name + "\"");
    return kokit::Base64Encode(*bytes);
}

} // namespace pkokit
