#pragma once
// Writing an edited result row back to the table its fields come from.

#include <kokit/data/ResultSet.h>

#include <span>
#include <vector>

namespace kokit {

class TSqliteConnection;

/// Updates the one row of the fields' table that Original came from with the fields that
/// differ in Edited. The row is found by the table's primary key when the result holds
/// all of it, otherwise by every old value of that table's fields. Throws EDataSetError
/// when a changed field is not a table column, when changed fields come from two tables,
/// or when the update would not hit exactly one row (it is then undone).
void PostRowChanges(TSqliteConnection& Connection, const std::vector<TResultColumn>& Columns,
                    std::span<const TFieldValue> Original, std::span<const TFieldValue> Edited);

} // namespace kokit
