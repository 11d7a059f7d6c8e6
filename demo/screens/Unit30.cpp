/*
 * Builds screen 30: one entry button above a picture. Tapping the button asks the cropper
 * component for permissions. It then opens the cropper's modal form and fires that form's picture
 * click, so picking starts at once. The cropped bitmap goes into Image1 only if the form closes
 * with mrOk.
 */
#include "Unit30.h"

#include "ScreenEntries.h"

#include "../ScreenRegistry.h"

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kPictureHeight = 360;
const TScreenRegistration kRegistration(30, [](TComponent* owner) { return new TForm30(owner); });
} // namespace

TForm30::TForm30(TComponent* AOwner) : TDemoScreen(AOwner, 30) {
    KoGetACustomPic1 = new TKoGetACustomPic(this);
    KoGetACustomPic1->SetName("KoGetACustomPic1");
    TKoButton* open = AddEntry(*this, "KoButton35", "打开一张图片并裁剪后返回", {});
    open->OnMouseUp = [this](TComponent* sender, TMouseButton, TShiftState, float, float) { KoButton35MouseUp(sender); };

    Image1 = AddPicture(*this, "Image1", kPictureHeight);
}

void TForm30::KoButton35MouseUp(TComponent* Sender) {
    // The result callback reaches Image1 only through this weak reference, so it does nothing if
    // the screen is already gone when the modal form returns.
    TWeakRef<TForm30> self(this);
    KoGetACustomPic1->AskPermissionsToDo([this, self, Sender] {
        KoGetACustomPic1->KoShowModal(
            [this, Sender] { KoGetACustomPic1->GetACustomPicForm()->Image_0202Click(Sender); },
            [self](TModalResult result, const TBitmap& picture) {
                if (self && result == mrOk) self->Image1->SetBitmap(picture);
            });
    });
}

} // namespace pkokit
