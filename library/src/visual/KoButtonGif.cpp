// TKoButton's animated picture: a GIF kept inside the button as Base64 text and played
// into picture slot 1 by a player the button owns.

#include <kokit/core/Encoding.h>
#include <kokit/core/Helpers.h>
#include <kokit/gif/GifPlayer.h>
#include <kokit/visual/KoButton.h>

#include <filesystem>

namespace kokit {

void TKoButton::SetGifFile(const std::string& v) {
    if (!IsLoading() && !IsDesigning()) return;
    if (v == FGifFile) return;
    FGifFile = v;
    if (std::filesystem::exists(v)) SetGifFileBase64Str(FileToBase64(v));
}

void TKoButton::SetGifFileBase64Str(const std::string& v) {
    if (v.empty()) return;
    FGifStream.reset();
    FGifFileBase64Str = v;
    FGifStream = Base64ToStream(v);
    if (FGifStream->str().empty()) return;
    TGifPlayer& player = EnsureGifPlayer();
    // Load into a scratch picture, so that slot 1 shows the first frame at once.
    fw::TBitmap scratch;
    player.SetBitmap(&scratch);
    player.stop();
    FGifStream->clear();
    FGifStream->seekg(0);
    player.LoadFromStream(*FGifStream);
    KoBitmap1().Bitmap() = player.FirstBitmap();
    Repaint();
    player.SetBitmap(&KoBitmap1().Bitmap());
    player.Play();
}

TGifPlayer* TKoButton::GifPlayer() {
    if (!FGifStream || FGifStream->str().empty()) return FGifPlayer;
    ReloadGifPlayer();
    return FGifPlayer;
}

TGifPlayer& TKoButton::EnsureGifPlayer() {
    if (!FGifPlayer) {
        FGifPlayer = new TGifPlayer(this);
        FGifPlayer->SetParentControl(this);
    }
    return *FGifPlayer;
}

void TKoButton::ReloadGifPlayer() {
    TGifPlayer& player = EnsureGifPlayer();
    player.SetBitmap(&KoBitmap1().Bitmap());
    player.stop();
    FGifStream->clear();
    FGifStream->seekg(0);
    player.LoadFromStream(*FGifStream);
}

} // namespace kokit
