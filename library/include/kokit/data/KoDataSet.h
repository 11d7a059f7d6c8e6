#pragma once
// What the store's data sets share: a fully fetched result, a current row, and moving
// through the rows (First, Next, Prior, Eof, Bof) with field access by name.

#include <kokit/data/ResultSet.h>
#include <kokit/framework/Component.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kokit {

/// Misuse of a data set: a field it does not have, no current row, a wrong state.
class EDataSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TKoDataSet : public fw::TComponent {
public:
    using fw::TComponent::TComponent;

    bool Active() const { return FActive; }
    /// Closes the data set and drops its rows and fields.
    void Close();

    int FieldCount() const { return int(FResult.Columns.size()); }
    const std::string& FieldName(int Index) const;
    /// Index of the field called Name (ASCII letter case ignored), or -1.
    int FieldIndex(std::string_view Name) const { return FResult.ColumnIndex(Name); }
    /// The value of the field in the current row; throws EDataSetError for an unknown
    /// field or when there is no current row.
    const TFieldValue& FieldByName(std::string_view Name) const;
    const TFieldValue& Fields(int Index) const;

    int RecordCount() const { return FResult.RowCount(); }
    bool IsEmpty() const { return RecordCount() == 0; }
    /// The current row, counted from 1; 0 when there is none.
    int RecNo() const { return IsEmpty() ? 0 : FRow + 1; }
    void First();
    void Last();
    void Next();
    void Prior();
    /// True after Next ran past the last row, and for an empty or closed data set.
    bool Eof() const { return FEof; }
    /// True after First, after Prior ran past the first row, and when empty or closed.
    bool Bof() const { return FBof; }

    /// Every column and row of the data set.
    const TResultSet& Data() const { return FResult; }

protected:
    /// Takes Result as the data set's content and opens it on the first row.
    void OpenWith(TResultSet Result);
    /// Called before the current row changes; a data set being edited posts here.
    virtual void BeforeScroll() {}
    std::span<TFieldValue> CurrentRow();

private:
    void CheckActive() const;

    TResultSet FResult;
    bool FActive = false;
    int FRow = 0;
    bool FEof = true;
    bool FBof = true;
};

} // namespace kokit
