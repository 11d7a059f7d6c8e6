#pragma once
// Pictures from web addresses, kept in a disk cache: the "temp" directory of the
// application holds one file per address, named by the caller (by the address's MD5).
// The download and the decoding run on a worker thread; the picture is handed to its
// owner and the control repainted on the main thread.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>

#include <functional>
#include <string>

namespace kokit {

namespace fw {
class TControl;
}

struct TWebPictureSettings {
    static constexpr int DefaultConnectTimeoutMs = 5000;
    static constexpr int DefaultResponseTimeoutMs = 10000;
    static constexpr long long DefaultMaxPictureBytes = 64LL * 1024 * 1024;

    int ConnectTimeoutMs = DefaultConnectTimeoutMs;
    /// The longest wait for the next bytes of an answer.
    int ResponseTimeoutMs = DefaultResponseTimeoutMs;
    /// A longer answer is dropped as a failure: an endless or huge answer must not fill
    /// the memory.
    long long MaxPictureBytes = DefaultMaxPictureBytes;
};

/// The settings later requests use (process-wide; safe from any thread).
TWebPictureSettings WebPictureSettings();
void SetWebPictureSettings(const TWebPictureSettings& Settings);

/// Finds the picture to fill once the download has finished, on the main thread; null
/// when its owner is gone. So a picture freed or replaced meanwhile is never touched.
using TPictureTarget = std::function<fw::TBitmap*()>;

/// Fills a picture from Url, in the background. The cache file
/// GetAppDir("temp") + CacheFileName is used when it exists; otherwise Url is fetched and,
/// when the answer is successful (2xx) and a picture, saved there (written to a temporary
/// file first, so a crash or a concurrent request never leaves half a picture). With a
/// FitWidth or FitHeight above 0 the picture is shrunk to fit that box (a side of 0 sets
/// no limit). Then, on the main thread, the picture Target finds is replaced and
/// Control, while it lives, repainted. Any failure (no connection, an error status, a
/// time-out, no picture) leaves the picture as it was. A cache file that turns out not to
/// be a picture is removed and the address fetched again. Answers longer than
/// the settings' MaxPictureBytes count as failures.
void GetAPictureFromWeb(TPictureTarget Target, const std::string& CacheFileName,
                        const std::string& Url, fw::TControl* Control, int FitWidth = 0,
                        int FitHeight = 0);

/// The same for a picture that belongs to BitmapOwner (Control when BitmapOwner is
/// null): it is filled only while its owner lives. Throws std::invalid_argument when
/// there is neither an owner nor a control.
void GetAPictureFromWeb(fw::TBitmap& Bitmap, const std::string& CacheFileName,
                        const std::string& Url, fw::TControl* Control, int FitWidth = 0,
                        int FitHeight = 0, fw::TComponent* BitmapOwner = nullptr);

} // namespace kokit
