#pragma once
// TKoSqlite: one password-protected SQLite (SQLCipher) database per application, in
// GetAppDir("data") + Name + ".db", with a table of enciphered settings (Config) and a
// table of input histories (LiShiJiLu), plus SQL passed through in three forms.
//
// Setting names and values are stored as cipher texts under AESPassword; the cipher's
// vector depends only on the key, so a setting is found by the cipher text of its name.
// A file that does not open under DateBasePassword (wrong password, damaged or foreign)
// is never deleted: it is renamed to "<Name>.unreadable-<YYYYMMDD-HHMMSS>.db" beside the
// original and a new, empty store is opened in its place. A new database file is built
// under a temporary name and linked into place only when none is there yet, so a second
// program or store opening the same new file never sees it half made.
//
// Meant for the main thread; calls from other threads are serialised, never interleaved.
// Default passwords: see StoreDefaults.h.

#include <kokit/framework/Component.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kokit {

class TKoMemTable;
class TKoQuery;
class TSqliteConnection;
class TTextCipher;

class TKoSqlite : public fw::TComponent {
public:
    explicit TKoSqlite(fw::TComponent* AOwner);
    ~TKoSqlite() override;

    const std::string& Author() const;
    const std::string& Version() const;

    const std::string& DateBasePassword() const { return FDateBasePassword; }
    /// Closes the store, re-keys its file from the current password to Value (a file
    /// that is missing or not under the current password is left alone), and opens it
    /// under Value; an empty Value keeps the file unencrypted. While loading, the re-key
    /// and the open wait for Loaded().
    void SetDateBasePassword(const std::string& Value);

    const std::string& AESPassword() const { return FAESPassword; }
    /// Settings stored under another key text are no longer found after a change.
    void SetAESPassword(const std::string& Value);

    /// How long an operation waits while another connection holds the file before it
    /// fails, in milliseconds.
    int BusyTimeout() const { return FBusyTimeout; }
    void SetBusyTimeout(int Milliseconds);

    bool Connected() const { return FConnected; }
    /// Opening creates the folder, the file and the two tables when missing. Throws
    /// ESqliteError when the file cannot be opened even after moving it aside; the store
    /// then stays closed. While loading, the open waits for Loaded().
    void SetConnected(bool Value);

    /// GetAppDir("data") + Name + ".db"; creates the "data" folder, not the file.
    std::string DateBaseFile() const;

    /// Runs every statement of the text. False when anything failed.
    bool SQL(const std::string& aSQL);
    /// Binds the query to this store and opens it on the text. False when anything failed.
    bool SQL(const std::string& aSQL, TKoQuery& aFDQuery);
    /// Fills the table with a copy of the rows of the select text, on the first row.
    /// False when anything failed; the table is then closed.
    bool SQL(const std::string& aSQL, TKoMemTable& aFDMemTable);

    /// The plain value of the setting, or the empty text when there is not exactly one row
    /// for it. Throws ESqliteError when the store is closed, and the cipher's errors when
    /// the stored value is not a cipher text.
    std::string ConfigGet(const std::string& aName);
    /// Creates or replaces the setting. False when anything failed.
    bool ConfigSet(const std::string& aNeme, const std::string& aValue);

    /// Opens the query on every entry of the history list (fields lsname, lsvalue).
    bool GetLiShi(const std::string& LiShiMingCheng, TKoQuery& AFDQuery);
    /// Records the entry in the list once; a recorded entry moves to a new row.
    bool SetLiShi(const std::string& LiShiMingCheng, const std::string& LiShiNeiRong);
    /// Removes the entry, or the whole list when LiShiNeiRong is empty; an empty list name
    /// removes nothing.
    bool DeleteLiShi(const std::string& LiShiMingCheng, const std::string& LiShiNeiRong);

protected:
    void Loaded() override;

private:
    friend class TKoQuery;
    /// Held for the whole of every operation on the connection.
    std::unique_lock<std::recursive_mutex> Lock() const {
        return std::unique_lock<std::recursive_mutex>(FMutex);
    }
    /// The open connection; throws ESqliteError when the store is closed.
    TSqliteConnection& Connection();
    TTextCipher& Cipher();

    void Open();
    void OpenConnection();
    void CreateDatabaseFile(const std::string& path) const;
    void TryChangePassword(const std::string& oldPassword, const std::string& newPassword) const;

    mutable std::recursive_mutex FMutex;
    std::string FDateBasePassword;
    std::string FAESPassword;
    int FBusyTimeout;
    std::atomic<bool> FConnected = false;
    /// While loading: the password the file was under before the first password change.
    std::optional<std::string> FPasswordBeforeLoading;
    std::unique_ptr<TSqliteConnection> FConnection;
    std::unique_ptr<TTextCipher> FCipher;
};

} // namespace kokit
