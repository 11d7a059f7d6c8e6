/*
 * Builds demo screen 22, which shows an advertisement picture dialog. The picture is loaded once
 * into a hidden image. The simple entry hands the picture to the dialog as a property and calls
 * the short Show. The full entry passes the picture, its size, the cancel text and colours as
 * arguments. Both entries report through ShowAdvertisementResult.
 */
#include "Unit22.h"

#include "DemoAssets.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;

namespace {

constexpr fw::TAlphaColor kCancelFill = 0xFFFCFCFC;
constexpr fw::TAlphaColor kCancelStroke = 0xFFBDBDBD;

// true when the picture was tapped, false when the dialog was closed without tapping it.
void ShowAdvertisementResult(bool tapped) {
    fw::ShowMessage(tapped ? "您点击了图片，我可以打开一个广告页面" : "你很坏，竟然不看看我的广告");
}

const TScreenRegistration kRegistration(22, [](fw::TComponent* owner) {
    return new TForm22(owner);
});

} // namespace

TForm22::TForm22(fw::TComponent* AOwner) : TDialogScreen(AOwner, 22) {
    KoDialogAdvertisementBitmap1 = new TKoDialogAdvertisementBitmap(this);
    KoDialogAdvertisementBitmap1->SetName("KoDialogAdvertisementBitmap1");
    KoDialogAdvertisementBitmap1->SetCancelText("取消");
    Image1 = new fw::TImage(this);
    Image1->SetName("Image1");
    Image1->SetVisible(false);
    LoadPicture(Image1->MultiResBitmap(), "photo_landscape");
    AddEntries({
        {"KoButton35", "打开一个广告图片(简单调用)",
         [this] {
             // Set right before the short Show, which takes the picture from this property.
             KoDialogAdvertisementBitmap1->SetAdvertisementBitmap(Image1->Bitmap());
             KoDialogAdvertisementBitmap1->Show(ShowAdvertisementResult);
         }},
        {"KoButton3", "打开一个广告图片(万能调用)",
         [this] {
             const fw::TBitmap& picture = Image1->Bitmap();
             // The picture's own width and height are passed, so it is shown at its loaded size.
             KoDialogAdvertisementBitmap1->Show(ShowAdvertisementResult, &picture, picture.Width(),
                                                picture.Height(), "Cancel", kCancelFill,
                                                kCancelStroke);
         }},
    });
}

} // namespace pkokit
