#pragma once
// Errors of the local database: the engine's own, with its result code, and misuse of
// the store or its data sets (not connected, unknown field, nothing to post, …).

#include <stdexcept>
#include <string>

namespace kokit {

class ESqliteError : public std::runtime_error {
public:
    /// ResultCode is SQLite's primary result code (SQLITE_ERROR when the error is ours).
    ESqliteError(const std::string& Message, int ResultCode);

    int ResultCode() const { return FResultCode; }
    /// The file is not a database under the given password: a wrong password, a damaged
    /// file or a file of another kind.
    bool IsUnreadableFile() const;

private:
    int FResultCode;
};

} // namespace kokit
