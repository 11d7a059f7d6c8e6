#pragma once
// An open, password-protected SQLCipher database file, with a cache of prepared
// statements so that the store's fixed statements are compiled once per connection.
// A connection must not be used by two threads at once: it takes no locks of its own
// (the store that owns it serialises its callers).

#include "data/SqliteStatement.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace kokit {

class TSqliteConnection {
public:
    enum class TOpenMode { OpenExisting, CreateIfMissing };
    /// Opens Path under Password (an empty Password leaves the file unencrypted); with
    /// CreateIfMissing a missing file becomes an empty database. Another connection's
    /// lock is waited for up to BusyTimeoutMs. Throws ESqliteError when SQLCipher is not
    /// the engine in use, when the file is missing (OpenExisting: SQLITE_CANTOPEN), and
    /// when the file is not a database under this password (IsUnreadableFile() then
    /// tells so).
    TSqliteConnection(const std::string& Path, const std::string& Password, TOpenMode Mode,
                      int BusyTimeoutMs);
    ~TSqliteConnection();
    TSqliteConnection(const TSqliteConnection&) = delete;
    TSqliteConnection& operator=(const TSqliteConnection&) = delete;

    /// Runs every statement of Sql in order, ignoring result rows.
    void ExecuteBatch(std::string_view Sql);

    /// A statement on loan from the cache: reset, with no parameter bound, when the loan
    /// ends, so that no finished query keeps a read lock on the file.
    /// A statement on loan is never evicted from the cache.
    class TStatementLease {
    public:
        TStatementLease(TSqliteStatement& Statement, bool& Leased);
        ~TStatementLease();
        TStatementLease(const TStatementLease&) = delete;
        TStatementLease& operator=(const TStatementLease&) = delete;
        TSqliteStatement* operator->() const { return &FStatement; }
        TSqliteStatement& operator*() const { return FStatement; }

    private:
        TSqliteStatement& FStatement;
        bool& FLeased;
    };
    /// The single statement Sql, prepared on first use and kept for the next ones. Throws
    /// ESqliteError when Sql does not compile or holds more than one statement, or when
    /// it is already on loan.
    TStatementLease Statement(std::string_view Sql);

    /// How long a statement waits for another connection's lock before failing.
    void SetBusyTimeout(int Milliseconds);

    /// Rows changed by the latest insert, update or delete.
    int Changes() const;
    sqlite3* Handle() const { return FDb; }

private:
    void CheckCipherEngine();
    void CheckKey();

    sqlite3* FDb = nullptr;
    void EvictIdleStatements();

    struct TCachedStatement {
        std::unique_ptr<TSqliteStatement> Statement;
        bool Leased = false;
    };
    /// Looks texts up without copying them into a std::string first.
    struct TTextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, TCachedStatement, TTextHash, std::equal_to<>> FStatements;
};

/// Several statements as one: everything is undone unless Commit is reached. A savepoint,
/// so that it also works inside a transaction the application opened itself. When the
/// savepoint is the outermost transaction and its commit fails (another connection holds
/// the file past the busy time-out), the whole transaction is rolled back: left open, it
/// would swallow every later write and lose them all when the file closes.
class TSqliteSavepoint {
public:
    explicit TSqliteSavepoint(TSqliteConnection& Connection);
    ~TSqliteSavepoint();
    TSqliteSavepoint(const TSqliteSavepoint&) = delete;
    TSqliteSavepoint& operator=(const TSqliteSavepoint&) = delete;
    void Commit();

private:
    void RollBack() noexcept;

    TSqliteConnection& FConnection;
    bool FOutermost;
    bool FDone = false;
};

/// Re-keys the existing database file at Path from OldPassword to NewPassword in place.
/// Throws ESqliteError when the file does not exist, does not open under OldPassword, or
/// cannot be re-keyed.
void ChangeDatabasePassword(const std::string& Path, const std::string& OldPassword,
                            const std::string& NewPassword);

} // namespace kokit
