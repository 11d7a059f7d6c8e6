#include "SamplePictures.h"

#include "DemoWebServer.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace pkokit {

namespace {

constexpr char kSettingName[] = "PKOKIT_WEB_PICTURES";
constexpr char kDownloadSettingName[] = "PKOKIT_DOWNLOAD_URL";

bool IsWebAddress(std::string_view s) { return s.starts_with("http://") || s.starts_with("https://"); }

std::string BaseUrl() {
    if (const char* setting = std::getenv(kSettingName); setting && *setting) {
        const std::string_view base = setting;
        if (IsWebAddress(base))
            return std::string(base) + (base.ends_with("/") ? "" : "/");
        std::fprintf(stderr, "PKokit: %s must be an http:// or https:// address; using the "
                             "built-in pictures\n", kSettingName);
    }
    return DemoWebServerBaseUrl();
}

} // namespace

std::string SamplePictureUrl(const std::string& fileName) {
    static std::once_flag once;
    static std::string base;
    std::call_once(once, [] { base = BaseUrl(); });
    return base + fileName;
}

std::string SampleDownloadUrl() {
    if (const char* setting = std::getenv(kDownloadSettingName); setting && *setting) {
        if (IsWebAddress(setting)) return setting;
        std::fprintf(stderr, "PKokit: %s must be an http:// or https:// address; using the "
                             "built-in sample file\n", kDownloadSettingName);
    }
    return DemoWebServerBaseUrl() + kSampleDownloadName;
}

} // namespace pkokit
