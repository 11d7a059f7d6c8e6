#pragma once
// Screen 24: the one-time hint — bubbles under and above buttons and an edit, each shown
// once (also after a restart) until "重新允许提示" forgets what was shown.

#include "DialogScreen.h"

#include <kokit/dialogs/KoHint.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>

#include <string>

namespace pkokit {

class TForm24 : public TDialogScreen {
public:
    explicit TForm24(kokit::fw::TComponent* AOwner);

    kokit::TKoHint* KoHint1 = nullptr;
    kokit::fw::TMemo* Memo1 = nullptr;
    kokit::fw::TEdit* Edit1 = nullptr;

protected:
    bool CancelDialogs() override { return KoHint1->HardwareBack_CancelDialogs(); }

private:
    /// Shows the hint of control on the given side, or says that it was shown before.
    void ShowHint(kokit::fw::TControl* control, kokit::THintSide side, const std::string& text);
};

} // namespace pkokit
