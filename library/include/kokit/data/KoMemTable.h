#pragma once
// A detached in-memory table: a copy of a query result that stays readable after the
// store closes, with the fields, rows and movement of every data set.

#include <kokit/data/KoDataSet.h>

namespace kokit {

class TKoMemTable : public TKoDataSet {
public:
    explicit TKoMemTable(fw::TComponent* AOwner) : TKoDataSet(AOwner) {}

    /// Replaces the table's content by Rows and opens it on the first row.
    void LoadFrom(TResultSet Rows) { OpenWith(std::move(Rows)); }
};

} // namespace kokit
