/*
 * A focusable control with five text slots, a tip text and five picture slots, addressed by slot
 * numbers starting at 1. A picture slot shows its own multi-resolution picture for the current
 * screen scale when it has one. Otherwise it shows an image from a shared image list, chosen by
 * the slot's index. References to other components are watched through free notifications and
 * cleared when those components go away. Painting is handed to TKoButtonPainter after the disabled
 * colour is applied.
 */
#include <kokit/visual/KoButton.h>

#include "KoButtonPainter.h"

#include <kokit/core/Version.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ImageList.h>
#include <kokit/visual/KoButtonPresets.h>

#include <stdexcept>
#include <string>

namespace kokit {

namespace {

// Image index meaning that a slot takes nothing from the image list.
constexpr int NoImage = -1;

} // namespace

TKoButton::TKoButton(fw::TComponent* AOwner)
    : fw::TControl(AOwner),
      FTexts{TKoTextP(*this), TKoTextP(*this), TKoTextP(*this), TKoTextP(*this), TKoTextP(*this)},
      FTipText(*this),
      FBitmaps{TKoBitmap(*this), TKoBitmap(*this), TKoBitmap(*this), TKoBitmap(*this),
               TKoBitmap(*this)} {
    FImageIndexes.fill(NoImage);
    FTipText.TextSettings().Font().SetSize(TipFontSize);
    FTipText.TextSettings().SetFontColor(TipFontColor);
    SetCanFocus(true);
    SetSize(DefaultSize, DefaultSize);
    UpdateSlotAnchorDistances();
    WatchBrushes();
}

TKoButton::~TKoButton() {
    // Tell peers and free owned components while the slots they may reach still exist.
    BeginDestruction();
}

const std::string& TKoButton::Author() const { return KokitAuthor(); }
const std::string& TKoButton::Version() const { return KokitVersion(); }

void TKoButton::WatchBrushes() {
    auto repaint = [this] {
        // Brush changes made during an update do not repaint one by one.
        if (!IsUpdating()) Repaint();
    };
    FFill.OnChanged = repaint;
    FStroke.OnChanged = repaint;
}

std::size_t TKoButton::SlotIndex(int slot) {
    // Slot 1 maps to index 0. Slots outside 1 to SlotCount throw out_of_range instead of reaching
    // the arrays.
    if (slot < 1 || slot > SlotCount)
        throw std::out_of_range("TKoButton has slots 1 to " + std::to_string(SlotCount) +
                                ", not " + std::to_string(slot));
    return std::size_t(slot - 1);
}

// --- mode and references ------------------------------------------------------------

void TKoButton::SetButtonMode(TButtonMode v) {
    if (v == FButtonMode) return;
    FButtonMode = v;
    Repaint(); // check-box modes hide picture 2
    // A designer arranges the slots for the new mode; stored forms and run-time code
    // keep the arrangement they have.
    if (IsDesigning() && !IsLoading()) ApplyButtonModePreset(*this);
}

template <typename T> void TKoButton::SetReference(T*& field, T* value) {
    if (value == field) return;
    fw::TComponent* old = field;
    field = value;
    // One component may fill several references; keep watching it while any remains.
    if (old && !IsReferenced(old)) RemoveFreeNotification(old);
    if (field) FreeNotification(field);
}

bool TKoButton::IsReferenced(const fw::TComponent* AComponent) const {
    return AComponent == FHelpButton || AComponent == FImage || AComponent == FEdit ||
           AComponent == FImages;
}

void TKoButton::SetHelpButton(TKoButton* v) { SetReference(FHelpButton, v); }
void TKoButton::SetImage(fw::TControl* v) { SetReference(FImage, v); }
void TKoButton::SetEdit(fw::TControl* v) { SetReference(FEdit, v); }

void TKoButton::SetImages(fw::TImageList* v) {
    // The early return keeps an unchanged list from causing a repaint.
    if (v == FImages) return;
    SetReference(FImages, v);
    Repaint();
}

void TKoButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
    fw::TControl::Notification(AComponent, Operation);
    if (Operation != fw::TOperation::Remove) return;
    // A removed component is dropped from every reference it fills. Losing the image list also
    // repaints, since list pictures can no longer be drawn.
    if (AComponent == FHelpButton) FHelpButton = nullptr;
    if (AComponent == FImage) FImage = nullptr;
    if (AComponent == FEdit) FEdit = nullptr;
    if (AComponent == FImages) {
        FImages = nullptr;
        Repaint();
    }
}

// --- colours and shape ----------------------------------------------------------------

// --- slots and pictures ---------------------------------------------------------------

TKoTextP& TKoButton::KoText(int slot) { return FTexts[SlotIndex(slot)]; }

TKoBitmap& TKoButton::KoBitmap(int slot) { return FBitmaps[SlotIndex(slot)]; }

int TKoButton::ImageIndex(int slot) const { return FImageIndexes[SlotIndex(slot)]; }

void TKoButton::SetImageIndex(int slot, int v) {
    SetAndRepaint(FImageIndexes[SlotIndex(slot)], v);
}

void TKoButton::UpdateSlotAnchorDistances() {
    for (TKoTextP& text : FTexts) text.UpdateAnchorDistances();
    FTipText.UpdateAnchorDistances();
    for (TKoBitmap& bitmap : FBitmaps) bitmap.UpdateAnchorDistances();
}

float TKoButton::GetScreenScale() {
    const fw::TCommonCustomForm* form = Form();
    // Outside a form the scale is 1; the value is also stored in FScreenScale.
    FScreenScale = form ? form->Scale() : 1;
    return FScreenScale;
}

fw::TBitmapItem* TKoButton::OwnPicture(std::size_t index) {
    const float scale = GetScreenScale();
    fw::TMultiResBitmap& own = FBitmaps[index].MultiResBitmap();
    // When the first lookup finds nothing or an empty item, a second lookup with the last flag
    // cleared is tried. The scale of the item found is stored in FCurrentScale.
    fw::TBitmapItem* item = own.ItemByScale(scale, false, true);
    if (!item || item->IsEmpty()) item = own.ItemByScale(scale, false, false);
    if (!item || item->IsEmpty()) return nullptr;
    FCurrentScale = item->Scale();
    return item;
}

const fw::TBitmap* TKoButton::ListPicture(std::size_t index) {
    // No list, or an index of NoImage, means the slot has no list picture.
    if (!FImages || FImageIndexes[index] == NoImage) return nullptr;
    return FImages->FirstBitmap(FImageIndexes[index], GetScreenScale());
}

const fw::TBitmap* TKoButton::Bitmap(int slot) {
    const std::size_t index = SlotIndex(slot);
    // A slot's own picture takes precedence over the image list.
    if (fw::TBitmapItem* item = OwnPicture(index)) return &item->Bitmap();
    return ListPicture(index);
}

void TKoButton::SetBitmap(int slot, const fw::TBitmap& v) {
    const std::size_t index = SlotIndex(slot);
    // When the slot has neither kind of picture, nothing is stored, but the button still repaints.
    if (fw::TBitmapItem* item = OwnPicture(index)) {
        item->Bitmap().Assign(v);
    } else if (ListPicture(index)) {
        // The picture comes from the shared image list: give this slot its own copy,
        // which it shows from now on, and leave the list to its other users.
        FBitmaps[index].SetBitmap(v);
    }
    Repaint();
}

// --- painting -------------------------------------------------------------------------

void TKoButton::UpdateDisabledOverlay() {
    // A disabled button takes the disabled colour as its background. Enabling it again resets the
    // background to 0 only while it still holds that colour, so any other colour set meanwhile
    // stays.
    if (!Enabled())
        FBackgroundColor = FDisabledColor;
    else if (FBackgroundColor == FDisabledColor)
        FBackgroundColor = 0;
}

void TKoButton::Paint(fw::TCanvas& canvas) {
    UpdateDisabledOverlay();
    TKoButtonPainter(*this, canvas).Paint();
}

void TKoButton::KoDrawbitmap(fw::TCanvas& aCanvas, const TKoBitmap& aKobitmap,
                             const fw::TBitmap& aBitmap, const fw::TRectF& DstImageRect) const {
    // The slot's opacity multiplies the control's, so 0.5 on a control at 0.8 draws at 0.4.
    const float opacity = aKobitmap.Opacity() * AbsoluteOpacity();
    if (aKobitmap.XRadius() == 0 && aKobitmap.YRadius() == 0) {
        // Without corner radii, the whole bitmap is scaled into the destination rectangle.
        aCanvas.DrawBitmap(aBitmap, fw::TRectF::FromSize(float(aBitmap.Width()), float(aBitmap.Height())),
                           DstImageRect, opacity);
        return;
    }
    // Rounded or circular pictures: fill the rounded rectangle with the picture stretched.
    fw::TCanvasSaveState saved(aCanvas);
    // The saved state restores the canvas fill once the bitmap brush is no longer needed.
    aCanvas.Fill().SetKind(fw::TBrushKind::Bitmap);
    aCanvas.Fill().SetBitmap(aBitmap);
    aCanvas.Fill().SetWrapMode(fw::TWrapMode::TileStretch);
    aCanvas.FillRect(DstImageRect, aKobitmap.XRadius(), aKobitmap.YRadius(), aKobitmap.Corners(),
                     opacity, aKobitmap.CornerType());
}

void TKoButton::Loaded() {
    fw::TControl::Loaded();
    // Slot positions were stored against the size the button was saved with.
    UpdateSlotAnchorDistances();
}

} // namespace kokit
