/*
 * Draws the pictures of the lock screens and the keypad with vector canvas calls, and caches each
 * result by name, size and scale. Draw and the two pattern functions each pass a name and a
 * drawing lambda to Paint. Paint renders the lambda once for each scale in kArtScales into a
 * static map, then copies the cached bitmap into the target's item for that scale. Pattern
 * pictures take their colours from one of four looks, and a look outside 1 to 4 throws
 * std::out_of_range before anything is drawn.
 */
#include "ScreenArt.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace kokit::art {

using namespace kokit::fw;

namespace {

struct TLook {
    TAlphaColor Ring, Mark;
};
// The four looks' colours follow their line colours.
constexpr std::array<TLook, 4> kLooks{{
    {0xFFF9CD88, 0xFFF5B041},
    {0xFF89A9D5, 0xFF4F7CC0},
    {0xFFE9AA0D, 0xFFC98F00},
    {0xFFFF6B6B, 0xFFFF0000},
}};

const TLook& Look(int look) {
    // Looks are numbered from 1 for callers, so look 1 selects kLooks[0].
    if (look < 1 || look > int(kLooks.size()))
        throw std::out_of_range("the picture password has looks 1 to 4, not " +
                                std::to_string(look));
    return kLooks[std::size_t(look - 1)];
}

TAlphaColor WithAlpha(TAlphaColor c, std::uint8_t alpha) {
    // Keeps the colour's RGB bytes and replaces its top byte: WithAlpha(0xFFF9CD88, 0x1A) gives
    // 0x1AF9CD88.
    return (c & 0x00FFFFFF) | (TAlphaColor(alpha) << 24);
}

void SetFill(TCanvas& c, TAlphaColor color) {
    c.Fill().SetKind(TBrushKind::Solid);
    c.Fill().SetColor(color);
}

void SetStroke(TCanvas& c, TAlphaColor color, float thickness) {
    c.Stroke().SetKind(TBrushKind::Solid);
    c.Stroke().SetColor(color);
    c.Stroke().SetThickness(thickness);
    c.Stroke().SetCap(TStrokeCap::Round);
    c.Stroke().SetJoin(TStrokeJoin::Round);
}

TRectF Inset(const TRectF& r, float d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

/// Draws a picture once per name, size and scale; every screen opened later copies it.
/// Both scales are kept so that neither kind of screen has to resample the picture on
/// every frame. The screens are built on the main thread only.
void Paint(const std::string& name, float w, float h, TMultiResBitmap& target,
           const std::function<void(TCanvas&)>& draw) {
    // The keys hold the float size and scale, so 48 and 48.0001 make separate entries; entries are
    // never removed.
    static std::map<std::tuple<std::string, float, float, float>, TBitmap> drawn;
    for (const float scale : kArtScales) {
        // try_emplace creates an empty bitmap only on the first request for a key, and later calls
        // reuse the drawn one.
        auto [it, added] = drawn.try_emplace({name, w, h, scale});
        if (added) {
            TBitmap& bitmap = it->second;
            // The pixel size is rounded up so that fractional sizes are not cut off: 24.5 units
            // gives 49 pixels at scale 2 and 25 pixels at scale 1.
            bitmap.SetSize(int(std::ceil(w * scale)), int(std::ceil(h * scale)));
            // The bitmap is cleared to fully transparent, so parts a picture does not cover stay
            // clear.
            bitmap.Clear(0);
            // The draw functions work in units of w and h, while the bitmap is scale times larger;
            // the canvas is given the scale to bridge the two.
            TCanvas canvas(bitmap, scale);
            canvas.BeginScene();
            draw(canvas);
            canvas.EndScene();
        }
        // Each target receives the cached bitmap for every scale, so every caller's target ends up
        // with both sizes.
        target.Bitmaps(scale) = it->second;
    }
}

void DrawLockBackground(TCanvas& c, float w, float h) {
    TGradient g;
    // Start and stop points at the horizontal centre, from top to bottom, make the gradient run
    // vertically.
    g.StartPosition = {0.5f, 0};
    g.StopPosition = {0.5f, 1};
    g.Points = {{0xFF1E3C72, 0}, {0xFF2A5298, 0.55f}, {0xFF3B6FB6, 1}};
    c.Fill().SetKind(TBrushKind::Gradient);
    c.Fill().SetGradient(g);
    c.FillRect({0, 0, w, h}, 1);
    // Two faint discs give the backdrop some depth.
    SetFill(c, 0x14FFFFFF);
    // The discs reach past the edges, and only their parts inside the bitmap show.
    c.FillEllipse({-0.3f * w, -0.15f * h, 0.9f * w, 0.45f * h}, 1);
    c.FillEllipse({0.35f * w, 0.6f * h, 1.4f * w, 1.2f * h}, 1);
}

void DrawAvatar(TCanvas& c, float w, float h) {
    const TRectF all{0, 0, w, h};
    SetFill(c, 0xFFE8EEF6);
    c.FillEllipse(all, 1);
    SetFill(c, 0xFF9FB3CC);
    c.FillEllipse({w * 0.34f, h * 0.18f, w * 0.66f, h * 0.50f}, 1);
    TPathData shoulders;
    // A 180-degree arc about (w/2, 0.9h), closed with a straight edge, forms the shoulders.
    shoulders.AddArc({w / 2, h * 0.9f}, {w * 0.25f, h * 0.3f}, 180, 180);
    shoulders.ClosePath();
    c.FillPath(shoulders, 1);
    SetStroke(c, 0xFFFFFFFF, w * 0.04f);
    c.DrawEllipse(Inset(all, w * 0.02f), 1);
}

void DrawGestureCell(TCanvas& c, float w, float h) {
    const TRectF all{0, 0, w, h};
    SetFill(c, 0xF2FFFFFF);
    // The fill and the ring share an inset of 0.06 w, which is more than half the 0.05 w stroke,
    // so the ring stays inside the bitmap.
    c.FillEllipse(Inset(all, w * 0.06f), 1);
    SetStroke(c, 0xFFBFD4EE, w * 0.05f);
    c.DrawEllipse(Inset(all, w * 0.06f), 1);
}

void DrawClose(TCanvas& c, float w, float h) {
    SetStroke(c, 0xFF8A939C, w * 0.06f);
    // Both strokes run corner to corner across the middle square, which spans 36 percent of each
    // side.
    const float a = w * 0.32f, b = w * 0.68f, t = h * 0.32f, u = h * 0.68f;
    c.DrawLine({a, t}, {b, u}, 1);
    c.DrawLine({b, t}, {a, u}, 1);
}

void DrawCollapse(TCanvas& c, float w, float h) {
    SetStroke(c, 0xFF8A939C, w * 0.06f);
    TPathData chevron;
    chevron.MoveTo({w * 0.3f, h * 0.4f});
    chevron.LineTo({w * 0.5f, h * 0.6f});
    chevron.LineTo({w * 0.7f, h * 0.4f});
    c.DrawPath(chevron, 1);
}

void DrawBackspace(TCanvas& c, float w, float h) {
    // A key cap pointing left with a cross in it.
    const float l = w * 0.14f, r = w * 0.86f, t = h * 0.26f, b = h * 0.74f, tip = w * 0.04f;
    TPathData cap;
    // The slanted nose spans half the cap's height across, less tip. At w = h = 100 the cap runs
    // from 14 to 86 across and from 26 to 74 down, so its top and bottom corners sit at x = 14 +
    // 24 - 4 = 34.
    cap.MoveTo({l + (b - t) / 2 - tip, t});
    cap.LineTo({r, t});
    cap.LineTo({r, b});
    cap.LineTo({l + (b - t) / 2 - tip, b});
    cap.LineTo({l, (t + b) / 2});
    cap.ClosePath();
    SetStroke(c, 0xFFFF7733, w * 0.05f);
    c.DrawPath(cap, 1);
    // The cross sits a little right of the cap's middle, away from the nose.
    const float cx = (l + r) / 2 + w * 0.06f, cy = (t + b) / 2, d = h * 0.1f;
    c.DrawLine({cx - d, cy - d}, {cx + d, cy + d}, 1);
    c.DrawLine({cx + d, cy - d}, {cx - d, cy + d}, 1);
}

} // namespace

void Draw(TPicture picture, float w, float h, TMultiResBitmap& target) {
    // The cache name uses the enum's numeric value, so two pictures of the same size never share
    // an entry.
    Paint("picture" + std::to_string(int(picture)), w, h, target, [&](TCanvas& c) {
        switch (picture) {
        case TPicture::LockBackground: DrawLockBackground(c, w, h); break;
        case TPicture::Avatar: DrawAvatar(c, w, h); break;
        case TPicture::GestureCell: DrawGestureCell(c, w, h); break;
        case TPicture::Close: DrawClose(c, w, h); break;
        case TPicture::Collapse: DrawCollapse(c, w, h); break;
        case TPicture::Backspace: DrawBackspace(c, w, h); break;
        }
    });
}

void DrawPatternCircle(int look, float size, TMultiResBitmap& target) {
    const TLook& colours = Look(look);
    Paint("circle" + std::to_string(look), size, size, target, [&](TCanvas& c) {
        // The ring's 4 percent inset is more than half its 3.5 percent stroke, so the stroke is
        // not clipped.
        const TRectF ring = Inset({0, 0, size, size}, size * 0.04f);
        SetFill(c, WithAlpha(colours.Ring, 0x1A));
        c.FillEllipse(ring, 1);
        SetStroke(c, colours.Ring, size * 0.035f);
        c.DrawEllipse(ring, 1);
    });
}

void DrawPatternMark(int look, float size, TMultiResBitmap& target) {
    const TLook& colours = Look(look);
    Paint("mark" + std::to_string(look), size, size, target, [&](TCanvas& c) {
        // A faint disc across the whole cell lies under a solid centre disc that is 32 percent of
        // the size across.
        SetFill(c, WithAlpha(colours.Mark, 0x33));
        c.FillEllipse(Inset({0, 0, size, size}, size * 0.04f), 1);
        SetFill(c, colours.Mark);
        c.FillEllipse(Inset({0, 0, size, size}, size * 0.34f), 1);
    });
}

} // namespace kokit::art
