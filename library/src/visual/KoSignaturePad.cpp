/*
 * Turns pointer strokes into smoothed ink whose width depends on speed. Pointer handlers feed
 * points to AddPoint, which keeps a sliding window of four stroke points. From that window it
 * builds a Bézier between the middle two and stamps dabs of varying width into an offscreen
 * bitmap. The same dabs are recorded in FInk, so Undo, Resize and SVG export can replay them.
 * Points are taken from and given back to a pool, and control points live only within one AddPoint
 * call. The bitmap exists only after the first Resize: before that, drawing is skipped and
 * SaveToPng throws.
 */
#include <kokit/visual/KoSignaturePad.h>

#include "SignatureInk.h"
#include "TimedPointPool.h"

#include <kokit/core/Version.h>
#include <kokit/framework/Canvas.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace kokit {

namespace {
constexpr std::size_t CurvePoints = 4; // a curve needs four points of the stroke
}

TKoSignaturePad::TKoSignaturePad(fw::TComponent* AOwner)
    : fw::TPaintBox(AOwner), FPool(std::make_unique<TTimedPointPool>()),
      FInk(std::make_unique<TSignatureInk>()) {
    fcstroke.SetKind(fw::TBrushKind::Solid);
    fcstroke.SetColor(FSignColor);
    fcstroke.SetCap(fw::TStrokeCap::Round);
    fcstroke.SetJoin(fw::TStrokeJoin::Round);
    // The window reaches four points before AddPoint drops the oldest, so this capacity means it
    // never reallocates.
    FPoints.reserve(CurvePoints + 1);
}

TKoSignaturePad::~TKoSignaturePad() = default;

const std::string& TKoSignaturePad::Author() const { return KokitAuthor(); }
const std::string& TKoSignaturePad::Version() const { return KokitVersion(); }

void TKoSignaturePad::SetSignColor(fw::TAlphaColor v) {
    if (v == FSignColor) return;
    FSignColor = v;
    fcstroke.SetColor(v);
    Repaint();
}

std::size_t TKoSignaturePad::OwnedPointCount() const { return FPool->Count(); }

// --- point pool -------------------------------------------------------------------------

TTimedPoint* TKoSignaturePad::NewPoint(float x, float y) { return FPool->Take(x, y); }

void TKoSignaturePad::Recycle(TTimedPoint* point) { FPool->Recycle(point); }

// The points of a finished stroke go back to the pool, so that writing many strokes
// never grows the pad.
void TKoSignaturePad::RecycleStroke() {
    for (TTimedPoint* point : FPoints) Recycle(point);
    FPoints.clear();
}

// --- clearing and undo ------------------------------------------------------------------

void TKoSignaturePad::clear() {
    clearView();
    // Only clear marks an edit; clearView resets the view and stroke state without doing so.
    FHasEditState = true;
}

void TKoSignaturePad::clearView() {
    RecycleStroke();
    FDrawing = false;
    FLastVelocity = 0;
    // The next stroke starts at the midpoint width, e.g. 1 and 5 give 3.
    FLastWidth = (FMinWidth + FMaxWidth) / 2;
    FInk->Clear();
    if (FBitmap) FBitmap->Clear(0x00000000);
    FIsEmpty = true;
    InvalidateRect(FDrawrect);
}

bool TKoSignaturePad::Undo() {
    // Undo is refused in the middle of a stroke, and also when there is no stroke left to remove.
    if (FDrawing || !FInk->RemoveLastStroke()) return false;
    if (FBitmap) {
        // The bitmap is wiped and the remaining strokes are drawn again from the recorded dabs.
        FBitmap->Clear(0x00000000);
        FInk->Replay(*FBitmap, fcstroke, FDabPath);
    }
    FIsEmpty = FInk->IsEmpty();
    FHasEditState = true;
    Repaint();
    return true;
}

// --- the stroke step --------------------------------------------------------------------

float TKoSignaturePad::strokeWidth(float Avelocity) const {
    // The width shrinks as speed grows and is held at FMinWidth. With FMaxWidth 6 and FMinWidth 1,
    // velocity 0 gives 6, velocity 2 gives 2, and velocity 9 gives 0.6, which is raised to 1.
    return std::max(FMaxWidth / (Avelocity + 1), FMinWidth);
}

// Builds the two control points around As2. It takes m1 and m2, the midpoints of the segments
// As1–As2 and As2–As3. It finds cm on the line from m2 to m1, split by the ratio of the segment
// lengths, then shifts both midpoints by the vector from cm to As2. The result is a reference to a
// cached member that the next call overwrites, holding two freshly pooled points that the caller
// must recycle.
TControlTimedPoints& TKoSignaturePad::calculateCurveControlPoints(const TTimedPoint& As1,
                                                                  const TTimedPoint& As2,
                                                                  const TTimedPoint& As3) {
    const float dx1 = As1.x - As2.x, dy1 = As1.y - As2.y;
    const float dx2 = As2.x - As3.x, dy2 = As2.y - As3.y;
    const float m1x = (As1.x + As2.x) / 2, m1y = (As1.y + As2.y) / 2;
    const float m2x = (As2.x + As3.x) / 2, m2y = (As2.y + As3.y) / 2;
    const float l1 = std::sqrt(dx1 * dx1 + dy1 * dy1);
    const float l2 = std::sqrt(dx2 * dx2 + dy2 * dy2);
    // If the first segment is 3 long and the second is 1, k = 0.25, so cm lies a quarter of the
    // way from m2 to m1.
    float k = l2 / (l1 + l2);
    if (std::isnan(k)) k = 0; // all three points on one spot
    const float cmx = m2x + (m1x - m2x) * k, cmy = m2y + (m1y - m2y) * k;
    const float tx = As2.x - cmx, ty = As2.y - cmy;
    TTimedPoint* c2 = NewPoint(m2x + tx, m2y + ty);
    TTimedPoint* c1 = NewPoint(m1x + tx, m1y + ty);
    FControlTimedPointsCached.SetControlTimedPoints(c1, c2);
    return FControlTimedPointsCached;
}

// A stroke's first point is doubled. From the fourth point on, a curve is drawn from p1 to p2
// using first.c2 and second.c1 as its control points.
void TKoSignaturePad::AddPoint(TTimedPoint* ANewPoint) {
    FPoints.push_back(ANewPoint);
    FHasEditState = true;
    if (FPoints.size() == 1) {
        // A tap already has two points to draw from.
        FPoints.push_back(NewPoint(ANewPoint->x, ANewPoint->y));
        return;
    }
    if (FPoints.size() < CurvePoints) return;

    TTimedPoint* p0 = FPoints[0];
    TTimedPoint* p1 = FPoints[1];
    TTimedPoint* p2 = FPoints[2];
    TTimedPoint* p3 = FPoints[3];
    // Copied by value: the second call overwrites the cached result. first.c1 and second.c2 are
    // not needed for this curve and go straight back to the pool.
    const TControlTimedPoints first = calculateCurveControlPoints(*p0, *p1, *p2);
    Recycle(first.c1);
    const TControlTimedPoints second = calculateCurveControlPoints(*p1, *p2, *p3);
    Recycle(second.c2);
    const TBezier& curve = FBezierCached.SetBezier(p1, first.c2, second.c1, p2);

    // The speed between the curve's two ends comes from their timestamps. A NaN speed counts as 0.
    const float velocity = curve.EndPoint->velocityFrom(*curve.StartPoint);
    // A low-pass filter on speed. With weight 0.7, a new speed of 2 and a last speed of 1, the
    // filtered speed is 1.7.
    const float filtered = FVelocityFilterWeight * (std::isnan(velocity) ? 0 : velocity) +
                           (1 - FVelocityFilterWeight) * FLastVelocity;
    const float newWidth = strokeWidth(filtered);
    addBezier(curve, FLastWidth, newWidth);
    FLastVelocity = filtered;
    FLastWidth = newWidth;

    // The oldest point leaves the window, and the two control points go back to the pool only
    // after the curve that used them is drawn.
    Recycle(p0);
    FPoints.erase(FPoints.begin());
    Recycle(first.c2);
    Recycle(second.c1);
}

// Places one dab per unit of curve length, using floor(Length()) steps. The width eases from the
// start width to the end width by t³: with widths 2 and 4 at t = 0.5, the dab is 2.25 wide.
// Nothing is drawn without a sized bitmap or when the canvas fails to begin a scene.
void TKoSignaturePad::addBezier(const TBezier& Acurve, float AstartWidth, float AendWidth) {
    const int steps = int(std::floor(Acurve.Length()));
    if (steps <= 0 || !FBitmap || FBitmap->IsEmpty()) return;
    const float delta = AendWidth - AstartWidth;
    fw::TCanvas& canvas = FBitmap->Canvas();
    if (!canvas.BeginScene()) return;
    fw::TCanvasSaveState saved(canvas); // the pen's thickness comes back afterwards
    canvas.Stroke().Assign(fcstroke);
    for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        const float x = float(TBezier::Point(t, Acurve.StartPoint->x, Acurve.Control1->x,
                                             Acurve.Control2->x, Acurve.EndPoint->x));
        const float y = float(TBezier::Point(t, Acurve.StartPoint->y, Acurve.Control1->y,
                                             Acurve.Control2->y, Acurve.EndPoint->y));
        const TSignatureDab dab{x, y, AstartWidth + float(t * t * t) * delta, FSignColor};
        StampDab(canvas, FDabPath, dab);
        // Recording each dab lets Replay and ToSvg reproduce exactly what was stamped.
        FInk->Add(dab);
        GrowDirtyRect(x, y);
    }
    canvas.EndScene();
}

// --- dirty area -------------------------------------------------------------------------

void TKoSignaturePad::ResetDirtyRect(float X, float Y) {
    // The rectangle spans from the touch point saved at MouseDown to the new point, and dabs then
    // widen it.
    FDirtyRect = {std::min(FLastTouchX, X), std::min(FLastTouchY, Y), std::max(FLastTouchX, X),
                  std::max(FLastTouchY, Y)};
}

// else-if is enough here: while Left ≤ Right, a value cannot be below Left and above Right at
// once.
void TKoSignaturePad::GrowDirtyRect(float x, float y) {
    if (x < FDirtyRect.Left)
        FDirtyRect.Left = x;
    else if (x > FDirtyRect.Right)
        FDirtyRect.Right = x;
    if (y < FDirtyRect.Top)
        FDirtyRect.Top = y;
    else if (y > FDirtyRect.Bottom)
        FDirtyRect.Bottom = y;
}

// Dabs reach past their centres, and none is wider than FMaxWidth, so the area grows by that much
// on each side.
void TKoSignaturePad::InvalidateDirty() { InvalidateRect(FDirtyRect.Inflate(FMaxWidth, FMaxWidth)); }

// --- pointer ----------------------------------------------------------------------------

void TKoSignaturePad::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    fw::TPaintBox::MouseDown(Button, Shift, X, Y);
    // A second press while a stroke is running is ignored.
    if (IsDesigning() || FDrawing) return;
    pFrom = pTo = {X, Y};
    // Points left over from an earlier stroke go back to the pool before the new stroke starts.
    RecycleStroke();
    FLastTouchX = X;
    FLastTouchY = Y;
    ResetDirtyRect(X, Y);
    FInk->BeginStroke();
    AddPoint(NewPoint(X, Y));
    FDrawing = true;
    InvalidateDirty();
}

void TKoSignaturePad::MouseMove(fw::TShiftState Shift, float X, float Y) {
    fw::TPaintBox::MouseMove(Shift, X, Y);
    if (IsDesigning() || !FDrawing) return;
    pTo = {X, Y};
    // A move to the same position adds no point and no zero-length segment.
    if (pTo == pFrom) return;
    ResetDirtyRect(X, Y);
    AddPoint(NewPoint(X, Y));
    pFrom = pTo;
    InvalidateDirty();
}

void TKoSignaturePad::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) {
    fw::TPaintBox::MouseUp(Button, Shift, X, Y);
    // Only a stroke in progress ends: a release that began elsewhere (or after the
    // pointer left and ended the stroke) would otherwise join the last stroke's end to
    // this point.
    if (IsDesigning() || !FDrawing) return;
    EndStroke(X, Y);
}

void TKoSignaturePad::DoMouseLeave() {
    fw::TPaintBox::DoMouseLeave();
    if (IsDesigning() || !FDrawing) return;
    // Leaving the pad ends the stroke at the last position that was moved to.
    EndStroke(pTo.X, pTo.Y);
}

void TKoSignaturePad::EndStroke(float X, float Y) {
    ResetDirtyRect(X, Y);
    AddPoint(NewPoint(X, Y));
    // Even a single tap counts as ink, since AddPoint doubled its point.
    FIsEmpty = false;
    FDrawing = false;
    FInk->EndStroke();
    InvalidateDirty();
}

// --- size and painting ------------------------------------------------------------------

void TKoSignaturePad::Resize() {
    fw::TPaintBox::Resize();
    FDrawBmpRect = fw::TRectF::FromSize(Width(), Height());
    const int w = int(std::lround(Width())), h = int(std::lround(Height()));
    if (!FBitmap) FBitmap = std::make_unique<fw::TBitmap>();
    // Negative sizes are clamped to 0, which leaves the bitmap empty so that drawing is skipped.
    FBitmap->SetSize(std::max(w, 0), std::max(h, 0));
    // The new picture starts transparent: the ink drawn so far goes onto it again.
    FInk->Replay(*FBitmap, fcstroke, FDabPath);
    FDrawrect = FDrawBmpRect;
}

void TKoSignaturePad::Paint(fw::TCanvas& canvas) {
    fw::TPaintBox::Paint(canvas);
    if (IsDesigning() || !FBitmap || FBitmap->IsEmpty()) return;
    // The bitmap has the control's size, so the same rectangle serves as both source and
    // destination.
    canvas.DrawBitmap(*FBitmap, FDrawrect, FDrawrect, 1, true);
}

// --- export -----------------------------------------------------------------------------

void TKoSignaturePad::SaveToPng(const std::string& FileName) const {
    if (!FBitmap || FBitmap->IsEmpty())
        throw std::runtime_error("TKoSignaturePad: nothing to save to \"" + FileName +
                                 "\": the pad has no picture before it is sized");
    FBitmap->SaveToFile(FileName);
}

std::string TKoSignaturePad::ToSvg() const {
    // Before the first Resize there is no bitmap, and the SVG gets a size of 0 × 0.
    const int w = FBitmap ? FBitmap->Width() : 0, h = FBitmap ? FBitmap->Height() : 0;
    return FInk->ToSvg(w, h);
}

void TKoSignaturePad::SaveToSvg(const std::string& FileName) const {
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    out << ToSvg();
    out.close();
    // The stream is checked after close, so a failure to flush the last bytes also throws.
    if (!out) throw std::runtime_error("TKoSignaturePad: cannot write \"" + FileName + "\"");
}

} // namespace kokit
