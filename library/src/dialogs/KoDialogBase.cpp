/*
 * Runs the component's universal dialogs, several of which may be open at once, each keyed by a
 * fresh suffix S. KoDialogShow builds and presents a dialog, storing its callback in
 * FaProcDialogDictionary and the dialog in FDialogs. Buttons and keys reach the OK and Cancel
 * handlers through weak references, and those handlers call Answer. Answer asks the dialog's
 * closer to close, passing one step that runs the callback and one that drops the dialog entry.
 * FNowShowDialog_CancelSender and FaType track the newest dialog for the hardware Back key.
 */
#include <kokit/dialogs/KoDialogBase.h>

#include "UniversalDialog.h"

#include <kokit/core/Encoding.h>
#include <kokit/core/Version.h>
#include <kokit/dialogs/DialogLayers.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/FmxObject.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Memo.h>
#include <kokit/framework/Rectangle.h>

#include <algorithm>
#include <stdexcept>

namespace kokit {

TKoDialogBase::TKoDialogBase(fw::TComponent* AOwner) : fw::TComponent(AOwner), Faform(AOwner) {}

// Overlays still on screen belong to the form and stay; their delayed steps find this
// component gone and drop the answer.
TKoDialogBase::~TKoDialogBase() = default;

const std::string& TKoDialogBase::Author() const { return KokitAuthor(); }
const std::string& TKoDialogBase::Version() const { return KokitVersion(); }

// Dialogs whose closer is already closing stay in FDialogs until they are freed, so the count
// leaves them out.
int TKoDialogBase::OpenDialogCount() const {
    return int(std::count_if(FDialogs.begin(), FDialogs.end(),
                             [](const auto& entry) { return !entry.second->Closer->Closing(); }));
}

std::string TKoDialogBase::NewSuffix() {
    std::string suffix = NewGUIDString();
    // Without a random source the pieces still need names of their own.
    while (suffix.empty() || FDialogs.count(suffix))
        suffix = "N" + std::to_string(++FSuffixCounter);
    return suffix;
}

void TKoDialogBase::KoDialogShow(const std::string& aText, const std::string& aTitle,
                                 const std::string& aType, TDialogProc aProc,
                                 fw::TVirtualKeyboardType aKeyboardType,
                                 fw::TAlphaColor aStrokeColor, const std::string& aOkText,
                                 const std::string& aCancelText, int aPlace,
                                 bool aShowCopyButton, int aZIndex) {
    auto* form = dynamic_cast<fw::TFmxObject*>(Faform);
    if (!form)
        throw std::logic_error("A dialog component shows its dialogs on the form or frame "
                               "that owns it, and this one has none");
    // FaType and FaTempProcDialog describe only the newest dialog; a null callback becomes a
    // no-op, so RunCallback can call it without a check.
    FaType = aType;
    FaTempProcDialog = aProc ? std::move(aProc) : [](bool, const std::string&) {};
    FNowShowDialog_CancelSender.Reset();
    const std::string S = NewSuffix();
    // Stored before the dialog is built, which is why the catch below must erase it.
    FaProcDialogDictionary[S] = FaTempProcDialog;

    const TDialogRequest request{S,           aText,        aTitle,     aType,
                                 aKeyboardType, aStrokeColor, aOkText, aCancelText,
                                 aPlace,      aShowCopyButton};
    std::shared_ptr<TUniversalDialog> dialog;
    try {
        dialog = BuildUniversalDialog(*form, request);
        WireButtons(*dialog);
        WireKeys(*dialog);
        FDialogs[S] = dialog;
        // Only a dialog with a Cancel button becomes the Back key's target; otherwise the sender
        // stays reset from above.
        if (fw::TControl* cancel = dialog->CancelButton.Get()) FNowShowDialog_CancelSender = cancel;
        PresentUniversalDialog(*dialog, OverlayHost(*form, aZIndex), FHaveAnimation);
    } catch (...) {
        // Nothing half-built stays on the form.
        FaProcDialogDictionary.erase(S);
        FDialogs.erase(S);
        FNowShowDialog_CancelSender.Reset();
        // Pieces are found by their suffixed names, because the dialog pointer may be empty when
        // building threw.
        delete form->FindComponent("KoMyDialogbg_ko" + S);
        delete form->FindComponent("KoMyDialog_LayOut_ko" + S);
        throw;
    }
}

void TKoDialogBase::WireButtons(TUniversalDialog& dialog) {
    fw::TWeakRef<TKoDialogBase> self(this);
    fw::TRectangle* ok = dialog.OkButton.Get();
    // Message dialogs have only an OK button, wired to onDialogRectangle2_ok; other kinds expect
    // both an OK and a Cancel button.
    if (dialog.Type.Kind == TDialogKind::Message) {
        ok->OnClick = [self](fw::TComponent* s) {
            if (auto* me = self.Get()) me->onDialogRectangle2_ok(s);
        };
        return;
    }
    ok->OnClick = [self](fw::TComponent* s) {
        if (auto* me = self.Get()) me->onDialogRectangle_ok(s);
    };
    dialog.CancelButton->OnClick = [self](fw::TComponent* s) {
        if (auto* me = self.Get()) me->onDialogRectangle_Cancel(s);
    };
}

void TKoDialogBase::WireKeys(TUniversalDialog& dialog) {
    fw::TWeakRef<TKoDialogBase> self(this);
    const std::string S = dialog.Suffix;
    std::vector<fw::TControl*> targets = dialog.FocusChain();
    // The layout is added so keys pressed with no focused control still reach the dialog.
    targets.push_back(dialog.Layout.Get());
    for (fw::TControl* target : targets) {
        target->OnKeyDown = [self, S](fw::TComponent* sender, int& key, char32_t&,
                                      fw::TShiftState shift) {
            if (auto* me = self.Get()) me->OverlayKeyDown(S, sender, key, shift);
        };
        target->OnKeyUp = [self, S](fw::TComponent*, int& key, char32_t& keyChar,
                                    fw::TShiftState) {
            // Escape and hardware Back are consumed by zeroing key and keyChar, even when the
            // component is already gone.
            if (key != fw::vkKeys::Escape && key != fw::vkKeys::HardwareBack) return;
            if (auto* me = self.Get()) me->OverlayBack(S);
            key = 0;
            keyChar = 0;
        };
    }
}

void TKoDialogBase::OverlayKeyDown(const std::string& S, fw::TComponent* sender, int& key,
                                   fw::TShiftState shift) {
    auto it = FDialogs.find(S);
    if (it == FDialogs.end()) return;
    TUniversalDialog& dialog = *it->second;
    // Tab moves focus along FocusChain and wraps around; Shift+Tab steps back by adding count-1,
    // so from index 0 of 3 it goes to 2. A sender outside the chain focuses the first control, and
    // Ctrl+Tab is left alone.
    if (key == fw::vkKeys::Tab && !shift.Contains(fw::TShiftStateItem::Ctrl)) {
        std::vector<fw::TControl*> chain = dialog.FocusChain();
        if (chain.empty()) return;
        const auto at = std::find(chain.begin(), chain.end(), sender);
        const int count = int(chain.size());
        int next = at == chain.end() ? 0 : int(at - chain.begin());
        if (at != chain.end())
            next = (next + (shift.Contains(fw::TShiftStateItem::Shift) ? count - 1 : 1)) % count;
        chain[std::size_t(next)]->SetFocus();
        key = 0;
        return;
    }
    // Return in an editable memo is left to make a line break; anywhere else it acts as Cancel
    // when the Cancel button has focus, and as OK otherwise.
    if (key != fw::vkKeys::Return) return;
    if (const fw::TMemo* memo = dialog.Memo.Get(); sender == memo && !memo->ReadOnly())
        return; // the editor's own line break
    key = 0;
    if (sender == dialog.CancelButton.Get())
        onDialogRectangle_Cancel(sender);
    else if (dialog.Type.Kind == TDialogKind::Message)
        onDialogRectangle2_ok(dialog.OkButton.Get());
    else
        onDialogRectangle_ok(dialog.OkButton.Get());
}

void TKoDialogBase::OverlayBack(const std::string& S) {
    auto it = FDialogs.find(S);
    if (it == FDialogs.end()) return;
    // As the Back key does for the newest overlay: a message stays until its OK.
    if (fw::TControl* cancel = it->second->CancelButton.Get()) onDialogRectangle_Cancel(cancel);
}

void TKoDialogBase::onDialogRectangle2_ok(fw::TComponent* Sender) {
    // A message answers OK with an empty result; Answer ignores a suffix it does not know.
    if (Sender) Answer(Sender->TagString(), true, {});
}

void TKoDialogBase::onDialogRectangle_ok(fw::TComponent* Sender) {
    if (!Sender) return;
    auto it = FDialogs.find(Sender->TagString());
    // A dialog that is already closing ignores further clicks, so each dialog answers only once.
    if (it == FDialogs.end() || it->second->Closer->Closing()) return;
    FNowShowDialog_CancelSender.Reset();
    // Result(true) reads the body's value before the dialog closes.
    Answer(it->first, true, it->second->Result(true));
}

void TKoDialogBase::onDialogRectangle_Cancel(fw::TComponent* Sender) {
    if (!Sender) return;
    auto it = FDialogs.find(Sender->TagString());
    if (it == FDialogs.end() || it->second->Closer->Closing()) return;
    FNowShowDialog_CancelSender.Reset();
    Answer(it->first, false, it->second->Result(false));
}

void TKoDialogBase::Answer(const std::string& S, bool ok, std::string result) {
    auto it = FDialogs.find(S);
    if (it == FDialogs.end()) return;
    fw::TWeakRef<TKoDialogBase> self(this);
    // The first step delivers the answer and the second forgets the dialog; each does nothing if
    // the component is gone by then.
    it->second->Closer->Close(
        [self, S, ok, result = std::move(result)] {
            if (auto* me = self.Get()) me->RunCallback(S, ok, result);
        },
        [self, S] {
            if (auto* me = self.Get()) me->OverlayFreed(S);
        });
}

void TKoDialogBase::RunCallback(const std::string& S, bool ok, const std::string& result) {
    auto it = FaProcDialogDictionary.find(S);
    if (it == FaProcDialogDictionary.end()) return;
    // Taken out first: the callback may show the next dialog.
    const TDialogProc proc = std::move(it->second);
    FaProcDialogDictionary.erase(it);
    proc(ok, result);
}

void TKoDialogBase::OverlayFreed(const std::string& S) {
    FDialogs.erase(S);
    FaType.clear();
}

bool TKoDialogBase::HardwareBack_CancelDialogs() {
    // True means the Back key was handled: a message swallows it without closing, and an open
    // dialog with Cancel is cancelled; false leaves the key to the application.
    if (FaType == DialogType::Message) return true;
    if (fw::TControl* cancel = FNowShowDialog_CancelSender.Get()) {
        onDialogRectangle_Cancel(cancel);
        return true;
    }
    return false;
}

} // namespace kokit
