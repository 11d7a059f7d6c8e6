/*
 * Converts between packed colours and hue, saturation and value using 8-bit channels. ToHsv reads
 * only red, green and blue. FromHsv wraps the hue, clamps saturation and value, rebuilds the
 * channels and rounds each one, including alpha, to a byte.
 */
#include "HsvColor.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
// Clamps to 0..1 and rounds to the nearest byte, so 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float unit) { return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }
} // namespace

THsv ToHsv(TAlphaColor color) {
    const float r = RedOf(color) / 255.0f, g = GreenOf(color) / 255.0f, b = BlueOf(color) / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    const float spread = high - low;
    THsv hsv;
    hsv.Value = high;
    // Black gives saturation 0 instead of dividing by zero.
    hsv.Saturation = high > 0 ? spread / high : 0;
    if (spread > 0) {
        float sector;
        if (high == r)
            sector = std::fmod((g - b) / spread + 6, 6.0f);
        else if (high == g)
            sector = (b - r) / spread + 2;
        else
            sector = (r - g) / spread + 4;
        hsv.Hue = sector * 60;
        // A sector of exactly 6 would give 360, so it wraps to 0.
        if (hsv.Hue >= 360) hsv.Hue -= 360;
    }
    return hsv;
}

TAlphaColor FromHsv(const THsv& hsv, float alpha) {
    // The double fmod maps any hue, negative ones too, into 0..360 before dividing into six
    // sectors: -30 becomes 330, which is sector 5.5.
    const float hue = std::fmod(std::fmod(hsv.Hue, 360.0f) + 360.0f, 360.0f) / 60;
    const float s = std::clamp(hsv.Saturation, 0.0f, 1.0f);
    const float v = std::clamp(hsv.Value, 0.0f, 1.0f);
    const float chroma = v * s;
    // Ranges from 0 to chroma and back across each pair of sectors, and peaks where the sector's
    // fraction crosses the odd boundary.
    const float second = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float base = v - chroma;
    float r = 0, g = 0, b = 0;
    switch (int(hue)) {
    case 0: r = chroma; g = second; break;
    case 1: r = second; g = chroma; break;
    case 2: g = chroma; b = second; break;
    case 3: g = second; b = chroma; break;
    case 4: r = second; b = chroma; break;
    // Sector 5 (magenta to red) lands here.
    default: r = chroma; b = second; break;
    }
    return MakeColor(ToByte(r + base), ToByte(g + base), ToByte(b + base), ToByte(alpha));
}

} // namespace kokit::fw
