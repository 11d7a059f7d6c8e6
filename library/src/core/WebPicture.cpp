#include <kokit/core/WebPicture.h>

#include "core/HttpGet.h"
#include "data/FileBytes.h"

#include <kokit/core/AppPaths.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/Thread.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace kokit {

namespace {

namespace fs = std::filesystem;

constexpr const char* CacheDirName = "temp";

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

TWebPictureSettings& CurrentSettings() {
    static TWebPictureSettings settings;
    return settings;
}

struct TFitBox {
    int Width = 0, Height = 0;
    bool Wanted() const { return Width > 0 || Height > 0; }
};

fw::TBitmap Decode(const std::string& bytes) {
    fw::TBitmap picture;
    picture.LoadFromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return picture;
}

fw::TBitmap Fitted(fw::TBitmap picture, TFitBox fit) {
    if (!fit.Wanted()) return picture;
    const int width = fit.Width > 0 ? fit.Width : fw::TBitmap::MaxDimension;
    const int height = fit.Height > 0 ? fit.Height : fw::TBitmap::MaxDimension;
    return picture.CreateThumbnail(width, height);
}

/// The picture from the cache file, if there is a readable one. A file that is no
/// picture is removed: kept, it would stop the address from ever being fetched again.
std::optional<fw::TBitmap> FromCache(const fs::path& cacheFile) {
    std::error_code error;
    if (!fs::exists(cacheFile, error)) return std::nullopt;
    try {
        return Decode(ReadFileBytes(cacheFile));
    } catch (const std::system_error&) {
        return std::nullopt; // gone meanwhile or unreadable: fetch it again
    } catch (const fw::EBitmapError&) {
        fs::remove(cacheFile, error);
        return std::nullopt;
    }
}

/// Downloads the address; only a successful answer that is a picture is kept in the cache.
fw::TBitmap FromWeb(const std::string& url, const fs::path& cacheFile,
                    const TWebPictureSettings& settings) {
    const THttpAnswer answer =
        HttpGet(url, {settings.ConnectTimeoutMs, settings.ResponseTimeoutMs},
                settings.MaxPictureBytes);
    if (!answer.IsSuccess())
        throw EHttpError("GET " + url + " answered with status " + std::to_string(answer.Status));
    fw::TBitmap picture = Decode(answer.Body);
    try {
        WriteFileAtomically(cacheFile, answer.Body);
    } catch (const std::system_error&) {
        // A cache that cannot be written costs a download next time, nothing more.
    }
    return picture;
}

/// Runs on the worker: the picture for the address, from the cache or the web.
std::optional<fw::TBitmap> LoadPicture(const std::string& cacheFileName, const std::string& url,
                                       TFitBox fit, const TWebPictureSettings& settings) {
    try {
        const fs::path cacheFile = fs::path(GetAppDir(CacheDirName)) / cacheFileName;
        std::optional<fw::TBitmap> picture = FromCache(cacheFile);
        if (!picture) picture = FromWeb(url, cacheFile, settings);
        return Fitted(std::move(*picture), fit);
    } catch (const std::exception&) {
        return std::nullopt; // the picture stays as it was
    }
}

} // namespace

TWebPictureSettings WebPictureSettings() {
    const std::lock_guard lock(SettingsMutex());
    return CurrentSettings();
}

void SetWebPictureSettings(const TWebPictureSettings& Settings) {
    const std::lock_guard lock(SettingsMutex());
    CurrentSettings() = Settings;
}

void GetAPictureFromWeb(TPictureTarget Target, const std::string& CacheFileName,
                        const std::string& Url, fw::TControl* Control, int FitWidth,
                        int FitHeight) {
    fw::TThread::CreateAnonymousThread([target = std::move(Target), CacheFileName, Url,
                                        control = fw::TWeakRef<fw::TControl>(Control),
                                        fit = TFitBox{FitWidth, FitHeight},
                                        settings = WebPictureSettings()] {
        std::optional<fw::TBitmap> picture = LoadPicture(CacheFileName, Url, fit, settings);
        if (!picture) return;
        fw::TThread::Synchronize([&] {
            if (fw::TBitmap* bitmap = target()) bitmap->Assign(*picture);
            if (fw::TControl* c = control.Get()) c->Repaint();
        });
    });
}

void GetAPictureFromWeb(fw::TBitmap& Bitmap, const std::string& CacheFileName,
                        const std::string& Url, fw::TControl* Control, int FitWidth, int FitHeight,
                        fw::TComponent* BitmapOwner) {
    fw::TComponent* owner = BitmapOwner ? BitmapOwner : Control;
    if (!owner)
        throw std::invalid_argument(
            "GetAPictureFromWeb needs the picture's owner or a control to know when the "
            "picture is gone");
    GetAPictureFromWeb([bitmap = &Bitmap, alive = fw::TWeakRef<fw::TComponent>(
                                              owner)] { return alive ? bitmap : nullptr; },
                       CacheFileName, Url, Control, FitWidth, FitHeight);
}

} // namespace kokit
