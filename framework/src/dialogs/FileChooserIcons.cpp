/*
 * Draws the file chooser's three row icons as 64-pixel square bitmaps on the framework canvas.
 * Drawn makes a cleared bitmap, sets solid fill and stroke brushes with a 2-pixel stroke, and
 * hands the canvas to one drawing function. Each drawing function paints in 64-pixel coordinates,
 * given as left, top, right, bottom. Draw runs all three and packs the results in Folder,
 * Document, Picture order.
 */
#include <kokit/framework/Canvas.h>

#include "FileChooserIcons.h"

namespace kokit::fw {

namespace {
constexpr int IconPixels = 64;
constexpr float Radius = 5;
constexpr TAlphaColor FolderBack = 0xFF3D8FE0, FolderFront = 0xFF6CB8FF;
constexpr TAlphaColor Paper = 0xFFFFFFFF, PaperEdge = 0xFF9AA3AD, PaperLine = 0xFFC8CED6;
constexpr TAlphaColor Sky = 0xFFE3F0FF, Sun = 0xFFFFB300, Hill = 0xFF43A047, FrameEdge = 0xFF8AB4E8;

/// A transparent square picture and a canvas scene on it for the drawing.
template <typename F> std::shared_ptr<const TBitmap> Drawn(F&& draw) {
    auto picture = std::make_shared<TBitmap>(IconPixels, IconPixels);
    picture->Clear(TAlphaColors::Null);
    TCanvas& canvas = picture->Canvas();
    // If the scene cannot begin, the bitmap comes back cleared and undrawn.
    if (canvas.BeginScene()) {
        canvas.Fill().SetKind(TBrushKind::Solid);
        canvas.Stroke().SetKind(TBrushKind::Solid);
        canvas.Stroke().SetThickness(2);
        draw(canvas);
        canvas.EndScene();
    }
    return picture;
}

void FillRounded(TCanvas& canvas, const TRectF& rect, TAlphaColor color) {
    canvas.Fill().SetColor(color);
    canvas.FillRect(rect, Radius, Radius, AllCorners, 1);
}

void DrawFolder(TCanvas& canvas) {
    // The front panel starts at y 22 and covers most of the back. That leaves the tab and a
    // 6-pixel strip of the darker colour, from y 16 to 22, showing.
    FillRounded(canvas, {6, 10, 30, 24}, FolderBack); // the tab
    FillRounded(canvas, {6, 16, 58, 54}, FolderBack);
    FillRounded(canvas, {6, 22, 58, 54}, FolderFront);
}

/// A sheet with its top right corner folded over.
TPathData Sheet() {
    TPathData sheet;
    sheet.MoveTo({14, 6});
    sheet.LineTo({40, 6});
    sheet.LineTo({52, 18});
    sheet.LineTo({52, 58});
    sheet.LineTo({14, 58});
    sheet.ClosePath();
    return sheet;
}

void DrawDocument(TCanvas& canvas) {
    const TPathData sheet = Sheet();
    canvas.Fill().SetColor(Paper);
    canvas.FillPath(sheet, 1);
    canvas.Stroke().SetColor(PaperEdge);
    canvas.DrawPath(sheet, 1);
    canvas.Fill().SetColor(PaperEdge);
    // Shades the folded corner, which is the triangle cut off the sheet's outline between (40, 6)
    // and (52, 18).
    canvas.FillPolygon({{40, 6}, {40, 18}, {52, 18}}, 1);
    canvas.Fill().SetColor(PaperLine);
    // Three 3-pixel bars, 8 pixels apart and spanning x 21 to 45, stand for lines of text.
    for (const float y : {28.0f, 36.0f, 44.0f})
        canvas.FillRect({21, y, 45, y + 3}, 1);
}

void DrawPicture(TCanvas& canvas) {
    FillRounded(canvas, {6, 12, 58, 52}, Sky);
    canvas.Fill().SetColor(Sun);
    canvas.FillEllipse({16, 18, 28, 30}, 1);
    canvas.Fill().SetColor(Hill);
    canvas.FillPolygon({{8, 50}, {24, 30}, {34, 42}, {42, 34}, {56, 50}}, 1);
    canvas.Stroke().SetColor(FrameEdge);
    canvas.DrawRect({7, 13, 57, 51}, Radius, Radius, AllCorners, 1);
}
} // namespace

TFileChooserIcons TFileChooserIcons::Draw() {
    return {Drawn(DrawFolder), Drawn(DrawDocument), Drawn(DrawPicture)};
}

} // namespace kokit::fw
