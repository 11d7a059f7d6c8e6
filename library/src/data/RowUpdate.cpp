#include "data/RowUpdate.h"

#include "data/SqliteConnection.h"

#include <kokit/data/KoDataSet.h>
#include <kokit/framework/Component.h>

#include <algorithm>

namespace kokit {

namespace {

// Doubles every embedded double quote and wraps the result in quotes, so my"tab becomes "my""tab"
// and the name cannot end the identifier early.
std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + '"';
}

// Compares only database and table, case-insensitively; the column names are not compared.
bool SameOrigin(const TResultColumn& a, const TResultColumn& b) {
    return fw::SameText(a.OriginDatabase, b.OriginDatabase) &&
           fw::SameText(a.OriginTable, b.OriginTable);
}

std::vector<std::string> PrimaryKeyOf(TSqliteConnection& connection, const TResultColumn& table) {
    // Table-valued pragma functions are newer than this SQLite: the name is quoted instead.
    TSqliteStatement info(connection.Handle(), "PRAGMA " + QuoteIdentifier(table.OriginDatabase) +
                                                   ".table_info(" +
                                                   QuoteIdentifier(table.OriginTable) + ")");
    const int nameColumn = info.ColumnIndex("name"), keyColumn = info.ColumnIndex("pk");
    std::vector<std::string> key;
    while (info.Step())
        if (info.Column(keyColumn).AsInteger() > 0)
            key.push_back(info.Column(nameColumn).AsString());
    return key;
}

/// The result columns that identify the row: the primary key when all of it was fetched,
/// otherwise every fetched column of the table.
std::vector<int> RowIdentifyingColumns(TSqliteConnection& connection,
                                       const std::vector<TResultColumn>& columns,
                                       const TResultColumn& table) {
    // Every result column from this table, changed or not, in result order.
    std::vector<int> ofTable;
    for (int i = 0; i < int(columns.size()); ++i)
        if (SameOrigin(columns[std::size_t(i)], table)) ofTable.push_back(i);
    std::vector<int> key;
    for (const std::string& keyName : PrimaryKeyOf(connection, table)) {
        const auto found = std::find_if(ofTable.begin(), ofTable.end(), [&](int i) {
            return fw::SameText(columns[std::size_t(i)].OriginColumn, keyName);
        });
        // One key column missing from the result makes the key unusable: for a key (a, b) with
        // only a fetched, every fetched column of the table is used instead.
        if (found == ofTable.end()) return ofTable;
        key.push_back(*found);
    }
    // No declared primary key also falls back to every fetched column of the table.
    return key.empty() ? ofTable : key;
}

// Original and Edited must hold at least one value per column, in column order.
std::vector<int> ChangedColumns(const std::vector<TResultColumn>& columns,
                                std::span<const TFieldValue> original,
                                std::span<const TFieldValue> edited) {
    std::vector<int> changed;
    for (int i = 0; i < int(columns.size()); ++i) {
        const TResultColumn& column = columns[std::size_t(i)];
        // Unchanged fields are skipped before the origin check, so an unedited computed field does
        // not block posting.
        if (original[std::size_t(i)] == edited[std::size_t(i)]) continue;
        if (column.OriginTable.empty())
            throw EDataSetError("The field " + column.Name +
                                " is not a table column and cannot be posted");
        // Each changed field is compared with the first one, so all of them share its database and
        // table.
        if (!changed.empty() && !SameOrigin(columns[std::size_t(changed.front())], column))
            throw EDataSetError("The edited fields come from more than one table");
        changed.push_back(i);
    }
    return changed;
}

} // namespace

void PostRowChanges(TSqliteConnection& Connection, const std::vector<TResultColumn>& Columns,
                    std::span<const TFieldValue> Original, std::span<const TFieldValue> Edited) {
    const std::vector<int> changed = ChangedColumns(Columns, Original, Edited);
    // With no changed field, nothing is prepared and no savepoint is opened.
    if (changed.empty()) return;
    const TResultColumn& table = Columns[std::size_t(changed.front())];
    const std::vector<int> identifying = RowIdentifyingColumns(Connection, Columns, table);

    std::string sql = "UPDATE " + QuoteIdentifier(table.OriginDatabase) + "." +
                      QuoteIdentifier(table.OriginTable);
    const char* separator = " SET ";
    for (const int i : changed) {
        // For a changed name and an id key this builds UPDATE "main"."people" SET "name"=? WHERE
        // "id" IS ?.
        sql += separator + QuoteIdentifier(Columns[std::size_t(i)].OriginColumn) + "=?";
        separator = ", ";
    }
    separator = " WHERE ";
    for (const int i : identifying) {
        // IS rather than = lets an original NULL match a stored NULL.
        sql += separator + QuoteIdentifier(Columns[std::size_t(i)].OriginColumn) + " IS ?";
        separator = " AND ";
    }

    TSqliteSavepoint savepoint(Connection);
    TSqliteStatement update(Connection.Handle(), sql);
    // Parameters are numbered 1..n for the changed fields, then n+1 onward for the identifying
    // ones, in the same order in which the SQL was built.
    int parameter = 0;
    for (const int i : changed)
        update.Bind(++parameter, Edited[std::size_t(i)]);
    for (const int i : identifying)
        update.Bind(++parameter, Original[std::size_t(i)]);
    update.Run();
    // Zero rows (the row was changed or deleted meanwhile) or several rows (the identifying values
    // are not unique) both throw before Commit, so the savepoint's destructor undoes the update.
    if (const int rows = Connection.Changes(); rows != 1)
        throw EDataSetError("Posting the row would change " + std::to_string(rows) + " rows of " +
                            table.OriginTable + " instead of one; nothing was changed");
    savepoint.Commit();
}

} // namespace kokit
