#pragma once
// The top layer of a scroll box: lies over the content, takes no input, and lets the
// box paint what belongs above the children (scroll bars, a frame).

#include <kokit/framework/ScrollBox.h>

namespace kokit::fw {

class TScrollBoxOverlay : public TControl {
public:
    explicit TScrollBoxOverlay(TCustomScrollBox* box);

protected:
    void Paint(TCanvas& canvas) override { FBox.PaintOverContent(canvas); }

private:
    TCustomScrollBox& FBox;
};

} // namespace kokit::fw
