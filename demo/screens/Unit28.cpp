/*
 * Builds screen 28: three entries drive one image viewer. The first shows Image1's bitmap, the
 * second shows the viewer's preloaded landscape picture, and the third first empties that picture
 * to 0×0 and then views it.
 */
#include "Unit28.h"

#include "ScreenEntries.h"

#include "../ScreenRegistry.h"
#include "MediaSamples.h"

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kPictureHeight = 300;
const TScreenRegistration kRegistration(28, [](TComponent* owner) { return new TForm28(owner); });
} // namespace

TForm28::TForm28(TComponent* AOwner) : TDemoScreen(AOwner, 28) {
    KoViewAImage1 = new TKoViewAImage(this);
    KoViewAImage1->SetName("KoViewAImage1");
    KoViewAImage1->AbitmapToView() = LandscapePicture();

    // Image1 is assigned further down; the lambda reads it only on tap, after construction.
    AddEntry(*this, "KoButton35", "直接查看指定的图片", [this] { KoViewAImage1->ViewAImage(&Image1->Bitmap()); });
    AddEntry(*this, "KoButton3", "查看控件事先赋值的图片", [this] { KoViewAImage1->ViewAImage(); });
    AddEntry(*this, "KoButton1", "如果没有图片可看(点击后上面按钮就失效了)", [this] {
        // Emptying the stored bitmap is not undone, so the second entry has nothing to show
        // afterwards either.
        KoViewAImage1->AbitmapToView().SetSize(0, 0);
        KoViewAImage1->ViewAImage();
    });

    Image1 = AddPicture(*this, "Image1", kPictureHeight);
    Image1->SetBitmap(CityPicture());
}

} // namespace pkokit
