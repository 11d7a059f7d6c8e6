#pragma once
// TKoSignaturePad: a surface to sign on with the mouse or a finger. Strokes become
// chains of cubic Bézier segments stamped into an off-screen picture as dabs whose width
// follows the writing speed (fast is thin, slow is thick), smoothed by a low-pass filter.
// The picture (FSignatureBitmap) is the product; the pad also undoes its last stroke and
// writes the signature as PNG or as SVG outlines.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Brush.h>
#include <kokit/framework/PaintBox.h>
#include <kokit/framework/PathData.h>
#include <kokit/visual/KoSignatureCurve.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kokit {

class TSignatureInk;
class TTimedPointPool;

class TKoSignaturePad : public fw::TPaintBox {
public:
    static constexpr fw::TAlphaColor DefaultSignColor = 0xFF000000;

    explicit TKoSignaturePad(fw::TComponent* AOwner);
    ~TKoSignaturePad() override;

    const std::string& Author() const;
    const std::string& Version() const;

    /// The ink colour of the next dabs; strokes already drawn keep theirs.
    fw::TAlphaColor SignColor() const { return FSignColor; }
    void SetSignColor(fw::TAlphaColor v);

    /// The drawn signature: Round(Width) × Round(Height) pixels holding only the ink on
    /// transparency. Null until the pad is first sized.
    fw::TBitmap* FSignatureBitmap() const { return FBitmap.get(); }

    /// Clears the drawing and marks the pad as edited.
    void clear();
    /// Clears the drawing: no ink, no stroke in progress, the next stroke starts at the
    /// middle width. Safe before the pad has a picture.
    void clearView();
    /// Removes the newest stroke; false when there is nothing to undo.
    bool Undo();

    /// True after clearing, false once a stroke has ended.
    bool IsEmpty() const { return FIsEmpty; }
    /// Set whenever a point is added or the pad is cleared.
    bool HasEditState() const { return FHasEditState; }

    /// The signature as a PNG file (the picture as it is).
    void SaveToPng(const std::string& FileName) const;
    /// The signature as an SVG document: each dab as a filled outline in its colour.
    std::string ToSvg() const;
    void SaveToSvg(const std::string& FileName) const;

    // The stroke steps, public as the algorithm's named parts.
    /// Appends a point to the stroke and, once four are there, draws the curve between
    /// the middle two.
    void AddPoint(TTimedPoint* ANewPoint);
    /// Control points around As2 for the curves through As1, As2, As3; the result is a
    /// reused object holding two points taken from the pool.
    TControlTimedPoints& calculateCurveControlPoints(const TTimedPoint& As1,
                                                     const TTimedPoint& As2,
                                                     const TTimedPoint& As3);
    /// FMaxWidth / (Avelocity + 1), but at least FMinWidth.
    float strokeWidth(float Avelocity) const;
    /// Stamps a curve as dabs one unit apart, the width moving from AstartWidth to
    /// AendWidth along t³.
    void addBezier(const TBezier& Acurve, float AstartWidth, float AendWidth);

    /// Line width the next curve starts from (0 before the first clear).
    float LastWidth() const { return FLastWidth; }
    float LastVelocity() const { return FLastVelocity; }
    /// Points of the stroke in progress (at most four between steps).
    std::size_t StrokePointCount() const { return FPoints.size(); }
    /// Point objects the pad owns, in use or pooled.
    std::size_t OwnedPointCount() const;

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseMove(fw::TShiftState Shift, float X, float Y) override;
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void DoMouseLeave() override;

protected:
    void Paint(fw::TCanvas& canvas) override;
    void Resize() override;

private:
    TTimedPoint* NewPoint(float x, float y);
    void Recycle(TTimedPoint* point);
    void RecycleStroke();
    void ResetDirtyRect(float X, float Y);
    void GrowDirtyRect(float x, float y);
    void InvalidateDirty();
    void EndStroke(float X, float Y);
    void StampCurve(const TBezier& curve, float startWidth, float endWidth);

    static constexpr float FMinWidth = 1;
    static constexpr float FMaxWidth = 4;
    static constexpr float FVelocityFilterWeight = 0.9f;

    bool FDrawing = false;
    bool FIsEmpty = false;
    bool FHasEditState = false;
    std::vector<TTimedPoint*> FPoints;
    std::unique_ptr<TTimedPointPool> FPool;
    TControlTimedPoints FControlTimedPointsCached;
    TBezier FBezierCached;
    float FLastTouchX = 0, FLastTouchY = 0;
    float FLastVelocity = 0;
    float FLastWidth = 0;
    fw::TRectF FDirtyRect;
    fw::TStrokeBrush fcstroke;
    fw::TRectF FDrawBmpRect, FDrawrect;
    fw::TPointF pFrom{-1, -1}, pTo{-1, -1};
    fw::TAlphaColor FSignColor = DefaultSignColor;
    std::unique_ptr<fw::TBitmap> FBitmap;
    std::unique_ptr<TSignatureInk> FInk;
    fw::TPathData FDabPath; // scratch for stamping
};

} // namespace kokit
