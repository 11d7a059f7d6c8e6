/*
 * Draws the media screens' sample content. The two still pictures are painted on a canvas between
 * BeginScene and EndScene, using gradients, shapes and sine-shaped hill paths. The QR sample
 * encodes its text once, through ZXing, into a square grid of modules shared with the returned
 * renderer. The renderer then writes every pixel of each frame directly: a vertically shaded
 * ground, plus a card that puts a four-module light border round the code and moves along two sine
 * curves with the frame index.
 */
#include "MediaSamples.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/TextUtfEncoding.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace pkokit {

using namespace kokit::fw;

namespace {
constexpr float kPi = 3.14159265f;

void FillVerticalGradient(TCanvas& c, const TRectF& r, TAlphaColor top, TAlphaColor bottom) {
    TGradient g;
    g.Points = {{top, 0}, {bottom, 1}};
    c.Fill().SetKind(TBrushKind::Gradient);
    c.Fill().SetGradient(g);
    c.FillRect(r, 1);
    // Puts the brush back to solid, so later SetColor calls fill plainly instead of reusing the
    // gradient.
    c.Fill().SetKind(TBrushKind::Solid);
}

void FillHill(TCanvas& c, float w, float base, float height, float phase, TAlphaColor color) {
    TPathData path;
    path.MoveTo({0, base});
    // Samples the curve every 10 px. The top swings between base − height and base, with 1.3 waves
    // across the width, shifted by phase.
    for (float x = 0; x <= w; x += 10)
        path.LineTo({x, base - height * (0.5f + 0.5f * std::sin(x / w * 2 * kPi * 1.3f + phase))});
    // Closes the shape far below any picture, so everything under the curve is filled.
    path.LineTo({w, 10000});
    path.LineTo({0, 10000});
    path.ClosePath();
    c.Fill().SetColor(color);
    c.FillPath(path, 1);
}

/// The QR code's modules, true for dark.
struct TModules {
    int Size = 0;
    std::vector<bool> Dark;
};

TModules EncodeQr(const std::string& text) {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    // With no margin the matrix holds only the code's modules; the renderer adds its own border.
    writer.setMargin(0);
    writer.setEncoding(ZXing::CharacterSet::UTF8);
    const ZXing::BitMatrix matrix = writer.encode(ZXing::TextUtfEncoding::FromUtf8(text), 0, 0);
    TModules m;
    m.Size = matrix.width();
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x) m.Dark.push_back(matrix.get(x, y));
    return m;
}
} // namespace

TBitmap LandscapePicture() {
    TBitmap b(1000, 500);
    TCanvas& c = b.Canvas();
    c.BeginScene();
    FillVerticalGradient(c, {0, 0, 1000, 500}, 0xFF4FA3E0, 0xFFCFE9F7);
    c.Fill().SetColor(0xFFFFD54F);
    c.FillEllipse({760, 60, 860, 160}, 1);
    // Drawn back to front: each later hill sits lower and is drawn over the one before it.
    FillHill(c, 1000, 380, 120, 0.5f, 0xFF7CB342);
    FillHill(c, 1000, 440, 90, 2.4f, 0xFF558B2F);
    FillHill(c, 1000, 500, 60, 4.0f, 0xFF33691E);
    c.EndScene();
    return b;
}

TBitmap CityPicture() {
    TBitmap b(600, 800);
    TCanvas& c = b.Canvas();
    c.BeginScene();
    FillVerticalGradient(c, {0, 0, 600, 800}, 0xFF1A237E, 0xFFFF8A65);
    const float widths[] = {70, 90, 60, 110, 80, 95, 75};
    const float heights[] = {420, 560, 380, 610, 470, 520, 400};
    float x = 0;
    // Seven buildings with their 4 gaps reach x = 608, so the loop ends before the tables repeat.
    // The last building starts at 529 and runs past the edge.
    for (int i = 0; x < 600; ++i) {
        const float w = widths[i % 7], h = heights[i % 7];
        c.Fill().SetColor(i % 2 ? 0xFF263238 : 0xFF37474F);
        c.FillRect({x, 800 - h, x + w, 800}, 1);
        c.Fill().SetColor(0xFFFFE082);
        for (float wy = 800 - h + 20; wy < 780; wy += 34)
            for (float wx = x + 10; wx + 12 < x + w; wx += 22)
                if (int(wx * 7 + wy * 3) % 5 != 0) c.FillRect({wx, wy, wx + 10, wy + 16}, 1);
        x += w + 4;
    }
    c.EndScene();
    return b;
}

TSyntheticFrameRenderer MovingQrSample(const std::string& text) {
    auto modules = std::make_shared<const TModules>(EncodeQr(text));
    return [modules](TBitmap& frame, std::int64_t index) {
        TBitmapData d;
        // A frame that cannot be mapped for writing is left unchanged.
        if (!frame.Map(TMapAccess::Write, d)) return;
        // For a 25-module code on a 640 × 480 frame: 480 / (2 × 33) = 7 px per module and a 231 px
        // card, about half the shorter side. A module is never smaller than 2 px.
        const int module = std::max(2, std::min(d.Width, d.Height) / (2 * (modules->Size + 8)));
        const int card = module * (modules->Size + 8);
        const float t = float(index) / 30.f; // seconds at the usual rate
        // The card drifts up to 12 % of the width sideways and 10 % of the height up and down, at
        // two different speeds.
        const int left = (d.Width - card) / 2 + int(std::lround(d.Width * 0.12f * std::sin(t * 0.9f)));
        const int top = (d.Height - card) / 2 + int(std::lround(d.Height * 0.10f * std::sin(t * 1.3f)));
        for (int y = 0; y < d.Height; ++y) {
            std::uint32_t* row = d.Scanline(y);
            // Shade runs from 0x60 at the top to just under 0x90 at the bottom; red is raised by
            // 0x20 and green by 0x10 over blue.
            const std::uint32_t shade = 0x60 + std::uint32_t(y * 0x30 / d.Height);
            for (int x = 0; x < d.Width; ++x) {
                std::uint32_t colour = 0xFF000000u | (shade + 0x20) << 16 | (shade + 0x10) << 8 | shade;
                const int cx = x - left, cy = y - top;
                if (cx >= 0 && cy >= 0 && cx < card && cy < card) {
                    // The outer 4 modules on each side of the card form its light border, because
                    // mx or my there is negative or at least Size.
                    const int mx = cx / module - 4, my = cy / module - 4;
                    const bool dark = mx >= 0 && my >= 0 && mx < modules->Size && my < modules->Size &&
                                      modules->Dark[std::size_t(my * modules->Size + mx)];
                    colour = dark ? 0xFF202020u : 0xFFF8F8F8u;
                }
                row[x] = colour;
            }
        }
        frame.Unmap(d);
    };
}

} // namespace pkokit
