#pragma once
// The sample pictures of PKokit's showcase screens (buttons, images, animations), drawn
// with our canvas like the rest of the demo's pictures.

#include <kokit/framework/Canvas.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

/// A picture drawn at any scale: its size in units and how to draw it.
struct TPictureArt {
    std::string Name;
    float Width, Height;
    std::function<void(kokit::fw::TCanvas&)> Draw;
};

/// An animation: frames drawn at scale 1 on an opaque background, shown Delay
/// hundredths of a second each, repeating.
struct TAnimationArt {
    std::string Name;
    int Width, Height, Frames, Delay;
    kokit::fw::TAlphaColor Background;
    std::function<void(kokit::fw::TCanvas&, int frame)> Draw;
};

std::vector<TPictureArt> ShowcasePictures();
std::vector<TAnimationArt> ShowcaseAnimations();

} // namespace assetgen
