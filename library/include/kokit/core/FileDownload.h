#pragma once
// One file downloaded over HTTP(S) in the background: the answer is streamed into a
// temporary file beside the target and moved over the target only when it is complete,
// so a failed or cancelled download never leaves part of a file and two downloads to one
// target never mix. Progress and the result are handed to the main thread.

#include <kokit/framework/Clock.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kokit {

/// The result of a download, as the download dialog's callers receive it.
struct TFileDownloadResult {
    bool Success = false;
    /// Empty for an answer with a status other than 200 (the status says it all to a
    /// caller that logs it; the dialog's caller shows the text).
    std::string ErrorMessage;
};

/// What a finished download reports instead of a transfer error.
inline constexpr const char* kDownloadTooSmallMessage = "下载文件过小";
inline constexpr const char* kDownloadCancelledMessage = "您取消下载了";

struct TFileDownloadProgress {
    std::int64_t Received = 0;
    /// -1 when the server does not announce the length (a chunked answer).
    std::int64_t Total = -1;
};

struct TFileDownloadSettings {
    int ConnectTimeoutMs = 5000;
    /// The longest wait for the next bytes of the answer (per read, never for the whole
    /// transfer: a large file on a slow line may take as long as it needs).
    int ReadTimeoutMs = 600000;
    /// The pause before the request, so that the dialog's slide-in is not disturbed.
    fw::TTimeMs StartDelayMs = 300;
    /// The main thread hears of progress at most this often.
    fw::TTimeMs ProgressIntervalMs = 50;
    /// A successful answer shorter than this is taken for an error page.
    std::int64_t MinimumBytes = 40;
};

class TFileDownload : public std::enable_shared_from_this<TFileDownload> {
public:
    using TProgressProc = std::function<void(const TFileDownloadProgress&)>;
    using TFinishedProc = std::function<void(const TFileDownloadResult&)>;

    /// Starts downloading Url into TargetPath on a worker thread and returns at once.
    /// OnProgress and OnFinished run on the main thread; OnFinished exactly once, unless
    /// the application quits first (quitting aborts the transfer). The callbacks must not
    /// reach objects that may be freed meanwhile except through weak references.
    static std::shared_ptr<TFileDownload> Start(std::string Url, std::string TargetPath,
                                                const TFileDownloadSettings& Settings,
                                                TProgressProc OnProgress,
                                                TFinishedProc OnFinished);

    /// Asks the transfer to stop (from any thread); the result then reports
    /// kDownloadCancelledMessage, whatever the transfer had reached.
    void Cancel();
    bool CancelRequested() const { return FCancelled.load(); }
    /// The transfer goes on unseen: no more progress reports (main thread).
    void StopProgressReports();

    TFileDownload(std::string url, std::string targetPath, const TFileDownloadSettings& settings,
                  TProgressProc onProgress, TFinishedProc onFinished);

private:
    void Run();
    TFileDownloadResult Transfer();
    void NoteProgress(std::int64_t received, std::int64_t total);
    void ReportProgress();

    const std::string FUrl;
    const std::string FTargetPath;
    const TFileDownloadSettings FSettings;
    TProgressProc FOnProgress;  // main thread only
    TFinishedProc FOnFinished;  // main thread only
    bool FReportProgress = true; // main thread only

    std::atomic<bool> FCancelled{false};
    std::atomic<std::int64_t> FReceived{0};
    std::atomic<std::int64_t> FTotal{-1};
    std::atomic<bool> FProgressQueued{false};
    fw::TTimeMs FLastProgressQueued = 0; // worker thread only
};

} // namespace kokit
