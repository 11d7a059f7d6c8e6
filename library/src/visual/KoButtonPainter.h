#pragma once
// Paints a TKoButton from its state, back to front: shape, state overlay, pictures,
// texts and badge. It only reads: the button places its slots and badge and recolours
// its pictures when they change.

namespace kokit::fw {
class TCanvas;
}

namespace kokit {

class TKoButton;

class TKoButtonPainter {
public:
    TKoButtonPainter(const TKoButton& button, fw::TCanvas& canvas)
        : FButton(button), FCanvas(canvas) {}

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

    const TKoButton& FButton;
    fw::TCanvas& FCanvas;
};

} // namespace kokit
