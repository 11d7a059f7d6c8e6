/*
 * Lays out a grid of pattern cells, follows a left-button stroke across them, paints the stroke
 * and the cell pictures, and turns the chosen cells into a digit string. Changing the column or
 * row count rebuilds the items through BuildItems, which clears the selection and calls PlaceItems
 * to give each item its square; Resize only places them again. Mouse events feed HandlePoint,
 * which selects cells in the order they are touched and tracks a loose end point. EndStroke builds
 * FPassWord, clears the selection and raises OnEnterCompleteEvent. Pictures come from linked image
 * controls, which are dropped through free notifications when those controls are freed.
 */
#include <kokit/screens/PasswordLayout.h>

#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kokit {

using namespace kokit::fw;

// ---- TPasswordItem ----------------------------------------------------------------------

void TPasswordItem::SetSelected(bool v) {
    // An unchanged value returns without asking the owner to repaint.
    if (v == FSelected) return;
    FSelected = v;
    FOwner.Repaint();
}

void TPasswordItem::SetLocalRectA(const TRectF& square) {
    FLocalRectA = square;
    // FCliRect is the square shrunk by kPictureInset on each side, and FPointRect is the square
    // grown by the same amount; with a square (0,0,60,60) and an inset of 4 they would be
    // (4,4,56,56) and (-4,-4,64,64).
    FCliRect = square.Inflate(-kPictureInset, -kPictureInset);
    FPointRect = square.Inflate(kPictureInset, kPictureInset);
}

// ---- TPasswordLayout --------------------------------------------------------------------

TPasswordLayout::TPasswordLayout(TComponent* AOwner) : TControl(AOwner) { BuildItems(); }

void TPasswordLayout::SetColumnCount(int v) {
    if (v == FColumnCount) return;
    FColumnCount = v;
    // Any change of grid shape drops all items and the current selection, because item indices and
    // positions depend on both counts.
    BuildItems();
}

void TPasswordLayout::SetRowCount(int v) {
    if (v == FRowCount) return;
    FRowCount = v;
    BuildItems();
}

void TPasswordLayout::SetLineColor(TAlphaColor v) {
    if (v == FLineColor) return;
    FLineColor = v;
    Repaint();
}

void TPasswordLayout::SetLineWidth(int v) {
    if (v == FLineWidth) return;
    FLineWidth = v;
    Repaint();
}

// Reading the password hands it over and leaves FPassWord empty, so a second call returns an empty
// string until the next stroke ends.
std::string TPasswordLayout::PassWord() { return std::exchange(FPassWord, {}); }

void TPasswordLayout::SetPicture(TPicture& picture, TImage* control) {
    if (picture.Control == control) return;
    // The old control's free notification is removed before the new control is linked, so the
    // layout is told only about the control it uses.
    if (picture.Control) picture.Control->RemoveFreeNotification(this);
    picture.Control = control;
    // The old bitmap is dropped first, so a null control, or a control with no non-empty item,
    // leaves no picture.
    picture.Bitmap.reset();
    if (control) {
        control->FreeNotification(this);
        // The largest picture the control holds, so it stays sharp on any screen.
        TMultiResBitmap& pictures = control->MultiResBitmap();
        const TBitmapItem* best = nullptr;
        // Among the non-empty items the one with the highest Scale wins; on a tie the earlier item
        // stays, because the comparison is strict.
        for (std::size_t i = 0; i < pictures.Count(); ++i)
            if (!pictures.Items(i).IsEmpty() &&
                (!best || pictures.Items(i).Scale() > best->Scale()))
                best = &pictures.Items(i);
        if (best) picture.Bitmap = std::make_shared<const TBitmap>(best->Bitmap());
    }
    Repaint();
}

void TPasswordLayout::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
    if (Operation != TOperation::Remove) return;
    // One control may back several of the three pictures, so each picture is checked and unlinked
    // on its own.
    for (TPicture* picture : {&FBackground, &FPoint, &FCircle})
        if (picture->Control == AComponent) {
            picture->Control = nullptr;
            picture->Bitmap.reset();
            Repaint();
        }
}

void TPasswordLayout::BuildItems() {
    // The selection holds raw pointers into FItems, so it has to be cleared before the items are
    // destroyed.
    FSelectedItem.clear();
    FItems.clear();
    // A zero or negative count leaves no items, and PlaceItems then returns at once.
    if (FColumnCount > 0 && FRowCount > 0)
        for (int i = 0; i < FColumnCount * FRowCount; ++i)
            FItems.push_back(std::make_unique<TPasswordItem>(*this, i));
    // Passing true rounds the cell size to whole units on a rebuild; Resize passes false.
    PlaceItems(true);
    Repaint();
}

void TPasswordLayout::Resize() {
    TControl::Resize();
    PlaceItems(false);
}

void TPasswordLayout::PlaceItems(bool rounded) {
    // This check also keeps the divisions below from using a zero count.
    if (FItems.empty()) return;
    // For a 300 × 240 control with 3 columns and 3 rows the slots are 100 × 80, the shorter side
    // is 80 and FItemSize is 80 - kCellGap; item 4 (column 1, row 1) is centred at (150, 120).
    const float slotWidth = Width() / float(FColumnCount);
    const float slotHeight = Height() / float(FRowCount);
    float shorter = std::min(slotWidth, slotHeight);
    if (rounded) shorter = std::round(shorter);
    // The size is clamped at zero, so a control smaller than the gap gets empty squares rather
    // than inverted ones.
    FItemSize = std::max(0.0f, shorter - kCellGap);
    for (auto& item : FItems) {
        // Items are numbered row by row: index 5 in a 3-column grid is column 2, row 1.
        const int column = item->Index() % FColumnCount, row = item->Index() / FColumnCount;
        const TPointF centre{(float(column) + 0.5f) * slotWidth, (float(row) + 0.5f) * slotHeight};
        const float half = FItemSize / 2;
        item->SetLocalRectA({centre.X - half, centre.Y - half, centre.X + half, centre.Y + half});
    }
}

TPasswordItem* TPasswordLayout::ItemAt(TPointF p) const {
    // The first item whose square holds the point wins. Points in the gaps between squares return
    // null, so the pointer can pass between cells without choosing one.
    for (const auto& item : FItems)
        if (item->LocalRectA().Contains(p)) return item.get();
    return nullptr;
}

// ---- the stroke -------------------------------------------------------------------------

void TPasswordLayout::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    // Only the left button starts a stroke, and the first point may already choose a cell.
    if (Button != TMouseButton::Left) return;
    FIsDown = true;
    HandlePoint({X, Y});
}

void TPasswordLayout::MouseMove(TShiftState Shift, float X, float Y) {
    TControl::MouseMove(Shift, X, Y);
    if (!FIsDown) return;
    // Leaving the control ends the stroke as lifting the pointer does.
    if (!LocalRect().Contains({X, Y}))
        EndStroke();
    else
        HandlePoint({X, Y});
}

void TPasswordLayout::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    // A release ends the stroke only if this control started one.
    if (Button == TMouseButton::Left && FIsDown) EndStroke();
}

void TPasswordLayout::DoMouseLeave() {
    TControl::DoMouseLeave();
    if (FIsDown) EndStroke();
}

void TPasswordLayout::HandlePoint(TPointF p) {
    TPasswordItem* item = ItemAt(p);
    // Off every cell, the loose end follows the pointer and is drawn.
    if (!item) {
        FNowPoint = p;
        FCanDrawNowPoint = true;
        Repaint();
    } else if (!item->Selected()) {
        FCanDrawNowPoint = false;
        item->SetSelected(true);
        FSelectedItem.push_back(item);
    } else if (FCanDrawNowPoint) {
        FNowPoint = p;
        Repaint();
    }
}

void TPasswordLayout::EndStroke() {
    FIsDown = false;
    FCanDrawNowPoint = false;
    FPassWord.clear();
    // A stroke of fewer than FLeastCount cells yields an empty password, but the handler still
    // fires. The digits are 1-based indices in the order chosen: cells 0, 4 and 8 give "159", and
    // indices of 9 or more add two digits.
    if (int(FSelectedItem.size()) >= FLeastCount)
        for (const TPasswordItem* item : FSelectedItem) FPassWord += std::to_string(item->Index() + 1);
    for (TPasswordItem* item : FSelectedItem) item->SetSelected(false);
    FSelectedItem.clear();
    Repaint();
    // The handler runs after the selection is cleared, while FPassWord still holds the string for
    // PassWord().
    if (OnEnterCompleteEvent) OnEnterCompleteEvent(this, FPassWord);
}

// ---- painting ---------------------------------------------------------------------------

void TPasswordLayout::Paint(TCanvas& canvas) {
    // The line is painted before the cells, so the cell pictures are drawn over it at the centres.
    if (FIsDown && !FSelectedItem.empty()) PaintLine(canvas);
    for (const auto& item : FItems) PaintItem(canvas, *item);
}

void TPasswordLayout::PaintLine(TCanvas& canvas) const {
    TPathData line;
    line.MoveTo(FSelectedItem.front()->Center());
    for (std::size_t i = 1; i < FSelectedItem.size(); ++i) line.LineTo(FSelectedItem[i]->Center());
    if (FCanDrawNowPoint) line.LineTo(FNowPoint);
    // The saved state restores the canvas settings when it goes out of scope, after the stroke
    // settings below have been changed.
    TCanvasSaveState saved(canvas);
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(FLineColor);
    canvas.Stroke().SetThickness(float(FLineWidth));
    canvas.Stroke().SetCap(TStrokeCap::Round);
    canvas.Stroke().SetJoin(TStrokeJoin::Round);
    canvas.DrawPath(line, AbsoluteOpacity());
}

void TPasswordLayout::PaintItem(TCanvas& canvas, const TPasswordItem& item) const {
    const float opacity = AbsoluteOpacity();
    // Each bitmap is drawn whole into the target rectangle, so its pixel size does not matter;
    // pictures that are not set are skipped.
    const auto draw = [&](const TPicture& picture, const TRectF& where) {
        if (!picture.Bitmap) return;
        const TBitmap& b = *picture.Bitmap;
        canvas.DrawBitmap(b, TRectF::FromSize(float(b.Width()), float(b.Height())), where, opacity);
    };
    // Every cell gets the ring. Chosen cells add the background over CliRect and the point over
    // the larger PointRect.
    draw(FCircle, item.CliRect());
    if (!item.Selected()) return;
    draw(FBackground, item.CliRect());
    draw(FPoint, item.PointRect());
}

} // namespace kokit
