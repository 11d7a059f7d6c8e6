/*
 * Returns the position of the first column whose name matches Name case-insensitively, or -1 if
 * none does.
 */
#include <kokit/data/ResultSet.h>

#include <kokit/framework/Component.h>

namespace kokit {

int TResultSet::ColumnIndex(std::string_view Name) const {
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (fw::SameText(Columns[i].Name, Name)) return int(i);
    return -1;
}

} // namespace kokit
