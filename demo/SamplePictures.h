#pragma once
// Where the showcase screens load their "web" pictures from. The environment variable
// PKOKIT_WEB_PICTURES names a base address (http:// or https://, ending in "/") that
// holds the sample files; without it the demo's own web server serves its embedded
// pictures (DemoWebServer.h), so the screens work offline.

#include <string>

namespace pkokit {

/// The web address of a sample picture file, e.g. "web_photo.png".
std::string SamplePictureUrl(const std::string& fileName);

/// The address of the file the download screen fetches: PKOKIT_DOWNLOAD_URL (http:// or
/// https://) when set, else the sample file of the demo's own web server.
std::string SampleDownloadUrl();

} // namespace pkokit
