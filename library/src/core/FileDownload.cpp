/*
 * Downloads a URL into a file on a worker thread. Start creates the shared object and a thread
 * that runs Run. Transfer waits out the start delay, then streams the HTTP body into a hidden part
 * file beside the target. The part file is moved into place only after a 200 answer with at least
 * MinimumBytes and no cancel. Progress is stored atomically, throttled and queued to the main
 * thread through a weak reference. The finish report is queued holding a strong one. Cancel sets
 * an atomic flag that the delay, the stream and Run all check.
 */
#include <kokit/core/FileDownload.h>

#include "core/HttpGet.h"

#include <kokit/framework/Thread.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace kokit {

namespace fs = std::filesystem;

namespace {

constexpr long kHttpOk = 200;

/// A file that receives the body beside its target, removed again unless it is moved
/// into place: the target is only ever replaced by a whole answer.
class TPartFile {
public:
    explicit TPartFile(const fs::path& target) {
        // A bare file name uses the current directory; the part file sits in the target's folder
        // so the final rename stays within one filesystem.
        const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
        // Example: "/data/map.bin" gives "/data/.map.bin.part-XXXXXX". mkstemp replaces the X's in
        // place and creates the file exclusively.
        std::string pattern =
            (folder / ("." + target.filename().string() + ".part-XXXXXX")).string();
        FFd = ::mkstemp(pattern.data());
        if (FFd < 0)
            throw std::system_error(errno, std::generic_category(),
                                    "Cannot create a file in " + folder.string());
        FPath = pattern;
    }
    ~TPartFile() {
        if (FFd >= 0) ::close(FFd);
        // The path is cleared after a successful move, so only an unmoved part file is removed.
        // Errors are ignored because a destructor must not throw.
        if (!FPath.empty()) {
            std::error_code ignored;
            fs::remove(FPath, ignored);
        }
    }
    TPartFile(const TPartFile&) = delete;
    TPartFile& operator=(const TPartFile&) = delete;

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(FFd, bytes.data(), bytes.size());
            // An interrupted write is retried; any other failure keeps errno for Transfer to
            // report.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                FWriteError = errno;
                return false;
            }
            bytes.remove_prefix(std::size_t(n));
        }
        return true;
    }
    int WriteError() const { return FWriteError; }

    /// Closes the file and moves it over target (replacing what was there).
    void MoveTo(const fs::path& target) {
        // The descriptor is closed before the rename, and a failed close is reported as a write
        // error.
        const int fd = std::exchange(FFd, -1);
        if (::close(fd) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    "Cannot write " + target.string());
        fs::rename(FPath, target); // throws fs::filesystem_error naming both paths
        FPath.clear();
    }

private:
    int FFd = -1;
    int FWriteError = 0;
    std::string FPath;
};

} // namespace

TFileDownload::TFileDownload(std::string url, std::string targetPath,
                             const TFileDownloadSettings& settings, TProgressProc onProgress,
                             TFinishedProc onFinished)
    : FUrl(std::move(url)), FTargetPath(std::move(targetPath)), FSettings(settings),
      FOnProgress(std::move(onProgress)), FOnFinished(std::move(onFinished)) {}

std::shared_ptr<TFileDownload> TFileDownload::Start(std::string Url, std::string TargetPath,
                                                    const TFileDownloadSettings& Settings,
                                                    TProgressProc OnProgress,
                                                    TFinishedProc OnFinished) {
    auto download = std::make_shared<TFileDownload>(std::move(Url), std::move(TargetPath),
                                                    Settings, std::move(OnProgress),
                                                    std::move(OnFinished));
    // The lambda holds its own shared_ptr, so the object outlives the caller's pointer while the
    // thread runs.
    fw::TThread::CreateAnonymousThread([download] { download->Run(); });
    return download;
}

void TFileDownload::Cancel() {
    FCancelled.store(true);
    fw::Clock().Interrupt(); // ends the start delay at once
}

void TFileDownload::StopProgressReports() { FReportProgress = false; }

void TFileDownload::Run() {
    TFileDownloadResult result;
    try {
        result = Transfer();
    } catch (const std::exception& e) {
        result = {false, e.what()};
    }
    // A cancel seen here replaces any result from Transfer, success included.
    if (FCancelled.load()) result = {false, kDownloadCancelledMessage};
    // The download object lives until the main thread has reported it.
    fw::TThread::Queue([self = shared_from_this(), result] {
        if (self->FOnFinished) self->FOnFinished(result);
    });
}

TFileDownloadResult TFileDownload::Transfer() {
    // SleepFor returns false on cancel, ending with a default-constructed result before any file
    // is created.
    if (!fw::Clock().SleepFor(FSettings.StartDelayMs, &FCancelled)) return {};
    TPartFile part{fs::path(FTargetPath)};
    THttpStreamOptions options{{FSettings.ConnectTimeoutMs, FSettings.ReadTimeoutMs},
                               -1,
                               [this](const THttpProgress& p) { NoteProgress(p.Received, p.Total); },
                               &FCancelled};
    long status = 0;
    std::int64_t written = 0;
    try {
        // The sink counts bytes and returns Write's result. A false result makes the stream end
        // with WriteFailed, which is rethrown below as a system_error carrying the saved errno.
        status = HttpGetStream(FUrl, options, [&part, &written](std::string_view bytes) {
            written += std::int64_t(bytes.size());
            return part.Write(bytes);
        });
    } catch (const EHttpError& e) {
        if (e.Reason() == EHttpError::TReason::WriteFailed)
            throw std::system_error(part.WriteError(), std::generic_category(),
                                    "Cannot write " + FTargetPath);
        throw;
    }
    // On any other status the part file is removed by its destructor and the target stays as it
    // was.
    if (status != kHttpOk) return {};
    // Example: with MinimumBytes 1024 and 800 bytes received, the too-small message is returned
    // and the target is untouched.
    if (written < FSettings.MinimumBytes) return {false, kDownloadTooSmallMessage};
    // Checked once more after the transfer, so a late cancel still leaves the target untouched.
    if (FCancelled.load()) return {};
    part.MoveTo(FTargetPath);
    return {true, {}};
}

void TFileDownload::NoteProgress(std::int64_t received, std::int64_t total) {
    FReceived.store(received);
    FTotal.store(total);
    // One report at a time, and not more often than the interval: a fast transfer must
    // not flood the main thread.
    const fw::TTimeMs now = fw::Clock().Now();
    // Example: with an interval of 200 ms, a call 150 ms after the last queued report queues
    // nothing. Its counts are still stored for the next report.
    if (now - FLastProgressQueued < FSettings.ProgressIntervalMs) return;
    // exchange returns the earlier value; true means a report is still pending, so no second one
    // is queued.
    if (FProgressQueued.exchange(true)) return;
    FLastProgressQueued = now;
    // If the download object is gone when the main thread runs this, the report is skipped.
    fw::TThread::Queue([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->ReportProgress();
    });
}

void TFileDownload::ReportProgress() {
    // Cleared first, so a progress call arriving during the callback can queue the next report.
    FProgressQueued.store(false);
    // Reads the latest stored counts, which may be newer than those of the call that queued this
    // report.
    if (FReportProgress && FOnProgress && !FCancelled.load())
        FOnProgress({FReceived.load(), FTotal.load()});
}

} // namespace kokit
