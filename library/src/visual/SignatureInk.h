#pragma once
// Everything a signature pad has drawn, as the dabs it stamped, grouped by stroke: lets
// the pad repaint its picture after a resize or an undo, and write the signature as SVG.

#include <kokit/framework/Types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kokit::fw {
class TBitmap;
class TCanvas;
class TPathData;
class TStrokeBrush;
} // namespace kokit::fw

namespace kokit {

/// One stamp of the pen: a square outline of side Width around (X, Y), stroked Width
/// thick with round joins, so it covers a rounded square of side 2 × Width.
struct TSignatureDab {
    float X = 0, Y = 0, Width = 0;
    fw::TAlphaColor Color = 0;
};

/// Draws one dab with the canvas's stroke (round caps and joins; this sets its colour
/// and thickness). Path is scratch space, reused so that stamping allocates nothing.
void StampDab(fw::TCanvas& Canvas, fw::TPathData& Path, const TSignatureDab& Dab);

class TSignatureInk {
public:
    void BeginStroke();
    void Add(const TSignatureDab& dab) { FDabs.push_back(dab); }
    /// Forgets a stroke that stamped nothing (a tap), so undo skips it.
    void EndStroke();
    /// Removes the newest stroke with ink; false when there is none.
    bool RemoveLastStroke();
    /// Forgets everything; the storage is kept for the next strokes.
    void Clear();
    bool IsEmpty() const { return FDabs.empty(); }

    /// Stamps every dab again onto the bitmap's canvas (in one drawing scene).
    void Replay(fw::TBitmap& bitmap, const fw::TStrokeBrush& pen, fw::TPathData& scratch) const;
    /// The ink as an SVG document of the given size: one filled outline per dab, so it
    /// prints sharply at any size.
    std::string ToSvg(int width, int height) const;

private:
    std::vector<TSignatureDab> FDabs;
    std::vector<std::size_t> FStrokeStarts; // index of each stroke's first dab
};

} // namespace kokit
