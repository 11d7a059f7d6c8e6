/*
 * One picture slot of a button: a multi-resolution bitmap chosen by the button's screen scale, an
 * optional recoloured copy and an optional download URL. Changes to the bitmap or the recolour
 * colour notify the button through PictureChanged.
 */
#include <kokit/visual/KoBitmap.h>

#include <kokit/core/Encoding.h>
#include <kokit/core/WebPicture.h>
#include <kokit/markup/IconColor.h>
#include <kokit/visual/KoButton.h>

namespace kokit {

TKoBitmap::TKoBitmap(TKoButton& AButton) : TKoSlot(AButton) {
    FMultiResBitmap.OnChange = [this] { Button().PictureChanged(*this); };
}

fw::TBitmap& TKoBitmap::Bitmap() { return FMultiResBitmap.Bitmaps(Button().GetScreenScale()); }

void TKoBitmap::SetBitmap(const fw::TBitmap& v) { Bitmap().Assign(v); }

void TKoBitmap::SetNewBitmapColor(fw::TAlphaColor v) {
    if (v == FNewBitmapColor) return;
    FNewBitmapColor = v;
    Button().PictureChanged(*this);
}

const fw::TBitmap* TKoBitmap::Recoloured(const fw::TBitmap& source) const {
    // The cached copy counts only for the same source bitmap and the same colour; otherwise the
    // caller gets null.
    const bool current = FRecoloured.Picture && FRecoloured.Source == &source &&
                         FRecoloured.Color == FNewBitmapColor;
    return current ? FRecoloured.Picture.get() : nullptr;
}

void TKoBitmap::UpdateRecoloured(const fw::TBitmap* source) {
    // A colour of 0 means no recolouring, so the cache is emptied.
    if (!source || FNewBitmapColor == 0) {
        FRecoloured = {};
        return;
    }
    auto picture = std::make_unique<fw::TBitmap>(*source);
    ReplaceBitmapColor(picture.get(), FNewBitmapColor);
    FRecoloured = {source, FNewBitmapColor, std::move(picture)};
}

void TKoBitmap::SetBitmapUrl(const std::string& v) {
    if (v == FBitmapUrl) return;
    FBitmapUrl = v;
    // Setting an empty URL downloads nothing and leaves the current picture in place.
    if (!v.empty()) Download(v);
}

void TKoBitmap::DownloadFromBitmapUrl(const std::string& aBitmapUrl) {
    // An empty argument falls back to the stored URL.
    const std::string& url = aBitmapUrl.empty() ? FBitmapUrl : aBitmapUrl;
    if (!url.empty()) Download(url);
}

void TKoBitmap::Download(const std::string& url) {
    Bitmap(); // the picture for the display scale exists from now on
    // The slot lives as long as its button; the picture is looked up again on arrival,
    // as the display scale may have changed meanwhile.
    GetAPictureFromWeb(
        [this, button = fw::TWeakRef<TKoButton>(&Button())]() -> fw::TBitmap* {
            return button ? &Bitmap() : nullptr;
        },
        MD5String(url), url, &Button());
}

} // namespace kokit
