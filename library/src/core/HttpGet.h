#pragma once
// Plain HTTP(S) GETs on the calling thread, with a connection time-out and a response
// time-out (the longest wait for the next bytes of the answer): into memory, or streamed
// to a sink with progress reports, a size cap and a way to abort.

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kokit {

/// The request could not be carried out; the message says what happened and Reason()
/// tells the kinds apart.
class EHttpError : public std::runtime_error {
public:
    enum class TReason {
        Failed,      ///< no connection, a bad address, a broken transfer …
        Stalled,     ///< no bytes for the response time-out
        TooLarge,    ///< the answer is longer than the caller's cap
        Aborted,     ///< the caller asked to stop
        ShutDown,    ///< the application is quitting
        WriteFailed, ///< the sink did not take the bytes
    };
    explicit EHttpError(const std::string& message, TReason reason = TReason::Failed)
        : std::runtime_error(message), FReason(reason) {}
    TReason Reason() const { return FReason; }

private:
    TReason FReason;
};

struct THttpTimeouts {
    int ConnectMs;
    /// Given up when no bytes of the answer arrived for this long.
    int ResponseMs;
};

struct THttpAnswer {
    long Status = 0;
    std::string Body;

    bool IsSuccess() const;
};

/// How far a transfer is: bytes received, and the announced length (-1 when the server
/// does not say, as with chunked answers).
struct THttpProgress {
    std::int64_t Received = 0;
    std::int64_t Total = -1;
};

struct THttpStreamOptions {
    THttpTimeouts Timeouts;
    /// The longest body taken; a longer answer (announced or received) ends the transfer
    /// with TReason::TooLarge. Negative: no cap.
    std::int64_t MaxBodyBytes = -1;
    /// Called on the transfer's thread whenever bytes arrive (and now and then between).
    std::function<void(const THttpProgress&)> OnProgress;
    /// Read on the transfer's thread; once true the transfer ends with TReason::Aborted.
    const std::atomic<bool>* AbortRequested = nullptr;
};

/// Receives the body piece by piece; false stops the transfer (TReason::WriteFailed).
using THttpSink = std::function<bool(std::string_view bytes)>;

/// GETs Url (http or https only; redirects followed) streaming the body into Sink, and
/// returns the final status whatever it is. Throws EHttpError when no whole answer was
/// received.
long HttpGetStream(const std::string& Url, const THttpStreamOptions& Options,
                   const THttpSink& Sink);

/// GETs Url into memory and returns the status and the body whatever the status. Throws
/// EHttpError when no answer was received, or with TReason::TooLarge past MaxBodyBytes.
THttpAnswer HttpGet(const std::string& Url, const THttpTimeouts& Timeouts,
                    std::int64_t MaxBodyBytes = -1);

} // namespace kokit
