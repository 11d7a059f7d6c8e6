#pragma once
// Paints a TKoButton from its fields, back to front: shape, state overlay, pictures,
// texts and badge.

namespace kokit::fw {
class TCanvas;
}

namespace kokit {

class TKoButton;

class TKoButtonPainter {
public:
    TKoButtonPainter(TKoButton& button, fw::TCanvas& canvas) : FButton(button), FCanvas(canvas) {}

    void Paint();

private:
    void PaintShape();
    /// While designing, marks the bounds of a button whose outline cannot be seen.
    void PaintDesignFrame();
    void PaintOverlay();
    void PaintPictures();
    void PaintTexts();
    void PaintBadge();
    bool StrokeIsInvisible() const;

    TKoButton& FButton;
    fw::TCanvas& FCanvas;
};

} // namespace kokit
