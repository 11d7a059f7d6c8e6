/*
 * Sets a canvas's stroke and fill to solid colours, with the stroke given round caps and joins. It
 * also builds an open path of straight segments through a list of points.
 */
#pragma once
// Brush set-up shared by the generator's drawings.

#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>

#include <initializer_list>

namespace assetgen {

inline void SetStroke(kokit::fw::TCanvas& c, kokit::fw::TAlphaColor color, float thickness) {
    c.Stroke().SetKind(kokit::fw::TBrushKind::Solid);
    c.Stroke().SetColor(color);
    c.Stroke().SetThickness(thickness);
    c.Stroke().SetCap(kokit::fw::TStrokeCap::Round);
    c.Stroke().SetJoin(kokit::fw::TStrokeJoin::Round);
}

inline void SetFill(kokit::fw::TCanvas& c, kokit::fw::TAlphaColor color) {
    c.Fill().SetKind(kokit::fw::TBrushKind::Solid);
    c.Fill().SetColor(color);
}

// The first point starts the path with MoveTo and each later point adds a LineTo, so the path
// stays open; an empty list yields an empty path.
inline kokit::fw::TPathData Polyline(std::initializer_list<kokit::fw::TPointF> points) {
    kokit::fw::TPathData p;
    bool first = true;
    for (kokit::fw::TPointF q : points) {
        if (first)
            p.MoveTo(q);
        else
            p.LineTo(q);
        first = false;
    }
    return p;
}

} // namespace assetgen
