/*
 * Wraps one prepared SQLite statement. The constructor compiles a single statement, or only the
 * first when AllowMore is set, and keeps the rest of the text as the tail. Parameters are bound by
 * index, found by name under any of the marks :, @ and $, or bound from a TFieldValue according to
 * its type. Step and Run execute the statement and reset it when an error occurs. The column
 * readers turn the current row into TFieldValues, and FetchAll gathers every row into a
 * TResultSet. Every failure throws ESqliteError with the primary result code.
 */
#include "data/SqliteStatement.h"

#include <kokit/data/SqliteError.h>

#include <sqlcipher/sqlite3.h>

#include <cctype>

namespace kokit {

namespace {

// The bare '?' mark is not listed, so numbered parameters such as ?1 cannot be found by name.
constexpr char ParameterMarks[] = {':', '@', '$'};
// Most results are short lists (histories, settings): room for them from the start saves
// the reallocations of growing row by row.
constexpr std::size_t TypicalRowCount = 16;

// Semicolons count as blank, so trailing ";  " after a statement is accepted; comments are not
// blank and are checked by compiling the tail.
bool IsBlank(std::string_view text) {
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != ';') return false;
    return true;
}

// SQLite returns null for missing names and texts; these become empty strings.
std::string TextOrEmpty(const char* text) {
    return text ? text : "";
}

} // namespace

TSqliteStatement::TSqliteStatement(sqlite3* Db, std::string_view Sql, bool AllowMore) : FDb(Db) {
    const char* tail = nullptr;
    // The length is passed, so Sql need not end in a NUL character.
    const int rc = sqlite3_prepare_v2(FDb, Sql.data(), int(Sql.size()), &FStatement, &tail);
    if (rc != SQLITE_OK) Fail(rc);
    // FTail is a view into the caller's Sql text and is valid only as long as that text lives.
    FTail = Sql.substr(std::size_t(tail - Sql.data()));
    // Empty or comment-only SQL compiles without error but yields no statement.
    if (!FStatement) throw ESqliteError("The SQL text holds no statement", SQLITE_MISUSE);
    if (!AllowMore && !IsBlank(FTail)) {
        // Comments alone may follow; anything that compiles to a statement may not.
        sqlite3_stmt* next = nullptr;
        // Only whether the tail compiles to a statement matters here; its result code is not
        // checked.
        sqlite3_prepare_v2(FDb, FTail.data(), int(FTail.size()), &next, nullptr);
        const bool more = next != nullptr;
        sqlite3_finalize(next);
        if (more) {
            // The destructor does not run when a constructor throws, so the statement is finalized
            // here.
            sqlite3_finalize(FStatement);
            throw ESqliteError("Only one SQL statement is allowed here", SQLITE_MISUSE);
        }
    }
}

TSqliteStatement::~TSqliteStatement() {
    sqlite3_finalize(FStatement);
}

void TSqliteStatement::Fail(int resultCode) const {
    // The message is the connection's latest error. Masking with 0xFF reduces an extended code to
    // its primary one: SQLITE_CONSTRAINT_UNIQUE (2067) becomes SQLITE_CONSTRAINT (19).
    throw ESqliteError(sqlite3_errmsg(FDb), resultCode & 0xFF);
}

int TSqliteStatement::ParameterCount() const {
    return sqlite3_bind_parameter_count(FStatement);
}

// Drops the leading mark, so ":id" gives "id" and "?1" gives "1"; a nameless ? gives "".
std::string TSqliteStatement::ParameterName(int Index) const {
    const std::string name = TextOrEmpty(sqlite3_bind_parameter_name(FStatement, Index));
    return name.empty() ? name : name.substr(1);
}

// Tries :Name, @Name and $Name in turn and returns the first index above zero; it throws
// SQLITE_RANGE when none of them exists.
int TSqliteStatement::ParameterIndex(std::string_view Name) const {
    for (const char mark : ParameterMarks) {
        const std::string marked = mark + std::string(Name);
        if (const int index = sqlite3_bind_parameter_index(FStatement, marked.c_str()); index > 0)
            return index;
    }
    throw ESqliteError("The statement has no parameter called " + std::string(Name), SQLITE_RANGE);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so Text may go away right after the call.
void TSqliteStatement::BindText(int Index, std::string_view Text) {
    const int rc = sqlite3_bind_text64(FStatement, Index, Text.data(), Text.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) Fail(rc);
}

// Blob bytes are copied out of the value and then copied again by SQLite, so the temporary copy
// may die at the end of the case.
void TSqliteStatement::Bind(int Index, const TFieldValue& Value) {
    int rc = SQLITE_OK;
    switch (Value.Type()) {
    case TFieldType::Null:
        rc = sqlite3_bind_null(FStatement, Index);
        break;
    case TFieldType::Integer:
        rc = sqlite3_bind_int64(FStatement, Index, Value.AsInteger());
        break;
    case TFieldType::Float:
        rc = sqlite3_bind_double(FStatement, Index, Value.AsFloat());
        break;
    case TFieldType::Text:
        return BindText(Index, Value.AsString());
    case TFieldType::Blob: {
        const std::string bytes = Value.AsString();
        rc = sqlite3_bind_blob64(FStatement, Index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) Fail(rc);
}

bool TSqliteStatement::Step() {
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The error is built from the message before the reset. The reset then lets the statement
    // start over and hold no lock before the error is thrown.
    const ESqliteError error(sqlite3_errmsg(FDb), rc & 0xFF);
    sqlite3_reset(FStatement); // leaves no half-run statement holding a lock
    throw error;
}

// Steps until done and discards every result row.
void TSqliteStatement::Run() {
    while (Step()) {
    }
}

void TSqliteStatement::Reset() {
    sqlite3_reset(FStatement);
    // After this every parameter is NULL again; a statement returned from loan relies on this.
    sqlite3_clear_bindings(FStatement);
}

int TSqliteStatement::ColumnCount() const {
    return sqlite3_column_count(FStatement);
}

// ASCII case-insensitive comparison through sqlite3_stricmp; the first match wins, and a missing
// name throws SQLITE_RANGE.
int TSqliteStatement::ColumnIndex(std::string_view Name) const {
    const std::string name(Name);
    const int count = ColumnCount();
    for (int i = 0; i < count; ++i)
        if (sqlite3_stricmp(sqlite3_column_name(FStatement, i), name.c_str()) == 0) return i;
    throw ESqliteError("The result has no column called " + name, SQLITE_RANGE);
}

// Reads the row reached by the last Step that returned true; a NULL value gives a default
// TFieldValue.
TFieldValue TSqliteStatement::Column(int Index) const {
    switch (sqlite3_column_type(FStatement, Index)) {
    case SQLITE_INTEGER:
        return TFieldValue(std::int64_t(sqlite3_column_int64(FStatement, Index)));
    case SQLITE_FLOAT:
        return TFieldValue(sqlite3_column_double(FStatement, Index));
    case SQLITE_TEXT:
        return TFieldValue(ColumnText(Index));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(FStatement, Index));
        return TFieldValue::Blob(
            std::string(bytes, std::size_t(sqlite3_column_bytes(FStatement, Index))));
    }
    default:
        return {};
    }
}

std::string TSqliteStatement::ColumnText(int Index) const {
    // The text is fetched before its byte count, and the count keeps embedded NUL characters; a
    // NULL value gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, Index));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(FStatement, Index)))
                : std::string();
}

// The database, table and origin names are empty for expression columns; ChangedColumns rejects
// such columns when they are edited.
TResultColumn TSqliteStatement::ColumnInfo(int Index) const {
    return {TextOrEmpty(sqlite3_column_name(FStatement, Index)),
            TextOrEmpty(sqlite3_column_database_name(FStatement, Index)),
            TextOrEmpty(sqlite3_column_table_name(FStatement, Index)),
            TextOrEmpty(sqlite3_column_origin_name(FStatement, Index))};
}

// Values is flat and row by row: row r, column c sits at r * count + c. A statement with no
// columns collects no values.
TResultSet TSqliteStatement::FetchAll() {
    TResultSet result;
    const int count = ColumnCount();
    for (int i = 0; i < count; ++i)
        result.Columns.push_back(ColumnInfo(i));
    // Reserves room for 16 rows, for example 48 values for 3 columns.
    result.Values.reserve(std::size_t(count) * TypicalRowCount);
    while (Step())
        for (int i = 0; i < count; ++i)
            result.Values.push_back(Column(i));
    return result;
}

} // namespace kokit
