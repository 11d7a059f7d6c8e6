/*
 * Draws a dashed, one-unit outline in DesignFrameColor inside a saved canvas state, so the
 * caller's stroke settings come back afterwards.
 */
#include "DesignFrame.h"

#include <kokit/framework/Canvas.h>

namespace kokit::fw {

void PaintDesignFrame(TCanvas& canvas, const TRectF& rect) {
    TCanvasSaveState saved(canvas);
    TStrokeBrush& stroke = canvas.Stroke();
    stroke.SetKind(TBrushKind::Solid);
    stroke.SetColor(DesignFrameColor);
    stroke.SetThickness(1);
    stroke.SetDash(TStrokeDash::Dash);
    canvas.DrawRect(rect.Inflate(-0.5f, -0.5f), 1);
}

} // namespace kokit::fw
