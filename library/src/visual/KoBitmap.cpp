#include <kokit/visual/KoBitmap.h>

#include <kokit/visual/KoButton.h>

namespace kokit {

TKoBitmap::TKoBitmap(TKoButton& AButton) : TKoSlot(AButton) {
    FMultiResBitmap.OnChange = [this] { Changed(); };
}

fw::TBitmap& TKoBitmap::Bitmap() { return FMultiResBitmap.Bitmaps(Button().GetScreenScale()); }

void TKoBitmap::SetBitmap(const fw::TBitmap& v) { Bitmap().Assign(v); }

void TKoBitmap::SetXRadius(float v) {
    if (v == FXRadius) return;
    FXRadius = v;
    Changed();
}

void TKoBitmap::SetYRadius(float v) {
    if (v == FYRadius) return;
    FYRadius = v;
    Changed();
}

void TKoBitmap::SetOpacity(float v) {
    if (v == FOpacity) return;
    FOpacity = v;
    Changed();
}

void TKoBitmap::SetCorners(fw::TCorners v) {
    if (v == FCorners) return;
    FCorners = v;
    Changed();
}

void TKoBitmap::SetCornerType(fw::TCornerType v) {
    if (v == FCornerType) return;
    FCornerType = v;
    Changed();
}

void TKoBitmap::SetNewBitmapColor(fw::TAlphaColor v) {
    if (v == FNewBitmapColor) return;
    FNewBitmapColor = v;
    Changed();
}

} // namespace kokit
