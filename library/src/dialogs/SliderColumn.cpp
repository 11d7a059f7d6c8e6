/*
 * A rectangle that paints a vertical list of strings, which the user drags or wheels so that one
 * row sits in a centre band framed by two accent lines. FFirstRowY, the top of row 0, is the only
 * scroll state; moving rows changes it and repaints. A timer, either its own or one set by
 * SetDrivingTimer, clamps the list so that a row covers the band and snaps the row with the most
 * band overlap exactly into it. Queries such as GetIndex settle the list first. Ini must run
 * before anything works, and AddItem calls it when needed.
 */
#include <kokit/dialogs/SliderColumn.h>

#include <kokit/core/Version.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Line.h>
#include <kokit/framework/Timer.h>

#include <algorithm>
#include <cmath>

namespace kokit {

using namespace kokit::fw;

namespace {

// Divider characters at either end are trimmed and empty items between them kept. ",a,,b," gives
// "a", "" and "b", and ",,," gives nothing.
std::vector<std::string> SplitItems(const std::string& text, char divChar) {
    const std::size_t first = text.find_first_not_of(divChar);
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(divChar);
    std::vector<std::string> items;
    std::size_t start = first;
    while (true) {
        const std::size_t end = text.find(divChar, start);
        if (end == std::string::npos || end > last) {
            items.push_back(text.substr(start, last + 1 - start));
            return items;
        }
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

TLine* NewAccentLine(TSliderColumn* column) {
    auto* line = new TLine(column);
    line->SetParent(column);
    line->SetLineType(TLineType::Bottom);
    line->SetHitTest(false); // drags on the line belong to the column
    return line;
}

} // namespace

// The own timer stays off until Ini, and CurTmr is the timer that drives ticks.
TSliderColumn::TSliderColumn(TComponent* AOwner) : TRectangle(AOwner), FTmr(new TTimer(this)) {
    Fill().SetColor(TAlphaColors::White);
    Stroke().SetKind(TBrushKind::None);
    FTmr->SetEnabled(false);
    FTmr->SetInterval(TickInterval);
    FTmr->OnTimer = [this](TComponent*) { Tick(); };
    CurTmr = FTmr;
}

TSliderColumn::~TSliderColumn() = default;

const std::string& TSliderColumn::Author() const { return KokitAuthor(); }
const std::string& TSliderColumn::Version() const { return KokitVersion(); }

void TSliderColumn::SetDrivingTimer(TTimer* timer) {
    FTmr->SetEnabled(false);
    // Once initialised, the chosen timer is enabled at once. A null argument returns to the own
    // timer.
    CurTmr = timer ? timer : FTmr;
    if (FhasIni) CurTmr->SetEnabled(true);
}

// ---- building -------------------------------------------------------------------------

void TSliderColumn::Ini(const std::string& lstStr, char divChar) {
    // A second Ini is ignored, as is any Ini without a timer.
    if (FhasIni || !CurTmr) return;
    txtLst = SplitItems(lstStr, divChar);
    ComputeMetrics();
    FFirstRowY = CentY; // the first item starts in the band
    FtopLine = NewAccentLine(this);
    FBotLine = NewAccentLine(this);
    PlaceLines();
    FhasIni = true;
    // Rows are styled before the timer starts, so the first paint already shows the band row
    // highlighted.
    StyleRows();
    Repaint();
    CurTmr->SetEnabled(true);
}

void TSliderColumn::ComputeMetrics() {
    // With height 200 and ShowNum 5, each row is 40 high and the band spans 80 to 120. With
    // ShowNum 4, rows are 50 high and the band starts at 100.
    txtHeight = double(Height()) / FShowNum;
    // The band is the middle row, so that the accent lines frame it whatever ShowNum is.
    CentY = (FShowNum / 2) * txtHeight;
}

void TSliderColumn::PlaceLines() {
    if (!FtopLine) return;
    // Margins wider than the column give zero-width lines rather than negative ones.
    const float width = std::max(0.0f, Width() - 2 * FLineMargin);
    for (TLine* line : {FtopLine, FBotLine}) {
        // The top line sits at the band's top edge and the bottom line one row lower, at its
        // bottom edge.
        line->SetBounds(FLineMargin, float(line == FtopLine ? CentY : CentY + txtHeight), width,
                        FLineHeight);
        line->Stroke().SetColor(FLineColor);
    }
}

void TSliderColumn::AddItem(const std::string& value) {
    // An uninitialised column starts from an empty list before the value is appended.
    if (!FhasIni) Ini("", ',');
    txtLst.push_back(value);
    Repaint();
}

void TSliderColumn::InsertItem(const std::string& value, int index) {
    // Insertion goes only before an existing row; appending is AddItem's job.
    if (index < 0 || index >= Count()) return;
    // GetIndex settles the list first, so the selected row is exact.
    const int selected = GetIndex();
    if (index <= selected) {
        // The rows above the new one move up a row, so the selected row stays in the band.
        FFirstRowY -= txtHeight;
        // Shifting the styled copy too keeps StyleRows from seeing a change. For example, with row
        // 3 selected, inserting at 1 makes it row 4 and keeps it in the band.
        FStyledFirstRowY -= txtHeight;
    }
    txtLst.insert(txtLst.begin() + index, value);
    Repaint();
}

void TSliderColumn::Relayout() {
    if (!FhasIni || !CurTmr) return;
    const int selected = GetIndex();
    // The selected index is read before the metrics change and restored after, so a resize keeps
    // the same selection.
    ComputeMetrics();
    FFirstRowY = CentY;
    PlaceLines();
    SelectIndex(selected);
}

void TSliderColumn::Resize() {
    TRectangle::Resize();
    Relayout();
}

// ---- selection ------------------------------------------------------------------------

void TSliderColumn::SelectIndex(int index) {
    // The list is settled even when the index is out of range.
    BringToRest();
    if (index < 0 || index >= Count()) return;
    // With CentY 80 and rows 40 high, index 3 gives FFirstRowY -40.
    FFirstRowY = CentY - index * txtHeight;
    Repaint();
}

void TSliderColumn::SelectIndex(const std::string& value) {
    // Only the first equal row is selected.
    const auto it = std::find(txtLst.begin(), txtLst.end(), value);
    if (it != txtLst.end()) SelectIndex(int(it - txtLst.begin()));
}

int TSliderColumn::GetIndex() {
    // Returns -1 for an empty list or a column with no timer.
    if (txtLst.empty() || !CurTmr) return -1;
    BringToRest();
    return BandRow();
}

std::string TSliderColumn::GetString() {
    const int index = GetIndex();
    return index < 0 ? std::string() : txtLst[std::size_t(index)];
}

// ---- settling -------------------------------------------------------------------------

void TSliderColumn::Tick() {
    if (txtLst.empty()) return;
    // The pointer left the column: whatever drag was going on has ended.
    if (!IsMouseOver()) {
        FDragPoint.reset();
        Clamp();
    }
    StyleRows();
    // Snapping waits while a drag is under way, so the list follows the pointer freely.
    if (!IsDragging()) Snap();
}

// Unlike Tick, this ends any drag and settles at once.
void TSliderColumn::BringToRest() {
    if (txtLst.empty()) return;
    FDragPoint.reset();
    Clamp();
    StyleRows();
    Snap();
}

void TSliderColumn::Clamp() {
    if (txtLst.empty()) return;
    // If row 0's top is below the band top, the rows move up; if the last row's top is above it,
    // they move down. With CentY 80 and FFirstRowY 120, this moves them by -40.
    const double lastRowY = RowTop(Count() - 1);
    if (CentY < FFirstRowY)
        MoveRows(CentY - FFirstRowY);
    else if (CentY > lastRowY)
        MoveRows(CentY - lastRowY);
}

void TSliderColumn::Snap() {
    if (txtLst.empty()) return;
    MoveRows(CentY - RowTop(BandRow()));
}

void TSliderColumn::StyleRows() {
    // Skipping an unchanged position avoids a repaint on every tick.
    if (FStyledFirstRowY == FFirstRowY) return;
    FStyledFirstRowY = FFirstRowY;
    Repaint();
}

int TSliderColumn::BandOverlap(double y) const {
    // Edges are rounded to whole pixels. With rows 40 high and the band at 80 to 120, a row at 95
    // overlaps by 25.
    const long top = std::lround(y), bottom = std::lround(y + txtHeight);
    const long bandTop = std::lround(CentY), bandBottom = std::lround(CentY + txtHeight);
    return int(std::max(0L, std::min(bottom, bandBottom) - std::max(top, bandTop)));
}

int TSliderColumn::BandRow() const {
    if (txtLst.empty() || txtHeight <= 0) return 0;
    // Only the rows next to the band's top edge can touch it.
    const int nearest = int(std::floor((CentY - FFirstRowY) / txtHeight));
    int best = 0, bestOverlap = 0;
    for (int i = std::max(0, nearest - 1); i <= std::min(Count() - 1, nearest + 1); ++i) {
        const int overlap = BandOverlap(RowTop(i));
        if (overlap > bestOverlap) {
            best = i;
            bestOverlap = overlap;
        }
    }
    return best;
}

TSliderColumn::TRowStyle TSliderColumn::RowStyle(int index) const {
    // Styling uses the last styled position rather than the live one.
    const int overlap = BandOverlap(FStyledFirstRowY + index * txtHeight);
    if (overlap == 0) return {FCommSize, FCommColor, false};
    // The size grows with overlap: half the band gives half of FSelectSize, but never less than
    // FCommSize.
    const float grown = float(overlap / txtHeight) * FSelectSize;
    return {std::max(FCommSize, grown), FSelectColor, true};
}

void TSliderColumn::MoveRows(double dy) {
    if (dy == 0) return;
    FFirstRowY += dy;
    Repaint();
}

// ---- input ----------------------------------------------------------------------------

void TSliderColumn::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TRectangle::MouseDown(Button, Shift, X, Y);
    // Only the left button starts a drag.
    if (Button == TMouseButton::Left) FDragPoint = TPointF{X, Y};
}

void TSliderColumn::MouseMove(TShiftState Shift, float X, float Y) {
    TRectangle::MouseMove(Shift, X, Y);
    if (!FDragPoint || txtLst.empty()) return;
    // Only vertical movement scrolls, and the stored point advances so each move applies its own
    // delta.
    MoveRows(double(Y) - FDragPoint->Y);
    FDragPoint = TPointF{X, Y};
}

void TSliderColumn::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TRectangle::MouseUp(Button, Shift, X, Y);
    FDragPoint.reset();
    Clamp();
}

void TSliderColumn::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TRectangle::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled || txtLst.empty()) return;
    MoveRows(WheelDelta); // a notch moves the list by the raw delta; the tick settles it
    FDragPoint.reset();
    Clamp();
    // Marking the wheel event handled stops it from reaching anything else.
    Handled = true;
}

// ---- settings -------------------------------------------------------------------------

void TSliderColumn::SetSelectColor(TAlphaColor v) {
    if (v == FSelectColor) return;
    FSelectColor = v;
    Repaint();
}

void TSliderColumn::SetSelectSize(float v) {
    if (v == FSelectSize) return;
    FSelectSize = v;
    Repaint();
}

void TSliderColumn::SetCommColor(TAlphaColor v) {
    if (v == FCommColor) return;
    FCommColor = v;
    Repaint();
}

void TSliderColumn::SetCommSize(float v) {
    if (v == FCommSize) return;
    FCommSize = v;
    Repaint();
}

void TSliderColumn::SetLineColor(TAlphaColor v) {
    if (v == FLineColor) return;
    FLineColor = v;
    // The line setters reapply through PlaceLines, which does nothing before Ini.
    PlaceLines();
}

void TSliderColumn::SetLineHeight(float v) {
    if (v == FLineHeight) return;
    FLineHeight = v;
    PlaceLines();
}

void TSliderColumn::SetLineMargin(float v) {
    if (v == FLineMargin) return;
    FLineMargin = v;
    PlaceLines();
}

void TSliderColumn::SetShowNum(int v) {
    v = std::max(1, v); // no row height without a row to show
    if (v == FShowNum) return;
    FShowNum = v;
    Relayout();
}

// ---- painting -------------------------------------------------------------------------

void TSliderColumn::Paint(TCanvas& canvas) {
    TRectangle::Paint(canvas);
    if (txtLst.empty() || txtHeight <= 0) return;
    // The canvas state is restored when saved goes out of scope, so the clip does not leak.
    TCanvasSaveState saved(canvas);
    canvas.IntersectClipRect(LocalRect());
    // Only the rows meeting the column are drawn. With FFirstRowY -35, rows 40 high and height
    // 200, that is rows 0 to 5.
    const int first = std::max(0, int(std::floor(-FFirstRowY / txtHeight)));
    const int last = std::min(Count() - 1, int(std::floor((Height() - FFirstRowY) / txtHeight)));
    // AbsoluteOpacity includes the parents' opacity, so text fades with them.
    const float opacity = AbsoluteOpacity();
    for (int i = first; i <= last; ++i) {
        const TRowStyle style = RowStyle(i);
        canvas.Font().SetSize(style.Size);
        canvas.Font().SetStyle(style.Bold ? TFontStyles{TFontStyle::Bold} : TFontStyles{});
        canvas.Fill().SetKind(TBrushKind::Solid);
        canvas.Fill().SetColor(style.Color);
        const float top = float(RowTop(i));
        canvas.FillText({0, top, Width(), top + float(txtHeight)}, txtLst[std::size_t(i)], false,
                        opacity, TTextAlign::Center, TTextAlign::Center);
    }
}

} // namespace kokit
