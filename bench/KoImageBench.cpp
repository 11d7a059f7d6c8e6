// Painting a TKoImage in each wrap mode against a plain picture draw of the same size
// (the reference any picture control pays) in the same run.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
#include <kokit/visual/KoImage.h>

#include "RatioReporter.h"

#include <string>
#include <vector>

namespace {

using namespace kokit;

// The picture is larger than the 120 × 120 control, so the scaling modes shrink it.
constexpr int PictureWidth = 200, PictureHeight = 150;
constexpr float ControlSize = 120;

// A filled background with an ellipse gives the scaled draws edges to resample.
fw::TBitmap Picture() {
    fw::TBitmap picture(PictureWidth, PictureHeight);
    fw::TCanvas canvas(picture);
    canvas.BeginScene();
    canvas.Clear(0xFF3675E3);
    canvas.Fill().SetColor(0xFFE33636);
    canvas.FillEllipse({40, 30, 160, 120}, 1);
    canvas.EndScene();
    return picture;
}

struct TMode {
    const char* Name;
    TImageWrapModeEX Mode;
};
// Each mode gets its own registered benchmark, named BM_KoImage followed by the mode's name.
constexpr TMode Modes[] = {
    {"Original", TImageWrapModeEX::Original},       {"Fit", TImageWrapModeEX::Fit},
    {"Stretch", TImageWrapModeEX::Stretch},         {"Tile", TImageWrapModeEX::Tile},
    {"Center", TImageWrapModeEX::Center},           {"Place", TImageWrapModeEX::Place},
    {"LeftToRight", TImageWrapModeEX::LeftToRight}, {"TopToBotton", TImageWrapModeEX::TopToBotton},
    {"CenterStretch", TImageWrapModeEX::CenterStretch}, {"Circle", TImageWrapModeEX::Circle},
    {"Square", TImageWrapModeEX::Square},
};
/// The modes that scale the picture, held to the goal.
constexpr const char* ScaledModes[] = {"Fit", "Stretch", "Place", "LeftToRight", "TopToBotton",
                                       "CenterStretch", "Circle", "Square"};

// The image has no parent and is painted straight onto the canvas. Its setup happens before the
// timed loop.
void PaintImage(benchmark::State& state, TImageWrapModeEX mode) {
    fw::TBitmap target(static_cast<int>(ControlSize), static_cast<int>(ControlSize));
    fw::TCanvas canvas(target);
    TKoImage image(nullptr);
    image.SetBounds(0, 0, ControlSize, ControlSize);
    image.SetBitmap(Picture());
    image.SetWrapMode(mode);
    for (auto _ : state) {
        canvas.BeginScene();
        image.PaintTo(canvas);
        canvas.EndScene();
    }
}

void BM_PlainPictureDraw(benchmark::State& state) {
    fw::TBitmap target(static_cast<int>(ControlSize), static_cast<int>(ControlSize));
    fw::TCanvas canvas(target);
    const fw::TBitmap picture = Picture();
    // The whole 200 × 150 source is drawn into the 120 × 120 target, without keeping its aspect
    // ratio.
    const fw::TRectF whole = fw::TRectF::FromSize(PictureWidth, PictureHeight);
    for (auto _ : state) {
        canvas.BeginScene();
        canvas.DrawBitmap(picture, whole, fw::TRectF::FromSize(ControlSize, ControlSize), 1);
        canvas.EndScene();
    }
}
BENCHMARK(BM_PlainPictureDraw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    std::vector<kokit::bench::TRatioReporter::TPair> pairs;
    for (const TMode& mode : Modes) {
        const std::string name = std::string("BM_KoImage") + mode.Name;
        // The mode is captured by value, since the loop variable does not outlive registration.
        benchmark::RegisterBenchmark(name.c_str(), [mode = mode.Mode](benchmark::State& s) {
            PaintImage(s, mode);
        })->Unit(benchmark::kMicrosecond);
    }
    // Only the scaling modes are paired with the plain draw, each held to 1.5 times its cost.
    // Original, Tile and Center are timed but not compared.
    for (const char* mode : ScaledModes)
        pairs.push_back({std::string("BM_KoImage") + mode, "BM_PlainPictureDraw", 1.5});
    return kokit::bench::RunWithRatios(argc, argv, std::move(pairs));
}
