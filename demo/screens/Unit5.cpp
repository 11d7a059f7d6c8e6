/*
 * Builds screen 5 from the kImages table. For each row the constructor creates a picture control,
 * stores it at slot Number - 1 of FImages, and parents it to the column or to an earlier image. It
 * then applies the row's bounds, wrap mode, radius, border, picture or animation, and tap handler.
 * After the loop it adjusts the images that differ from the table. Animated images toggle between
 * play and stop on tap, and a tap on image 19 swaps the web picture shown in image 20.
 */
#include "Unit5.h"

#include "DemoAssets.h"
#include "DemoStyle.h"
#include "SamplePictures.h"
#include "ScreenRegistry.h"

#include <kokit/gif/GifPlayer.h>

#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
const TScreenRegistration registration(5, [](TComponent* owner) { return new TForm5(owner); });

using W = TImageWrapModeEX;
constexpr TAlphaColor kTomato = 0xFFFF6347, kRoyalBlue = 0xFF4169E1;
constexpr TAlphaColor kSoftBorder = 0xFFE3ECF5;
constexpr float kDefaultPressDistance = 2, kDefaultPressOpacity = 0.6f;

// Selects which mouse-up handler a table row receives.
enum class TTap { None, GifToggle, LoadWebPicture };

struct TImageDef {
    int Number;
    // A nonzero Parent must name an image listed earlier in kImages, because KoImage(Parent) reads
    // FImages while the loop is still filling it; a later one would still be a null slot.
    int Parent; // 0: the screen's column, else the image holding this one
    TRectF Bounds;
    W Mode;
    const char* Picture;   // embedded picture, or nullptr
    const char* Animation; // embedded GIF, or nullptr
    float Radius = 0;
    float StrokeWidth = 0;
    // Stretching rows are also anchored to the right, so they widen with the screen.
    bool Stretching = false;
    TTap Tap = TTap::None;
};

// Builds a rectangle from left, top, width and height; At(12, 8, 110, 110) spans x 12 to 122 and y
// 8 to 118.
TRectF At(float x, float y, float w, float h) { return {{x, y}, w, h}; }

// Rows follow screen position rather than number, but each number 1 to 20 appears exactly once, so
// every FImages slot is filled. Images 16 to 18 sit inside image 15, which comes before them.
const TImageDef kImages[] = {
    {1, 0, At(12, 8, 110, 110), W::Circle, "photo_landscape", nullptr, 10, 5},
    {8, 0, At(130, 8, 110, 110), W::Square, "avatar_group", nullptr, 10, 5},
    {2, 0, At(100, 126, 212, 83), W::LeftToRight, "pill_blue", nullptr, 0, 0, true},
    {5, 0, At(12, 145, 80, 50), W::Center, "tile_camera", nullptr},
    {6, 0, At(12, 203, 80, 50), W::Center, "tile_music", nullptr},
    {3, 0, At(100, 203, 212, 50), W::LeftToRight, "pill_orange", nullptr, 0, 0, true},
    {7, 0, At(12, 261, 80, 50), W::Center, "tile_map", nullptr},
    {4, 0, At(100, 261, 212, 50), W::LeftToRight, "pill_green", nullptr, 0, 0, true},
    {10, 0, At(12, 319, 80, 50), W::Center, "tile_chat", nullptr},
    {12, 0, At(100, 319, 80, 50), W::Center, "tile_gift", nullptr},
    {14, 0, At(193, 319, 128, 138), W::CenterStretch, "frame_bubble", nullptr, 10, 0, true},
    {11, 0, At(12, 377, 80, 80), W::TopToBotton, "pill_vertical", nullptr},
    {13, 0, At(105, 377, 80, 80), W::TopToBotton, "pill_vertical", nullptr},
    {15, 0, At(5, 465, 297, 104), W::CenterStretch, "frame_panel", nullptr},
    {16, 15, At(17, 8, 81, 83), W::Fit, nullptr, "anim_spinner", 10, 0, false, TTap::GifToggle},
    {17, 15, At(106, 8, 82, 83), W::Center, nullptr, "anim_heart", 10, 5, false, TTap::GifToggle},
    {18, 15, At(196, 8, 82, 83), W::Fit, nullptr, "anim_bounce", 10, 5, false, TTap::GifToggle},
    {9, 0, At(177, 570, 110, 69), W::Fit, "photo_landscape", nullptr, 10, 5},
    {19, 0, At(8, 577, 55, 55), W::Fit, "icon_download", nullptr, 0, 0, false, TTap::LoadWebPicture},
    {20, 0, At(90, 577, 55, 55), W::Fit, nullptr, nullptr},
};

// Sets the first and second CenterStretch points used by the center-stretch wrap mode, as x and y
// pairs.
void SetSplitLines(TKoImage& image, float x1, float y1, float x2, float y2) {
    image.SetCenterStretch1X(x1);
    image.SetCenterStretch1Y(y1);
    image.SetCenterStretch2X(x2);
    image.SetCenterStretch2Y(y2);
}
} // namespace

TForm5::TForm5(TComponent* AOwner) : TDemoScreen(AOwner, 5) {
    TLoadingScope loading(this);
    for (const TImageDef& def : kImages) {
        auto* image = new TKoImage(this);
        // FImages.at throws for a number outside 1 to 20, so a bad table row cannot write past the
        // array.
        FImages.at(std::size_t(def.Number - 1)) = image;
        image->SetName("KoImage" + std::to_string(def.Number));
        // Parent 0 means Layout_Form; any other value means the already created image with that
        // number.
        image->SetParent(def.Parent ? static_cast<TFmxObject*>(KoImage(def.Parent)) : Layout_Form);
        image->SetBounds(def.Bounds.Left, def.Bounds.Top, def.Bounds.Width(), def.Bounds.Height());
        if (def.Stretching) image->SetAnchors({TAnchorKind::Left, TAnchorKind::Top, TAnchorKind::Right});
        image->SetWrapMode(def.Mode);
        image->SetXRadius(def.Radius);
        image->SetYRadius(def.Radius);
        // Every image starts with press distance 2 and opacity 0.6; images 2, 14, 19 and 20 are
        // changed after the loop.
        image->SetPressDistance(kDefaultPressDistance);
        image->SetPressOpacity(kDefaultPressOpacity);
        if (def.StrokeWidth > 0) {
            image->Stroke().SetThickness(def.StrokeWidth);
            image->Stroke().SetColor(kSoftBorder);
        }
        if (def.Picture) LoadPicture(image->MultiResBitmap(), def.Picture);
        if (def.Animation) image->SetGifFileBase64Str(AnimationBase64(def.Animation));
        switch (def.Tap) {
        case TTap::None: break;
        case TTap::GifToggle:
            image->OnMouseUp = [this](TComponent* s, TMouseButton, TShiftState, float, float) {
                GifToggleMouseUp(s);
            };
            break;
        case TTap::LoadWebPicture:
            image->OnMouseUp = [this](TComponent* s, TMouseButton, TShiftState, float, float) {
                KoImage19MouseUp(s);
            };
            break;
        }
    }
    // Rows that differ from the common settings.
    KoImage(2)->SetPressOpacity(1);
    SetSplitLines(*KoImage(14), 66, 66, 99, 74);
    KoImage(14)->SetPressOpacity(1);
    KoImage(14)->SetMouseEnterBorderColor(kTomato);
    KoImage(14)->Stroke().SetThickness(2);
    SetSplitLines(*KoImage(15), 18.4f, 18.4f, 27.6f, 16.6f);
    KoImage(16)->SetNewBitmapColor(kTomato);
    KoImage(16)->SetMouseEnterBorderColor(kTomato);
    KoImage(16)->Stroke().SetThickness(2);
    KoImage(19)->SetPressDistance(1);
    KoImage(19)->SetPressOpacity(0);
    KoImage(19)->SetNewBitmapColor(kRoyalBlue);
    KoImage(19)->SetNewBitmapColorMouseEnter(kTomato);
    KoImage(20)->SetPressDistance(0);
    KoImage(20)->SetPressOpacity(0);
    KoImage(20)->SetXRadius(8);
    KoImage(20)->SetYRadius(8);
    // Image 20 starts with one web picture; KoImage19MouseUp replaces it with another when image
    // 19 is tapped.
    KoImage(20)->SetBitmapUrl(SamplePictureUrl("web_avatar@2x.png"));
}

// TagInteger01 holds 0 while playing and 1 while stopped. If the tag starts at 0, the first tap
// stops the animation and the next plays it again. Taps on anything that is not a picture control,
// or on one without a GIF player, are ignored.
void TForm5::GifToggleMouseUp(TComponent* Sender) {
    auto* image = dynamic_cast<TKoImage*>(Sender);
    if (!image) return;
    TGifPlayer* player = image->GifPlayer();
    if (!player) return;
    if (image->TagInteger01() != 0) {
        player->Play();
        image->SetTagInteger01(0);
    } else {
        player->stop();
        image->SetTagInteger01(1);
    }
}

void TForm5::KoImage19MouseUp(TComponent*) {
    KoImage(20)->SetBitmapUrl(SamplePictureUrl("web_photo@2x.png"));
}

} // namespace pkokit
