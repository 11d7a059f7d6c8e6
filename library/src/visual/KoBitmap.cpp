#include <kokit/visual/KoBitmap.h>

#include <kokit/visual/KoButton.h>

namespace kokit {

TKoBitmap::TKoBitmap(TKoButton& AButton) : TKoSlot(AButton) {
    FMultiResBitmap.OnChange = [this] { Changed(); };
}

fw::TBitmap& TKoBitmap::Bitmap() { return FMultiResBitmap.Bitmaps(Button().GetScreenScale()); }

void TKoBitmap::SetBitmap(const fw::TBitmap& v) { Bitmap().Assign(v); }

} // namespace kokit
