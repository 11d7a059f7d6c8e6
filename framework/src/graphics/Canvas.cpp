/*
 * Implements TCanvas, which draws shapes, paths, pictures and text onto a Cairo context. The
 * context is either made for a bitmap's surface or taken from the caller. The canvas keeps its own
 * fill, stroke, font and matrix. Each change to the matrix is combined with a base scale and
 * pushed to Cairo only if it can be inverted; while it cannot, every drawing call returns early.
 * Shapes become TPathData, and FillShape or StrokeShape then paint them through a brush source.
 * Save and Restore pair the canvas state stack with cairo_save and cairo_restore, and
 * BeginScene/EndScene count nesting so only the outermost end flushes the surface.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/TextLayout.h>

#include "BrushSource.h"
#include "CairoHandles.h"
#include "CairoPath.h"
#include "RectangleShape.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace kokit::fw {

namespace {

// cairo_matrix_init takes xx, yx, xy, yy, x0, y0, so m12 becomes yx, m21 becomes xy, and m31/m32
// are the translation.
cairo_matrix_t ToCairo(const TMatrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.m11, m.m12, m.m21, m.m22, m.m31, m.m32);
    return c;
}

TMatrix FromCairo(const cairo_matrix_t& c) {
    return {float(c.xx), float(c.yx), float(c.xy), float(c.yy), float(c.x0), float(c.y0)};
}

// Checks the determinant of the 2x2 part and the finiteness of the translation: Scaling(0,1) has
// determinant 0 and is rejected.
bool IsInvertible(const TMatrix& m) {
    const float det = m.m11 * m.m22 - m.m12 * m.m21;
    return std::isfinite(det) && det != 0 && std::isfinite(m.m31) && std::isfinite(m.m32);
}

// The negated comparison also rejects NaN, which fails every comparison.
float CheckedScale(float scale) {
    if (!(scale > 0) || !std::isfinite(scale))
        throw std::invalid_argument("canvas scale must be a positive number, not " +
                                    std::to_string(scale));
    return scale;
}

// Every cap other than Round maps to butt.
cairo_line_cap_t CairoCap(TStrokeCap cap) {
    return cap == TStrokeCap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t CairoJoin(TStrokeJoin join) {
    switch (join) {
    case TStrokeJoin::Round:
        return CAIRO_LINE_JOIN_ROUND;
    case TStrokeJoin::Bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    case TStrokeJoin::Miter:
        break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

// Orders two corners into a rectangle: (10,5) and (2,8) give left 2, top 5, right 10, bottom 8.
TRectF Normalized(TPointF a, TPointF b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

} // namespace

// The canvas-side state that each Save pushes, alongside the cairo_save it makes.
struct TCanvas::TSavedState {
    TBrush Fill;
    TStrokeBrush Stroke;
    TFont Font;
    TMatrix Matrix;
};

// --- lifetime and target ---------------------------------------------------------------

TCanvas::TCanvas(TBitmap& bitmap, float scale) : FScale(CheckedScale(scale)) {
    // Retarget sets the base matrix to the canvas scale alone, because a new context starts from
    // identity.
    Retarget(bitmap.Surface());
}

// Takes its own reference on the caller's context, which the destructor releases. The base matrix
// combines the canvas scale with the matrix the context already had, so the caller's transform is
// kept.
TCanvas::TCanvas(cairo_t* context, float scale) : FScale(CheckedScale(scale)) {
    if (!context) throw std::invalid_argument("canvas needs a Cairo context, got null");
    FContext = cairo_reference(context);
    cairo_matrix_t origin;
    cairo_get_matrix(FContext, &origin);
    FBaseMatrix = TMatrix::Scaling(FScale, FScale) * FromCairo(origin);
    ApplyMatrix();
}

TCanvas::~TCanvas() {
    if (FContext) cairo_destroy(FContext);
}

// Replaces the context with a new one on the surface, or on a 0x0 image when the surface is null;
// the temporary image's own reference is dropped on return. FSaved is not cleared, so later
// Restore calls pop canvas state without a cairo_restore.
void TCanvas::Retarget(cairo_surface_t* surface) {
    detail::CairoSurfacePtr empty;
    if (!surface) {
        // A zero-sized picture keeps every call valid while there is nothing to draw on.
        empty.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0));
        surface = empty.get();
    }
    if (FContext) cairo_destroy(FContext);
    FContext = cairo_create(surface);
    FCairoSaves = 0;
    FBaseMatrix = TMatrix::Scaling(FScale, FScale);
    ApplyMatrix();
}

// Gives the size in canvas units, not pixels: 200 pixels at scale 2 give 100. Targets that are not
// images report 0.
float TCanvas::Width() const {
    cairo_surface_t* target = cairo_get_target(FContext);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
    return float(cairo_image_surface_get_width(target)) / FScale;
}

float TCanvas::Height() const {
    cairo_surface_t* target = cairo_get_target(FContext);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
    return float(cairo_image_surface_get_height(target)) / FScale;
}

// Refuses a zero-sized image target or a context already in error. Nested calls only raise the
// depth.
bool TCanvas::BeginScene() {
    cairo_surface_t* target = cairo_get_target(FContext);
    const bool emptyPicture =
        cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
        (cairo_image_surface_get_width(target) == 0 || cairo_image_surface_get_height(target) == 0);
    if (emptyPicture || cairo_status(FContext) != CAIRO_STATUS_SUCCESS) return false;
    ++FSceneDepth;
    return true;
}

// A call without a matching BeginScene is ignored. Only the outermost end flushes the target and
// fires FOnSceneEnd.
void TCanvas::EndScene() {
    if (FSceneDepth == 0) return;
    if (--FSceneDepth > 0) return;
    cairo_surface_flush(cairo_get_target(FContext));
    if (FOnSceneEnd) FOnSceneEnd();
}

// --- state -----------------------------------------------------------------------------

void TCanvas::ApplyMatrix() {
    // Cairo keeps its previous matrix while FMatrixUsable is false, so each drawing method must
    // check the flag first.
    const TMatrix device = FMatrix * FBaseMatrix;
    // Cairo refuses a singular matrix by failing the whole context, so a matrix that
    // squashes everything flat is kept aside and drawing is skipped while it is set.
    FMatrixUsable = IsInvertible(device);
    if (!FMatrixUsable) return;
    const cairo_matrix_t m = ToCairo(device);
    cairo_set_matrix(FContext, &m);
}

void TCanvas::SetMatrix(const TMatrix& matrix) {
    FMatrix = matrix;
    ApplyMatrix();
}

void TCanvas::MultiplyMatrix(const TMatrix& m) {
    // Pre-multiplies: m is combined in front of the current matrix rather than replacing it.
    FMatrix = m * FMatrix;
    ApplyMatrix();
}

void TCanvas::Save() {
    FSaved.push_back({FFill, FStroke, FFont, FMatrix});
    cairo_save(FContext);
    ++FCairoSaves;
}

// A Restore without a matching Save is ignored. Assign restores the saved values onto the live
// brush and font objects.
void TCanvas::Restore() {
    if (FSaved.empty()) return;
    const TSavedState& saved = FSaved.back();
    FFill.Assign(saved.Fill);
    FStroke.Assign(saved.Stroke);
    FFont.Assign(saved.Font);
    FMatrix = saved.Matrix;
    FSaved.pop_back();
    // After a retarget the new context has none of the old saves to restore.
    if (FCairoSaves > 0) {
        cairo_restore(FContext);
        --FCairoSaves;
    }
    // Recomputes the device matrix and FMatrixUsable from the restored FMatrix, since the saved
    // one may differ in whether it can be inverted.
    ApplyMatrix();
}

void TCanvas::IntersectClipRect(const TRectF& rect) {
    if (!FMatrixUsable) return;
    cairo_new_path(FContext);
    // Negative sizes are clamped to 0, so a reversed rectangle clips everything away instead of
    // becoming a reversed rectangle in Cairo.
    cairo_rectangle(FContext, rect.Left, rect.Top, std::max(rect.Width(), 0.0f),
                    std::max(rect.Height(), 0.0f));
    cairo_clip(FContext);
}

TRectF TCanvas::ClipBounds() const {
    if (!FMatrixUsable) return {};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The extents come back in the current user coordinates.
    cairo_clip_extents(FContext, &x1, &y1, &x2, &y2);
    return {float(x1), float(y1), float(x2), float(y2)};
}

// Ignores the canvas matrix, and uses the SOURCE operator so the colour, alpha included, replaces
// the pixels instead of blending with them; the clip still applies. The save and restore put the
// operator and matrix back.
void TCanvas::Clear(TAlphaColor color) {
    cairo_save(FContext);
    cairo_identity_matrix(FContext);
    cairo_set_operator(FContext, CAIRO_OPERATOR_SOURCE);
    detail::SetSourceColor(FContext, color);
    cairo_paint(FContext);
    cairo_restore(FContext);
}

// --- painting paths --------------------------------------------------------------------

void TCanvas::FillShape(const TPathData& path, const TRectF& bounds, const TBrush& brush,
                        float opacity) {
    if (!FMatrixUsable) return;
    const detail::TBrushSource source = detail::MakeBrushSource(brush, bounds, opacity);
    // A null pattern means the brush paints nothing.
    if (!source.Pattern) return;
    cairo_new_path(FContext);
    detail::AppendPath(FContext, path);
    cairo_set_source(FContext, source.Pattern.get());
    // Only bitmap brushes get here with opacity below 1. Those are painted by clipping to the path
    // and painting with alpha.
    if (source.Opacity >= 1) {
        cairo_fill(FContext);
        return;
    }
    cairo_save(FContext);
    cairo_clip(FContext);
    cairo_paint_with_alpha(FContext, source.Opacity);
    cairo_restore(FContext);
}

void TCanvas::StrokeShape(const TPathData& path, const TRectF& bounds, const TStrokeBrush& stroke,
                          float thickness, float opacity) {
    if (!FMatrixUsable || thickness <= 0) return;
    const detail::TBrushSource source = detail::MakeBrushSource(stroke, bounds, opacity);
    if (!source.Pattern) return;
    cairo_new_path(FContext);
    detail::AppendPath(FContext, path);
    cairo_set_line_width(FContext, thickness);
    cairo_set_line_cap(FContext, CairoCap(stroke.Cap()));
    cairo_set_line_join(FContext, CairoJoin(stroke.Join()));
    std::vector<double> dashes;
    // Dash lengths are multiples of the thickness: a pattern {2,1} at thickness 3 gives 6 on and 3
    // off. An empty pattern turns dashing off.
    for (float d : stroke.DashPattern())
        dashes.push_back(double(d) * thickness);
    cairo_set_dash(FContext, dashes.data(), int(dashes.size()), 0);
    cairo_set_source(FContext, source.Pattern.get());
    if (source.Opacity >= 1) {
        cairo_stroke(FContext);
        return;
    }
    // Overlapping parts of one stroke must not add up: draw it whole, then fade it.
    cairo_push_group(FContext);
    cairo_stroke(FContext);
    cairo_pop_group_to_source(FContext);
    cairo_paint_with_alpha(FContext, source.Opacity);
}

// --- shapes ----------------------------------------------------------------------------

void TCanvas::FillRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                       float opacity, TCornerType cornerType) {
    TPathData path;
    path.AddRectangle(rect, xRadius, yRadius, corners, cornerType);
    FillShape(path, rect, FFill, opacity);
}

void TCanvas::DrawRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                       float opacity, TCornerType cornerType) {
    TPathData path;
    path.AddRectangle(rect, xRadius, yRadius, corners, cornerType);
    StrokeShape(path, rect, FStroke, FStroke.Thickness(), opacity);
}

void TCanvas::PaintRectangleShape(const TRectF& rect, float xRadius, float yRadius,
                                  TCorners corners, TSides sides, TCornerType cornerType,
                                  float opacity) {
    // Zero-sized rectangles still draw; only negative sizes are skipped. A stroke of kind None
    // counts as thickness 0 for the geometry.
    if (rect.Width() < 0 || rect.Height() < 0) return;
    const float thickness = FStroke.Kind() == TBrushKind::None ? 0 : FStroke.Thickness();
    const detail::TShapeGeometry shape = detail::RectangleShapeGeometry(rect, thickness);
    // When some sides are open, the outline is adjusted with half the stroke thickness taken from
    // the shape geometry.
    const TRectF outline =
        sides == AllSides
            ? shape.Rect
            : detail::OpenSidesPushedOut(shape.Rect, sides, shape.StrokeThickness / 2);
    if (shape.Fill) {
        TPathData fill;
        fill.AddRectangle(outline, xRadius, yRadius, corners, cornerType);
        FillShape(fill, outline, FFill, opacity);
    }
    TPathData stroke;
    stroke.AddRectangleSides(outline, xRadius, yRadius, corners, sides, cornerType);
    // Always called; StrokeShape returns early for thickness 0 or a brush that paints nothing.
    StrokeShape(stroke, outline, FStroke, shape.StrokeThickness, opacity);
}

void TCanvas::FillEllipse(const TRectF& rect, float opacity) {
    TPathData path;
    path.AddEllipse(rect);
    FillShape(path, rect, FFill, opacity);
}

void TCanvas::DrawEllipse(const TRectF& rect, float opacity) {
    TPathData path;
    path.AddEllipse(rect);
    StrokeShape(path, rect, FStroke, FStroke.Thickness(), opacity);
}

void TCanvas::FillArc(TPointF center, TPointF radius, float startAngle, float sweepAngle,
                      float opacity) {
    TPathData path;
    // Starting at the centre and closing back to it turns the arc into a pie slice.
    path.MoveTo(center);
    path.AddArc(center, radius, startAngle, sweepAngle);
    path.ClosePath();
    // The brush bounds are the full ellipse's box: centre (50,50) with radius (20,10) gives
    // (30,40)-(70,60).
    FillShape(path, Normalized(center - radius, center + radius), FFill, opacity);
}

void TCanvas::DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle,
                      float opacity) {
    TPathData path;
    // With no MoveTo from the centre, only the curve itself is stroked.
    path.AddArc(center, radius, startAngle, sweepAngle);
    StrokeShape(path, Normalized(center - radius, center + radius), FStroke, FStroke.Thickness(),
                opacity);
}

void TCanvas::DrawLine(TPointF from, TPointF to, float opacity) {
    TPathData path;
    path.MoveTo(from);
    path.LineTo(to);
    StrokeShape(path, Normalized(from, to), FStroke, FStroke.Thickness(), opacity);
}

void TCanvas::FillPath(const TPathData& path, float opacity) {
    // Only gradient and bitmap brushes read the bounds, so the path's bounds are computed only for
    // them.
    const bool needsBounds =
        FFill.Kind() == TBrushKind::Gradient || FFill.Kind() == TBrushKind::Bitmap;
    FillShape(path, needsBounds ? path.GetBounds() : TRectF{}, FFill, opacity);
}

void TCanvas::DrawPath(const TPathData& path, float opacity) {
    const bool needsBounds =
        FStroke.Kind() == TBrushKind::Gradient || FStroke.Kind() == TBrushKind::Bitmap;
    StrokeShape(path, needsBounds ? path.GetBounds() : TRectF{}, FStroke, FStroke.Thickness(),
                opacity);
}

void TCanvas::FillPolygon(const std::vector<TPointF>& points, float opacity) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    TPathData path;
    for (const TPointF& p : points)
        path.LineTo(p);
    path.ClosePath();
    FillPath(path, opacity);
}

// --- pictures --------------------------------------------------------------------------

void TCanvas::DrawBitmap(const TBitmap& bitmap, const TRectF& srcRect, const TRectF& dstRect,
                         float opacity, bool highSpeed) {
    // Opacity is clamped here because it is applied straight through paint_with_alpha, not through
    // a brush source.
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    if (!FMatrixUsable || bitmap.IsEmpty() || opacity <= 0 || srcRect.IsEmpty() ||
        dstRect.IsEmpty())
        return;
    // Only the part of the source inside the picture is drawn, at the matching place.
    const TRectF src =
        srcRect.Intersect(TRectF::FromSize(float(bitmap.Width()), float(bitmap.Height())));
    if (src.IsEmpty()) return;
    // The part of srcRect inside the bitmap is mapped to the matching part of dstRect. For a 50x50
    // bitmap, srcRect (-10,0)-(90,100) and dstRect (0,0)-(200,200) give sx = sy = 2, src
    // (0,0)-(50,50) and dst (20,0)-(120,100).
    const float sx = dstRect.Width() / srcRect.Width(), sy = dstRect.Height() / srcRect.Height();
    const TRectF dst{dstRect.Left + (src.Left - srcRect.Left) * sx,
                     dstRect.Top + (src.Top - srcRect.Top) * sy,
                     dstRect.Left + (src.Right - srcRect.Left) * sx,
                     dstRect.Top + (src.Bottom - srcRect.Top) * sy};
    const detail::CairoPatternPtr pattern = detail::PicturePattern(bitmap, src, dst, highSpeed);
    cairo_save(FContext);
    cairo_new_path(FContext);
    cairo_rectangle(FContext, dst.Left, dst.Top, dst.Width(), dst.Height());
    // Clipping to dst stops the pattern's padded edge pixels from spreading over the rest of the
    // canvas.
    cairo_clip(FContext);
    cairo_set_source(FContext, pattern.get());
    cairo_paint_with_alpha(FContext, opacity);
    cairo_restore(FContext);
}

// --- text ------------------------------------------------------------------------------

TTextLayout& TCanvas::ScratchLayout() {
    // One layout is created on first use and reused by every text call on this canvas.
    if (!FLayout) FLayout = std::make_unique<TTextLayout>();
    return *FLayout;
}

// Text takes only the fill brush's colour, so gradient or bitmap fills are not applied to glyphs.
// The settings are batched between BeginUpdate and EndUpdate.
void TCanvas::FillText(const TRectF& rect, const std::string& text, bool wordWrap, float opacity,
                       TTextAlign hAlign, TTextAlign vAlign) {
    if (text.empty() || opacity <= 0 || !FMatrixUsable) return;
    TTextLayout& layout = ScratchLayout();
    layout.BeginUpdate();
    layout.SetText(text);
    layout.SetFont(FFont);
    layout.SetColor(FFill.Color());
    layout.SetOpacity(opacity);
    layout.SetWordWrap(wordWrap);
    layout.SetTrimming(TTextTrimming::None);
    layout.SetHorizontalAlign(hAlign);
    layout.SetVerticalAlign(vAlign);
    layout.SetMaxSize(rect.Size());
    layout.SetTopLeft(rect.TopLeft());
    layout.EndUpdate();
    layout.RenderLayout(*this);
}

TSizeF TCanvas::MeasureLine(const std::string& text) {
    if (text.empty()) return {};
    TTextLayout& layout = ScratchLayout();
    layout.BeginUpdate();
    layout.SetText(text);
    layout.SetFont(FFont);
    layout.SetWordWrap(false);
    layout.SetTrimming(TTextTrimming::None);
    // The maximum layout size leaves the single line unconstrained, so the measured rectangle is
    // the text's natural size.
    layout.SetMaxSize({TTextLayout::MaxLayoutSize, TTextLayout::MaxLayoutSize});
    layout.EndUpdate();
    return layout.TextRect().Size();
}

float TCanvas::TextWidth(const std::string& text) {
    return MeasureLine(text).Width;
}

float TCanvas::TextHeight(const std::string& text) {
    return MeasureLine(text).Height;
}

} // namespace kokit::fw
