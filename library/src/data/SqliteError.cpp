/*
 * An exception holding an SQLite primary result code; IsUnreadableFile tells whether the file is
 * not a database under this key or is corrupt.
 */
#include <kokit/data/SqliteError.h>

#include <sqlcipher/sqlite3.h>

namespace kokit {

ESqliteError::ESqliteError(const std::string& Message, int ResultCode)
    : std::runtime_error(Message), FResultCode(ResultCode) {}

bool ESqliteError::IsUnreadableFile() const {
    return FResultCode == SQLITE_NOTADB || FResultCode == SQLITE_CORRUPT;
}

} // namespace kokit
