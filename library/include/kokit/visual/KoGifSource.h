#pragma once
// An animated picture kept inside a control as Base64 text (as a designer stores it with
// the form) and played by a TGifPlayer the control owns into one of its pictures: the
// first picture slot of a TKoButton, the own picture of a TKoImage.

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace kokit::fw {
class TBitmap;
class TControl;
} // namespace kokit::fw

namespace kokit {

class TGifPlayer;

class TKoGifSource {
public:
    /// Target names the picture the frames go into; it is asked again on every load, as
    /// the picture for the display scale may change.
    TKoGifSource(fw::TControl& Owner, std::function<fw::TBitmap&()> Target);
    ~TKoGifSource();
    TKoGifSource(const TKoGifSource&) = delete;
    TKoGifSource& operator=(const TKoGifSource&) = delete;

    /// Takes effect only while the owner is being loaded or designed (a designer keeps
    /// the animation in the form as Base64 text); at run time a write changes nothing.
    const std::string& GifFile() const { return FGifFile; }
    void SetGifFile(const std::string& v);
    /// A non-empty write shows the first frame at once and plays the animation; an empty
    /// write keeps the current animation.
    const std::string& GifFileBase64Str() const { return FGifFileBase64Str; }
    void SetGifFileBase64Str(const std::string& v);
    /// The player. With an animation it comes back reloaded and stopped, so the caller
    /// decides when it plays; without one it is the existing player, if any.
    TGifPlayer* GifPlayer();

private:
    bool HasAnimation() const { return FStream && !FStream->str().empty(); }
    TGifPlayer& EnsurePlayer();
    /// Loads the player from the stream into the target picture, stopped.
    void Reload();

    fw::TControl& FOwner;
    std::function<fw::TBitmap&()> FTarget;
    std::string FGifFile, FGifFileBase64Str;
    std::unique_ptr<std::stringstream> FStream; // the decoded animation
    TGifPlayer* FPlayer = nullptr;              // owned by FOwner as a component
};

} // namespace kokit
