/*
 * Builds demo screen 23, which works against the main screen's KoSqlite through Store(). Store()
 * shows a message and returns nullptr when there is no store, and every handler then returns at
 * once. The entries save three settings, read them back into the memo, and run SQL into a query
 * and an in-memory table around a test row. The last entry backs up the database file. The backup
 * disconnects the store, copies the file into the app's "back" folder under a name built from
 * BackupTime, and reconnects. The reconnect is attempted whether or not the copy succeeded.
 */
#include "Unit23.h"

#include "ScreenEntries.h"
#include "ScreenRegistry.h"
#include "StoreBackup.h"
#include "Unit1.h"

#include <kokit/core/AppPaths.h>
#include <kokit/framework/Application.h>

#include <chrono>
#include <utility>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {

const TScreenRegistration kRegistration{23, [](TComponent* owner) { return new TForm23(owner); }};

constexpr float kMemoHeight = 250;
constexpr char kTestName[] = "测试值";

/// What "保存3个设置值" saves and "取出上面保存的设置值" reads back.
constexpr std::pair<const char*, const char*> kSettings[] = {
    {"name", "TOM"}, {"姓名", "张三"}, {"身高", "180cm"}};

constexpr TScreenEntryDef kEntries[] = {
    {"KoButton35", "保存3个设置值"},
    {"KoButton3", "取出上面保存的设置值"},
    {"KoButton1", "修改为新的密码"},
    {"KoButton2", "操作数据库"},
    {"KoButton4", "备份数据库"},
};

const std::vector<std::string> kExplanation = {
    "1、控件会在程序目录的data文件夹里建立数据库文件，文件名为控件的名字加上“.db”。",
    "2、数据库文件用密码加密，设置值另外再加密保存，别人拿到文件也看不到内容。",
    "3、程序升级时数据库文件保留不变，卸载程序时才会一起删除。",
    "4、建议把控件放在一个所有窗体都能访问的窗体或数据模块上，全程序共用一个。",
};

} // namespace

TForm23::TForm23(TComponent* AOwner) : TDemoScreen(AOwner, 23) {
    // The default names backups after the current time in local parts. A test can assign its own
    // clock here.
    BackupTime = [] { return ToLocalParts(std::chrono::system_clock::now()); };
    FDQuery1 = new TKoQuery(this);
    FDQuery1->SetName("FDQuery1");
    FDMemTable1 = new TKoMemTable(this);
    FDMemTable1->SetName("FDMemTable1");

    // The entries come back in kEntries order, which is why the indices below match it.
    const auto entries = AddEntries(*this, kEntries);
    OnTap(*entries[0], [this] { KoButton35MouseUp(); });
    OnTap(*entries[1], [this] { KoButton3MouseUp(); });
    // entries[2], "修改为新的密码", has nothing to do in this demonstration.
    OnTap(*entries[3], [this] { KoButton2MouseUp(); });
    OnTap(*entries[4], [this] { KoButton4MouseUp(); });

    Memo1 = AddMemo(*this, "Memo1", kExplanation, kMemoHeight);
}

TKoSqlite* TForm23::Store() const {
    // Both the main screen and its store must exist.
    if (Form1 && Form1->KoSqlite) return Form1->KoSqlite;
    ShowMessage("没有可用的数据库");
    return nullptr;
}

void TForm23::KoButton35MouseUp() {
    TKoSqlite* store = Store();
    if (!store) return;
    bool saved = true;
    // ConfigSet is called before && so that every setting is attempted. Written as saved &&
    // ConfigSet, one failure would skip the rest.
    for (const auto& [name, value] : kSettings) saved = store->ConfigSet(name, value) && saved;
    ShowMessage(saved ? "保存完毕" : "保存失败：数据库没有打开或无法写入");
}

void TForm23::KoButton3MouseUp() {
    TKoSqlite* store = Store();
    if (!store) return;
    // A throw stops the loop, and any lines already appended stay in the memo.
    try {
        for (const auto& [name, value] : kSettings)
            AddMemoLine(*Memo1, std::string(name) + ":" + store->ConfigGet(name));
    } catch (const std::exception& e) {
        ShowMessage(std::string("读取设置值失败：") + e.what());
    }
}

void TForm23::ShowFirstValue(const char* prefix, const TKoDataSet& data) const {
    // An empty result shows nothing.
    if (data.IsEmpty()) return;
    ShowMessage(prefix + data.FieldByName("Configvalue").AsString());
}

void TForm23::KoButton2MouseUp() {
    TKoSqlite* store = Store();
    if (!store) return;
    const std::string selectAll = std::string("select * from Config where Configname='") +
                                  kTestName + "' ";
    const std::string selectValue =
        std::string("select Configvalue from Config where Configname='") + kTestName + "' ";
    store->SQL(std::string("insert into Config (Configname, Configvalue) values ('") + kTestName +
               "', '你好，欢迎使用Kokit！')");
    // Each read shows the first row's Configvalue only when SQL reports success. The prefixes "",
    // "1:" and "2:" tell the three reads apart.
    if (store->SQL(selectAll, *FDQuery1)) ShowFirstValue("", *FDQuery1);
    if (store->SQL(selectValue, *FDMemTable1)) ShowFirstValue("1:", *FDMemTable1);
    if (store->SQL(selectAll, *FDMemTable1)) ShowFirstValue("2:", *FDMemTable1);
    // Removes the test row so the next run starts from the same state.
    store->SQL(std::string("delete from Config where Configname='") + kTestName + "' ");
    ShowMessage("演示直接操作本demo内置的一个sqlite数据库的使用方法");
}

void TForm23::KoButton4MouseUp() {
    TKoSqlite* store = Store();
    if (!store) return;
    std::string outcome;
    try {
        // The path is read while the store is still connected.
        const std::string source = store->DateBaseFile();
        // The file is copied while the store has it closed, so the copy is consistent.
        store->SetConnected(false);
        // The copy's name comes from BackupTime, so a test clock gives a predictable file name.
        const auto target = BackupFile(source, GetAppDir("back"), BackupFileName(BackupTime()));
        outcome = "数据库文件备份在：" + target.string();
    } catch (const std::exception& e) {
        outcome = std::string("数据库备份失败：") + e.what();
    }
    // Kept in its own try, so a reconnect failure is added to the backup's outcome instead of
    // replacing it.
    try {
        store->SetConnected(true);
    } catch (const std::exception& e) {
        outcome += std::string("\n重新打开数据库失败：") + e.what();
    }
    ShowMessage(outcome);
}

} // namespace pkokit
