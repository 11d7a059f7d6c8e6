/*
 * Supplies the showcase artwork the asset generator renders: ShowcasePictures returns named still
 * pictures with their logical sizes and drawing functions, and ShowcaseAnimations returns named
 * animations whose drawing function takes a frame index. Each drawing paints in its picture's own
 * unit coordinates and leaves the pixel scale to the canvas it is handed. The drawings share no
 * state of their own; they talk only through the canvas brushes, which SetFill, SetStroke and
 * Gradient set for the next fill or stroke. Each drawing therefore chooses its colours before it
 * draws, except the symbol lambdas passed to Tile, which draw with the white brushes Tile leaves
 * set.
 */
#include "DemoArt.h"

#include "DrawingHelpers.h"

#include <cmath>

namespace assetgen {

namespace {

using kokit::fw::AllCorners;
using kokit::fw::DegToRad;
using kokit::fw::TAlphaColor;
using kokit::fw::TBrushKind;
using kokit::fw::TCanvas;
using kokit::fw::TGradient;
using kokit::fw::TPathData;
using kokit::fw::TPointF;
using kokit::fw::TRectF;

constexpr TAlphaColor White = 0xFFFFFFFF;
constexpr TAlphaColor Ink = 0xFF4A4F57;
constexpr TAlphaColor Brand = 0xFF18B4ED;
// Ink draws every line icon, and Brand colours the checked box, the progress knob's ring and the
// spinner's spokes.
constexpr float Line = 2; // one line weight for the 32-unit icons

// Only sets the fill brush and draws nothing. The default points keep x at 0 and run y from 0 to
// 1, which gives a top-to-bottom gradient; pass {1, 0} as the stop for left to right, or {1, 1}
// for a diagonal.
void Gradient(TCanvas& c, TAlphaColor from, TAlphaColor to, TPointF start = {0, 0},
              TPointF stop = {0, 1}) {
    TGradient g;
    g.StartPosition = start;
    g.StopPosition = stop;
    g.Points = {{from, 0}, {to, 1}};
    c.Fill().SetKind(TBrushKind::Gradient);
    c.Fill().SetGradient(g);
}

// ---- line icons (32 × 32, dark lines: recoloured by the controls) ----------------------

void IconOk(TCanvas& c) {
    SetStroke(c, Ink, Line);
    c.DrawEllipse({4, 4, 28, 28}, 1);
    c.DrawPath(Polyline({{10, 16.5f}, {14.5f, 21}, {22, 12}}), 1);
}

void IconService(TCanvas& c) {
    SetStroke(c, Ink, Line);
    TPathData band;
    // A 180° arc around (16, 17) with radius 10, whose ends fall at x 6 and 26, forms the
    // headband; the two ear cups below it span x 4.5–9.5 and 22.5–27.5.
    band.AddArc({16, 17}, {10, 10}, 180, 180);
    c.DrawPath(band, 1);
    c.DrawRect({4.5f, 16, 9.5f, 24}, 2, 2, AllCorners, 1);
    c.DrawRect({22.5f, 16, 27.5f, 24}, 2, 2, AllCorners, 1);
    // The boom leaves the right ear cup at x 25 and bends to end at (18, 28), near the bottom
    // middle.
    c.DrawPath(Polyline({{25, 24}, {25, 27}, {18, 28}}), 1);
}

void IconHeart(TCanvas& c) {
    TPathData heart;
    // Four curves trace the heart, mirrored about x 16: from the bottom point up the left side,
    // down into the dip at (16, 10), over the right lobe and back to the point.
    heart.MoveTo({16, 27});
    heart.CurveTo({6, 20}, {3, 14}, {5, 9.5f});
    heart.CurveTo({7.5f, 4.5f}, {13.5f, 4.5f}, {16, 10});
    heart.CurveTo({18.5f, 4.5f}, {24.5f, 4.5f}, {27, 9.5f});
    heart.CurveTo({29, 14}, {26, 20}, {16, 27});
    heart.ClosePath();
    SetFill(c, 0xFFFF5A6E);
    c.FillPath(heart, 1);
}

void IconStar(TCanvas& c) {
    TPathData star;
    // Follows the same ten-point pattern as the tab bar's star, but with outer radius 13 and inner
    // radius 5.6 around (16, 17); even i gives the outer tips, and i == 0 starts the path at the
    // top tip (16, 4).
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 13 : 5.6f, a = DegToRad(-90 + 36.0f * float(i));
        const TPointF p{16 + r * std::cos(a), 17 + r * std::sin(a)};
        i == 0 ? star.MoveTo(p) : star.LineTo(p);
    }
    star.ClosePath();
    SetFill(c, 0xFFFFB400);
    c.FillPath(star, 1);
}

void IconShare(TCanvas& c) {
    SetStroke(c, Ink, Line);
    // The lines are stroked first and the discs filled afterwards, so each line end is covered by
    // a disc.
    c.DrawLine({10, 16}, {22, 9}, 1);
    c.DrawLine({10, 16}, {22, 23}, 1);
    SetFill(c, Ink);
    c.FillEllipse({5.5f, 11.5f, 14.5f, 20.5f}, 1);
    c.FillEllipse({18, 5, 26, 13}, 1);
    c.FillEllipse({18, 19, 26, 27}, 1);
}

void IconCloud(TCanvas& c) {
    SetStroke(c, Ink, Line);
    TPathData cloud;
    // The cloud is left open along its bottom, between (9, 23) and (23, 23), so the downward arrow
    // drawn after it passes through the gap.
    cloud.MoveTo({9, 23});
    cloud.CurveTo({3.5f, 23}, {3.5f, 15}, {9, 15});
    cloud.CurveTo({9.5f, 8}, {20, 7}, {22, 13});
    cloud.CurveTo({28.5f, 13}, {29, 23}, {23, 23});
    c.DrawPath(cloud, 1);
    c.DrawLine({16, 14}, {16, 27}, 1);
    c.DrawPath(Polyline({{12.5f, 23.5f}, {16, 27}, {19.5f, 23.5f}}), 1);
}

void IconBell(TCanvas& c) {
    SetStroke(c, Ink, Line);
    TPathData bell;
    // ClosePath adds the straight rim from (24, 22) back to (8, 22); the clapper is a separate
    // short line at y 25.
    bell.MoveTo({8, 22});
    bell.CurveTo({10, 19}, {8, 8}, {16, 7});
    bell.CurveTo({24, 8}, {22, 19}, {24, 22});
    bell.ClosePath();
    c.DrawPath(bell, 1);
    c.DrawPath(Polyline({{13.5f, 25}, {18.5f, 25}}), 1);
}

void IconPerson(TCanvas& c) {
    SetStroke(c, Ink, Line);
    c.DrawEllipse({11, 5, 21, 15}, 1);
    TPathData body;
    body.MoveTo({6, 27});
    body.CurveTo({6, 21}, {10, 18.5f}, {16, 18.5f});
    body.CurveTo({22, 18.5f}, {26, 21}, {26, 27});
    c.DrawPath(body, 1);
}

void IconDownload(TCanvas& c) {
    SetStroke(c, Ink, 2.4f);
    c.DrawLine({16, 5}, {16, 20}, 1);
    c.DrawPath(Polyline({{10, 14.5f}, {16, 20.5f}, {22, 14.5f}}), 1);
    c.DrawPath(Polyline({{6, 21}, {6, 26}, {26, 26}, {26, 21}}), 1);
}

void IconScan(TCanvas& c) {
    SetStroke(c, Ink, Line);
    // Four L-shaped corners, each with 6-unit arms, frame the 32-unit box, and a single horizontal
    // line crosses the middle as the scan line.
    for (const auto& corner : {Polyline({{5, 11}, {5, 5}, {11, 5}}), Polyline({{21, 5}, {27, 5}, {27, 11}}),
                               Polyline({{27, 21}, {27, 27}, {21, 27}}), Polyline({{11, 27}, {5, 27}, {5, 21}})})
        c.DrawPath(corner, 1);
    c.DrawLine({8, 16}, {24, 16}, 1);
}

void IconVoice(TCanvas& c) {
    SetStroke(c, Ink, Line);
    c.DrawRect({12, 4, 20, 19}, 4, 4, AllCorners, 1);
    TPathData cup;
    // An arc with radii 8 and 7 around (16, 15), between angles 0 and 180, with ends at (24, 15)
    // and (8, 15); it forms the cup around the microphone body, and the stand drops from y 22.
    cup.AddArc({16, 15}, {8, 7}, 0, 180);
    c.DrawPath(cup, 1);
    c.DrawLine({16, 22}, {16, 27}, 1);
}

void IconMinus(TCanvas& c) {
    SetStroke(c, Ink, Line);
    c.DrawLine({9, 16}, {23, 16}, 1);
}

void IconCart(TCanvas& c) {
    SetStroke(c, Ink, Line);
    c.DrawPath(Polyline({{4, 7}, {8, 7}, {11, 21}, {24, 21}, {27, 11}, {9, 11}}), 1);
    SetFill(c, Ink);
    c.FillEllipse({10, 23, 14, 27}, 1);
    c.FillEllipse({21, 23, 25, 27}, 1);
}

// ---- check boxes (24 × 24) -----------------------------------------------------------

void CheckOff(TCanvas& c) {
    // The box is filled first and stroked afterwards on the same rounded rectangle, so the grey
    // border sits over the edge of the white fill.
    SetFill(c, White);
    c.FillRect({3, 3, 21, 21}, 4, 4, AllCorners, 1);
    SetStroke(c, 0xFFB8BCC2, 1.6f);
    c.DrawRect({3, 3, 21, 21}, 4, 4, AllCorners, 1);
}

void CheckOn(TCanvas& c) {
    SetFill(c, Brand);
    c.FillRect({3, 3, 21, 21}, 4, 4, AllCorners, 1);
    SetStroke(c, White, 2.2f);
    c.DrawPath(Polyline({{7.5f, 12.5f}, {10.5f, 15.5f}, {16.5f, 8.5f}}), 1);
}

// ---- photos and tiles ------------------------------------------------------------------

/// A landscape in any rectangle: sky, sun, hills.
void Landscape(TCanvas& c, const TRectF& r) {
    // All positions are fractions of the rectangle, so one drawing fits any size. For 240 × 160
    // the sun spans x 163.2–206.4; its height is also w × 0.18 = 43.2, which keeps it a circle
    // rather than stretching it with h.
    const float w = r.Width(), h = r.Height();
    Gradient(c, 0xFF6EC1FF, 0xFFDDF2FF);
    c.FillRect(r, 1);
    SetFill(c, 0xFFFFD34D);
    c.FillEllipse({r.Left + w * 0.68f, r.Top + h * 0.12f, r.Left + w * 0.86f, r.Top + h * 0.12f + w * 0.18f}, 1);
    SetFill(c, 0xFF6CBF7A);
    // The lighter hills are filled first and the darker band after them, so the nearer band covers
    // their lower part; both polygons close along r.Bottom.
    c.FillPolygon({{r.Left, r.Bottom}, {r.Left, r.Top + h * 0.62f}, {r.Left + w * 0.28f, r.Top + h * 0.38f},
                   {r.Left + w * 0.52f, r.Top + h * 0.66f}, {r.Left + w * 0.7f, r.Top + h * 0.52f},
                   {r.Right, r.Top + h * 0.78f}, {r.Right, r.Bottom}},
                  1);
    SetFill(c, 0xFF3E8A55);
    c.FillPolygon({{r.Left, r.Bottom}, {r.Left, r.Top + h * 0.84f}, {r.Left + w * 0.4f, r.Top + h * 0.7f},
                   {r.Left + w * 0.75f, r.Top + h * 0.82f}, {r.Right, r.Top + h * 0.74f}, {r.Right, r.Bottom}},
                  1);
}

// Fixed to a 48 × 48 box: the background, the face at 16–32, the shoulders reaching y 48, and the
// hair arc over the face. web_avatar scales it by 2 to fill 96 × 96.
void Portrait(TCanvas& c, TAlphaColor from, TAlphaColor to, TAlphaColor shirt) {
    Gradient(c, from, to);
    c.FillRect({0, 0, 48, 48}, 1);
    SetFill(c, 0xFFFFE0C4);
    c.FillEllipse({16, 9, 32, 25}, 1);
    SetFill(c, shirt);
    TPathData body;
    body.MoveTo({7, 48});
    body.CurveTo({7, 35}, {14, 29}, {24, 29});
    body.CurveTo({34, 29}, {41, 35}, {41, 48});
    body.ClosePath();
    c.FillPath(body, 1);
    SetFill(c, 0xFF3B2F2A);
    TPathData hair;
    hair.AddArc({24, 16.5f}, {8.5f, 8}, 180, 180);
    c.FillPath(hair, 1);
}

/// A pill of one colour with a soft top light, for three-slice stretching.
void Pill(TCanvas& c, float w, float h, TAlphaColor from, TAlphaColor to, bool vertical) {
    // A vertical pill runs its gradient left to right (stop {1, 0}) and a horizontal one top to
    // bottom (stop {0, 1}). The corner radius is half the short side, for example 44 / 2 = 22 for
    // 120 × 44. The highlight is inset a further 2 units with a radius 2 smaller, so its curves
    // stay parallel to the outer edge.
    Gradient(c, from, to, {0, 0}, vertical ? TPointF{1, 0} : TPointF{0, 1});
    const float radius = (vertical ? w : h) / 2;
    c.FillRect({1, 1, w - 1, h - 1}, radius, radius, AllCorners, 1);
    SetStroke(c, 0x40FFFFFF, 1.5f);
    c.DrawRect({3, 3, w - 3, h - 3}, radius - 2, radius - 2, AllCorners, 1);
}

/// A tile with a white symbol, for the centred images.
void Tile(TCanvas& c, TAlphaColor from, TAlphaColor to, const std::function<void(TCanvas&)>& symbol) {
    // A diagonal gradient on a 40-unit rounded square inset 2 units into the 44 × 44 tile. White
    // stroke and fill are set before symbol runs, which is why the tile lambdas draw without
    // choosing a colour.
    Gradient(c, from, to, {0, 0}, {1, 1});
    c.FillRect({2, 2, 42, 42}, 10, 10, AllCorners, 1);
    SetStroke(c, White, 2.4f);
    SetFill(c, White);
    symbol(c);
}

/// A speech-bubble frame for nine-slice stretching: corners and a tail at the bottom left.
void BubbleFrame(TCanvas& c) {
    SetFill(c, 0xFFFFF4E5);
    // The same rounded rectangle is filled and then stroked, so the border lies over the edge of
    // the fill. The two dots near the top left and the single dot near the bottom right all sit
    // inside the corner regions.
    c.FillRect({4, 4, 161, 122}, 22, 22, AllCorners, 1);
    SetStroke(c, 0xFFFF8A3D, 3);
    c.DrawRect({4, 4, 161, 122}, 22, 22, AllCorners, 1);
    SetFill(c, 0xFFFF8A3D);
    for (float x : {24.0f, 36.0f}) c.FillEllipse({x - 4, 12, x + 4, 20}, 1);
    c.FillEllipse({137, 106, 147, 116}, 1);
}

/// A soft card for the panel holding the animations.
void PanelFrame(TCanvas& c) {
    // The shadow rectangle runs 2 units further down (to y 35) than the card (to y 33), so after
    // the card covers it only a 2-unit band shows below. The border is inset by half a unit with a
    // radius of 8.5.
    SetFill(c, 0x18000000);
    c.FillRect({1, 2, 45, 35}, 9, 9, AllCorners, 1);
    Gradient(c, 0xFFFFFFFF, 0xFFF1F6FB);
    c.FillRect({1, 1, 45, 33}, 9, 9, AllCorners, 1);
    SetStroke(c, 0xFFD5E3F0, 1);
    c.DrawRect({1.5f, 1.5f, 44.5f, 32.5f}, 8.5f, 8.5f, AllCorners, 1);
}

// ---- animations ------------------------------------------------------------------------

void Spinner(TCanvas& c, int frame) {
    // Twelve spokes sit 30° apart around (32, 32), each running from radius 12 to 24. age counts
    // how many steps a spoke trails the current frame, and the + 12 keeps the modulo non-negative.
    // For frame 3: spoke 3 has age 0 and alpha 255, spoke 2 has age 1 and alpha 237, and spoke 4
    // has age 11 and alpha 57.
    for (int i = 0; i < 12; ++i) {
        const int age = (i - frame + 12) % 12;
        const auto alpha = TAlphaColor(255 - age * 18);
        // Shifting the alpha into the top byte replaces Brand's own alpha while keeping its colour
        // bits.
        SetStroke(c, alpha << 24 | (Brand & 0xFFFFFF), 4.5f);
        const float a = DegToRad(30.0f * float(i) - 90);
        c.DrawLine({32 + 12 * std::cos(a), 32 + 12 * std::sin(a)},
                   {32 + 24 * std::cos(a), 32 + 24 * std::sin(a)}, 1);
    }
}

void Heartbeat(TCanvas& c, int frame) {
    // The sine completes one cycle every 8 frames, so k swings between 0.82 and 1.18. The matrices
    // apply right to left to each point: the heart's centre (16, 17) moves to the origin, is
    // scaled by 1.6 k and lands at (32, 34). Save and Restore keep the transform confined to this
    // drawing.
    const float k = 1 + 0.18f * std::sin(float(frame) / 8 * 2 * 3.14159265f);
    c.Save();
    c.MultiplyMatrix(kokit::fw::TMatrix::Translation(32, 34));
    c.MultiplyMatrix(kokit::fw::TMatrix::Scaling(k * 1.6f, k * 1.6f));
    c.MultiplyMatrix(kokit::fw::TMatrix::Translation(-16, -17));
    IconHeart(c);
    c.Restore();
}

void Bounce(TCanvas& c, int frame) {
    // t runs 0 to 0.9 over 10 frames, so y follows half a sine wave: 46 at frame 0 and 16 at frame
    // 5, the top of the bounce. The shadow's half-width follows y, shrinking from 16 at y 46 to 8
    // at y 16, so it narrows as the ball rises.
    const float t = float(frame) / 10;
    const float y = 46 - 30 * std::sin(t * 3.14159265f);
    SetFill(c, 0x22000000);
    const float shadow = 8 + 8 * (y - 16) / 30;
    c.FillEllipse({32 - shadow, 54, 32 + shadow, 58}, 1);
    Gradient(c, 0xFFFFB347, 0xFFFF6347, {0.3f, 0.2f}, {0.8f, 1});
    c.FillEllipse({22, y - 10, 42, y + 10}, 1);
}

} // namespace

std::vector<TPictureArt> ShowcasePictures() {
    // Every line icon shares the 32 × 32 size, so this lambda fixes it and only the name and
    // drawing vary.
    const auto icon = [](const char* name, void (*draw)(TCanvas&)) {
        return TPictureArt{name, 32, 32, draw};
    };
    return {
        icon("icon_ok", IconOk),
        icon("icon_service", IconService),
        icon("icon_heart", IconHeart),
        icon("icon_star", IconStar),
        icon("icon_share", IconShare),
        icon("icon_cloud", IconCloud),
        icon("icon_bell", IconBell),
        icon("icon_person", IconPerson),
        icon("icon_download", IconDownload),
        icon("icon_scan", IconScan),
        icon("icon_voice", IconVoice),
        icon("icon_minus", IconMinus),
        icon("icon_cart", IconCart),
        {"check_off", 24, 24, CheckOff},
        {"progress_track", 40, 12, [](TCanvas& c) {
             SetFill(c, 0xFFE4E8ED);
             c.FillRect({0, 0, 40, 12}, 1);
         }},
        {"progress_bar", 40, 12, [](TCanvas& c) {
             Gradient(c, 0xFF56CCF2, 0xFF2F80ED, {0, 0}, {1, 0});
             c.FillRect({0, 0, 40, 12}, 1);
         }},
        {"progress_knob", 24, 24, [](TCanvas& c) {
             SetFill(c, 0x26000000);
             c.FillEllipse({2, 3, 22, 23}, 1);
             SetFill(c, White);
             c.FillEllipse({2, 1.5f, 22, 21.5f}, 1);
             SetStroke(c, Brand, 2);
             c.DrawEllipse({3, 2.5f, 21, 20.5f}, 1);
         }},
        {"check_on", 24, 24, CheckOn},
        {"avatar_group", 48, 48, [](TCanvas& c) { Portrait(c, 0xFF8EC5FC, 0xFFE0C3FC, 0xFF4169E1); }},
        {"avatar_friend", 48, 48, [](TCanvas& c) { Portrait(c, 0xFFFAD0C4, 0xFFFFD1FF, 0xFF2E8B57); }},
        {"photo_landscape", 240, 160, [](TCanvas& c) { Landscape(c, {0, 0, 240, 160}); }},
        {"pill_blue", 120, 44, [](TCanvas& c) { Pill(c, 120, 44, 0xFF56CCF2, 0xFF2F80ED, false); }},
        {"pill_orange", 120, 44, [](TCanvas& c) { Pill(c, 120, 44, 0xFFFFB347, 0xFFFF6347, false); }},
        {"pill_green", 120, 44, [](TCanvas& c) { Pill(c, 120, 44, 0xFF7BE495, 0xFF2EAF62, false); }},
        {"pill_vertical", 36, 110, [](TCanvas& c) { Pill(c, 36, 110, 0xFFB39DFF, 0xFF7B61FF, true); }},
        {"tile_camera", 44, 44, [](TCanvas& c) {
             Tile(c, 0xFF56CCF2, 0xFF2F80ED, [](TCanvas& t) {
                 t.DrawRect({12, 16, 32, 30}, 3, 3, AllCorners, 1);
                 t.DrawEllipse({18, 19, 26, 27}, 1);
             });
         }},
        {"tile_music", 44, 44, [](TCanvas& c) {
             Tile(c, 0xFFFF9A8B, 0xFFFF6A88, [](TCanvas& t) {
                 t.DrawPath(Polyline({{19, 29}, {19, 13}, {30, 11}, {30, 26}}), 1);
                 t.FillEllipse({13, 26, 20, 32}, 1);
                 t.FillEllipse({24, 23, 31, 29}, 1);
             });
         }},
        {"tile_map", 44, 44, [](TCanvas& c) {
             Tile(c, 0xFF7BE495, 0xFF2EAF62, [](TCanvas& t) {
                 TPathData pin;
                 pin.MoveTo({22, 33});
                 pin.CurveTo({14, 24}, {13, 20}, {13, 18});
                 pin.CurveTo({13, 8}, {31, 8}, {31, 18});
                 pin.CurveTo({31, 20}, {30, 24}, {22, 33});
                 t.DrawPath(pin, 1);
                 t.FillEllipse({19, 15, 25, 21}, 1);
             });
         }},
        {"tile_chat", 44, 44, [](TCanvas& c) {
             Tile(c, 0xFFFFD26F, 0xFFFFA531, [](TCanvas& t) {
                 t.DrawRect({11, 12, 33, 28}, 5, 5, AllCorners, 1);
                 t.DrawPath(Polyline({{16, 28}, {15, 33}, {21, 28}}), 1);
             });
         }},
        {"tile_gift", 44, 44, [](TCanvas& c) {
             Tile(c, 0xFFB39DFF, 0xFF7B61FF, [](TCanvas& t) {
                 t.DrawRect({12, 18, 32, 32}, 2, 2, AllCorners, 1);
                 t.DrawLine({22, 18}, {22, 32}, 1);
                 t.DrawLine({11, 18}, {33, 18}, 1);
                 t.DrawEllipse({15, 11, 22, 18}, 1);
                 t.DrawEllipse({22, 11, 29, 18}, 1);
             });
         }},
        {"frame_bubble", 165, 140, BubbleFrame},
        {"frame_panel", 46, 35, PanelFrame},
        {"web_photo", 160, 120, [](TCanvas& c) { Landscape(c, {0, 0, 160, 120}); }},
        {"web_avatar", 96, 96, [](TCanvas& c) {
             // Doubling the scale lets the 48-unit Portrait fill this 96 × 96 picture without
             // changing its coordinates.
             c.MultiplyMatrix(kokit::fw::TMatrix::Scaling(2, 2));
             Portrait(c, 0xFFFFE29F, 0xFFFFA99F, 0xFFFF6347);
         }},
    };
}

std::vector<TAnimationArt> ShowcaseAnimations() {
    // The 12, 8 and 10 in these entries equal the cycle lengths the drawings assume: Spinner's
    // twelve spokes, Heartbeat's 8-frame sine, and Bounce's frame / 10 arc.
    return {
        {"anim_spinner", 64, 64, 12, 8, White, Spinner},
        {"anim_heart", 64, 64, 8, 10, White, Heartbeat},
        {"anim_bounce", 64, 64, 10, 6, White, Bounce},
    };
}

} // namespace assetgen
