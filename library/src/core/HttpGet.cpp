#include "core/HttpGet.h"

#include <kokit/framework/Thread.h>

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace kokit {

namespace {

constexpr long FirstSuccessStatus = 200;
constexpr long FirstNonSuccessStatus = 300;
constexpr long MaxRedirects = 10;
// Other schemes (file, ftp, …) would let an address from outside read local files or
// reach other services; pictures come over the web.
constexpr const char* AllowedProtocols = "http,https";
using TSteadyClock = std::chrono::steady_clock;

struct TCurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlDeleter>;

/// curl_global_init is not safe to race with other curl calls: run it once, first.
void EnsureCurlInitialised() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw EHttpError(std::string("libcurl cannot start: ") + curl_easy_strerror(initialised));
}

/// Aborts a transfer when no bytes arrived for the response time-out after the
/// connection stood (connecting has its own time-out), and when the application shuts
/// down (curl asks at least once a second, also while nothing arrives).
class TStallWatch {
public:
    TStallWatch(CURL* curl, int responseMs)
        : FCurl(curl), FLimit(std::chrono::milliseconds(responseMs)),
          FLastProgress(TSteadyClock::now()) {}

    /// False once the answer stalled for too long.
    bool Progress(curl_off_t received) {
        if (fw::ShutdownRequested()) {
            FShutDown = true;
            return false;
        }
        const auto now = TSteadyClock::now();
        if (received != FReceived || !Connected()) {
            FReceived = received;
            FLastProgress = now;
            return true;
        }
        FStalled = now - FLastProgress > FLimit;
        return !FStalled;
    }
    bool Stalled() const { return FStalled; }
    bool ShutDown() const { return FShutDown; }

    static int Callback(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
        return static_cast<TStallWatch*>(self)->Progress(received) ? 0 : 1;
    }

private:
    bool Connected() const {
        curl_off_t connectTime = 0;
        return curl_easy_getinfo(FCurl, CURLINFO_CONNECT_TIME_T, &connectTime) == CURLE_OK &&
               connectTime > 0;
    }

    CURL* FCurl;
    TSteadyClock::duration FLimit;
    TSteadyClock::time_point FLastProgress;
    curl_off_t FReceived = -1;
    bool FStalled = false;
    bool FShutDown = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

} // namespace

bool THttpAnswer::IsSuccess() const {
    return Status >= FirstSuccessStatus && Status < FirstNonSuccessStatus;
}

THttpAnswer HttpGet(const std::string& Url, const THttpTimeouts& Timeouts) {
    EnsureCurlInitialised();
    const TCurlHandle curl(curl_easy_init());
    if (!curl) throw EHttpError("libcurl cannot create a request");
    CURL* c = curl.get();
    THttpAnswer answer;
    TStallWatch stallWatch(c, Timeouts.ResponseMs);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // worker threads: no SIGALRM for DNS
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(Timeouts.ConnectMs));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &TStallWatch::Callback);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stallWatch);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer.Body);
    const CURLcode result = curl_easy_perform(c);
    if (stallWatch.ShutDown())
        throw EHttpError("GET " + Url + " was given up: the application is shutting down");
    if (stallWatch.Stalled())
        throw EHttpError("No answer from " + Url + " within " +
                         std::to_string(Timeouts.ResponseMs) + " ms");
    if (result != CURLE_OK)
        throw EHttpError("GET " + Url +
                         " failed: " + (*error ? error : curl_easy_strerror(result)));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.Status);
    return answer;
}

} // namespace kokit
