#pragma once
// Hue, saturation and value: the coordinates of the colour panel's square and hue bar.

#include <kokit/framework/Types.h>

namespace kokit::fw {

struct THsv {
    float Hue = 0;        // degrees, 0 <= Hue < 360
    float Saturation = 0; // 0..1
    float Value = 0;      // 0..1
};

/// The hue, saturation and value of a colour's red, green and blue (alpha is ignored).
/// Greys have hue 0, black has saturation 0 as well.
THsv ToHsv(TAlphaColor color);
/// The opaque colour of a hue, saturation and value; alpha (0..1) is applied on top.
TAlphaColor FromHsv(const THsv& hsv, float alpha = 1);

} // namespace kokit::fw
