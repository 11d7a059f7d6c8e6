#pragma once
// One prepared SQLite statement: parameters bound by name, stepping, and the values and
// origins of its result columns.

#include <kokit/data/FieldValue.h>
#include <kokit/data/ResultSet.h>

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kokit {

class TSqliteStatement {
public:
    /// Prepares the first statement of Sql. Throws ESqliteError when it does not compile,
    /// when it is empty, or — unless AllowMore — when more statements follow it.
    TSqliteStatement(sqlite3* Db, std::string_view Sql, bool AllowMore = false);
    ~TSqliteStatement();
    TSqliteStatement(const TSqliteStatement&) = delete;
    TSqliteStatement& operator=(const TSqliteStatement&) = delete;

    /// The SQL text after this statement (for batches); it points into the Sql given.
    std::string_view Tail() const { return FTail; }

    int ParameterCount() const;
    /// The name of parameter Index (1-based) without its ":" or "@" or "$" mark.
    std::string ParameterName(int Index) const;
    /// The index of the parameter written ":Name" (or "@Name", "$Name"); throws when the
    /// statement has none of that name.
    int ParameterIndex(std::string_view Name) const;
    void BindText(int Index, std::string_view Text);
    void BindText(std::string_view Name, std::string_view Text) {
        BindText(ParameterIndex(Name), Text);
    }
    void Bind(int Index, const TFieldValue& Value);

    /// Runs to the next row: true when there is one, false when done. Throws ESqliteError.
    bool Step();
    /// Steps until done, ignoring rows.
    void Run();
    /// Back to the start with no parameter bound, so it holds no lock and no old value.
    void Reset();

    int ColumnCount() const;
    int ColumnIndex(std::string_view Name) const;
    TFieldValue Column(int Index) const;
    /// The text of column Index without an intermediate copy of other types.
    std::string ColumnText(int Index) const;
    TResultColumn ColumnInfo(int Index) const;

    /// Steps to the end, collecting every row.
    TResultSet FetchAll();

private:
    [[noreturn]] void Fail(int resultCode) const;

    sqlite3* FDb;
    sqlite3_stmt* FStatement = nullptr;
    std::string_view FTail;
};

} // namespace kokit
