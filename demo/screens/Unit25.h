#pragma once
// Screen 25: the input-history drop-down — two search fields whose texts are saved as
// history by their search pictures and offered again under the fields.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogHistorySelectList.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Memo.h>
#include <kokit/framework/Rectangle.h>

#include <string>

namespace pkokit {

class TForm25 : public TDialogScreen {
public:
    explicit TForm25(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogHistorySelectList* KoDialogHistorySelectList1 = nullptr;
    kokit::fw::TMemo* Memo1 = nullptr;
    kokit::fw::TEdit* Edit1 = nullptr;
    kokit::fw::TImage* Image1 = nullptr;
    kokit::fw::TRectangle* Rectangle_Edit_001 = nullptr;
    kokit::fw::TEdit* Edit_001 = nullptr;
    kokit::fw::TImage* Image_Edit_001 = nullptr;

protected:
    bool CancelDialogs() override {
        return KoDialogHistorySelectList1->HardwareBack_CancelDialogs();
    }

private:
    /// Opens the field's history, or closes it when it is showing.
    void ToggleHistory(kokit::fw::TEdit& edit, bool asProperty);
    /// Saves the field's text as history, or asks for one.
    void SaveSearch(kokit::fw::TEdit& edit, const std::string& emptyMessage);
};

} // namespace pkokit
