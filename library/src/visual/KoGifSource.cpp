/*
 * Keeps an animated GIF for an owning control. The file is read once into a Base64 string and
 * decoded to a stream. A player, created on first need, plays that stream into the picture that
 * the Target callback returns. Setting the Base64 string loads the stream and starts playback,
 * while GifPlayer() rewinds and reloads the same stream before handing out the player.
 */
#include <kokit/visual/KoGifSource.h>

#include <kokit/core/Encoding.h>
#include <kokit/core/Helpers.h>
#include <kokit/framework/Control.h>
#include <kokit/gif/GifPlayer.h>

#include <filesystem>

namespace kokit {

TKoGifSource::TKoGifSource(fw::TControl& Owner, std::function<fw::TBitmap&()> Target)
    : FOwner(Owner), FTarget(std::move(Target)) {}

TKoGifSource::~TKoGifSource() = default;

void TKoGifSource::SetGifFile(const std::string& v) {
    // The file name is taken only while the owner is loading or being designed; at run time the
    // call changes nothing.
    if (!FOwner.IsLoading() && !FOwner.IsDesigning()) return;
    if (v == FGifFile) return;
    FGifFile = v;
    if (std::filesystem::exists(v)) SetGifFileBase64Str(FileToBase64(v));
}

void TKoGifSource::SetGifFileBase64Str(const std::string& v) {
    if (v.empty()) return;
    FGifFileBase64Str = v;
    FStream = Base64ToStream(v);
    if (!HasAnimation()) return;
    TGifPlayer& player = EnsurePlayer();
    // Load into a scratch picture, so that the target shows the first frame at once.
    fw::TBitmap scratch;
    player.SetBitmap(&scratch);
    player.stop();
    FStream->clear();
    FStream->seekg(0);
    player.LoadFromStream(*FStream);
    FTarget() = player.FirstBitmap();
    FOwner.Repaint();
    player.SetBitmap(&FTarget());
    player.Play();
}

TGifPlayer* TKoGifSource::GifPlayer() {
    if (HasAnimation()) Reload();
    return FPlayer;
}

TGifPlayer& TKoGifSource::EnsurePlayer() {
    if (!FPlayer) {
        FPlayer = new TGifPlayer(&FOwner);
        FPlayer->SetParentControl(&FOwner);
    }
    return *FPlayer;
}

void TKoGifSource::Reload() {
    TGifPlayer& player = EnsurePlayer();
    player.SetBitmap(&FTarget());
    player.stop();
    FStream->clear();
    FStream->seekg(0);
    player.LoadFromStream(*FStream);
}

} // namespace kokit
