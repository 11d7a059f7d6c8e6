/*
 * A control that draws nothing of its own except a frame over its local rect while it is being
 * designed.
 */
#include <kokit/framework/PaintBox.h>

#include "DesignFrame.h"

namespace kokit::fw {

TPaintBox::TPaintBox(TComponent* AOwner) : TControl(AOwner) {}

void TPaintBox::Paint(TCanvas& canvas) {
    if (IsDesigning()) PaintDesignFrame(canvas, LocalRect());
}

} // namespace kokit::fw
