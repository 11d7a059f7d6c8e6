/*
 * Performs HTTP(S) GETs with libcurl on the calling thread. HttpGetStream sets up one easy handle
 * whose progress callback goes to a TTransferWatch and whose write callback goes to a TBodyWriter.
 * Either of them can end the transfer by recording a reason in the watch and returning a failure
 * value to curl. After curl_easy_perform returns, that recorded reason takes precedence over
 * curl's own result code. HttpGet wraps the stream call and collects the body into a string.
 */
#include "core/HttpGet.h"

#include <kokit/framework/Thread.h>

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>

namespace kokit {

namespace {

// Success is 200 through 299; 300 is the first status outside the range.
constexpr long FirstSuccessStatus = 200;
constexpr long FirstNonSuccessStatus = 300;
// Cap on followed redirects, handed to CURLOPT_MAXREDIRS.
constexpr long MaxRedirects = 10;
// Other schemes (file, ftp, …) would let an address from outside read local files or
// reach other services; pictures come over the web.
constexpr const char* AllowedProtocols = "http,https";
using TSteadyClock = std::chrono::steady_clock;

// Lets the handle be freed on every exit from HttpGetStream, throws included.
struct TCurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlDeleter>;

/// curl_global_init is not safe to race with other curl calls: run it once, first.
void EnsureCurlInitialised() {
    // A function-local static runs once even across threads; its result is kept, so a failed start
    // throws on every later call without retrying.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw EHttpError(std::string("libcurl cannot start: ") + curl_easy_strerror(initialised));
}

/// Watches a running transfer from curl's progress callback: stops it when no bytes
/// arrived for the response time-out after the connection stood (connecting has its own
/// time-out), when the announced length passes the cap, when the caller aborts, or when
/// the application shuts down (curl asks at least once a second, also while nothing
/// arrives); and passes progress on.
class TTransferWatch {
public:
    // The stall clock starts at construction; Stalled resets it until the connection stands.
    TTransferWatch(CURL* curl, const THttpStreamOptions& options)
        : FCurl(curl), FOptions(options),
          FLimit(std::chrono::milliseconds(options.Timeouts.ResponseMs)),
          FLastProgress(TSteadyClock::now()) {}

    /// Why the transfer was stopped, if the watch stopped it.
    std::optional<EHttpError::TReason> StopReason() const { return FStopReason; }
    // A later call overwrites the reason; the writer and the progress check both call it.
    void Stop(EHttpError::TReason reason) { FStopReason = reason; }

    // Static trampoline for curl; only the download total and count are used. A nonzero return
    // makes curl abort the transfer.
    static int Callback(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                        curl_off_t) {
        return static_cast<TTransferWatch*>(self)->Progress(total, received) ? 0 : 1;
    }

private:
    // Checks run in a fixed order and the first match sets the reason. curl reports a total of 0
    // while the length is unknown, so the announced-size cap only trips on a real announced
    // length.
    bool Progress(curl_off_t total, curl_off_t received) {
        if (fw::ShutdownRequested())
            Stop(EHttpError::TReason::ShutDown);
        else if (FOptions.AbortRequested && FOptions.AbortRequested->load())
            Stop(EHttpError::TReason::Aborted);
        else if (FOptions.MaxBodyBytes >= 0 && total > FOptions.MaxBodyBytes)
            Stop(EHttpError::TReason::TooLarge);
        else if (Stalled(received))
            Stop(EHttpError::TReason::Stalled);
        // Once a reason is set, here or by the writer, every later call keeps telling curl to
        // stop.
        if (FStopReason) return false;
        // The unknown total of 0 is passed on as -1, the form THttpProgress uses.
        if (FOptions.OnProgress) FOptions.OnProgress({received, total > 0 ? total : -1});
        return true;
    }

    // The clock restarts whenever the byte count changes or the connection is not yet up. Example:
    // with ResponseMs 5000 and the count stuck at 1024 after connecting, the call about 5.001 s
    // after the last change reports a stall.
    bool Stalled(curl_off_t received) {
        const auto now = TSteadyClock::now();
        if (received != FReceived || !Connected()) {
            FReceived = received;
            FLastProgress = now;
            return false;
        }
        return now - FLastProgress > FLimit;
    }

    // curl's connect time stays 0 until connected; a failed query also counts as not connected.
    bool Connected() const {
        curl_off_t connectTime = 0;
        return curl_easy_getinfo(FCurl, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
               connectTime > 0;
    }

    CURL* FCurl;
    // Held by reference: the options must outlive the watch, as they do inside HttpGetStream.
    const THttpStreamOptions& FOptions;
    TSteadyClock::duration FLimit;
    TSteadyClock::time_point FLastProgress;
    // Starts at -1 so the first callback always counts as a change.
    curl_off_t FReceived = -1;
    std::optional<EHttpError::TReason> FStopReason;
};

/// Hands the body to the caller's sink, holding it to the cap.
struct TBodyWriter {
    const THttpSink& Sink;
    TTransferWatch& Watch;
    std::int64_t MaxBodyBytes;
    std::int64_t Written = 0;

    // curl hands size*count bytes; the return value must equal that, or curl treats it as a write
    // error.
    static std::size_t Callback(char* data, std::size_t size, std::size_t count, void* self) {
        return static_cast<TBodyWriter*>(self)->Write({data, size * count});
    }

    std::size_t Write(std::string_view bytes) {
        // The cap is checked before the sink sees the chunk. With cap 1000, 900 bytes written and
        // a chunk of 200, the sink gets none of it and the transfer stops.
        if (MaxBodyBytes >= 0 && Written + std::int64_t(bytes.size()) > MaxBodyBytes) {
            Watch.Stop(EHttpError::TReason::TooLarge);
            return 0;
        }
        if (!Sink(bytes)) {
            Watch.Stop(EHttpError::TReason::WriteFailed);
            return 0;
        }
        // Counted only after the sink accepts the bytes.
        Written += std::int64_t(bytes.size());
        return bytes.size();
    }
};

std::string StopMessage(EHttpError::TReason reason, const std::string& url,
                        const THttpStreamOptions& options) {
    switch (reason) {
    case EHttpError::TReason::Stalled:
        return "No answer from " + url + " within " +
               std::to_string(options.Timeouts.ResponseMs) + " ms";
    case EHttpError::TReason::TooLarge:
        return "The answer from " + url + " is longer than " +
               std::to_string(options.MaxBodyBytes) + " bytes";
    case EHttpError::TReason::Aborted:
        return "GET " + url + " was aborted";
    case EHttpError::TReason::ShutDown:
        return "GET " + url + " was stopped: the application is quitting";
    case EHttpError::TReason::WriteFailed:
        return "The answer from " + url + " could not be stored";
    // Failed carries no extra detail, so it shares the generic message below.
    case EHttpError::TReason::Failed:
        break;
    }
    return "GET " + url + " failed";
}

} // namespace

bool THttpAnswer::IsSuccess() const {
    return Status >= FirstSuccessStatus && Status < FirstNonSuccessStatus;
}

long HttpGetStream(const std::string& Url, const THttpStreamOptions& Options,
                   const THttpSink& Sink) {
    // Global init must come before the easy handle is created.
    EnsureCurlInitialised();
    const TCurlHandle curl(curl_easy_init());
    if (!curl) throw EHttpError("libcurl cannot create a request");
    CURL* c = curl.get();
    TTransferWatch watch(c, Options);
    TBodyWriter writer{Sink, watch, Options.MaxBodyBytes};
    // Zeroed so the empty check after a failure holds when curl wrote no message; it lives as long
    // as the transfer.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    // Redirect targets are limited to the same schemes.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // worker threads: no SIGALRM for DNS
    // curl enforces only the connect time-out; the response time-out is the watch's stall check.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(Options.Timeouts.ConnectMs));
    // The progress callback is only called with progress turned on.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TTransferWatch::Callback);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &TBodyWriter::Callback);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &writer);
    const CURLcode result = curl_easy_perform(c);
    // A watch reason comes first, because curl would report only a generic abort or write error.
    if (const auto reason = watch.StopReason())
        throw EHttpError(StopMessage(*reason, Url, Options), *reason);
    if (result != CURLE_OK)
        throw EHttpError("GET " + Url +
                         " failed: " + (*error ? error : curl_easy_strerror(result)));
    long status = 0;
    // Status of the final response after redirects; a non-2xx status is returned, not thrown.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

THttpAnswer HttpGet(const std::string& Url, const THttpTimeouts& Timeouts,
                    std::int64_t MaxBodyBytes) {
    THttpAnswer answer;
    // No progress reports and no abort flag: only the time-outs and the size cap can stop it.
    THttpStreamOptions options{Timeouts, MaxBodyBytes, {}, nullptr};
    // The sink always accepts, so only the cap can end the body early.
    answer.Status = HttpGetStream(Url, options, [&answer](std::string_view bytes) {
        answer.Body.append(bytes);
        return true;
    });
    return answer;
}

} // namespace kokit
