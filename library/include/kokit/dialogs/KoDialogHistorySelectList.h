#pragma once
// TKoDialogHistorySelectList: an input-history drop-down under a one-line edit. It lists
// the texts recorded for the edit (keyed by the edit's component name) in the local store,
// one per row with a delete mark: a tap on a text answers with it, a tap on the mark
// removes that entry from the store and the list. One drop-down per form is kept hidden
// between calls. Recording entries is the application's business (TKoSqlite::SetLiShi).

#include <kokit/data/KoSqlite.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <string>

namespace kokit {

namespace fw {
class TListView;
class TRectangle;
} // namespace fw

using THistorySelectProc = std::function<void(const std::string&)>;

/// The drop-down's height for rowCount rows on a form formHeight high: 50 a row and 10
/// more, but at most half the form.
float HistoryFrameHeight(int rowCount, float formHeight);

class TKoDialogHistorySelectList : public fw::TComponent {
public:
    explicit TKoDialogHistorySelectList(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    fw::TAlphaColor ListTextColor() const { return FListTextColor; }
    void SetListTextColor(fw::TAlphaColor v) { FListTextColor = v; }
    fw::TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(fw::TAlphaColor v) { FFillColor = v; }
    fw::TAlphaColor StrokeColor() const { return FStrokeColor; }
    void SetStrokeColor(fw::TAlphaColor v) { FStrokeColor = v; }
    /// The delete mark; empty (the default) uses the built-in delete icon.
    const fw::TBitmap& Deletebitmap() const { return FDeletebitmap; }
    void SetDeletebitmap(const fw::TBitmap& v) { FDeletebitmap = v; }
    /// The store and the edit Show uses when it gets none. Held weakly: a store or edit
    /// freed meanwhile counts as none.
    TKoSqlite* KoSqlite() const { return FKoSqlite.Get(); }
    void SetKoSqlite(TKoSqlite* v) { FKoSqlite = v; }
    fw::TEdit* Edit() const { return FEdit.Get(); }
    void SetEdit(fw::TEdit* v) { FEdit = v; }
    /// True from Show until Close, a tap on a text, or the Back key.
    bool IsShowing() const { return FIsShowing; }

    /// Drops the history of the edit (aEdit, else Edit) from the store (aKoSqlite, else
    /// KoSqlite) down under it; nothing is shown when it has none. Without an edit or a
    /// store it does nothing. aTProc later receives the tapped text on the main thread.
    void Show(THistorySelectProc aTProc, fw::TEdit* aEdit = nullptr,
              TKoSqlite* aKoSqlite = nullptr, fw::TAlphaColor aListTextColor = 0,
              fw::TAlphaColor aFillColor = 0, fw::TAlphaColor aStrokeColor = 0);
    /// Hides the drop-down.
    void Close();
    /// The Back key: hides a visible drop-down (true); false when there is none.
    bool HardwareBack_CancelDialogs();

private:
    fw::TRectangle* FindOrCreateFrame(fw::TFmxObject& form, fw::TAlphaColor fill,
                                      fw::TAlphaColor stroke, fw::TAlphaColor textColor);
    void FillRows(fw::TListView& list, TKoQuery& rows);
    void RowClicked(fw::TListView& list, int index, const std::string& element);
    fw::TRectangle* Frame() const;

    fw::TComponent* Faform;
    bool FHaveAnimation = true;
    fw::TAlphaColor FListTextColor = 0xFF9E8042;
    fw::TAlphaColor FFillColor = 0xFFFCFCFC;
    fw::TAlphaColor FStrokeColor = 0xFF999999;
    fw::TBitmap FDeletebitmap;
    fw::TWeakRef<TKoSqlite> FKoSqlite;
    fw::TWeakRef<fw::TEdit> FEdit, FEditLast;
    /// The store the shown rows came from: deletions go there.
    fw::TWeakRef<TKoSqlite> FRowsStore;
    THistorySelectProc FaTempLiShiListSelectDialog;
    bool FIsShowing = false;
};

} // namespace kokit
