/*
 * A container control that takes no pointer hits and draws only a frame, and only while designing.
 */
#include <kokit/framework/Layout.h>

#include "DesignFrame.h"

namespace kokit::fw {

TLayout::TLayout(TComponent* AOwner) : TControl(AOwner) {
    SetHitTest(false);
}

void TLayout::Paint(TCanvas& canvas) {
    if (IsDesigning()) PaintDesignFrame(canvas, LocalRect());
}

} // namespace kokit::fw
