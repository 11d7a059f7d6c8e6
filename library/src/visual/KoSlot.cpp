#include <kokit/visual/KoSlot.h>

#include <kokit/visual/KoButton.h>

namespace kokit {

namespace {

/// One axis of the placement: where the slot starts, given the button's extent, the
/// slot's anchors on both ends, its distances to both ends and its own extent.
float PlaceOnAxis(float buttonExtent, bool nearAnchor, bool farAnchor, float nearOffset,
                  float farOffset, float extent, float& placedExtent) {
    if (nearAnchor && farAnchor) {
        placedExtent = buttonExtent - farOffset - nearOffset; // stretches with the button
        return nearOffset;
    }
    placedExtent = extent;
    if (nearAnchor) return nearOffset;
    if (farAnchor) return buttonExtent - extent - farOffset;
    // Neither: keep the relative position within the free space.
    const float offsets = nearOffset + farOffset;
    return offsets != 0 ? nearOffset * (buttonExtent - extent) / offsets : 0;
}

} // namespace

void TKoSlot::SetPositionX(float v) {
    FPositionX = v;
    UpdateAnchorDistances();
    Changed();
}

void TKoSlot::SetPositionY(float v) {
    FPositionY = v;
    UpdateAnchorDistances();
    Changed();
}

void TKoSlot::SetWidth(float v) {
    FWidth = v;
    UpdateAnchorDistances();
    Changed();
}

void TKoSlot::SetHeight(float v) {
    FHeight = v;
    UpdateAnchorDistances();
    Changed();
}

void TKoSlot::UpdateAnchorDistances() {
    FOffsetLeft = FPositionX;
    FOffsetTop = FPositionY;
    FOffsetRight = FButton.Width() - FPositionX - FWidth;
    FOffsetBottom = FButton.Height() - FPositionY - FHeight;
}

void TKoSlot::SetBoundsRect(const fw::TRectF& rect) {
    FPositionX = rect.Left;
    FPositionY = rect.Top;
    FWidth = rect.Width();
    FHeight = rect.Height();
}

void TKoSlot::SetAnchors(fw::TAnchors v) {
    if (v == FAnchors) return;
    FAnchors = v;
    // While loading, the distances are not taken yet; Loaded takes them.
    if (!FButton.IsLoading()) PlaceInButton();
    Changed();
}

void TKoSlot::PlaceInButton() {
    using fw::TAnchorKind;
    float width = 0, height = 0;
    const float left = PlaceOnAxis(FButton.Width(), FAnchors.Contains(TAnchorKind::Left),
                                   FAnchors.Contains(TAnchorKind::Right), FOffsetLeft,
                                   FOffsetRight, FWidth, width);
    const float top = PlaceOnAxis(FButton.Height(), FAnchors.Contains(TAnchorKind::Top),
                                  FAnchors.Contains(TAnchorKind::Bottom), FOffsetTop,
                                  FOffsetBottom, FHeight, height);
    SetBoundsRect({{left, top}, width, height});
}

void TKoSlot::Changed() const { FButton.SlotChanged(*this); }

} // namespace kokit
