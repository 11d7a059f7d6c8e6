// TKoSqlite's settings and history operations against the same SQL statements, with the
// same enciphered parameter values, issued straight through SQLCipher's C API with
// statements prepared once. The store should reach at least 0.8 of the direct figure;
// the ratios are printed after the runs. The files live in /dev/shm when there is one,
// so that disk latency does not hide the store's own cost.

#include <kokit/core/AppPaths.h>
#include <kokit/data/Cipher.h>
#include <kokit/data/KoQuery.h>
#include <kokit/data/KoSqlite.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Password keys both databases through sqlite3_key, and AesKey is the key EncryptText uses for the
// direct store's setting, so both stores hold enciphered setting text.
constexpr char Password[] = "bench database password";
constexpr char AesKey[] = "bench settings key";
constexpr char SettingName[] = "window height";
constexpr char SettingValue[] = "708 units, last used on the desktop";
constexpr char HistoryList[] = "Edit1";
// Setup adds this many history entries, and BM_GetLiShi stops with an error when a list does not
// hold exactly this many rows.
constexpr int HistoryEntries = 10;
// The least allowed ratio of the store's rate to the direct rate, which main applies to all four
// operations.
constexpr double Goal = 0.8;
constexpr int Batch = 32; // operations timed together, against clock-reading noise

// Config is keyed on Configname and LiShiJiLu on the pair (lsname, lsvalue), so a name has at most
// one setting and a list holds each entry once; SQLite does not enforce the lengths given in
// TEXT(n).
constexpr char CreateTablesSql[] = "CREATE TABLE \"Config\" ("
                                   "  \"Configname\" TEXT(500) NOT NULL DEFAULT '',"
                                   "  \"Configvalue\" TEXT(2000) DEFAULT '',"
                                   "  PRIMARY KEY (\"Configname\")"
                                   ");"
                                   "CREATE TABLE \"LiShiJiLu\" ("
                                   "  \"lsname\" TEXT(50) NOT NULL DEFAULT '',"
                                   "  \"lsvalue\" TEXT(200)  NOT NULL DEFAULT '',"
                                   "  PRIMARY KEY (\"lsname\", \"lsvalue\")"
                                   ");";

// The process id keeps simultaneous runs apart, and every call rebuilds the same path, so setup
// and teardown agree without storing it.
fs::path BenchDir() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("kokit-sqlite-bench-" + std::to_string(getpid()));
}

// Each index gives distinct text, so the entries of one list never collide on the history table's
// key.
std::string HistoryEntry(int index) {
    return "earlier input number " + std::to_string(index);
}

/// The reference: the store's statements, prepared once, called directly.
class TDirectStore {
public:
    // The file is keyed before any other statement touches it, then both tables are created, so
    // the file must not already hold them. Any failure throws with SQLite's message. The
    // statements are then prepared once and reused for the object's whole life.
    explicit TDirectStore(const fs::path& path) {
        if (sqlite3_open(path.c_str(), &FDb) != SQLITE_OK ||
            sqlite3_key(FDb, Password, int(sizeof Password - 1)) != SQLITE_OK ||
            sqlite3_exec(FDb, CreateTablesSql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("direct store: ") + sqlite3_errmsg(FDb));
        FLookup = Prepare("select * from Config where Configname=:a");
        FInsert = Prepare("insert into Config (Configname,Configvalue) values(:a,:b)");
        FUpdate = Prepare("update Config set Configvalue=:b where Configname=:a");
        FHistory = Prepare("select * from LiShiJiLu where lsname=:a");
        FRemove = Prepare("delete  from LiShiJiLu where lsname=:a and lsvalue=:b ");
        FAdd = Prepare("insert into LiShiJiLu (lsname,lsvalue) values(:a,:b)");
        FSavepoint = Prepare("SAVEPOINT kokit_store");
        FRelease = Prepare("RELEASE kokit_store");
    }
    // Every prepared statement is finalized before the connection closes, since sqlite3_close
    // refuses a connection that still has unfinalized statements.
    ~TDirectStore() {
        for (sqlite3_stmt* statement : FStatements)
            sqlite3_finalize(statement);
        sqlite3_close(FDb);
    }
    // Copying is deleted because a copy would finalize and close the same handles a second time.
    TDirectStore(const TDirectStore&) = delete;
    TDirectStore& operator=(const TDirectStore&) = delete;

    // A lookup picks the write: exactly one row for the name means update, and no row means
    // insert. For example, the call in setup finds nothing and inserts, and every later benchmark
    // call finds that row and updates it.
    void ConfigSet(const std::string& name, const std::string& value) {
        Bind(FLookup, ":a", name);
        const bool single =
            sqlite3_step(FLookup) == SQLITE_ROW && sqlite3_step(FLookup) != SQLITE_ROW;
        sqlite3_reset(FLookup);
        sqlite3_stmt* write = single ? FUpdate : FInsert;
        Bind(write, ":a", name);
        Bind(write, ":b", value);
        Run(write);
    }
    // Returns the Configvalue column, index 1 of select *, only when the name has exactly one row;
    // no row, or more than one, gives an empty string.
    std::string ConfigGet(const std::string& name) {
        Bind(FLookup, ":a", name);
        std::string value;
        if (sqlite3_step(FLookup) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(FLookup, 1));
            if (sqlite3_step(FLookup) == SQLITE_ROW) value.clear();
        }
        sqlite3_reset(FLookup);
        return value;
    }
    // Removes the entry, then inserts it again, so adding an entry that already exists still
    // leaves one row. The savepoint makes the delete and the insert one unit of work.
    void SetLiShi(const std::string& list, const std::string& entry) {
        Run(FSavepoint);
        for (sqlite3_stmt* statement : {FRemove, FAdd}) {
            Bind(statement, ":a", list);
            Bind(statement, ":b", entry);
            Run(statement);
        }
        Run(FRelease);
    }
    // Collects every (lsname, lsvalue) row of the list in the order SQLite returns them; an
    // unknown list gives an empty vector.
    std::vector<std::pair<std::string, std::string>> GetLiShi(const std::string& list) {
        Bind(FHistory, ":a", list);
        std::vector<std::pair<std::string, std::string>> rows;
        while (sqlite3_step(FHistory) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(FHistory, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(FHistory, 1)));
        sqlite3_reset(FHistory);
        return rows;
    }

private:
    // Records each statement in FStatements so the destructor can finalize it; a statement that
    // fails to prepare throws instead.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(FDb, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("direct store: ") + sqlite3_errmsg(FDb));
        FStatements.push_back(statement);
        return statement;
    }
    // The placeholder is looked up by name, so one Bind serves statements where :a and :b sit in
    // different positions, as in the update and the insert. SQLITE_TRANSIENT makes SQLite copy the
    // text, so temporaries may be passed.
    static void Bind(sqlite3_stmt* statement, const char* name, const std::string& value) {
        sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, name), value.data(),
                          int(value.size()), SQLITE_TRANSIENT);
    }
    // The step's result is not checked; the reset readies the statement for its next binding.
    static void Run(sqlite3_stmt* statement) {
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }

    sqlite3* FDb = nullptr;
    std::vector<sqlite3_stmt*> FStatements;
    // These alias entries of FStatements, which owns them for finalization.
    sqlite3_stmt *FLookup, *FInsert, *FUpdate, *FHistory, *FRemove, *FAdd, *FSavepoint, *FRelease;
};

/// Both stores, filled alike, in a private directory removed at the end.
struct TBenchStores {
    // Starts from an empty directory, removing any left under the same process id, and points the
    // app's paths at it before either database is opened.
    TBenchStores() {
        fs::remove_all(BenchDir());
        fs::create_directories(BenchDir());
        kokit::SetAppDirForTesting(BenchDir().string());
        Store.SetName("BenchStore");
        Store.SetDateBasePassword(Password);
        Store.SetAESPassword(AesKey);
        // Beside the store's file, so that both paths cost the same to look up.
        Direct = std::make_unique<TDirectStore>(kokit::GetAppDir("data") + "direct.db");
        Store.ConfigSet(SettingName, SettingValue);
        // The direct store receives the name and value already enciphered with AesKey, while the
        // store gets plain text and the key. EncipheredName and EncipheredValue are declared
        // before Store and Direct, so they are set before this body runs.
        Direct->ConfigSet(EncipheredName, EncipheredValue);
        // Both lists get the same entries, which the history benchmarks rewrite and count.
        for (int i = 0; i < HistoryEntries; ++i) {
            Store.SetLiShi(HistoryList, HistoryEntry(i));
            Direct->SetLiShi(HistoryList, HistoryEntry(i));
        }
    }
    // Both connections close before the directory is removed, and the app directory is reset so
    // later code does not use the removed path.
    ~TBenchStores() {
        Direct.reset();
        Store.SetConnected(false);
        kokit::SetAppDirForTesting({});
        fs::remove_all(BenchDir());
    }

    const std::string EncipheredName = kokit::EncryptText(SettingName, AesKey);
    const std::string EncipheredValue = kokit::EncryptText(SettingValue, AesKey);
    kokit::TKoSqlite Store{nullptr};
    std::unique_ptr<TDirectStore> Direct;
};

// Built on the first benchmark's first call and shared by all four benchmarks, which run in
// registration order, so BM_GetLiShi sees the lists as BM_SetLiShi left them.
TBenchStores& Stores() {
    static TBenchStores stores;
    return stores;
}

/// Times the store and the direct reference in alternating batches of the same work, so
/// that both meet the same load of the machine, and reports both rates and their ratio.
template <typename StoreOperation, typename DirectOperation>
void CompareInBatches(benchmark::State& state, StoreOperation store, DirectOperation direct) {
    using Clock = std::chrono::steady_clock;
    // Totals over all batches. call counts the operations of one side, since both sides run the
    // same number.
    Clock::duration storeTime{}, directTime{};
    int call = 0;
    // Each operation receives a running index, call + i, so per-call data such as the history
    // entry can vary from batch to batch.
    const auto timeBatch = [&call](auto& operation) {
        const auto start = Clock::now();
        for (int i = 0; i < Batch; ++i)
            operation(call + i);
        return Clock::now() - start;
    };
    for (auto _ : state) {
        const bool storeFirst = call / Batch % 2 == 0; // neither always meets a warmer cache
        // With Batch 32, the iteration at call 0 times the store first, while call 32 gives 32 /
        // 32 % 2 == 1, so the direct side goes first.
        if (storeFirst) storeTime += timeBatch(store);
        directTime += timeBatch(direct);
        if (!storeFirst) storeTime += timeBatch(store);
        call += Batch;
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    // Both rates divide the same count by each side's total time. The ratio is direct time over
    // store time, which equals store rate over direct rate: 1.25 s for the store and 1.0 s
    // directly give 0.8, exactly the goal.
    state.counters["store_op/s"] = call / seconds(storeTime);
    state.counters["direct_op/s"] = call / seconds(directTime);
    state.counters["ratio"] = seconds(directTime) / seconds(storeTime);
}

// The setting exists since setup, so the direct side takes the update path on every call.
void BM_ConfigSet(benchmark::State& state) {
    TBenchStores& stores = Stores();
    CompareInBatches(
        state,
        [&](int) { benchmark::DoNotOptimize(stores.Store.ConfigSet(SettingName, SettingValue)); },
        [&](int) { stores.Direct->ConfigSet(stores.EncipheredName, stores.EncipheredValue); });
}

void BM_ConfigGet(benchmark::State& state) {
    TBenchStores& stores = Stores();
    CompareInBatches(
        state, [&](int) { benchmark::DoNotOptimize(stores.Store.ConfigGet(SettingName)); },
        [&](int) { benchmark::DoNotOptimize(stores.Direct->ConfigGet(stores.EncipheredName)); });
}

void BM_SetLiShi(benchmark::State& state) {
    TBenchStores& stores = Stores();
    CompareInBatches(
        state,
        [&](int i) {
            // i % HistoryEntries cycles through the entries setup added, so each call deletes and
            // reinserts an existing row and the list stays at HistoryEntries rows.
            benchmark::DoNotOptimize(
                stores.Store.SetLiShi(HistoryList, HistoryEntry(i % HistoryEntries)));
        },
        [&](int i) { stores.Direct->SetLiShi(HistoryList, HistoryEntry(i % HistoryEntries)); });
}

void BM_GetLiShi(benchmark::State& state) {
    TBenchStores& stores = Stores();
    // One query object serves every call of the store side.
    kokit::TKoQuery query(nullptr);
    CompareInBatches(
        state,
        [&](int) {
            // A failed read or a wrong row count stops the run with an error, so wrong work is not
            // timed as if it were right.
            if (!stores.Store.GetLiShi(HistoryList, query) || query.RecordCount() != HistoryEntries)
                state.SkipWithError("the store's history is wrong");
        },
        [&](int) {
            if (stores.Direct->GetLiShi(HistoryList).size() != HistoryEntries)
                state.SkipWithError("the direct history is wrong");
        });
}

// Medians of several runs, so that one disturbed run does not decide a ratio.
constexpr int Repetitions = 5;
BENCHMARK(BM_ConfigSet)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConfigGet)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetLiShi)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_GetLiShi)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    using namespace kokit::bench;
    std::vector<TComparison> comparisons;
    // Each operation's store_op/s counter is compared with its direct_op/s counter; these are
    // rates, so Goal is a lower bound.
    for (const char* operation : {"BM_ConfigSet", "BM_ConfigGet", "BM_SetLiShi", "BM_GetLiShi"})
        comparisons.push_back({std::string(operation) + ": store over direct SQL, operations/s",
                               {operation, "store_op/s"},
                               TMeasure{operation, "direct_op/s"},
                               TGoal::AtLeast,
                               Goal});
    return RunWithRatios(argc, argv, std::move(comparisons));
}
