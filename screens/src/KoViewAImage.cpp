/*
 * Shows a bitmap in the view form, windowed: the bitmap passed in when given, else the stored one.
 */
#include <kokit/screens/KoViewAImage.h>

#include <kokit/core/Version.h>

namespace kokit {

const std::string& TKoViewAImage::Author() const { return KokitAuthor(); }
const std::string& TKoViewAImage::Version() const { return KokitVersion(); }

TFormViewAImage* TKoViewAImage::ViewAImageForm() {
    TFormViewAImage* form = FormViewAImage().Get();
    form->SetFullScreen(false);
    return form;
}

std::string TKoViewAImage::ViewAImage(const fw::TBitmap* abitmap) {
    // Nothing is shown when neither bitmap is available. The result is an empty string in every
    // case.
    if (!abitmap && FAbitmapToView.IsEmpty()) return {};
    TFormViewAImage* form = ViewAImageForm();
    form->SetPicture(abitmap ? *abitmap : FAbitmapToView);
    form->Show();
    return {};
}

} // namespace kokit
