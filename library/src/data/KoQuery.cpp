/*
 * A data set that runs a query against a TKoSqlite store. Open binds every parameter of the
 * prepared statement by name, under the store lock, and loads all rows. Edit copies the current
 * row to FOriginalRow, SetFieldByName changes the row in memory, Post writes the changes through
 * PostRowChanges, and Cancel restores the copy. Scrolling during an edit posts it first.
 */
#include <kokit/data/KoQuery.h>

#include "data/RowUpdate.h"
#include "data/SqliteConnection.h"

#include <kokit/data/KoSqlite.h>

#include <algorithm>
#include <cctype>

namespace kokit {

namespace {

/// Parameter names compare without letter case, as the store's callers write them.
std::string ParamKey(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

} // namespace

void TKoQuery::SetSQL(std::string ASQL) {
    Close();
    FSQL = std::move(ASQL);
    // Parameters are cleared along with the text, so values set for an earlier statement never
    // bind to the new one; the SQL must be set before the parameters.
    FParams.clear();
}

void TKoQuery::SetParam(std::string_view Name, std::string Value) {
    FParams.insert_or_assign(ParamKey(Name), std::move(Value));
}

void TKoQuery::Open() {
    Close();
    FEditing = false;
    TKoSqlite* store = Store();
    if (!store) throw EDataSetError("The query " + Name() + " is not bound to a store");
    const auto lock = store->Lock();
    const auto statement = store->Connection().Statement(FSQL);
    const int count = statement->ParameterCount();
    std::size_t used = 0;
    // Statement parameters are numbered from 1. A parameter without a name cannot be given a value
    // here, so its presence stops Open.
    for (int i = 1; i <= count; ++i) {
        const std::string name = statement->ParameterName(i);
        const auto value = FParams.find(ParamKey(name));
        if (name.empty() || value == FParams.end())
            throw EDataSetError("The query parameter " +
                                (name.empty() ? "?" + std::to_string(i) : ":" + name) +
                                " has no value");
        statement->BindText(i, value->second);
        ++used;
    }
    // Every statement parameter has found a value by now, so a difference means a name was set
    // that the SQL lacks: with a and b set and only :a in the text, used is 1 and the size is 2.
    if (used != FParams.size())
        throw EDataSetError("A parameter was set that the query text does not have");
    OpenWith(statement->FetchAll());
}

TDataSetState TKoQuery::State() const {
    if (!Active()) return TDataSetState::Inactive;
    return FEditing ? TDataSetState::Edit : TDataSetState::Browse;
}

void TKoQuery::Edit() {
    // A second Edit keeps the first copy, so Cancel returns to the row as it was before the first
    // Edit.
    if (State() == TDataSetState::Edit) return;
    const std::span<TFieldValue> row = CurrentRow(); // throws when closed or empty
    FOriginalRow.assign(row.begin(), row.end());
    FEditing = true;
}

void TKoQuery::SetFieldByName(std::string_view Name, TFieldValue Value) {
    if (State() != TDataSetState::Edit) throw EDataSetError("Call Edit before changing a field");
    const int index = FieldIndex(Name);
    if (index < 0) throw EDataSetError("The query has no field called " + std::string(Name));
    CurrentRow()[std::size_t(index)] = std::move(Value);
}

void TKoQuery::Post() {
    if (State() != TDataSetState::Edit) throw EDataSetError("There is no edited row to post");
    TKoSqlite* store = Store();
    if (!store) throw EDataSetError("The query " + Name() + " is not bound to a store");
    const auto lock = store->Lock();
    // If the write throws, FEditing stays true and the edit remains pending.
    PostRowChanges(store->Connection(), Data().Columns, FOriginalRow, CurrentRow());
    FEditing = false;
}

void TKoQuery::Cancel() {
    if (State() != TDataSetState::Edit) return;
    std::copy(FOriginalRow.begin(), FOriginalRow.end(), CurrentRow().begin());
    FEditing = false;
}

void TKoQuery::BeforeScroll() {
    // Posting before the row moves keeps edits from being left behind; a failed post throws out of
    // the scroll method before FRow changes.
    if (State() == TDataSetState::Edit) Post();
}

} // namespace kokit
