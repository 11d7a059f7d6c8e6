#pragma once
// Screen 5: the picture control in its wrap modes: circular and square avatars,
// three-slice pills, centred tiles, nine-slice frames, recoloured and animated pictures,
// and pictures from web addresses.

#include "DemoScreen.h"

#include <kokit/visual/KoImage.h>

#include <array>

namespace pkokit {

class TForm5 : public TDemoScreen {
public:
    static constexpr int kImageCount = 20;

    explicit TForm5(kokit::fw::TComponent* AOwner);

    /// KoImage1 … KoImage20, by number.
    kokit::TKoImage* KoImage(int number) const { return FImages.at(std::size_t(number - 1)); }

    /// Plays or stops the tapped image's animation (TagInteger01 remembers which).
    void GifToggleMouseUp(kokit::fw::TComponent* Sender);
    /// Loads another web picture into KoImage20.
    void KoImage19MouseUp(kokit::fw::TComponent* Sender);

private:
    std::array<kokit::TKoImage*, kImageCount> FImages{};
};

} // namespace pkokit
