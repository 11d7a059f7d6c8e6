#pragma once
// Where the showcase screens load their "web" pictures from. The environment variable
// PKOKIT_WEB_PICTURES names a base address (http:// or https://, ending in "/") that
// holds the sample files; without it the demo serves its own embedded pictures from a
// small HTTP server on 127.0.0.1, started on first use, so the screens work offline.

#include <string>

namespace pkokit {

/// The web address of a sample picture file, e.g. "web_photo.png".
std::string SamplePictureUrl(const std::string& fileName);

} // namespace pkokit
