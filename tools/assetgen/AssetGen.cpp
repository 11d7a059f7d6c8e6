// Draws PKokit's pictures with our own canvas and writes them as PNG files, at 1× and
// 2× ("name@2x.png"), so every asset can be re-made from code at any scale. With
// --builtin it draws the library's built-in icons instead, at their fixed sizes, and
// writes the library source that keeps them as Base64 text.
//
//   kokit_assetgen <output folder>
//   kokit_assetgen --builtin <png folder> <generated .cpp>

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>

#include "BuiltinIconArt.h"
#include "DemoArt.h"
#include "GifWriter.h"
#include "DrawingHelpers.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace kokit::fw;
using assetgen::Polyline;
using assetgen::SetFill;
using assetgen::SetStroke;

namespace {

// The tab icons use kIconDark for their idle outline and kIconBlue for the filled "_on" variant.
// kTitleWhite is used by the title-bar glyphs, and kArrowGray by the list entry arrow.
constexpr TAlphaColor kIconDark = 0xFF5A5F66;
constexpr TAlphaColor kIconBlue = 0xFF4169E1;
constexpr TAlphaColor kTitleWhite = 0xFFFFFFFF;
constexpr TAlphaColor kArrowGray = 0xFFB4B8BE;
constexpr float kStroke = 1.8f; // one line weight for the whole tab-bar set

// Width and Height are logical units. Render multiplies them by the scale to get the bitmap's
// pixel size and builds the canvas with the same scale, so Draw always paints in the unscaled
// coordinates.
struct TAsset {
    std::string Name;
    float Width, Height;
    std::function<void(TCanvas&)> Draw;
};

// ---- title bar --------------------------------------------------------------------------

void DrawTitleStrip(TCanvas& c) {
    // Both ends of the gradient share y 0.5 and run x from 0 to 1, so the colour changes only from
    // left to right along the 372 × 5 strip.
    TGradient g;
    g.StartPosition = {0, 0.5f};
    g.StopPosition = {1, 0.5f};
    // Dark slate, so that the white, red and blue runs of the main title all stand out.
    g.Points = {{0xFF1B2230, 0}, {0xFF262F42, 0.55f}, {0xFF313B52, 1}};
    c.Fill().SetKind(TBrushKind::Gradient);
    c.Fill().SetGradient(g);
    c.FillRect({0, 0, 372, 5}, 1);
}

void DrawBackArrow(TCanvas& c) {
    // A left-pointing chevron with its tip at x 14.5 and its ends at x 24, centred on y 24.5 in
    // the 40 × 49 button.
    SetStroke(c, kTitleWhite, 2.6f);
    c.DrawPath(Polyline({{24, 15}, {14.5f, 24.5f}, {24, 34}}), 1);
}

void DrawMoreDots(TCanvas& c) {
    SetFill(c, kTitleWhite);
    // Three dots of radius 2.2, placed 8.5 apart and centred on y 24.5, the same middle line as
    // the back arrow.
    for (float x : {11.5f, 20.0f, 28.5f}) c.FillEllipse({x - 2.2f, 22.3f, x + 2.2f, 26.7f}, 1);
}

// ---- tab bar (24 × 24; outline when idle, filled when checked) ---------------------------

void DrawMessage(TCanvas& c, TAlphaColor color, bool filled) {
    TPathData bubble;
    // The tail is added to the same path as the body, so a single FillPath or DrawPath covers
    // both. The tail starts at y 16.5, just inside the body's bottom edge at 17.
    bubble.AddRectangle({3, 4, 21, 17}, 4, 4);
    bubble.AddPath(Polyline({{8, 16.5f}, {7, 21}, {12.5f, 16.5f}}));
    SetStroke(c, color, kStroke);
    // When checked, the bubble is solid and the dots are white; when idle, the bubble is outlined
    // and the dots take the icon colour. The white dots have radius 1.2 and the idle ones 1.1.
    if (filled) {
        SetFill(c, color);
        c.FillPath(bubble, 1);
        SetFill(c, 0xFFFFFFFF);
        for (float x : {8.0f, 12.0f, 16.0f}) c.FillEllipse({x - 1.2f, 9.3f, x + 1.2f, 11.7f}, 1);
    } else {
        c.DrawPath(bubble, 1);
        SetFill(c, color);
        for (float x : {8.0f, 12.0f, 16.0f}) c.FillEllipse({x - 1.1f, 9.4f, x + 1.1f, 11.6f}, 1);
    }
}

void DrawChannel(TCanvas& c, TAlphaColor color, bool filled) {
    TPathData screen;
    screen.AddRectangle({3, 6, 21, 20}, 3, 3);
    SetStroke(c, color, kStroke);
    c.DrawPath(Polyline({{8.5f, 2.5f}, {12, 6}, {15.5f, 2.5f}}), 1);
    const std::vector<TPointF> play{{10.3f, 10}, {10.3f, 16}, {15.3f, 13}};
    // Both branches end with the fill brush chosen for the play triangle: white over the solid
    // screen, or the icon colour inside the outline. That is why the single FillPolygon after them
    // serves both states.
    if (filled) {
        SetFill(c, color);
        c.FillPath(screen, 1);
        SetFill(c, 0xFFFFFFFF);
    } else {
        c.DrawPath(screen, 1);
        SetFill(c, color);
    }
    c.FillPolygon(play, 1);
}

void DrawWorld(TCanvas& c, TAlphaColor color, bool filled) {
    const TRectF globe{3, 3, 21, 21};
    SetStroke(c, color, kStroke);
    // When filled, the inner lines switch to a thinner white stroke so they show against the solid
    // disc; when idle they keep the icon colour and kStroke.
    if (filled) {
        SetFill(c, color);
        c.FillEllipse(globe, 1);
        SetStroke(c, 0xFFFFFFFF, 1.4f);
    } else {
        c.DrawEllipse(globe, 1);
    }
    c.DrawEllipse({8.5f, 3.5f, 15.5f, 20.5f}, 1);
    // The equator spans x 4 to 20, while the two parallels at y 7.5 and 16.5 span only 5.5 to
    // 18.5, following the globe's narrowing towards its poles.
    c.DrawLine({4, 12}, {20, 12}, 1);
    c.DrawLine({5.5f, 7.5f}, {18.5f, 7.5f}, 1);
    c.DrawLine({5.5f, 16.5f}, {18.5f, 16.5f}, 1);
}

void DrawContacts(TCanvas& c, TAlphaColor color, bool filled) {
    TPathData body;
    body.MoveTo({4, 21});
    body.CurveTo({4, 15.5f}, {8, 13.5f}, {12, 13.5f});
    body.CurveTo({16, 13.5f}, {20, 15.5f}, {20, 21});
    // ClosePath adds the straight bottom edge from (20, 21) back to (4, 21), so the shoulders form
    // a closed shape that FillPath can fill.
    body.ClosePath();
    const TRectF head{7.5f, 3, 16.5f, 12};
    SetStroke(c, color, kStroke);
    if (filled) {
        SetFill(c, color);
        c.FillEllipse(head, 1);
        c.FillPath(body, 1);
    } else {
        c.DrawEllipse(head, 1);
        c.DrawPath(body, 1);
    }
}

void DrawMoments(TCanvas& c, TAlphaColor color, bool filled) {
    // A five-pointed star.
    TPathData star;
    // The loop alternates ten points between an outer radius of 9.5 and an inner one of 4.2,
    // stepping 36° each time from -90°. i = 0 gives the top tip (12, 3.3), and the centre sits at
    // y 12.8 rather than 12.
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 9.5f : 4.2f;
        const float a = DegToRad(-90 + 36.0f * float(i));
        const TPointF p{12 + r * std::cos(a), 12.8f + r * std::sin(a)};
        if (i == 0)
            star.MoveTo(p);
        else
            star.LineTo(p);
    }
    star.ClosePath();
    SetStroke(c, color, kStroke);
    if (filled) {
        SetFill(c, color);
        c.FillPath(star, 1);
    }
    // The outline is drawn in both states, after the fill when checked, so the filled star carries
    // the same stroke width around its edge as the idle one.
    c.DrawPath(star, 1);
}

// ---- list entries ----------------------------------------------------------------------

void DrawTile(TCanvas& c, TAlphaColor from, TAlphaColor to) {
    // Leaves stroke and fill set to white; the DrawEntry functions rely on this and draw their
    // symbols straight after the call without choosing a colour.
    TGradient g;
    g.StartPosition = {0, 0};
    g.StopPosition = {1, 1};
    g.Points = {{from, 0}, {to, 1}};
    c.Fill().SetKind(TBrushKind::Gradient);
    c.Fill().SetGradient(g);
    c.FillRect({1, 1, 31, 31}, 8, 8, AllCorners, 1);
    SetStroke(c, 0xFFFFFFFF, 2.2f);
    SetFill(c, 0xFFFFFFFF);
}

void DrawEntryButton(TCanvas& c) {
    DrawTile(c, 0xFF36C2F5, 0xFF2D7BE5);
    c.DrawRect({8, 11, 24, 21}, 4, 4, AllCorners, 1);
    c.FillEllipse({14.2f, 14.2f, 17.8f, 17.8f}, 1);
}

void DrawEntryCheck(TCanvas& c) {
    DrawTile(c, 0xFF49D58B, 0xFF1FA66A);
    c.DrawPath(Polyline({{9.5f, 16.5f}, {14, 21}, {22.5f, 11.5f}}), 1);
}

void DrawEntryForm(TCanvas& c) {
    DrawTile(c, 0xFFFFA94D, 0xFFF0612E);
    for (float y : {11.0f, 16.0f, 21.0f}) c.DrawLine({9, y}, {23, y}, 1);
}

void DrawArrowRight(TCanvas& c) {
    SetStroke(c, kArrowGray, 2.0f);
    c.DrawPath(Polyline({{13.5f, 9.5f}, {19.5f, 16}, {13.5f, 22.5f}}), 1);
}

void DrawLandscape(TCanvas& c) {
    TGradient sky;
    // The sky sets no start or stop position, so it uses TGradient's defaults for its direction.
    sky.Points = {{0xFF7CC8FF, 0}, {0xFFD9F0FF, 1}};
    c.Fill().SetKind(TBrushKind::Gradient);
    c.Fill().SetGradient(sky);
    c.FillRect({0, 0, 55, 44}, 1);
    SetFill(c, 0xFFFFD34D);
    c.FillEllipse({38, 6, 48, 16}, 1);
    SetFill(c, 0xFF5DAE6B);
    // The lighter hills are filled first and the darker band second, so the band covers their
    // lower part; both polygons close along the bottom edge at y 44.
    c.FillPolygon({{0, 44}, {0, 30}, {14, 17}, {27, 31}, {35, 24}, {55, 38}, {55, 44}}, 1);
    SetFill(c, 0xFF3E8A55);
    c.FillPolygon({{0, 44}, {0, 38}, {20, 29}, {38, 37}, {55, 33}, {55, 44}}, 1);
}

// Builds the whole list anew on every call; main calls it twice, once to render and once for the
// count it prints. The list holds eight fixed assets, two for each of the five tab drawings, and
// then the showcase pictures.
std::vector<TAsset> Assets() {
    std::vector<TAsset> list = {
        {"title_strip", 372, 5, DrawTitleStrip},
        {"back", 40, 49, DrawBackArrow},
        {"more", 40, 49, DrawMoreDots},
        {"entry_button", 32, 32, DrawEntryButton},
        {"entry_check", 32, 32, DrawEntryCheck},
        {"entry_form", 32, 32, DrawEntryForm},
        {"entry_photo", 55, 44, DrawLandscape},
        {"arrow_right", 32, 32, DrawArrowRight},
    };
    const std::pair<const char*, void (*)(TCanvas&, TAlphaColor, bool)> tabs[] = {
        {"tab_message", DrawMessage}, {"tab_channel", DrawChannel}, {"tab_world", DrawWorld},
        {"tab_contacts", DrawContacts}, {"tab_moments", DrawMoments}};
    for (const auto& [name, draw] : tabs) {
        // Each tab drawing yields an idle asset, such as tab_message in the kIconDark outline, and
        // a checked one, tab_message_on, in kIconBlue filled. Each lambda captures its drawing
        // function pointer by value.
        list.push_back({std::string(name), 24, 24, [draw](TCanvas& c) { draw(c, kIconDark, false); }});
        list.push_back({std::string(name) + "_on", 24, 24,
                        [draw](TCanvas& c) { draw(c, kIconBlue, true); }});
    }
    for (const assetgen::TPictureArt& art : assetgen::ShowcasePictures())
        list.push_back({art.Name, art.Width, art.Height, art.Draw});
    return list;
}

void Render(const TAsset& asset, float scale, const std::filesystem::path& file) {
    // The pixel size is rounded, so 55 × 44 at scale 2 gives 110 × 88. Clearing to 0 starts from a
    // fully transparent bitmap, and the file is saved only after EndScene has closed the drawing.
    TBitmap bitmap(int(std::lround(asset.Width * scale)), int(std::lround(asset.Height * scale)));
    bitmap.Clear(0);
    TCanvas canvas(bitmap, scale);
    canvas.BeginScene();
    asset.Draw(canvas);
    canvas.EndScene();
    bitmap.SaveToFile(file.string());
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    // --builtin followed by exactly two paths writes the built-in icons and returns 0. Any other
    // use of --builtin, and any argument count other than one, falls through to the usage text and
    // exit code 2.
    if (mode == "--builtin" && argc == 4) {
        assetgen::WriteBuiltinIcons(argv[2], argv[3]);
        std::printf("wrote the built-in icons to %s and %s\n", argv[2], argv[3]);
        return 0;
    }
    if (argc != 2 || mode == "--builtin") {
        std::fprintf(stderr, "usage: %s <output folder>\n       %s --builtin <png folder> <.cpp>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // create_directories succeeds if the folder already exists and creates any missing parent
    // folders.
    std::filesystem::create_directories(out);
    for (const TAsset& asset : Assets()) {
        Render(asset, 1, out / (asset.Name + ".png"));
        Render(asset, 2, out / (asset.Name + "@2x.png"));
    }
    const auto animations = assetgen::ShowcaseAnimations();
    // Animation frames are drawn at scale 1 on a canvas with no scale, each cleared to the
    // animation's Background instead of transparency, and are then written as one GIF using the
    // animation's Delay.
    for (const assetgen::TAnimationArt& animation : animations) {
        std::vector<TBitmap> frames;
        for (int i = 0; i < animation.Frames; ++i) {
            TBitmap frame(animation.Width, animation.Height);
            frame.Clear(animation.Background);
            TCanvas canvas(frame);
            canvas.BeginScene();
            animation.Draw(canvas, i);
            canvas.EndScene();
            frames.push_back(std::move(frame));
        }
        assetgen::WriteGif((out / (animation.Name + ".gif")).string(), frames, animation.Delay);
    }
    // The count covers only the PNGs, two per asset (1× and 2×), and calls Assets() again to get
    // it.
    std::printf("wrote %zu pictures and %zu animations to %s\n", Assets().size() * 2,
                animations.size(), out.string().c_str());
    return 0;
}
