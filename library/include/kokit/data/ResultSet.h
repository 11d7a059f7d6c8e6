#pragma once
// The rows of one query result, fetched completely: the columns with the table column
// each comes from (when it comes from one), and the values row by row.

#include <kokit/data/FieldValue.h>

#include <string>
#include <string_view>
#include <vector>

namespace kokit {

struct TResultColumn {
    std::string Name;
    /// Where the column's values come from; all empty for an expression.
    std::string OriginDatabase, OriginTable, OriginColumn;
};

struct TResultSet {
    std::vector<TResultColumn> Columns;
    std::vector<std::vector<TFieldValue>> Rows;

    /// Index of the column called Name (ASCII letter case ignored, as SQLite does), or -1.
    int ColumnIndex(std::string_view Name) const;
};

} // namespace kokit
