/*
 * Implements a cursor over a fetched result set. OpenWith takes the rows and moves to the first
 * one, the scroll methods move FRow and set the FBof and FEof flags, and field access checks that
 * the set is open and has a current row. Each scroll calls BeforeScroll first, a hook that a
 * subclass can use to act before the row changes.
 */
#include <kokit/data/KoDataSet.h>

namespace kokit {

void TKoDataSet::Close() {
    FResult = {};
    FActive = false;
    FRow = 0;
    FEof = FBof = true;
}

void TKoDataSet::OpenWith(TResultSet Result) {
    FResult = std::move(Result);
    FActive = true;
    FRow = 0;
    FEof = FBof = true;
    First();
}

void TKoDataSet::CheckActive() const {
    if (!FActive) throw EDataSetError("The data set " + Name() + " is not open");
}

const std::string& TKoDataSet::FieldName(int Index) const {
    return FResult.Columns.at(std::size_t(Index)).Name;
}

const TFieldValue& TKoDataSet::FieldByName(std::string_view Name) const {
    const int index = FieldIndex(Name);
    // When the name is unknown, the open check runs first, so a closed set reports that it is not
    // open rather than that the field is missing.
    if (index < 0) {
        CheckActive();
        throw EDataSetError("The data set has no field called " + std::string(Name));
    }
    return Fields(index);
}

const TFieldValue& TKoDataSet::Fields(int Index) const {
    CheckActive();
    if (IsEmpty()) throw EDataSetError("The data set has no current row");
    if (Index < 0 || Index >= FieldCount())
        throw EDataSetError("The data set has no field " + std::to_string(Index));
    return FResult.Row(FRow)[std::size_t(Index)];
}

std::span<TFieldValue> TKoDataSet::CurrentRow() {
    CheckActive();
    if (IsEmpty()) throw EDataSetError("The data set has no current row");
    return FResult.Row(FRow);
}

void TKoDataSet::First() {
    BeforeScroll();
    FRow = 0;
    FBof = true;
    FEof = IsEmpty();
}

void TKoDataSet::Last() {
    BeforeScroll();
    // On an empty set FRow stays 0 and both flags are set, the same as after First.
    FRow = IsEmpty() ? 0 : RecordCount() - 1;
    FEof = true;
    FBof = IsEmpty();
}

void TKoDataSet::Next() {
    BeforeScroll();
    // At the last row, Next stays put and only sets FEof: with 3 rows and FRow at 2, FRow remains
    // 2 and FEof becomes true.
    if (FRow + 1 < RecordCount()) {
        ++FRow;
        FBof = false;
    } else {
        FEof = true;
    }
}

void TKoDataSet::Prior() {
    BeforeScroll();
    if (FRow > 0) {
        --FRow;
        FEof = false;
    } else {
        FBof = true;
    }
}

} // namespace kokit
