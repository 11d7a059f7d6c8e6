/*
 * Records signature ink as a flat list of dabs plus the index where each stroke starts, so undo
 * truncates the list at the newest stroke that has ink. BeginStroke must come before that stroke's
 * Add calls, and EndStroke drops the mark of a stroke that added nothing. Replay and ToSvg walk
 * the dabs in order.
 */
#include "SignatureInk.h"

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Brush.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>

#include <cstdio>

namespace kokit {

void StampDab(fw::TCanvas& Canvas, fw::TPathData& Path, const TSignatureDab& Dab) {
    const float half = Dab.Width / 2;
    Path.Clear();
    // Example: X = 10 and Width = 4 give edges 8 and 12.
    Path.AddRectangle({Dab.X - half, Dab.Y - half, Dab.X + half, Dab.Y + half});
    Canvas.Stroke().SetColor(Dab.Color);
    Canvas.Stroke().SetThickness(Dab.Width);
    Canvas.DrawPath(Path, 1);
}

void TSignatureInk::BeginStroke() { FStrokeStarts.push_back(FDabs.size()); }

void TSignatureInk::EndStroke() {
    // Pops only when no dab arrived since the matching BeginStroke.
    if (!FStrokeStarts.empty() && FStrokeStarts.back() == FDabs.size()) FStrokeStarts.pop_back();
}

bool TSignatureInk::RemoveLastStroke() {
    while (!FStrokeStarts.empty()) {
        const std::size_t start = FStrokeStarts.back();
        FStrokeStarts.pop_back();
        // Skips marks of strokes that stamped nothing.
        if (start == FDabs.size()) continue; // an empty stroke
        // Example: starts {0, 5} with 8 dabs keeps dabs 0 to 4.
        FDabs.resize(start);
        return true;
    }
    return false;
}

void TSignatureInk::Clear() {
    FDabs.clear();
    FStrokeStarts.clear();
}

void TSignatureInk::Replay(fw::TBitmap& bitmap, const fw::TStrokeBrush& pen,
                           fw::TPathData& scratch) const {
    if (bitmap.IsEmpty() || FDabs.empty()) return;
    fw::TCanvas& canvas = bitmap.Canvas();
    // Without a scene nothing is drawn.
    if (!canvas.BeginScene()) return;
    fw::TCanvasSaveState saved(canvas);
    canvas.Stroke().Assign(pen);
    for (const TSignatureDab& dab : FDabs) StampDab(canvas, scratch, dab);
    canvas.EndScene();
}

std::string TSignatureInk::ToSvg(int width, int height) const {
    std::string svg;
    char line[200];
    std::snprintf(line, sizeof line,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                  "viewBox=\"0 0 %d %d\">\n",
                  width, height, width, height);
    svg += line;
    for (const TSignatureDab& dab : FDabs) {
        // The stroked square's outer edge: side 2w, corners rounded by the round joins
        // with radius w/2.
        const float w = dab.Width;
        // The top byte is alpha. For example, 0x80FF0000 gives #FF0000 at opacity 0.502.
        const unsigned rgb = dab.Color & 0xFFFFFF;
        const float alpha = float(dab.Color >> 24) / 255.0f;
        std::snprintf(line, sizeof line,
                      "<rect x=\"%.3f\" y=\"%.3f\" width=\"%.3f\" height=\"%.3f\" rx=\"%.3f\" "
                      "fill=\"#%06X\" fill-opacity=\"%.3f\"/>\n",
                      dab.X - w, dab.Y - w, 2 * w, 2 * w, w / 2, rgb, alpha);
        svg += line;
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace kokit
