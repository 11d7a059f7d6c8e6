#pragma once
// Screen 23: the main screen's local store: settings saved and read back, SQL into a
// query and an in-memory table, and a backup of the database file.

#include "DemoScreen.h"

#include <kokit/data/KoMemTable.h>
#include <kokit/data/KoQuery.h>
#include <kokit/data/KoSqlite.h>
#include <kokit/framework/FormatSettings.h>
#include <kokit/framework/Memo.h>

#include <functional>

namespace pkokit {

class TForm23 : public TDemoScreen {
public:
    explicit TForm23(kokit::fw::TComponent* AOwner);

    kokit::fw::TMemo* Memo1 = nullptr;
    kokit::TKoQuery* FDQuery1 = nullptr;
    kokit::TKoMemTable* FDMemTable1 = nullptr;

    /// The time a backup is named after; the local time unless a test sets another.
    std::function<kokit::fw::TDateTimeParts()> BackupTime;

    void KoButton35MouseUp(); ///< save three settings
    void KoButton3MouseUp();  ///< read them back
    void KoButton2MouseUp();  ///< SQL into a query and an in-memory table
    void KoButton4MouseUp();  ///< back the database up

private:
    /// The main screen's store; nullptr (after saying so) when there is none.
    kokit::TKoSqlite* Store() const;
    void ShowFirstValue(const char* prefix, const kokit::TKoDataSet& data) const;
};

} // namespace pkokit
