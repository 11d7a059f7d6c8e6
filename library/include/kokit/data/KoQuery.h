#pragma once
// A live query bound to a TKoSqlite store: SQL text with named string parameters, all
// rows fetched when it opens, and the current row edited and posted back to its table.

#include <kokit/data/KoDataSet.h>
#include <kokit/data/KoSqlite.h> // complete for the weak reference to it

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kokit {

enum class TDataSetState { Inactive, Browse, Edit };

class TKoQuery : public TKoDataSet {
public:
    explicit TKoQuery(fw::TComponent* AOwner) : TKoDataSet(AOwner) {}

    /// The store the query runs on; held weakly, so a freed store leaves the query unbound.
    TKoSqlite* Store() const { return FStore.Get(); }
    void SetStore(TKoSqlite* AStore) { FStore = AStore; }

    const std::string& SQL() const { return FSQL; }
    /// Closes the query and forgets the parameter values of the previous text.
    void SetSQL(std::string ASQL);
    /// Gives the parameter written ":Name" in the text a string value.
    void SetParam(std::string_view Name, std::string Value);

    /// Runs the text (one statement) and fetches every row. Throws EDataSetError when no
    /// connected store is bound or a parameter has no value, ESqliteError for the engine's
    /// errors; the query is then closed.
    void Open();

    TDataSetState State() const;
    /// Starts changing the current row.
    void Edit();
    /// Changes a field of the row being edited.
    void SetFieldByName(std::string_view Name, TFieldValue Value);
    /// Writes the edited fields to the row's table, found by its primary key (or by all of
    /// its old values when the result lacks the key); the change must hit exactly one
    /// row, else it is undone and EDataSetError is thrown, still in the edit state.
    void Post();
    /// Drops the edits of the current row.
    void Cancel();

protected:
    void BeforeScroll() override;

private:
    fw::TWeakRef<TKoSqlite> FStore;
    std::string FSQL;
    std::map<std::string, std::string, std::less<>> FParams;
    bool FEditing = false;
    std::vector<TFieldValue> FOriginalRow;
};

} // namespace kokit
