#pragma once
// The demo's own web server on 127.0.0.1, started on first use, so that the screens that
// load pictures or download a file work without the internet:
//   GET /<name>.png            an embedded picture of assets/icons
//   GET /PKokit-sample.apk     a generated 4 MiB file, sent at a modest pace so that a
//                              download's progress can be watched and cancelled
// Only plain file names are served; anything else is 404.

#include <string>

namespace pkokit {

/// "http://127.0.0.1:<port>/", or "" when the server could not start.
std::string DemoWebServerBaseUrl();

/// The sample file's name and size on the demo's server.
inline constexpr const char* kSampleDownloadName = "PKokit-sample.apk";
inline constexpr long long kSampleDownloadBytes = 4LL * 1024 * 1024;

} // namespace pkokit
