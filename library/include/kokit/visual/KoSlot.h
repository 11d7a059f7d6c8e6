#pragma once
// The geometry shared by the button's text and picture slots: a rectangle inside the
// button and anchors that say how it follows the button when the button is resized.

#include <kokit/framework/Types.h>

namespace kokit {

class TKoButton;

class TKoSlot {
public:
    TKoSlot(const TKoSlot&) = delete;
    TKoSlot& operator=(const TKoSlot&) = delete;

    /// Setting the position or size also takes new anchor distances from the button's
    /// present size.
    float PositionX() const { return FPositionX; }
    void SetPositionX(float v);
    float PositionY() const { return FPositionY; }
    void SetPositionY(float v);
    float Width() const { return FWidth; }
    void SetWidth(float v);
    float Height() const { return FHeight; }
    void SetHeight(float v);
    fw::TAnchors Anchors() const { return FAnchors; }
    /// Places the slot anew for the button's present size by the new anchors.
    void SetAnchors(fw::TAnchors v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { SetAndRepaint(FVisible, v); }

    /// Distances to the button's edges, as last taken from its size.
    float OffsetLeft() const { return FOffsetLeft; }
    float OffsetTop() const { return FOffsetTop; }
    float OffsetRight() const { return FOffsetRight; }
    float OffsetBottom() const { return FOffsetBottom; }
    /// Takes the anchor distances from the stored rectangle and the button's present size.
    void UpdateAnchorDistances();

    /// Stores a rectangle as the slot's position and size, keeping the anchor distances.
    void SetBoundsRect(const fw::TRectF& rect);
    /// The slot's position and size, in button coordinates.
    fw::TRectF BoundsRect() const { return {{FPositionX, FPositionY}, FWidth, FHeight}; }

    /// Places the slot for the button's present size (the button calls it whenever its
    /// size changes): a side anchored to the button keeps its distance; a slot anchored
    /// on neither side of an axis keeps its size and its relative position.
    void PlaceInButton();

    TKoButton& Button() const { return FButton; }

protected:
    explicit TKoSlot(TKoButton& AButton) : FButton(AButton) {}
    ~TKoSlot() = default;

    /// Tells the button that something it shows or places changed.
    void Changed() const;
    /// Stores a value and repaints the button when it differs from the old one.
    template <typename T> void SetAndRepaint(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }

private:
    TKoButton& FButton;
    float FPositionX = 0, FPositionY = 0;
    float FWidth = 50, FHeight = 50;
    fw::TAnchors FAnchors = fw::AnchorsLeftTop;
    bool FVisible = true;
    float FOffsetLeft = 0, FOffsetTop = 0, FOffsetRight = 0, FOffsetBottom = 0;
};

} // namespace kokit
