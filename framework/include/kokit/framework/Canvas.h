#pragma once
// Draws shapes, pictures and text with Cairo. Coordinates are logical units; the
// canvas's Scale maps them to device pixels (logical × Scale = pixels) for HiDPI.
// Every drawing call takes an opacity, which controls pass as their absolute opacity.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Brush.h>
#include <kokit/framework/Font.h>
#include <kokit/framework/PathData.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace kokit::fw {

class TTextLayout;

class TCanvas {
public:
    /// Draws into the bitmap's pixels as they are now (a canvas made this way does not
    /// follow later size changes of the bitmap; TBitmap::Canvas() does).
    explicit TCanvas(TBitmap& bitmap, float scale = 1);
    /// Draws through an existing Cairo context (for example a window's), whose current
    /// matrix becomes this canvas's origin.
    explicit TCanvas(cairo_t* context, float scale = 1);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    float Scale() const { return FScale; }
    /// Size of the target in logical units (0 when the target is not a picture).
    float Width() const;
    float Height() const;

    /// Scenes nest. BeginScene fails (false) when there is nothing to draw on; the
    /// matching EndScene flushes the drawing into the target. Drawing outside a scene
    /// works too, it is only not flushed.
    bool BeginScene();
    void EndScene();
    bool InScene() const { return FSceneDepth > 0; }

    TBrush& Fill() { return FFill; }
    const TBrush& Fill() const { return FFill; }
    TStrokeBrush& Stroke() { return FStroke; }
    const TStrokeBrush& Stroke() const { return FStroke; }
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    /// Fills the whole target (within the clip) with one colour, replacing what is there.
    void Clear(TAlphaColor color);

    void FillRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners, float opacity,
                  TCornerType cornerType = TCornerType::Round);
    void FillRect(const TRectF& rect, float opacity) { FillRect(rect, 0, 0, AllCorners, opacity); }
    void DrawRect(const TRectF& rect, float xRadius, float yRadius, TCorners corners, float opacity,
                  TCornerType cornerType = TCornerType::Round);
    void DrawRect(const TRectF& rect, float opacity) { DrawRect(rect, 0, 0, AllCorners, opacity); }
    /// Paints a rectangle shape control with the current Fill and Stroke: the outline
    /// lies inside rect (inset by half the stroke); a stroke thicker than the shape is
    /// narrowed to it and the fill skipped; with fewer than four sides the fill reaches
    /// the edge on the open sides and only the chosen sides are stroked.
    void PaintRectangleShape(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                             TSides sides, TCornerType cornerType, float opacity);

    void FillEllipse(const TRectF& rect, float opacity);
    void DrawEllipse(const TRectF& rect, float opacity);
    /// Arcs: angles in degrees, 0 along +x, positive clockwise on screen. FillArc fills
    /// the pie slice; DrawArc strokes the curve only.
    void FillArc(TPointF center, TPointF radius, float startAngle, float sweepAngle, float opacity);
    void DrawArc(TPointF center, TPointF radius, float startAngle, float sweepAngle, float opacity);
    void DrawLine(TPointF from, TPointF to, float opacity);
    void FillPath(const TPathData& path, float opacity);
    void DrawPath(const TPathData& path, float opacity);
    /// Fills a polygon given by its corners (closed automatically).
    void FillPolygon(const std::vector<TPointF>& points, float opacity);

    /// Draws the part srcRect of a picture (in its pixels) into dstRect. highSpeed picks
    /// nearest-neighbour sampling; otherwise the picture is filtered smoothly.
    void DrawBitmap(const TBitmap& bitmap, const TRectF& srcRect, const TRectF& dstRect,
                    float opacity, bool highSpeed = false);

    /// Draws text with the current Font in the Fill colour, aligned inside rect. Text
    /// is not clipped to rect.
    void FillText(const TRectF& rect, const std::string& text, bool wordWrap, float opacity,
                  TTextAlign hAlign, TTextAlign vAlign = TTextAlign::Center);
    /// Size of a text on one line with the current Font (0 for an empty text).
    float TextWidth(const std::string& text);
    float TextHeight(const std::string& text);

    /// Narrows the clip to a rectangle (it only ever shrinks until Restore).
    void IntersectClipRect(const TRectF& rect);
    /// The clip's bounding box in the current coordinates: nothing outside it shows.
    TRectF ClipBounds() const;
    /// The matrix from logical units to the canvas's origin (identity by default).
    TMatrix Matrix() const { return FMatrix; }
    void SetMatrix(const TMatrix& matrix);
    /// Applies m before the current matrix (m is in the current coordinates).
    void MultiplyMatrix(const TMatrix& m);

    /// Saves matrix, clip, Fill, Stroke and Font; Restore brings back the newest save.
    void Save();
    void Restore();

    /// The Cairo context, for framework code that draws what this API does not offer.
    cairo_t* Context() const { return FContext; }

private:
    friend class TBitmap;
    friend class TTextLayout; // skips drawing while the matrix is unusable
    struct TSavedState;

    /// The bitmap's own canvas follows its pixels to a new surface.
    void Retarget(cairo_surface_t* surface);
    void ApplyMatrix();
    /// bounds: the area a gradient or picture brush is stretched over.
    void FillShape(const TPathData& path, const TRectF& bounds, const TBrush& brush, float opacity);
    void StrokeShape(const TPathData& path, const TRectF& bounds, const TStrokeBrush& stroke,
                     float thickness, float opacity);
    TSizeF MeasureLine(const std::string& text);
    TTextLayout& ScratchLayout();

    cairo_t* FContext = nullptr;
    float FScale = 1;
    TMatrix FBaseMatrix; // device matrix of the origin, scale included
    TMatrix FMatrix;
    bool FMatrixUsable = true;
    int FCairoSaves = 0;
    int FSceneDepth = 0;
    TBrush FFill{TBrushKind::Solid, TAlphaColors::Black};
    TStrokeBrush FStroke{TBrushKind::Solid, TAlphaColors::Black};
    TFont FFont;
    std::vector<TSavedState> FSaved;
    std::unique_ptr<TTextLayout> FLayout;
    std::function<void()> FOnSceneEnd; // set by the bitmap owning this canvas
};

/// Saves a canvas's state for the guard's lifetime.
class TCanvasSaveState {
public:
    explicit TCanvasSaveState(TCanvas& canvas) : FCanvas(canvas) { FCanvas.Save(); }
    ~TCanvasSaveState() { FCanvas.Restore(); }
    TCanvasSaveState(const TCanvasSaveState&) = delete;
    TCanvasSaveState& operator=(const TCanvasSaveState&) = delete;

private:
    TCanvas& FCanvas;
};

} // namespace kokit::fw
