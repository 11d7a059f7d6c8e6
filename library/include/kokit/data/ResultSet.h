#pragma once
// The rows of one query result, fetched completely: the columns with the table column
// each comes from (when it comes from one), and the values row after row in one array.

#include <kokit/data/FieldValue.h>

#include <span>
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
    /// RowCount() × Columns.size() values, the first row's first.
    std::vector<TFieldValue> Values;

    int RowCount() const { return Columns.empty() ? 0 : int(Values.size() / Columns.size()); }
    std::span<const TFieldValue> Row(int Index) const {
        return {Values.data() + std::size_t(Index) * Columns.size(), Columns.size()};
    }
    std::span<TFieldValue> Row(int Index) {
        return {Values.data() + std::size_t(Index) * Columns.size(), Columns.size()};
    }
    /// Index of the column called Name (ASCII letter case ignored, as SQLite does), or -1.
    int ColumnIndex(std::string_view Name) const;
};

} // namespace kokit
