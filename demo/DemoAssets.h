#pragma once
// The demo's pictures and animations, embedded at build time from assets/icons (drawn
// by tools/assetgen at 1× and 2×).

#include <kokit/framework/MultiResBitmap.h>

#include <string>

namespace pkokit {

/// Fills a multi-resolution picture with the embedded "icons/<name>.png" (scale 1) and
/// "icons/<name>@2x.png" (scale 2). Throws std::runtime_error for an unknown name.
void LoadPicture(kokit::fw::TMultiResBitmap& target, const std::string& name);

/// The embedded picture at scale 1.
kokit::fw::TBitmap Picture(const std::string& name);

/// The embedded animation "icons/<name>.gif" as Base64 text, as a designer keeps it in a
/// form (GifFileBase64Str). Throws std::runtime_error for an unknown name.
std::string AnimationBase64(const std::string& name);

} // namespace pkokit
