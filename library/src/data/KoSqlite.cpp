/*
 * A component that owns one SQLCipher database file, named after the component, in the
 * application's data directory. Connecting opens the file with the database password. An absent
 * file is built under a temporary name and linked into place, a file replaced by another opener is
 * retried, and a file that stays unreadable is moved aside. The Config and LiShiJiLu tables are
 * then created when missing. Setters and database operations take the store lock. Config names and
 * values are stored as TTextCipher hex text under the AES password. The bool-returning operations
 * answer false when the database throws.
 */
#include <kokit/data/KoSqlite.h>

#include "data/FileBytes.h"
#include "data/SqliteConnection.h"

#include <kokit/core/AppPaths.h>
#include <kokit/core/Version.h>
#include <kokit/data/Cipher.h>
#include <kokit/data/KoMemTable.h>
#include <kokit/data/KoQuery.h>
#include <kokit/data/SqliteError.h>
#include <kokit/data/StoreDefaults.h>

#include <sqlcipher/sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace kokit {

namespace fs = std::filesystem;

namespace {

constexpr char DataDirName[] = "data";
constexpr char DatabaseExtension[] = ".db";
constexpr char UnreadableMark[] = ".unreadable-";
// Another program may hold the file briefly; wait for it rather than fail at once.
constexpr int DefaultBusyTimeoutMs = 5000;
// Opening retries when the file changed under it: another opener moved it aside or
// linked a new one into place. Bounded, so a file that keeps changing ends in an error.
constexpr int MaxOpenAttempts = 5;

// The creation texts run only when the check finds the table missing, so the DROP
// never removes a table with data.
constexpr char CreateConfigTableSql[] = "DROP TABLE IF EXISTS \"Config\";"
                                        "CREATE TABLE \"Config\" ("
                                        "  \"Configname\" TEXT(500) NOT NULL DEFAULT '',"
                                        "  \"Configvalue\" TEXT(2000) DEFAULT '',"
                                        "  PRIMARY KEY (\"Configname\")"
                                        ");";
// The primary key spans both columns, so a value can appear only once per name; SetLiShi deletes
// the pair before inserting it again.
constexpr char CreateHistoryTableSql[] = "DROP TABLE IF EXISTS \"LiShiJiLu\";"
                                         "CREATE TABLE \"LiShiJiLu\" ("
                                         "  \"lsname\" TEXT(50) NOT NULL DEFAULT '',"
                                         "  \"lsvalue\" TEXT(200)  NOT NULL DEFAULT '',"
                                         "  PRIMARY KEY (\"lsname\", \"lsvalue\")"
                                         ");";
// COLLATE NOCASE matters because SQLite table names ignore case: without it, a table named config
// would fail the check, and the DROP would remove it.
constexpr char CheckConfigTableSql[] =
    "SELECT name FROM sqlite_master WHERE type='table' AND name='Config' COLLATE NOCASE";
constexpr char CheckHistoryTableSql[] =
    "SELECT name FROM sqlite_master WHERE type='table' AND name='LiShiJiLu' COLLATE NOCASE";

// The name bound to :a is already cipher text, so rows match on enciphered names.
constexpr char ConfigLookupSql[] = "select * from Config where Configname=:a";
constexpr char ConfigInsertSql[] = "insert into Config (Configname,Configvalue) values(:a,:b)";
// Posting the edited value of the row the lookup found.
constexpr char ConfigUpdateSql[] = "update Config set Configvalue=:b where Configname=:a";
constexpr char ConfigValueField[] = "Configvalue";

constexpr char HistorySelectSql[] = "select * from LiShiJiLu where lsname=:a";
constexpr char HistoryRemoveBeforeInsertSql[] =
    "delete  from LiShiJiLu where lsname=:a and lsvalue=:b ";
constexpr char HistoryInsertSql[] = "insert into LiShiJiLu (lsname,lsvalue) values(:a,:b)";
constexpr char HistoryDeleteEntrySql[] = "Delete from LiShiJiLu where lsname=:a and lsvalue=:b ";
constexpr char HistoryDeleteListSql[] = "Delete from LiShiJiLu where lsname=:a ";

// Local time as year-month-day, a dash, then hour-minute-second; localtime_r fills the caller's
// struct instead of a buffer shared between threads.
std::string LocalTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Tells one file from another at the same path (one moved aside, one linked in).
struct TFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const TFileIdentity&) const = default;
};

std::optional<TFileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    // Empty when the file cannot be examined, for example when it is absent, and an empty result
    // compares unequal to any identity.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return TFileIdentity{info.st_dev, info.st_ino};
}

/// Renames the file aside unless another opener has already replaced it; false then.
bool MoveUnreadableFileAside(const std::string& path, const TFileIdentity& unreadable) {
    // An absent file also fails this comparison, so nothing is moved.
    if (IdentityOf(path) != unreadable) return false;
    const fs::path original(path);
    const std::string stem =
        (original.parent_path() / original.stem()).string() + UnreadableMark + LocalTimestamp();
    std::string aside = stem + DatabaseExtension;
    // If the name is taken, numbered names follow: "store.unreadable-<stamp>.db", then
    // "store.unreadable-<stamp>-2.db", "-3" and so on.
    for (int attempt = 2; fs::exists(aside); ++attempt)
        aside = stem + "-" + std::to_string(attempt) + DatabaseExtension;
    // SQLite has already replayed or dropped any journal of the file while trying it.
    std::error_code error;
    // The error_code form turns a failed rename into false; OpenConnection retries whatever this
    // returns.
    fs::rename(original, aside, error);
    return !error;
}

void CreateMissingTables(TSqliteConnection& connection) {
    const struct {
        const char* Check;
        const char* Create;
    } tables[] = {{CheckConfigTableSql, CreateConfigTableSql},
                  {CheckHistoryTableSql, CreateHistoryTableSql}};
    for (const auto& table : tables) {
        bool missing = false;
        try {
            // A check that returns a row means the table exists; an error from a creation batch
            // still propagates to the caller.
            missing = !connection.Statement(table.Check)->Step();
        } catch (const ESqliteError&) {
            continue; // a failed check must not lead to a DROP
        }
        if (missing) connection.ExecuteBatch(table.Create);
    }
}

// b is optional because deleting a whole list binds only :a.
void RunWith(TSqliteConnection& connection, const char* sql, const std::string& a,
             const std::string* b = nullptr) {
    const auto statement = connection.Statement(sql);
    statement->BindText("a", a);
    if (b) statement->BindText("b", *b);
    statement->Run();
}

} // namespace

TKoSqlite::TKoSqlite(fw::TComponent* AOwner)
    : fw::TComponent(AOwner), FDateBasePassword(DefaultDateBasePassword()),
      FAESPassword(DefaultAESPassword()), FBusyTimeout(DefaultBusyTimeoutMs) {}

TKoSqlite::~TKoSqlite() {
    BeginDestruction(); // queries bound to the store see it gone before the file closes
    // The lock is held while the connection closes, so no other thread is using it at that moment.
    const auto lock = Lock();
    FConnection.reset();
}

const std::string& TKoSqlite::Author() const {
    return KokitAuthor();
}
const std::string& TKoSqlite::Version() const {
    return KokitVersion();
}

std::string TKoSqlite::DateBaseFile() const {
    return GetAppDir(DataDirName) + Name() + DatabaseExtension;
}

// At design time the value is only stored. While loading, the pre-load password is kept and
// FConnected is set, so Loaded rekeys the file and opens it. Otherwise the store disconnects,
// rekeys any existing file from the old password to the new one and reconnects, and that reconnect
// can throw.
void TKoSqlite::SetDateBasePassword(const std::string& Value) {
    const auto lock = Lock();
    if (Value == FDateBasePassword) return;
    if (IsDesigning()) {
        FDateBasePassword = Value;
        return;
    }
    if (IsLoading()) {
        // Only the first change made during loading is remembered, so Loaded always rekeys from
        // the password the file had before loading.
        if (!FPasswordBeforeLoading) FPasswordBeforeLoading = FDateBasePassword;
        FDateBasePassword = Value;
        FConnected = true;
        return;
    }
    SetConnected(false);
    TryChangePassword(FDateBasePassword, Value);
    FDateBasePassword = Value;
    SetConnected(true);
}

void TKoSqlite::SetAESPassword(const std::string& Value) {
    const auto lock = Lock();
    FAESPassword = Value;
    // Dropping the cipher makes Cipher() build one with the new password on next use; values
    // already stored under the old password are not enciphered again.
    FCipher.reset();
}

void TKoSqlite::SetBusyTimeout(int Milliseconds) {
    const auto lock = Lock();
    FBusyTimeout = Milliseconds;
    if (FConnection) FConnection->SetBusyTimeout(Milliseconds);
}

void TKoSqlite::SetConnected(bool Value) {
    const auto lock = Lock();
    if (Value == FConnected) return;
    FConnected = Value;
    // The flag is set even at design time or while loading, and that lets Loaded open the
    // connection later.
    if (IsDesigning() || IsLoading()) return;
    // The old connection is always closed before Open, so a reconnect never holds two connections.
    FConnection.reset();
    if (Value) Open();
}

void TKoSqlite::Loaded() {
    fw::TComponent::Loaded();
    if (IsDesigning()) return;
    const auto lock = Lock();
    if (FPasswordBeforeLoading) {
        TryChangePassword(*FPasswordBeforeLoading, FDateBasePassword);
        FPasswordBeforeLoading.reset();
    }
    if (!FConnected) return;
    try {
        Open();
    } catch (const std::exception&) {
        // Loading cannot report to a caller; Open left the store closed, which
        // Connected() shows to the owner.
    }
}

void TKoSqlite::TryChangePassword(const std::string& oldPassword,
                                  const std::string& newPassword) const {
    // The file may not exist yet, or already be under the new password: both are fine.
    try {
        const std::string path = DateBaseFile();
        if (fs::exists(path)) ChangeDatabasePassword(path, oldPassword, newPassword);
    } catch (const std::exception&) {
    }
}

void TKoSqlite::Open() {
    // On any failure, the half-built connection is dropped and Connected reads false before the
    // error is rethrown.
    try {
        OpenConnection();
        CreateMissingTables(*FConnection);
    } catch (...) {
        FConnection.reset();
        FConnected = false;
        throw;
    }
}

void TKoSqlite::OpenConnection() {
    using enum TSqliteConnection::TOpenMode;
    const std::string path = DateBaseFile();
    bool readAgain = true; // an unreadable file is read twice before it is moved aside
    // Trace for an unreadable file: attempt 1 fails and readAgain goes from true to false; attempt
    // 2 fails, the file is moved aside and readAgain is reset; attempt 3 finds no file, creates
    // one and opens it. Attempt MaxOpenAttempts rethrows whatever fails.
    for (int attempt = 1;; ++attempt) {
        if (!fs::exists(path)) CreateDatabaseFile(path);
        const std::optional<TFileIdentity> opened = IdentityOf(path);
        try {
            FConnection =
                std::make_unique<TSqliteConnection>(path, FDateBasePassword, OpenExisting,
                                                    FBusyTimeout);
            return;
        } catch (const ESqliteError& error) {
            if (attempt == MaxOpenAttempts) throw;
            // A changed identity means another opener replaced the file, so it is tried again
            // without being counted as unreadable.
            if (!opened || IdentityOf(path) != opened) continue; // replaced meanwhile
            if (!error.IsUnreadableFile()) throw;
            if (std::exchange(readAgain, false)) continue;
            MoveUnreadableFileAside(path, *opened);
            readAgain = true;
        }
    }
}

// The file is completed under a temporary name before it gets the real one. link fails with EEXIST
// when another opener was first, and that file is then kept.
void TKoSqlite::CreateDatabaseFile(const std::string& path) const {
    using enum TSqliteConnection::TOpenMode;
    RemoveAbandonedTemporaries(path);
    const std::string building = TemporaryPathFor(path).string();
    try {
        {
            TSqliteConnection fresh(building, FDateBasePassword, CreateIfMissing, FBusyTimeout);
            CreateMissingTables(fresh);
        }
        // Only complete files appear under the real name; when another opener was first,
        // its file stays and is the one opened.
        if (::link(building.c_str(), path.c_str()) != 0 && errno != EEXIST)
            throw std::system_error(errno, std::generic_category(),
                                    "Cannot create the database " + path);
    } catch (...) {
        fs::remove(building);
        throw;
    }
    // The link gives the file its real name, and removing the temporary name leaves the database
    // under that name alone.
    fs::remove(building);
}

TSqliteConnection& TKoSqlite::Connection() {
    if (!FConnection)
        throw ESqliteError("The store " + Name() + " is not connected", SQLITE_MISUSE);
    return *FConnection;
}

TTextCipher& TKoSqlite::Cipher() {
    // Built on first use and then reused; SetAESPassword discards it.
    if (!FCipher) FCipher = std::make_unique<TTextCipher>(FAESPassword);
    return *FCipher;
}

bool TKoSqlite::SQL(const std::string& aSQL) {
    const auto lock = Lock();
    try {
        Connection().ExecuteBatch(aSQL);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TKoSqlite::SQL(const std::string& aSQL, TKoQuery& aFDQuery) {
    const auto lock = Lock();
    try {
        aFDQuery.Close();
        aFDQuery.SetStore(this);
        aFDQuery.SetSQL(aSQL);
        aFDQuery.Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TKoSqlite::SQL(const std::string& aSQL, TKoMemTable& aFDMemTable) {
    const auto lock = Lock();
    aFDMemTable.Close();
    try {
        aFDMemTable.LoadFrom(Connection().Statement(aSQL)->FetchAll());
        return true;
    } catch (const std::exception&) {
        aFDMemTable.Close();
        return false;
    }
}

std::string TKoSqlite::ConfigGet(const std::string& aName) {
    const auto lock = Lock();
    TSqliteConnection& connection = Connection();
    std::string value;
    {
        const auto lookup = connection.Statement(ConfigLookupSql);
        lookup->BindText("a", Cipher().Encrypt(aName));
        // No matching row gives an empty string, the same as a stored empty value, so a caller
        // cannot tell the two apart.
        if (!lookup->Step()) return {};
        value = lookup->ColumnText(lookup->ColumnIndex(ConfigValueField));
        if (lookup->Step()) return {}; // not a single row: no answer
    }
    return Cipher().Decrypt(value);
}

bool TKoSqlite::ConfigSet(const std::string& aNeme, const std::string& aValue) {
    const auto lock = Lock();
    try {
        TSqliteConnection& connection = Connection();
        const std::string name = Cipher().Encrypt(aNeme);
        const std::string value = Cipher().Encrypt(aValue);
        bool singleRow;
        {
            const auto lookup = connection.Statement(ConfigLookupSql);
            lookup->BindText("a", name);
            // The first Step must find a row and the second must find none. Only then is the row
            // updated; otherwise an insert is tried, and a primary-key conflict there becomes
            // false.
            singleRow = lookup->Step() && !lookup->Step();
        }
        RunWith(connection, singleRow ? ConfigUpdateSql : ConfigInsertSql, name, &value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TKoSqlite::GetLiShi(const std::string& LiShiMingCheng, TKoQuery& AFDQuery) {
    const auto lock = Lock();
    try {
        AFDQuery.Close();
        AFDQuery.SetStore(this);
        AFDQuery.SetSQL(HistorySelectSql);
        AFDQuery.SetParam("a", LiShiMingCheng);
        AFDQuery.Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TKoSqlite::SetLiShi(const std::string& LiShiMingCheng, const std::string& LiShiNeiRong) {
    const auto lock = Lock();
    try {
        TSqliteConnection& connection = Connection();
        // One unit: a failed insert must not leave the entry deleted.
        TSqliteSavepoint savepoint(connection);
        // Deleting the pair first lets an existing pair be inserted again instead of failing on
        // the primary key.
        RunWith(connection, HistoryRemoveBeforeInsertSql, LiShiMingCheng, &LiShiNeiRong);
        RunWith(connection, HistoryInsertSql, LiShiMingCheng, &LiShiNeiRong);
        savepoint.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TKoSqlite::DeleteLiShi(const std::string& LiShiMingCheng, const std::string& LiShiNeiRong) {
    const auto lock = Lock();
    // An empty name changes nothing and is reported as success.
    if (LiShiMingCheng.empty()) return true;
    try {
        // Empty content removes every entry under the name.
        if (LiShiNeiRong.empty())
            RunWith(Connection(), HistoryDeleteListSql, LiShiMingCheng);
        else
            RunWith(Connection(), HistoryDeleteEntrySql, LiShiMingCheng, &LiShiNeiRong);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace kokit
