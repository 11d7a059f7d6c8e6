#pragma once
// TKoGetACustomPic: opens the picture cropper.

#include <kokit/screens/UGetACustomPic.h>

#include <kokit/framework/Component.h>

#include <string>

namespace kokit {

class TKoGetACustomPic : public fw::TComponent {
public:
    explicit TKoGetACustomPic(fw::TComponent* AOwner) : TComponent(AOwner) {}

    const std::string& Author() const;
    const std::string& Version() const;

    /// The cropper window, made on first use.
    TFormGetACustomPic* GetACustomPicForm() { return kokit::GetACustomPicForm().Get(); }
    /// Forgets the current window (the argument is not used).
    void SetGetACustomPicForm(TFormGetACustomPic*) { kokit::GetACustomPicForm().Forget(); }

    /// Runs aProc once cropping is allowed; the desktop needs no permission, so at once.
    void AskPermissionsToDo(const std::function<void()>& aProc) {
        if (aProc) aProc();
    }
    void KoShowModal(const std::function<void()>& AfterShowDoProc, TFormGetACustomPic::TResultProc ResultProc) {
        GetACustomPicForm()->KoShowModal(AfterShowDoProc, std::move(ResultProc));
    }
};

} // namespace kokit
