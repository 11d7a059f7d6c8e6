/*
 * Tests TKoSqlite, a component over an encrypted SQLite file data/<Name>.db under the app
 * directory. The file has two tables. Config holds settings whose names and values are EncryptText
 * hex under the AES password. LiShiJiLu holds history entries per list (lsname, lsvalue). TKoQuery
 * and TKoMemTable are filled by SQL. Other tests cover re-keying on a password change, moving
 * unopenable files aside, opening once the owner has finished loading, locks held by other
 * connections and use from several threads. Stores made by NewStore belong to FRoot and are freed
 * with it, while OtherConnection gives an unowned second connection to the same file.
 */
#include <kokit/data/KoSqlite.h>

#include <kokit/data/Cipher.h>
#include <kokit/data/KoMemTable.h>
#include <kokit/data/KoQuery.h>
#include <kokit/data/SqliteError.h>
#include <kokit/data/StoreDefaults.h>

#include "library/core/TempAppDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace kokit {
namespace {

namespace fs = std::filesystem;

// The store name, which also names the file KoSqlite.db.
constexpr char StoreName[] = "KoSqlite";
// Long enough for the engine, short enough that a test that waits it out stays fast.
constexpr int ShortBusyTimeoutMs = 20;

class KoSqliteTest : public ::testing::Test {
protected:
    /// A store named like the demo's, owned by the test's root component.
    TKoSqlite& NewStore(const std::string& name = StoreName) {
        // Created with FRoot as owner and returned by reference; tests that delete it early do so
        // through this reference.
        auto* store = new TKoSqlite(FRoot.get());
        store->SetName(name);
        return *store;
    }
    TKoSqlite& OpenStore(const std::string& name = StoreName) {
        TKoSqlite& store = NewStore(name);
        store.SetConnected(true);
        return store;
    }
    fs::path DataDir() const { return FAppDir.Path() / "data"; }
    fs::path DatabasePath(const std::string& name = StoreName) const {
        return DataDir() / (name + ".db");
    }

    /// Every row of a select, each as its fields' texts.
    static std::vector<std::vector<std::string>> Rows(TKoSqlite& store, const std::string& sql) {
        // On failure the EXPECT reports the statement and the function returns no rows, so the
        // caller's size checks fail too.
        TKoMemTable table(nullptr);
        EXPECT_TRUE(store.SQL(sql, table)) << sql;
        std::vector<std::vector<std::string>> rows;
        for (table.First(); !table.Eof(); table.Next()) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int i = 0; i < table.FieldCount(); ++i)
                row.push_back(table.Fields(i).AsString());
        }
        return rows;
    }
    /// A second connection to the same file, as another program would hold it.
    static std::unique_ptr<TKoSqlite> OtherConnection(const std::string& name = StoreName) {
        // Has no owner; the unique_ptr frees it, which closes this second connection.
        auto store = std::make_unique<TKoSqlite>(nullptr);
        store->SetName(name);
        store->SetConnected(true);
        return store;
    }
    // Gives leaf names in directory order, which is not sorted, so tests with two files pick by
    // name rather than by position.
    static std::vector<fs::path> FilesIn(const fs::path& dir) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir))
            files.push_back(entry.path().filename());
        return files;
    }

    // Declared before FRoot, so the stores owned by FRoot are freed before the temporary directory
    // is removed.
    test::TTempAppDir FAppDir;
    std::unique_ptr<fw::TComponent> FRoot = std::make_unique<fw::TComponent>(nullptr);
};

// Construction alone creates the data folder but not the database file, and leaves the store
// closed with the default passwords.
TEST_F(KoSqliteTest, StartsClosedWithTheDefaultPasswordsAndItsFileUnderData) {
    TKoSqlite& store = NewStore();
    EXPECT_FALSE(store.Connected());
    EXPECT_EQ(store.DateBasePassword(), DefaultDateBasePassword());
    EXPECT_EQ(store.AESPassword(), DefaultAESPassword());
    EXPECT_EQ(store.Version(), "(2023-03-16)2.9.0");
    EXPECT_FALSE(store.Author().empty());
    EXPECT_EQ(store.DateBaseFile(), DatabasePath().string());
    EXPECT_TRUE(fs::is_directory(DataDir()));
    EXPECT_FALSE(fs::exists(DatabasePath()));
}

TEST_F(KoSqliteTest, FirstOpenCreatesFolderFileAndBothTables) {
    TKoSqlite& store = OpenStore();
    EXPECT_TRUE(store.Connected());
    EXPECT_TRUE(fs::is_regular_file(DatabasePath()));
    const auto tables =
        Rows(store, "select name from sqlite_master where type='table' order by name");
    EXPECT_EQ(tables, (std::vector<std::vector<std::string>>{{"Config"}, {"LiShiJiLu"}}));
    // The second column of each table_info row is the column name.
    const auto columns = Rows(store, "PRAGMA table_info(LiShiJiLu)");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0][1], "lsname");
    EXPECT_EQ(columns[1][1], "lsvalue");
}

// Neither the plain SQLite header nor a table name shows in the file's bytes, so the pages are
// stored enciphered.
TEST_F(KoSqliteTest, FileIsEncrypted) {
    OpenStore().ConfigSet("name", "TOM");
    std::ifstream file(DatabasePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_FALSE(bytes.starts_with("SQLite format 3"));
    EXPECT_EQ(bytes.find("Config"), std::string::npos);
}

TEST_F(KoSqliteTest, ReopeningKeepsTablesAndTheirRows) {
    {
        TKoSqlite& store = OpenStore();
        ASSERT_TRUE(store.ConfigSet("name", "TOM"));
        ASSERT_TRUE(store.SetLiShi("Edit1", "hello"));
        store.SetConnected(false);
        EXPECT_FALSE(store.Connected());
        store.SetConnected(true);
        EXPECT_EQ(store.ConfigGet("name"), "TOM");
    }
    // Replacing the root frees the first store, so the next store opens the file afresh.
    FRoot = std::make_unique<fw::TComponent>(nullptr);
    TKoSqlite& again = OpenStore();
    EXPECT_EQ(again.ConfigGet("name"), "TOM");
    EXPECT_EQ(Rows(again, "select lsvalue from LiShiJiLu").size(), 1u);
}

TEST_F(KoSqliteTest, SettingsRoundTripAsUpperCaseHexRows) {
    TKoSqlite& store = OpenStore();
    const std::string longValue(40, 'x');
    EXPECT_TRUE(store.ConfigSet("name", "TOM"));
    EXPECT_TRUE(store.ConfigSet("姓名", "张三"));
    EXPECT_TRUE(store.ConfigSet("long", longValue));
    EXPECT_EQ(store.ConfigGet("name"), "TOM");
    EXPECT_EQ(store.ConfigGet("姓名"), "张三");
    EXPECT_EQ(store.ConfigGet("long"), longValue);
    EXPECT_EQ(store.ConfigGet("never set"), "");

    // Every stored cell must be one or more 32-digit blocks of upper-case hex.
    const std::regex upperHexBlocks("([0-9A-F]{32})+");
    const auto rows = Rows(store, "select Configname, Configvalue from Config");
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        for (const std::string& cell : row)
            EXPECT_TRUE(std::regex_match(cell, upperHexBlocks)) << cell;
    EXPECT_EQ(rows[0][0], EncryptText("name", DefaultAESPassword()));
    EXPECT_EQ(rows[0][1], EncryptText("TOM", DefaultAESPassword()));
    // 40 bytes need three 16-byte blocks, and 3 × 32 gives 96 digits.
    EXPECT_EQ(rows[2][1].size(), 96u) << "40 bytes fill three blocks";
}

// A second Set of the same name updates its row instead of adding another.
TEST_F(KoSqliteTest, SettingTheSameNameTwiceKeepsOneRowWithTheSecondValue) {
    TKoSqlite& store = OpenStore();
    EXPECT_TRUE(store.ConfigSet("height", "170cm"));
    EXPECT_TRUE(store.ConfigSet("height", "180cm"));
    EXPECT_EQ(store.ConfigGet("height"), "180cm");
    EXPECT_EQ(Rows(store, "select * from Config").size(), 1u);
}

// Names are enciphered with the current AES password, so under a new one the old row does not
// match. Both rows stay, and switching back finds TOM again.
TEST_F(KoSqliteTest, ChangingTheAesPasswordHidesEarlierSettings) {
    TKoSqlite& store = OpenStore();
    store.ConfigSet("name", "TOM");
    store.SetAESPassword("another key text");
    EXPECT_EQ(store.ConfigGet("name"), "");
    store.ConfigSet("name", "JERRY");
    EXPECT_EQ(store.ConfigGet("name"), "JERRY");
    store.SetAESPassword(DefaultAESPassword());
    EXPECT_EQ(store.ConfigGet("name"), "TOM");
}

TEST_F(KoSqliteTest, ValueThatIsNoCipherTextRaisesFromConfigGet) {
    TKoSqlite& store = OpenStore();
    const std::string name = EncryptText("broken", store.AESPassword());
    // Writes a row with a proper enciphered name and a value that is not hex.
    ASSERT_TRUE(store.SQL("insert into Config values('" + name + "', 'not hex')"));
    // Unlike ConfigFileGet, which falls back to the default, ConfigGet lets the hex error through.
    EXPECT_THROW(store.ConfigGet("broken"), EConvertError);
}

// Before connecting, only ConfigGet throws; writes, deletes, SQL and history reads answer false,
// and no file is created.
TEST_F(KoSqliteTest, ClosedStoreRaisesOnReadAndAnswersFalseElsewhere) {
    TKoSqlite& store = NewStore();
    EXPECT_THROW(store.ConfigGet("name"), ESqliteError);
    EXPECT_FALSE(store.ConfigSet("name", "TOM"));
    EXPECT_FALSE(store.SetLiShi("Edit1", "x"));
    EXPECT_FALSE(store.DeleteLiShi("Edit1", "x"));
    EXPECT_FALSE(store.SQL("select 1"));
    TKoQuery query(nullptr);
    EXPECT_FALSE(store.GetLiShi("Edit1", query));
    EXPECT_FALSE(fs::exists(DatabasePath()));
}

// After these four sets there are three rows: apple and pear in Edit1, apple in Edit2. Deleting
// pear leaves two. An empty list name deletes nothing, and an empty value deletes the whole Edit1
// list.
TEST_F(KoSqliteTest, HistoryKeepsOneRowPerEntryAndDeletesEntriesOrLists) {
    TKoSqlite& store = OpenStore();
    EXPECT_TRUE(store.SetLiShi("Edit1", "apple"));
    EXPECT_TRUE(store.SetLiShi("Edit1", "pear"));
    EXPECT_TRUE(store.SetLiShi("Edit1", "apple"));
    EXPECT_TRUE(store.SetLiShi("Edit2", "apple"));

    TKoQuery query(nullptr);
    ASSERT_TRUE(store.GetLiShi("Edit1", query));
    EXPECT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("lsname").AsString(), "Edit1");

    EXPECT_TRUE(store.DeleteLiShi("Edit1", "pear"));
    ASSERT_TRUE(store.GetLiShi("Edit1", query));
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("lsvalue").AsString(), "apple");

    EXPECT_TRUE(store.DeleteLiShi("", "apple"));
    EXPECT_EQ(Rows(store, "select * from LiShiJiLu").size(), 2u)
        << "an empty list name removes nothing";

    EXPECT_TRUE(store.DeleteLiShi("Edit1", ""));
    ASSERT_TRUE(store.GetLiShi("Edit1", query));
    EXPECT_EQ(query.RecordCount(), 0);
    EXPECT_TRUE(query.Eof());
    ASSERT_TRUE(store.GetLiShi("Edit2", query));
    EXPECT_EQ(query.RecordCount(), 1);
}

// Quotes and statement text in an entry are stored as data: the entry reads back unchanged and
// Config still exists.
TEST_F(KoSqliteTest, HistoryKeepsEntriesUnchangedIncludingQuotes) {
    TKoSqlite& store = OpenStore();
    const std::string entry = "  O'Brien \"x\"; DROP TABLE Config; --  ";
    EXPECT_TRUE(store.SetLiShi("Edit1", entry));
    TKoQuery query(nullptr);
    ASSERT_TRUE(store.GetLiShi("Edit1", query));
    EXPECT_EQ(query.FieldByName("lsvalue").AsString(), entry);
    EXPECT_EQ(Rows(store, "select name from sqlite_master where name='Config'").size(), 1u);
}

TEST_F(KoSqliteTest, SqlOverloadsExecuteQueryAndCopy) {
    TKoSqlite& store = OpenStore();
    // This overload without a dataset runs several statements in one call.
    EXPECT_TRUE(store.SQL("create table t(id integer primary key, name text, score real);"
                          "insert into t(name, score) values('a', 1.5), ('b', 2), ('c', null)"));

    TKoQuery query(nullptr);
    ASSERT_TRUE(store.SQL("select * from t order by id", query));
    // Filling a query binds it to the store it came from.
    EXPECT_EQ(query.Store(), &store);
    EXPECT_EQ(query.RecordCount(), 3);
    // Field names match regardless of case; an unknown name throws EDataSetError.
    EXPECT_EQ(query.FieldByName("NAME").AsString(), "a");
    EXPECT_EQ(query.FieldByName("score").AsFloat(), 1.5);
    EXPECT_THROW(query.FieldByName("missing"), EDataSetError);

    TKoMemTable table(nullptr);
    ASSERT_TRUE(store.SQL("select name, score from t where id > 1 order by id", table));
    EXPECT_TRUE(table.Active());
    // The copy is opened on its first record; the null score of 'c' reads as IsNull.
    EXPECT_EQ(table.RecNo(), 1);
    EXPECT_EQ(table.FieldByName("name").AsString(), "b");
    table.Next();
    EXPECT_TRUE(table.FieldByName("score").IsNull());
    EXPECT_FALSE(table.Eof());
    table.Next();
    EXPECT_TRUE(table.Eof());

    store.SetConnected(false);
    // The table holds its own copy of the rows, so it can still be read after the store closes.
    EXPECT_EQ(table.RecordCount(), 2) << "the copy outlives the connection";
}

TEST_F(KoSqliteTest, InvalidSqlAnswersFalseAndLeavesDataSetsClosed) {
    TKoSqlite& store = OpenStore();
    TKoMemTable table(nullptr);
    ASSERT_TRUE(store.SQL("select * from Config", table));
    // A failed fill closes the table even though it was open, and it leaves no fields.
    EXPECT_FALSE(store.SQL("selec nonsense", table));
    EXPECT_FALSE(table.Active());
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_FALSE(store.SQL("select * from no_such_table", table));
    // Unlike SQL without a dataset, filling a dataset accepts only one statement.
    EXPECT_FALSE(store.SQL("select 1; select 2", table)) << "one statement only";

    TKoQuery query(nullptr);
    EXPECT_FALSE(store.SQL("update", query));
    EXPECT_FALSE(query.Active());
    EXPECT_FALSE(store.SQL("insert into nowhere values(1)"));
}

// An edited query row is posted back to the one Config row it came from, and the other row is left
// unchanged.
TEST_F(KoSqliteTest, QueryPostsTheEditedRowToItsTable) {
    TKoSqlite& store = OpenStore();
    store.ConfigSet("name", "TOM");
    store.ConfigSet("other", "x");
    TKoQuery query(nullptr);
    const std::string name = EncryptText("name", store.AESPassword());
    ASSERT_TRUE(store.SQL("select * from Config where Configname='" + name + "'", query));
    query.Edit();
    EXPECT_EQ(query.State(), TDataSetState::Edit);
    query.SetFieldByName("Configvalue", EncryptText("JERRY", store.AESPassword()));
    query.Post();
    EXPECT_EQ(query.State(), TDataSetState::Browse);
    EXPECT_EQ(store.ConfigGet("name"), "JERRY");
    EXPECT_EQ(store.ConfigGet("other"), "x");

    query.Edit();
    query.SetFieldByName("Configvalue", "dropped");
    // Cancel restores the row as it was read; setting a field outside Edit state throws.
    query.Cancel();
    EXPECT_EQ(query.FieldByName("Configvalue").AsString(),
              EncryptText("JERRY", store.AESPassword()));
    EXPECT_THROW(query.SetFieldByName("Configvalue", "x"), EDataSetError) << "not in edit state";
}

// Table n has no key, so Post finds the row by its old values. a='1' is unique and is updated when
// Next moves on. The next row, ('2','x'), has an identical twin, so its Post throws and the change
// is rolled back. The computed column ab has no table column to write to.
TEST_F(KoSqliteTest, PostFindsRowsWithoutAKeyByTheirOldValuesAndRefusesAmbiguity) {
    TKoSqlite& store = OpenStore();
    ASSERT_TRUE(store.SQL(
        "create table n(a text, b text); insert into n values('1','x'), ('2','x'), ('2','x')"));
    TKoQuery query(nullptr);
    ASSERT_TRUE(store.SQL("select a, b, a || b as ab from n order by a", query));
    query.Edit();
    query.SetFieldByName("b", "y");
    query.Next(); // moving on posts the edit
    EXPECT_EQ(Rows(store, "select b from n where a='1'")[0][0], "y");

    query.Edit();
    query.SetFieldByName("b", "z");
    EXPECT_THROW(query.Post(), EDataSetError) << "two identical rows";
    EXPECT_EQ(Rows(store, "select * from n where b='z'").size(), 0u) << "undone";
    query.Cancel();

    query.Edit();
    query.SetFieldByName("ab", "computed");
    EXPECT_THROW(query.Post(), EDataSetError);
}

// Each :name in the text needs a parameter; names match regardless of case ("name" fills :Name). A
// parameter that the text does not use also makes Open throw.
TEST_F(KoSqliteTest, QueryParametersMustMatchTheText) {
    TKoSqlite& store = OpenStore();
    store.SetLiShi("Edit1", "a");
    TKoQuery query(nullptr);
    query.SetStore(&store);
    query.SetSQL("select * from LiShiJiLu where lsname=:Name");
    EXPECT_THROW(query.Open(), EDataSetError);
    query.SetParam("name", "Edit1");
    query.Open();
    EXPECT_EQ(query.RecordCount(), 1);
    query.SetSQL("select * from LiShiJiLu");
    query.SetParam("unused", "x");
    EXPECT_THROW(query.Open(), EDataSetError);
}

// Deleting the store unbinds the query, and opening it then throws.
TEST_F(KoSqliteTest, QueryOfAFreedStoreIsUnbound) {
    TKoQuery query(nullptr);
    {
        TKoSqlite& store = OpenStore();
        ASSERT_TRUE(store.GetLiShi("Edit1", query));
        delete &store;
    }
    EXPECT_EQ(query.Store(), nullptr);
    EXPECT_THROW(query.Open(), EDataSetError);
}

// Re-keying happens in place: the store stays connected, the data remains and no second file
// appears. A new store with the built-in password then cannot open the file, so it sets that file
// aside and starts empty, giving two files.
TEST_F(KoSqliteTest, PasswordChangeReKeysTheFileInPlace) {
    TKoSqlite& store = OpenStore();
    store.ConfigSet("name", "TOM");
    store.SetDateBasePassword("a new password");
    EXPECT_TRUE(store.Connected());
    EXPECT_EQ(store.ConfigGet("name"), "TOM");
    EXPECT_EQ(FilesIn(DataDir()), std::vector<fs::path>{"KoSqlite.db"});
    delete &store;

    TKoSqlite& withOldPassword = OpenStore(); // the old password no longer opens the file
    EXPECT_EQ(withOldPassword.ConfigGet("name"), "");
    EXPECT_EQ(FilesIn(DataDir()).size(), 2u);
}

// An empty password leaves a plain SQLite file with the standard header; setting a password again
// re-keys it with the data kept.
TEST_F(KoSqliteTest, PasswordChangeToAndFromNoPasswordKeepsTheData) {
    TKoSqlite& store = OpenStore();
    store.ConfigSet("name", "TOM");
    store.SetDateBasePassword("");
    EXPECT_EQ(store.ConfigGet("name"), "TOM");
    std::ifstream plain(DatabasePath(), std::ios::binary);
    std::string header(15, '\0');
    plain.read(header.data(), 15);
    EXPECT_EQ(header, "SQLite format 3");
    store.SetDateBasePassword("secret again");
    EXPECT_EQ(store.ConfigGet("name"), "TOM");
    EXPECT_EQ(FilesIn(DataDir()), std::vector<fs::path>{"KoSqlite.db"});
}

TEST_F(KoSqliteTest, UnopenableFileIsMovedAsideAndANewStoreOpens) {
    {
        TKoSqlite& store = NewStore();
        store.SetDateBasePassword("first password"); // creates the file under it
        store.ConfigSet("name", "TOM");
        delete &store;
    }
    // The file made under "first password" cannot be opened here, so it is renamed and a fresh
    // store is created in its place.
    TKoSqlite& store = OpenStore(); // the built-in password does not open that file
    EXPECT_TRUE(store.Connected());
    EXPECT_EQ(store.ConfigGet("name"), "");
    EXPECT_TRUE(store.ConfigSet("fresh", "1"));

    const auto files = FilesIn(DataDir());
    ASSERT_EQ(files.size(), 2u);
    // Picks the renamed file whatever order the directory lists them in.
    const fs::path aside = files[0] == "KoSqlite.db" ? files[1] : files[0];
    // The aside name keeps the store name and adds "unreadable-", eight digits, a dash and six
    // digits.
    EXPECT_TRUE(
        std::regex_match(aside.string(), std::regex(R"(KoSqlite\.unreadable-\d{8}-\d{6}\.db)")))
        << aside;

    // The file moved aside still holds the data under its own password.
    fs::copy_file(DataDir() / aside, DatabasePath("Recovered"));
    // Copying the aside file under another store name and opening it with its own password shows
    // that nothing in it was lost.
    TKoSqlite& recovered = NewStore("Recovered");
    recovered.SetDateBasePassword("first password");
    EXPECT_EQ(recovered.ConfigGet("name"), "TOM");
}

// 4096 'x' bytes are no database; the file is moved aside unchanged, byte for byte, and a new
// store opens.
TEST_F(KoSqliteTest, DamagedFileIsMovedAside) {
    fs::create_directories(DataDir());
    const std::string damaged(4096, 'x');
    std::ofstream(DatabasePath(), std::ios::binary) << damaged;
    TKoSqlite& store = OpenStore();
    EXPECT_TRUE(store.Connected());
    EXPECT_TRUE(store.ConfigSet("name", "TOM"));
    for (const fs::path& file : FilesIn(DataDir())) {
        if (file == "KoSqlite.db") continue;
        std::ifstream aside(DataDir() / file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged) << file;
    }
    EXPECT_EQ(FilesIn(DataDir()).size(), 2u);
}

TEST_F(KoSqliteTest, LoadedStoreOpensWhenItsOwnerFinishedLoading) {
    {
        // A file left under the built-in password by an earlier run.
        TKoSqlite& store = OpenStore();
        store.ConfigSet("name", "TOM");
        delete &store;
    }
    TKoSqlite* store = nullptr;
    {
        // While the owner is loading, SetConnected(true) only records the wish, so writes fail
        // until the scope ends.
        fw::TLoadingScope loading(FRoot.get());
        store = &NewStore();
        store->SetDateBasePassword("stored password 15");
        store->SetAESPassword(DefaultAESPassword());
        store->SetConnected(true);
        EXPECT_FALSE(store->ConfigSet("x", "y")) << "not open before loading ends";
    }
    // When loading ends the store opens. A file under the built-in password is re-keyed to the
    // stored password rather than moved aside.
    EXPECT_TRUE(store->Connected());
    EXPECT_EQ(store->ConfigGet("name"), "TOM")
        << "re-keyed to the stored password, not moved aside";
    EXPECT_EQ(FilesIn(DataDir()), std::vector<fs::path>{"KoSqlite.db"});
}

// A stored false keeps the store closed after loading, and no file is created.
TEST_F(KoSqliteTest, LoadedStoreStaysClosedWhenConnectedWasStoredFalse) {
    TKoSqlite* store = nullptr;
    {
        fw::TLoadingScope loading(FRoot.get());
        store = &NewStore();
        store->SetDateBasePassword("stored password 15");
        store->SetConnected(false);
    }
    EXPECT_FALSE(store->Connected());
    EXPECT_FALSE(fs::exists(DatabasePath()));
}

TEST_F(KoSqliteTest, WriteThatCannotCommitIsUndoneAndLaterWritesReachTheFile) {
    TKoSqlite& store = OpenStore();
    // With a 20 ms busy wait, the writes give up quickly while the reader holds its transaction.
    store.SetBusyTimeout(ShortBusyTimeoutMs);
    const auto reader = OtherConnection();
    // An open read transaction on the other connection keeps this store's writes from committing.
    ASSERT_TRUE(reader->SQL("BEGIN; SELECT count(*) FROM LiShiJiLu"));
    EXPECT_FALSE(store.SetLiShi("Edit1", "lost")) << "the reader keeps the file from changing";
    EXPECT_FALSE(store.ConfigSet("lost", "1"));
    ASSERT_TRUE(reader->SQL("COMMIT"));

    // After COMMIT, writes succeed and are visible to the other connection. Reopening shows the
    // refused writes were undone rather than held back.
    EXPECT_TRUE(store.SetLiShi("Edit1", "kept"));
    EXPECT_TRUE(store.ConfigSet("name", "TOM"));
    EXPECT_EQ(Rows(*reader, "select lsvalue from LiShiJiLu"),
              (std::vector<std::vector<std::string>>{{"kept"}}))
        << "what answered true is visible to other connections";
    EXPECT_EQ(reader->ConfigGet("name"), "TOM");

    store.SetConnected(false);
    store.SetConnected(true);
    EXPECT_EQ(store.ConfigGet("name"), "TOM");
    EXPECT_EQ(store.ConfigGet("lost"), "");
    EXPECT_EQ(Rows(store, "select lsvalue from LiShiJiLu").size(), 1u);
}

// The store's default busy wait must outlast the 50 ms during which the other connection holds its
// read lock.
TEST_F(KoSqliteTest, WriteWaitsForAShortLockOfAnotherConnection) {
    TKoSqlite& store = OpenStore();
    const auto reader = OtherConnection();
    ASSERT_TRUE(reader->SQL("BEGIN; SELECT count(*) FROM Config"));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        reader->SQL("COMMIT");
    });
    EXPECT_TRUE(store.ConfigSet("name", "TOM"));
    release.join();
    EXPECT_EQ(reader->ConfigGet("name"), "TOM");
}

// Each round starts with no data folder. Two stores open the new file on two threads at the same
// moment, and each writes one setting. Three rounds give the race more chances to show.
TEST_F(KoSqliteTest, StoresOpeningANewFileAtOnceShareOneComplete) {
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        fs::remove_all(DataDir());
        std::vector<std::unique_ptr<TKoSqlite>> stores;
        for (int i = 0; i < 2; ++i) {
            stores.push_back(std::make_unique<TKoSqlite>(nullptr));
            stores.back()->SetName(StoreName);
        }
        // The latch releases both threads together, so their opens overlap.
        std::latch start(2);
        std::vector<std::thread> openers;
        for (int i = 0; i < 2; ++i)
            openers.emplace_back([&, i] {
                start.arrive_and_wait();
                stores[std::size_t(i)]->SetConnected(true);
                stores[std::size_t(i)]->ConfigSet("opener" + std::to_string(i), "1");
            });
        for (std::thread& opener : openers)
            opener.join();
        // Freeing both stores closes their connections before the folder is checked.
        stores.clear();

        EXPECT_EQ(FilesIn(DataDir()), std::vector<fs::path>{"KoSqlite.db"})
            << "nothing moved aside, no half-made file left, in round " << round;
        TKoSqlite& store = OpenStore();
        EXPECT_EQ(store.ConfigGet("opener0"), "1") << "round " << round;
        EXPECT_EQ(store.ConfigGet("opener1"), "1") << "round " << round;
        delete &store;
    }
}

// One store is used by two threads at once, each writing 40 history entries and 40 settings to its
// own list. The totals of 80 rows per table show that no write was lost.
TEST_F(KoSqliteTest, OneStoreServesTwoThreadsWithoutLosingWrites) {
    TKoSqlite& store = OpenStore();
    ASSERT_TRUE(store.SQL("PRAGMA synchronous=OFF")); // no disk flush per write: fast
    constexpr int WritesPerThread = 40;
    std::latch start(2);
    auto writer = [&](const std::string& list) {
        start.arrive_and_wait();
        for (int i = 0; i < WritesPerThread; ++i) {
            const std::string entry = std::to_string(i);
            EXPECT_TRUE(store.SetLiShi(list, entry));
            EXPECT_TRUE(store.ConfigSet(list + entry, entry));
            EXPECT_EQ(store.ConfigGet(list + entry), entry);
            TKoQuery query(nullptr);
            EXPECT_TRUE(store.GetLiShi(list, query));
        }
    };
    std::thread other(writer, "Edit2");
    writer("Edit1");
    other.join();
    EXPECT_EQ(Rows(store, "select * from LiShiJiLu").size(), std::size_t(2 * WritesPerThread));
    EXPECT_EQ(Rows(store, "select * from Config").size(), std::size_t(2 * WritesPerThread));
}

} // namespace
} // namespace kokit
