#pragma once
// TPasswordLayout: a pattern control drawn entirely by the program. A grid of picture
// cells that the user joins with one stroke; each cell can be chosen once, and the
// connecting line follows the pointer while it is down. Lifting the pointer (or leaving
// the control) ends the stroke: a stroke through at least LeastCount cells becomes the
// pattern, the 1-based cell numbers written one after another, and OnEnterCompleteEvent
// reports it (an empty text for a stroke that was too short).

#include <kokit/framework/Control.h>
#include <kokit/framework/Image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kokit {

class TPasswordLayout;

/// One cell: its square (the hit area) and the two drawing rectangles derived from it.
class TPasswordItem {
public:
    /// How far the picture rectangle lies inside the square, and the mark rectangle
    /// outside it.
    static constexpr float kPictureInset = 15;

    TPasswordItem(TPasswordLayout& owner, int index) : FOwner(owner), FIndex(index) {}

    int Index() const { return FIndex; }
    bool Selected() const { return FSelected; }
    /// A change repaints the layout.
    void SetSelected(bool v);

    const fw::TRectF& LocalRectA() const { return FLocalRectA; }
    void SetLocalRectA(const fw::TRectF& square);
    /// The square shrunk by kPictureInset on every side: where the pictures go.
    const fw::TRectF& CliRect() const { return FCliRect; }
    /// The square grown by kPictureInset on every side: where the Point picture goes.
    const fw::TRectF& PointRect() const { return FPointRect; }
    fw::TPointF Center() const { return FLocalRectA.Center(); }

private:
    TPasswordLayout& FOwner;
    int FIndex;
    bool FSelected = false;
    fw::TRectF FLocalRectA, FCliRect, FPointRect;
};

using TEnterCompleteEvent =
    std::function<void(fw::TComponent* Sender, const std::string& APassword)>;

class TPasswordLayout : public fw::TControl {
public:
    static constexpr fw::TAlphaColor DefaultLineColor = 0xFFFFFFFF;
    static constexpr int DefaultLineWidth = 15;
    static constexpr int DefaultLeastCount = 3;
    /// What a cell square leaves free of its slot's shorter side.
    static constexpr float kCellGap = 10;

    explicit TPasswordLayout(fw::TComponent* AOwner);

    int ColumnCount() const { return FColumnCount; }
    void SetColumnCount(int v);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int v);

    /// Image controls whose pictures the cells show: Circle in every cell, Background
    /// inside a chosen cell, Point around a chosen cell. The layout takes the picture
    /// when the control is set and forgets the control when it is freed.
    fw::TImage* Background() const { return FBackground.Control; }
    void SetBackground(fw::TImage* v) { SetPicture(FBackground, v); }
    fw::TImage* Point() const { return FPoint.Control; }
    void SetPoint(fw::TImage* v) { SetPicture(FPoint, v); }
    fw::TImage* Circle() const { return FCircle.Control; }
    void SetCircle(fw::TImage* v) { SetPicture(FCircle, v); }

    /// The last completed pattern. Reading it empties it, so that a pattern is handed
    /// out once.
    std::string PassWord();

    fw::TAlphaColor LineColor() const { return FLineColor; }
    void SetLineColor(fw::TAlphaColor v);
    int LineWidth() const { return FLineWidth; }
    void SetLineWidth(int v);
    /// Fewest cells that make a pattern.
    int LeastCount() const { return FLeastCount; }
    void SetLeastCount(int v) { FLeastCount = v; }

    /// Fired once per stroke, when it ends.
    TEnterCompleteEvent OnEnterCompleteEvent;

    // Reading the state, for painting and tests.
    const std::vector<std::unique_ptr<TPasswordItem>>& Items() const { return FItems; }
    const std::vector<TPasswordItem*>& SelectedItems() const { return FSelectedItem; }
    bool IsDown() const { return FIsDown; }
    /// The side of every cell square.
    float ItemSize() const { return FItemSize; }

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseMove(fw::TShiftState Shift, float X, float Y) override;
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void DoMouseLeave() override;

protected:
    void Paint(fw::TCanvas& canvas) override;
    void Resize() override;
    void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

private:
    struct TPicture {
        fw::TImage* Control = nullptr;
        std::shared_ptr<const fw::TBitmap> Bitmap;
    };

    void SetPicture(TPicture& picture, fw::TImage* control);
    void BuildItems();
    /// Places every square in its slot; rounded makes the slot's shorter side whole first.
    void PlaceItems(bool rounded);
    TPasswordItem* ItemAt(fw::TPointF p) const;
    void HandlePoint(fw::TPointF p);
    void EndStroke();
    void PaintLine(fw::TCanvas& canvas) const;
    void PaintItem(fw::TCanvas& canvas, const TPasswordItem& item) const;

    int FColumnCount = 3, FRowCount = 3;
    TPicture FBackground, FPoint, FCircle;
    std::string FPassWord;
    fw::TAlphaColor FLineColor = DefaultLineColor;
    int FLineWidth = DefaultLineWidth;
    int FLeastCount = DefaultLeastCount;
    std::vector<std::unique_ptr<TPasswordItem>> FItems;
    std::vector<TPasswordItem*> FSelectedItem; ///< in the order chosen
    bool FIsDown = false;
    bool FCanDrawNowPoint = false;
    float FItemSize = 0;
    fw::TPointF FNowPoint; ///< the pointer while it is outside the cells
};

} // namespace kokit
