/*
 * Renders white line icons, the scan window's green corner frame and its scan line into
 * transparent bitmaps at kPixelsPerUnit pixels per unit. TIconCanvas allocates the bitmap, begins
 * a scene with a scaling matrix and a white, round-capped stroke and fill, and offers Polyline for
 * open paths. Finish ends the scene and hands the bitmap out. Each drawing function builds one
 * TIconCanvas, draws in units and calls Finish last. Icon shapes scale with s, 30 percent of the
 * shorter side, around the centre m, while some details use fixed unit sizes.
 */
#include "ScreenIcons.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>

#include <algorithm>
#include <cmath>

namespace kokit::screens {

namespace {
constexpr float kPixelsPerUnit = 2;
constexpr fw::TAlphaColor kScanGreen = 0xFF1AD66B;
constexpr float kLine = 2.2f;

/// A transparent bitmap of width × height units with a canvas scaled to units, and the
/// drawing area: a centred square of side `side` units.
struct TIconCanvas {
    fw::TBitmap Bitmap;
    TIconCanvas(float width, float height)
        : Bitmap(int(std::lround(width * kPixelsPerUnit)), int(std::lround(height * kPixelsPerUnit))) {
        Bitmap.Clear(0);
        Canvas().BeginScene();
        // With this matrix, all later coordinates and stroke widths are in units, so kLine is 2.2
        // units, or 4.4 pixels.
        Canvas().SetMatrix(fw::TMatrix::Scaling(kPixelsPerUnit, kPixelsPerUnit));
        Canvas().Stroke().SetColor(fw::TAlphaColors::White);
        Canvas().Stroke().SetThickness(kLine);
        Canvas().Stroke().SetCap(fw::TStrokeCap::Round);
        Canvas().Stroke().SetJoin(fw::TStrokeJoin::Round);
        Canvas().Fill().SetColor(fw::TAlphaColors::White);
    }
    fw::TCanvas& Canvas() { return Bitmap.Canvas(); }
    fw::TBitmap Finish() {
        Canvas().EndScene();
        // Finish has to be the last call on the object, because the bitmap is moved out after the
        // scene ends.
        return std::move(Bitmap);
    }
    void Polyline(std::initializer_list<fw::TPointF> points) {
        fw::TPathData path;
        bool first = true;
        for (fw::TPointF p : points) {
            // The first point starts the path and each later point adds a segment; the path is
            // left open.
            if (first) path.MoveTo(p);
            else path.LineTo(p);
            first = false;
        }
        Canvas().DrawPath(path, 1);
    }
};

void DrawTurn(TIconCanvas& c, fw::TPointF m, float s, bool left) {
    const float dir = left ? -1.f : 1.f;
    // The arc covers 250 degrees and is mirrored for the left turn: from 200 back to -50 degrees
    // for the left turn, and from -20 to 230 degrees for the right turn.
    c.Canvas().DrawArc(m, {s, s}, left ? 200 : -20, left ? -250 : 250, 1);
    const fw::TPointF tip{m.X - dir * s * 0.94f, m.Y - s * 0.34f};
    // The arrowhead is two short strokes meeting at tip; their lengths are fixed in units and do
    // not scale with s.
    c.Polyline({{tip.X - dir * 4, tip.Y - 4}, tip, {tip.X + dir * 5, tip.Y - 1}});
}
} // namespace

fw::TBitmap DrawScreenIcon(TScreenIcon icon, float width, float height) {
    TIconCanvas c(width, height);
    const fw::TPointF m{width / 2, height / 2};
    // For a 40 × 40 icon s is 12, so the back chevron spans 24 units from top to bottom.
    const float s = std::min(width, height) * 0.3f;
    switch (icon) {
    case TScreenIcon::Back:
        c.Polyline({{m.X + s * 0.35f, m.Y - s}, {m.X - s * 0.6f, m.Y}, {m.X + s * 0.35f, m.Y + s}});
        break;
    case TScreenIcon::More:
        for (int i = -1; i <= 1; ++i)
            c.Canvas().FillEllipse({m.X + i * s * 0.8f - 2.2f, m.Y - 2.2f, m.X + i * s * 0.8f + 2.2f, m.Y + 2.2f}, 1);
        break;
    case TScreenIcon::Torch:
        c.Polyline({{m.X - s * 0.6f, m.Y - s}, {m.X + s * 0.6f, m.Y - s}, {m.X + s * 0.6f, m.Y - s * 0.5f},
                    {m.X + s * 0.25f, m.Y}, {m.X + s * 0.25f, m.Y + s}, {m.X - s * 0.25f, m.Y + s},
                    {m.X - s * 0.25f, m.Y}, {m.X - s * 0.6f, m.Y - s * 0.5f}, {m.X - s * 0.6f, m.Y - s}});
        c.Canvas().DrawLine({m.X, m.Y + s * 0.15f}, {m.X, m.Y + s * 0.5f}, 1);
        break;
    case TScreenIcon::SwitchCamera:
        // The camera body and the small bump above it have corner radii of 4 and 1.
        c.Canvas().DrawRect({m.X - s * 1.2f, m.Y - s * 0.7f, m.X + s * 1.2f, m.Y + s * 0.9f}, 4, 4, fw::AllCorners, 1);
        c.Canvas().DrawRect({m.X - s * 0.4f, m.Y - s * 1.0f, m.X + s * 0.4f, m.Y - s * 0.7f}, 1, 1, fw::AllCorners, 1);
        DrawTurn(c, {m.X, m.Y + s * 0.1f}, s * 0.45f, false);
        break;
    case TScreenIcon::OpenFile:
        c.Polyline({{m.X - s, m.Y - s * 0.7f}, {m.X - s * 0.3f, m.Y - s * 0.7f}, {m.X - s * 0.1f, m.Y - s * 0.4f},
                    {m.X + s, m.Y - s * 0.4f}, {m.X + s, m.Y + s * 0.8f}, {m.X - s, m.Y + s * 0.8f},
                    {m.X - s, m.Y - s * 0.7f}});
        break;
    case TScreenIcon::TurnLeft:
    case TScreenIcon::TurnRight:
        DrawTurn(c, m, s * 0.9f, icon == TScreenIcon::TurnLeft);
        break;
    }
    return c.Finish();
}

fw::TBitmap DrawScanBorder(float width, float height) {
    TIconCanvas c(width, height);
    // Each corner mark is an L whose arms are 12 percent of the shorter side. t moves the lines in
    // by half of their 4-unit stroke, so they are not clipped at the edges.
    const float arm = std::min(width, height) * 0.12f, t = 2;
    c.Canvas().Stroke().SetColor(kScanGreen);
    c.Canvas().Stroke().SetThickness(2 * t);
    // Flat caps keep the arm ends square, so each arm is exactly its set length.
    c.Canvas().Stroke().SetCap(fw::TStrokeCap::Flat);
    const float l = t, r = width - t, top = t, b = height - t;
    c.Polyline({{l, top + arm}, {l, top}, {l + arm, top}});
    c.Polyline({{r - arm, top}, {r, top}, {r, top + arm}});
    c.Polyline({{l, b - arm}, {l, b}, {l + arm, b}});
    c.Polyline({{r - arm, b}, {r, b}, {r, b - arm}});
    return c.Finish();
}

fw::TBitmap DrawScanLine(float width, float height) {
    TIconCanvas c(width, height);
    fw::TGradient gradient;
    // Masking out the alpha byte gives the same green fully transparent, so the line is solid in
    // the middle and fades to nothing at both ends.
    gradient.Points = {{kScanGreen & 0x00FFFFFF, 0}, {kScanGreen, 0.5f}, {kScanGreen & 0x00FFFFFF, 1}};
    gradient.StopPosition = {1, 0};
    c.Canvas().Fill().SetGradient(gradient);
    // The ellipse spans the full width and the middle 40 percent of the height.
    c.Canvas().FillEllipse({0, height * 0.3f, width, height * 0.7f}, 1);
    return c.Finish();
}

} // namespace kokit::screens
