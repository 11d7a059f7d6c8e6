#include "data/SqliteConnection.h"

#include <kokit/data/SqliteError.h>

#include <sqlcipher/sqlite3.h>

#include <filesystem>

namespace kokit {

namespace {

// Enough for the store's own statements and the queries an application keeps reusing.
constexpr std::size_t StatementCacheCapacity = 64;
constexpr char SavepointName[] = "kokit_store";

sqlite3* OpenHandle(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw ESqliteError("Cannot open the database " + path + ": " + message, rc & 0xFF);
    }
    return db;
}

/// A plain handle for a short job, closed on every path.
class THandle {
public:
    THandle(const std::string& path, int flags) : FDb(OpenHandle(path, flags)) {}
    ~THandle() { sqlite3_close(FDb); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    sqlite3* Get() const { return FDb; }

private:
    sqlite3* FDb;
};

void Key(sqlite3* db, const std::string& password) {
    if (password.empty()) return;
    if (const int rc = sqlite3_key(db, password.data(), int(password.size())); rc != SQLITE_OK)
        throw ESqliteError("Cannot set the database password", rc & 0xFF);
}

/// A wrong key is only noticed when the first page is read, so read it now.
void CheckReadable(sqlite3* db) {
    TSqliteStatement(db, "SELECT count(*) FROM sqlite_master").Run();
}

void Execute(sqlite3* db, std::string_view sql) {
    while (!sql.empty()) {
        TSqliteStatement statement(db, sql, true);
        statement.Run();
        sql = statement.Tail();
        const std::size_t next = sql.find_first_not_of(" \t\r\n;");
        sql = next == std::string_view::npos ? std::string_view() : sql.substr(next);
    }
}

/// SQLCipher cannot add or remove encryption in place: copy the data into a new file
/// under the new password and put that file in the old one's place.
void ExportUnderNewPassword(sqlite3* db, const std::string& path, const std::string& newPassword) {
    const std::string copy = path + ".rekey";
    std::filesystem::remove(copy);
    TSqliteStatement attach(db, "ATTACH DATABASE ?1 AS rekeyed KEY ?2");
    attach.BindText(1, copy);
    attach.BindText(2, newPassword);
    attach.Run();
    try {
        Execute(db, "SELECT sqlcipher_export('rekeyed'); DETACH DATABASE rekeyed;");
    } catch (...) {
        sqlite3_exec(db, "DETACH DATABASE rekeyed", nullptr, nullptr, nullptr);
        std::filesystem::remove(copy);
        throw;
    }
    std::filesystem::rename(copy, path);
}

} // namespace

TSqliteConnection::TSqliteConnection(const std::string& Path, const std::string& Password,
                                     TOpenMode Mode, int BusyTimeoutMs)
    // No per-call locking: a connection serves one thread at a time (the store serialises).
    : FDb(OpenHandle(Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                               (Mode == TOpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0))) {
    try {
        CheckCipherEngine();
        sqlite3_busy_timeout(FDb, BusyTimeoutMs);
        Key(FDb, Password);
        CheckReadable(FDb);
    } catch (...) {
        sqlite3_close(FDb);
        throw;
    }
}

TSqliteConnection::~TSqliteConnection() {
    FStatements.clear(); // every statement is finalized before the handle closes
    sqlite3_close(FDb);
}

void TSqliteConnection::CheckCipherEngine() {
    // Plain SQLite ignores the pragma (no row) and would silently write an unencrypted
    // file; that happens when the system's libsqlite3 is linked in beside SQLCipher.
    TSqliteStatement version(FDb, "PRAGMA cipher_version");
    if (!version.Step())
        throw ESqliteError("The SQLite library in use is not SQLCipher: the database would not "
                           "be encrypted",
                           SQLITE_ERROR);
}

void TSqliteConnection::ExecuteBatch(std::string_view Sql) {
    Execute(FDb, Sql);
}

TSqliteConnection::TStatementLease::TStatementLease(TSqliteStatement& Statement, bool& Leased)
    : FStatement(Statement), FLeased(Leased) {
    FLeased = true;
}

TSqliteConnection::TStatementLease::~TStatementLease() {
    FStatement.Reset();
    FLeased = false;
}

TSqliteConnection::TStatementLease TSqliteConnection::Statement(std::string_view Sql) {
    auto found = FStatements.find(Sql);
    if (found == FStatements.end()) {
        if (FStatements.size() >= StatementCacheCapacity) EvictIdleStatements();
        auto statement = std::make_unique<TSqliteStatement>(FDb, Sql);
        found = FStatements.emplace(std::string(Sql), TCachedStatement{std::move(statement)}).first;
    } else if (found->second.Leased) {
        throw ESqliteError("The statement is already in use: " + std::string(Sql), SQLITE_MISUSE);
    }
    return TStatementLease(*found->second.Statement, found->second.Leased);
}

void TSqliteConnection::EvictIdleStatements() {
    std::erase_if(FStatements, [](const auto& entry) { return !entry.second.Leased; });
}

void TSqliteConnection::SetBusyTimeout(int Milliseconds) {
    sqlite3_busy_timeout(FDb, Milliseconds);
}

int TSqliteConnection::Changes() const {
    return sqlite3_changes(FDb);
}

TSqliteSavepoint::TSqliteSavepoint(TSqliteConnection& Connection)
    : FConnection(Connection), FOutermost(sqlite3_get_autocommit(Connection.Handle()) != 0) {
    FConnection.Statement(std::string("SAVEPOINT ") + SavepointName)->Run();
}

TSqliteSavepoint::~TSqliteSavepoint() {
    if (!FDone) RollBack();
}

void TSqliteSavepoint::Commit() {
    try {
        FConnection.Statement(std::string("RELEASE ") + SavepointName)->Run();
    } catch (...) {
        RollBack();
        FDone = true;
        throw;
    }
    FDone = true;
}

void TSqliteSavepoint::RollBack() noexcept {
    try {
        if (FOutermost) {
            // A rollback needs no lock that another connection could withhold.
            if (!sqlite3_get_autocommit(FConnection.Handle()))
                FConnection.Statement("ROLLBACK")->Run();
            return;
        }
        FConnection.Statement(std::string("ROLLBACK TO ") + SavepointName)->Run();
        FConnection.Statement(std::string("RELEASE ") + SavepointName)->Run();
    } catch (...) {
        // Failing too leaves SQLite to undo the work when the file is closed.
    }
}

void ChangeDatabasePassword(const std::string& Path, const std::string& OldPassword,
                            const std::string& NewPassword) {
    if (!std::filesystem::exists(Path))
        throw ESqliteError("There is no database file " + Path + " to re-key", SQLITE_CANTOPEN);
    // Allowed to create: attaching the copy of an export creates its file.
    const THandle db(Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Key(db.Get(), OldPassword);
    CheckReadable(db.Get());
    if (OldPassword.empty() || NewPassword.empty())
        return ExportUnderNewPassword(db.Get(), Path, NewPassword);
    if (const int rc = sqlite3_rekey(db.Get(), NewPassword.data(), int(NewPassword.size()));
        rc != SQLITE_OK)
        throw ESqliteError("Cannot change the database password: " +
                               std::string(sqlite3_errmsg(db.Get())),
                           rc & 0xFF);
}

} // namespace kokit
