#pragma once
// A plain HTTP(S) GET into memory on the calling thread, with a connection time-out and
// a response time-out (the longest wait for the next bytes of the answer).

#include <stdexcept>
#include <string>

namespace kokit {

/// The request could not be carried out (no connection, a time-out, a bad address);
/// the message says which.
class EHttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

/// GETs Url (http or https only; redirects followed) and returns the status and the
/// body whatever the status. Throws EHttpError when no answer was received.
THttpAnswer HttpGet(const std::string& Url, const THttpTimeouts& Timeouts);

} // namespace kokit
