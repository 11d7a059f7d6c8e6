/*
 * Builds the signature-dialog screen: a button that opens the dialog, a framed picture for the
 * returned signature, a framed document picture, and a colour panel whose changes set the dialog's
 * pen. When the dialog hands back a signature, the callback shows it and draws it onto the
 * document's bitmap in place. Each new signature therefore adds to the same document.
 */
#include "Unit11.h"

#include "DemoAssets.h"
#include "DemoStyle.h"
#include "ScreenRegistry.h"

#include <kokit/core/Helpers.h>
#include <kokit/framework/Rectangle.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
const TScreenRegistration registration(11, [](TComponent* owner) { return new TForm11(owner); });

constexpr float kLeft = 10, kWidth = kScreenWidth - 2 * kLeft;
// Where the signature goes on the document: shares of its size, and the margin kept.
constexpr float kSignLeftShare = 0.2f, kSignTopShare = 0.8f, kSignMargin = 30;

// Wraps a client-aligned image in an unnamed rounded frame and returns the image. The frame is
// reachable only as the image's parent.
TImage* FramedImage(TComponent* owner, TFmxObject* parent, const char* name, TRectF bounds) {
    auto* frame = new TRectangle(owner);
    frame->SetParent(parent);
    frame->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    frame->Fill().SetColor(TAlphaColors::White);
    frame->Stroke().SetColor(0xFFD5DCE3);
    frame->SetXRadius(8);
    frame->SetYRadius(8);
    auto* image = new TImage(owner);
    image->SetName(name);
    image->SetParent(frame);
    image->SetMargins({4, 4, 4, 4});
    image->SetAlign(TAlignLayout::Client);
    return image;
}
} // namespace

TForm11::TForm11(TComponent* AOwner) : TDemoScreen(AOwner, 11) {
    TLoadingScope loading(this);
    KoDialogSignaturePad1 = new TKoDialogSignaturePad(this);
    KoDialogSignaturePad1->SetName("KoDialogSignaturePad1");

    KoButton35 = CreateActionButton(this, Layout_Form, "KoButton35", "调用签字对话框");
    KoButton35->OnMouseUp = [this](TComponent* s, TMouseButton, TShiftState, float, float) {
        KoButton35MouseUp(s);
    };
    CreateLabel(this, Layout_Form, "Text1", "签名：", {kLeft, 66, kLeft + kWidth, 86}, 13, 0xFF888888);
    Image1 = FramedImage(this, Layout_Form, "Image1", {{kLeft, 88}, kWidth, 110});
    CreateLabel(this, Layout_Form, "Text2", "签在文件上：", {kLeft, 206, kLeft + kWidth, 226}, 13,
                0xFF888888);
    Image2 = FramedImage(this, Layout_Form, "Image2", {{kLeft, 228}, kWidth, 208});
    Image2->SetBitmap(Picture("doc_contract@2x"));

    ColorPanel1 = new TColorPanel(this);
    ColorPanel1->SetName("ColorPanel1");
    ColorPanel1->SetParent(Layout_Form);
    ColorPanel1->SetUseAlpha(false);
    ColorPanel1->SetBounds(kLeft, 448, kWidth, 150);
    // The colour is set before OnChange is attached, so this handler never pushes the initial
    // black to the dialog.
    ColorPanel1->SetColor(TAlphaColors::Black);
    ColorPanel1->OnChange = [this](TComponent*) {
        KoDialogSignaturePad1->SetPenColor(ColorPanel1->Color());
    };
}

void TForm11::KoButton35MouseUp(TComponent*) {
    KoDialogSignaturePad1->show(
        [self = TWeakRef<TForm11>(this)](const TBitmap& signature) {
            TForm11* form = self.Get();
            if (!form) return;
            form->Image1->SetBitmap(signature);
            TBitmap& document = form->Image2->Bitmap();
            // Placement scales with the document: for a 600 × 400 bitmap, the signature goes at x
            // 120 and y 320.
            DrawBitmapOnBitmap(document, signature, float(document.Width()) * kSignLeftShare,
                               float(document.Height()) * kSignTopShare, kSignMargin);
        },
        600, 300, 0xFFFFFFFF, 0xFFC0C0C0, 0xFF000000);
}

} // namespace pkokit
