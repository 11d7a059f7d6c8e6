#include <kokit/framework/Canvas.h>

#include "FloatingPanel.h"
#include "PhoneLook.h"

namespace kokit::fw {

namespace {
constexpr TAlphaColor ShadowLayer = 0x09000000;
constexpr int ShadowLayers = 5;
constexpr float ShadowDrop = 2;
} // namespace

void PaintFloatingPanel(TCanvas& canvas, const TRectF& panel, float radius, float opacity) {
    TBrush& fill = canvas.Fill();
    fill.SetKind(TBrushKind::Solid);
    // Faint, growing, slightly lower copies add up to a soft shadow that lifts the panel.
    fill.SetColor(ShadowLayer);
    for (int i = 1; i <= ShadowLayers; ++i) {
        const float grow = float(i);
        canvas.FillRect(panel.Offset(0, ShadowDrop).Inflate(grow, grow), radius + grow,
                        radius + grow, AllCorners, opacity);
    }
    fill.SetColor(look::Surface);
    canvas.FillRect(panel, radius, radius, AllCorners, opacity);
}

} // namespace kokit::fw
