/*
 * Shows one month as a grid of day cells, each with lunar text under the day number, above a title
 * with prior and next arrows, a weekday header, and Today and Clear buttons. The cell contents
 * come from a TCalendarMonth that MonthChanged rebuilds whenever the displayed month changes.
 * Every rectangle used for painting, sizing and hit testing comes from Geometry(), which
 * recomputes the layout from the current width, the row heights and the month's row count.
 * MouseDown saves the press point, and MouseUp uses it to tell taps from horizontal swipes. The
 * setters never raise OnChange; only UserChose does, after a tap on a cell or button.
 */
#include <kokit/framework/CalendarView.h>

#include "controls/CalendarMonth.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/FormatSettings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace kokit::fw {

using namespace std::chrono;

namespace {

// Fixed heights in local units for the title row, the weekday header and the button bar; only the
// day rows take their height from the row properties.
constexpr float TitleHeight = 40;
constexpr float WeekHeaderHeight = 28;
constexpr float ButtonBarHeight = 40;
constexpr float SidePadding = 8;
constexpr float ArrowBoxSize = 40;
constexpr float ArrowHalfHeight = 5;
// The Today and Clear buttons sit side by side, ButtonGap apart, centred on the control's middle.
constexpr float ButtonWidth = 64, ButtonHeight = 26, ButtonGap = 16;
// Gap between a cell's edge and its selection circle or today ring.
constexpr float CircleInset = 2;
constexpr float ButtonFontSize = 13;
/// A press that moves less than this is a tap.
constexpr float TapSlop = 10;

// Fixed palette; the week header, the selection fill and the today ring use colour properties
// instead.
constexpr TAlphaColor TitleColor = 0xFF333333;
constexpr TAlphaColor DayColor = 0xFF333333;
constexpr TAlphaColor LunarColor = 0xFF999999;
constexpr TAlphaColor HighlightColor = 0xFFE35D5D; // solar terms and lunar month names
constexpr TAlphaColor OtherMonthDayColor = 0xFFC8C8C8;
constexpr TAlphaColor OtherMonthLunarColor = 0xFFDADADA;
constexpr TAlphaColor ArrowColor = 0xFF9A9A9A;
constexpr TAlphaColor LineColor = 0xFFEBEBEB;
constexpr TAlphaColor ButtonTextColor = 0xFF555555;
constexpr TAlphaColor ButtonBorderColor = 0xFFD6D6D6;
constexpr TAlphaColor OnSelectedColor = TAlphaColors::White;

// Weekday captions, one per grid column, indexed by column number.
constexpr std::array<const char*, TCalendarMonth::DaysPerWeek> WeekDayNames{
    "一", "二", "三", "四", "五", "六", "日"};

// Text colour is set through a solid fill brush; the font and fill stay on the canvas for the
// calls that follow.
void SetFont(TCanvas& canvas, float size, bool bold, TAlphaColor color) {
    canvas.Font().SetSize(size);
    canvas.Font().SetStyle(bold ? TFontStyles{TFontStyle::Bold} : TFontStyles{});
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(color);
}

void SetPen(TCanvas& canvas, TAlphaColor color, float thickness) {
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(color);
    canvas.Stroke().SetThickness(thickness);
}

// Square of side 2 * half around centre; with half set to a radius it bounds the circle drawn by
// the ellipse calls.
TRectF Square(TPointF centre, float half) {
    return {centre.X - half, centre.Y - half, centre.X + half, centre.Y + half};
}

TPointF Centre(const TRectF& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

} // namespace

/// Where the parts of the view lie for its present width and month.
struct TCalendarView::TGeometry {
    // Title spans the whole top TitleHeight band; Prior and Next are the arrow boxes at its two
    // ends.
    TRectF Title, Prior, Next;
    float WeekTop = 0;
    float GridLeft = 0, GridTop = 0, CellWidth = 0, CellHeight = 0;
    int Rows = 0;
    TRectF Today, Clear;

    // Rectangle of one grid cell; row and column are not range-checked, so callers keep them below
    // Rows and DaysPerWeek.
    TRectF Cell(int row, int column) const {
        const float left = GridLeft + float(column) * CellWidth;
        const float top = GridTop + float(row) * CellHeight;
        return {left, top, left + CellWidth, top + CellHeight};
    }
};

// FMonth must be set and FCells built before anything calls Geometry(), which dereferences FCells;
// MonthChanged builds the cells and makes the first height fit.
TCalendarView::TCalendarView(TComponent* AOwner) : TControl(AOwner) {
    const year_month_day today = Today();
    FMonth = today.year() / today.month();
    MonthChanged();
}

TCalendarView::~TCalendarView() = default;

// ---- state ----------------------------------------------------------------------------

void TCalendarView::SetDateTime(std::optional<year_month_day> date) {
    // An invalid date is treated as no date, so the view never stores one it cannot place.
    if (date && !date->ok()) date.reset();
    if (date == FDateTime) return;
    FDateTime = date;
    // Setting a date also brings its month into view; clearing it leaves the displayed month as it
    // is.
    if (date)
        SetDisplayedMonth(date->year() / date->month());
    Repaint();
}

void TCalendarView::SetDisplayedMonth(year_month month) {
    // Invalid or unchanged months are ignored, so the grid is not rebuilt for nothing.
    if (!month.ok() || month == FMonth) return;
    FMonth = month;
    MonthChanged();
}

// year_month arithmetic rolls over the year, so December plus one month gives January of the next
// year.
void TCalendarView::NextMonth() { SetDisplayedMonth(FMonth + months{1}); }
void TCalendarView::PriorMonth() { SetDisplayedMonth(FMonth - months{1}); }

// A date set through SetToday overrides the system clock; otherwise the local date is read again
// on every call.
year_month_day TCalendarView::Today() const {
    if (FToday) return *FToday;
    const TDateTimeParts now = ToLocalParts(system_clock::now());
    return year{now.Year} / now.Month / now.Day;
}

void TCalendarView::SetToday(std::optional<year_month_day> today) {
    if (today == FToday) return;
    FToday = today;
    Repaint();
}

void TCalendarView::SetAutoSize(bool v) {
    if (v == FAutoSize) return;
    FAutoSize = v;
    AdjustHeight();
}

// Rebuilds the cell table for FMonth; the row count can differ between months, so the height is
// refitted before the repaint.
void TCalendarView::MonthChanged() {
    FCells = std::make_unique<TCalendarMonth>(FMonth);
    AdjustHeight();
    Repaint();
}

// Title, week header, Rows day rows and the button bar; for example 6 rows of height 34 give 40 +
// 28 + 204 + 40 = 312.
float TCalendarView::ContentHeight() const {
    const TGeometry g = Geometry();
    return g.GridTop + float(g.Rows) * g.CellHeight + ButtonBarHeight;
}

void TCalendarView::AdjustHeight() {
    if (FAutoSize) SetHeight(ContentHeight()); // raises OnResized when the height changes
}

// ---- look -----------------------------------------------------------------------------

namespace {
// Stores value and reports whether it differed, so setters act only on a real change.
template <typename T> bool Assign(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}
} // namespace

void TCalendarView::SetRowHeight(float v) {
    // Negative heights are clamped to zero; row heights feed the cell height, so the control
    // height is refitted as well.
    if (Assign(FRowHeight, std::max(0.0f, v))) {
        AdjustHeight();
        Repaint();
    }
}
void TCalendarView::SetRowLunarHeight(float v) {
    if (Assign(FRowLunarHeight, std::max(0.0f, v))) {
        AdjustHeight();
        Repaint();
    }
}
// Font sizes and colours do not enter Geometry(), so these setters only repaint.
void TCalendarView::SetDayFontSize(float v) {
    if (Assign(FDayFontSize, v)) Repaint();
}
void TCalendarView::SetTitleFontSize(float v) {
    if (Assign(FTitleFontSize, v)) Repaint();
}
void TCalendarView::SetLunarFontSize(float v) {
    if (Assign(FLunarFontSize, v)) Repaint();
}
void TCalendarView::SetWeekFontSize(float v) {
    if (Assign(FWeekFontSize, v)) Repaint();
}
void TCalendarView::SetWeekColor(TAlphaColor v) {
    if (Assign(FWeekColor, v)) Repaint();
}
void TCalendarView::SetSelectedColor(TAlphaColor v) {
    if (Assign(FSelectedColor, v)) Repaint();
}
void TCalendarView::SetBackgroundColor(TAlphaColor v) {
    if (Assign(FBackgroundColor, v)) Repaint();
}
void TCalendarView::SetBackgroundCorners(TCorners corners, float radius) {
    // Bitwise | instead of || so the radius is still assigned when the corners already changed.
    const bool changed = Assign(FBackgroundCorners, corners) | Assign(FBackgroundRadius, radius);
    if (changed) Repaint();
}

// ---- geometry -------------------------------------------------------------------------

TCalendarView::TGeometry TCalendarView::Geometry() const {
    TGeometry g;
    // All positions are local to the control and follow its current Width().
    const float width = Width();
    g.Title = {0, 0, width, TitleHeight};
    g.Prior = {0, 0, ArrowBoxSize, TitleHeight};
    g.Next = {width - ArrowBoxSize, 0, width, TitleHeight};
    g.WeekTop = TitleHeight;
    g.GridLeft = SidePadding;
    g.GridTop = TitleHeight + WeekHeaderHeight;
    // Seven equal columns between the side paddings; a width of 300 gives (300 - 16) / 7, about
    // 40.6 each.
    g.CellWidth = std::max(0.0f, width - 2 * SidePadding) / TCalendarMonth::DaysPerWeek;
    // The lunar line overlaps the number's by the (negative) padding.
    g.CellHeight = std::max(FRowHeight, FRowHeight + FRowLunarPadding + FRowLunarHeight);
    // The row count comes from the month table, so the grid bottom and the buttons below it move
    // with the month.
    g.Rows = FCells->Rows();
    // The button bar starts right under the last row, and the buttons are centred in it, (40 - 26)
    // / 2 = 7 below its top.
    const float barTop = g.GridTop + float(g.Rows) * g.CellHeight;
    const float buttonTop = barTop + (ButtonBarHeight - ButtonHeight) / 2;
    // With width 300, Today spans x 78 to 142 and Clear 158 to 222, mirrored around x 150.
    g.Today = {width / 2 - ButtonGap / 2 - ButtonWidth, buttonTop, width / 2 - ButtonGap / 2,
               buttonTop + ButtonHeight};
    g.Clear = {width / 2 + ButtonGap / 2, buttonTop, width / 2 + ButtonGap / 2 + ButtonWidth,
               buttonTop + ButtonHeight};
    return g;
}

// Empty when FCells->Find does not place the date in the displayed grid.
std::optional<TRectF> TCalendarView::DayRect(year_month_day date) const {
    const auto place = FCells->Find(date);
    if (!place) return std::nullopt;
    return Geometry().Cell(place->first, place->second);
}

// Returns an empty string for a date the grid does not contain.
std::string TCalendarView::LunarText(year_month_day date) const {
    const auto place = FCells->Find(date);
    return place ? FCells->Cell(place->first, place->second).Lunar : std::string();
}

TRectF TCalendarView::PriorButtonRect() const { return Geometry().Prior; }
TRectF TCalendarView::NextButtonRect() const { return Geometry().Next; }
TRectF TCalendarView::TodayButtonRect() const { return Geometry().Today; }
TRectF TCalendarView::ClearButtonRect() const { return Geometry().Clear; }

// ---- input ----------------------------------------------------------------------------

void TCalendarView::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    // Only a left press is remembered; MouseUp ignores any release that has no saved press.
    if (Button == TMouseButton::Left) FPressPoint = TPointF{X, Y};
}

void TCalendarView::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The base MouseUp may run handlers that free this control, so the weak reference is checked
    // before any member is touched.
    TWeakRef<TCalendarView> alive(this);
    TControl::MouseUp(Button, Shift, X, Y);
    if (!alive || Button != TMouseButton::Left || !FPressPoint) return;
    const float dx = X - FPressPoint->X, dy = Y - FPressPoint->Y;
    // The press is consumed here, so a second release without a new press does nothing.
    FPressPoint.reset();
    // A horizontal move of at least SwipeDistance that outweighs the vertical one changes month,
    // and a release within TapSlop of the press is a tap; any move in between, or a mostly
    // vertical one, is ignored.
    if (std::abs(dx) >= SwipeDistance && std::abs(dx) > std::abs(dy)) {
        // The grid follows the finger: a swipe to the left brings the next month.
        if (dx < 0)
            NextMonth();
        else
            PriorMonth();
    } else if (std::hypot(dx, dy) < TapSlop) {
        Tap({X, Y});
    }
}

// Hit tests run in a fixed order: arrows, then buttons, then day cells; a point in the title band
// between the arrows does nothing.
void TCalendarView::Tap(TPointF p) {
    const TGeometry g = Geometry();
    if (g.Prior.Contains(p)) return PriorMonth();
    if (g.Next.Contains(p)) return NextMonth();
    if (g.Today.Contains(p)) return UserChose(Today());
    if (g.Clear.Contains(p)) return UserChose(std::nullopt);
    // The first cell containing the point wins; tapping a cell from a neighbouring month selects
    // that date and so switches the displayed month.
    for (int row = 0; row < g.Rows; ++row)
        for (int column = 0; column < TCalendarMonth::DaysPerWeek; ++column)
            if (g.Cell(row, column).Contains(p)) return UserChose(FCells->Cell(row, column).Date);
}

// Unlike SetDateTime, this neither validates nor compares the date and always raises OnChange,
// even when the same day is chosen again or Clear is tapped with nothing selected.
void TCalendarView::UserChose(std::optional<year_month_day> date) {
    FDateTime = date;
    if (date) SetDisplayedMonth(date->year() / date->month());
    Repaint();
    if (OnChange) OnChange(this); // last: the handler may free the view
}

// ---- painting -------------------------------------------------------------------------

void TCalendarView::Paint(TCanvas& canvas) {
    // Geometry is computed once per paint and shared by all the parts.
    const TGeometry g = Geometry();
    PaintBackground(canvas);
    PaintTitle(canvas, g);
    PaintWeekHeader(canvas, g);
    PaintDays(canvas, g);
    PaintButtons(canvas, g);
}

void TCalendarView::PaintBackground(TCanvas& canvas) const {
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(FBackgroundColor);
    // Fills the whole local rectangle, rounding only the corners in FBackgroundCorners.
    canvas.FillRect(LocalRect(), FBackgroundRadius, FBackgroundRadius, FBackgroundCorners,
                    AbsoluteOpacity());
}

void TCalendarView::PaintTitle(TCanvas& canvas, const TGeometry& g) const {
    const float opacity = AbsoluteOpacity();
    SetFont(canvas, FTitleFontSize, true, TitleColor);
    const std::string title = std::to_string(int(FMonth.year())) + "年" +
                              std::to_string(unsigned(FMonth.month())) + "月";
    canvas.FillText(g.Title, title, false, opacity, TTextAlign::Center, TTextAlign::Center);
    // Chevrons ‹ and ›.
    SetPen(canvas, ArrowColor, 1.5f);
    canvas.Stroke().SetCap(TStrokeCap::Round);
    for (const float direction : {-1.0f, 1.0f}) {
        const TPointF c = Centre(direction < 0 ? g.Prior : g.Next);
        // Direction -1 puts the tip left of the prior box's centre, +1 right of the next box's
        // centre; each chevron is ArrowHalfHeight wide and twice that tall.
        const TPointF tip{c.X + direction * ArrowHalfHeight / 2, c.Y};
        const float backX = c.X - direction * ArrowHalfHeight / 2;
        canvas.DrawLine({backX, c.Y - ArrowHalfHeight}, tip, opacity);
        canvas.DrawLine(tip, {backX, c.Y + ArrowHalfHeight}, opacity);
    }
}

void TCalendarView::PaintWeekHeader(TCanvas& canvas, const TGeometry& g) const {
    const float opacity = AbsoluteOpacity();
    SetFont(canvas, FWeekFontSize, false, FWeekColor);
    for (int column = 0; column < TCalendarMonth::DaysPerWeek; ++column) {
        const float left = g.GridLeft + float(column) * g.CellWidth;
        canvas.FillText({left, g.WeekTop, left + g.CellWidth, g.GridTop},
                        WeekDayNames[std::size_t(column)], false, opacity, TTextAlign::Center,
                        TTextAlign::Center);
    }
    SetPen(canvas, LineColor, 1);
    // A one-unit line across the seven columns, offset half a unit so it lies just above the
    // grid's top edge.
    canvas.DrawLine({g.GridLeft, g.GridTop - 0.5f},
                    {g.GridLeft + 7 * g.CellWidth, g.GridTop - 0.5f}, opacity);
}

void TCalendarView::PaintDays(TCanvas& canvas, const TGeometry& g) const {
    const float opacity = AbsoluteOpacity();
    // Today() is read once, so every cell compares against the same date during this paint.
    const year_month_day today = Today();
    for (int row = 0; row < g.Rows; ++row)
        for (int column = 0; column < TCalendarMonth::DaysPerWeek; ++column) {
            const TCalendarCell& cell = FCells->Cell(row, column);
            const TRectF r = g.Cell(row, column);
            // Comparing the optional with a date is true only when a date is set and equal.
            const bool selected = FDateTime == cell.Date;
            const bool isToday = cell.Date == today;
            // The circle fits the shorter side of the cell less CircleInset, so it stays round in
            // wide or tall cells.
            const float radius = std::min(r.Width(), r.Height()) / 2 - CircleInset;
            const TRectF circle = Square(Centre(r), radius);
            // A selected day gets a filled circle; today, when not selected, gets only an outline.
            if (selected) {
                canvas.Fill().SetKind(TBrushKind::Solid);
                canvas.Fill().SetColor(FSelectedColor);
                canvas.FillEllipse(circle, opacity);
            } else if (isToday) {
                SetPen(canvas, FSelectedColor, 1);
                canvas.DrawEllipse(circle, opacity);
            }
            // For the number, selection wins over today, and today over the in-month or
            // other-month colour; the lunar line ignores today and shows highlights only inside
            // the month.
            const TAlphaColor dayColor = selected        ? OnSelectedColor
                                         : isToday       ? FSelectedColor
                                         : cell.InMonth ? DayColor
                                                         : OtherMonthDayColor;
            const TAlphaColor lunarColor = selected          ? OnSelectedColor
                                           : !cell.InMonth    ? OtherMonthLunarColor
                                           : cell.Highlighted ? HighlightColor
                                                              : LunarColor;
            SetFont(canvas, FDayFontSize, selected || isToday, dayColor);
            // The number fills the top FRowHeight of the cell; the lunar line starts below it,
            // shifted by FRowLunarPadding, which may be negative.
            canvas.FillText({r.Left, r.Top, r.Right, r.Top + FRowHeight},
                            std::to_string(unsigned(cell.Date.day())), false, opacity,
                            TTextAlign::Center, TTextAlign::Center);
            const float lunarTop = r.Top + FRowHeight + FRowLunarPadding;
            SetFont(canvas, FLunarFontSize, false, lunarColor);
            canvas.FillText({r.Left, lunarTop, r.Right, lunarTop + FRowLunarHeight}, cell.Lunar,
                            false, opacity, TTextAlign::Center, TTextAlign::Center);
        }
}

void TCalendarView::PaintButtons(TCanvas& canvas, const TGeometry& g) const {
    const float opacity = AbsoluteOpacity();
    // Each button is an outlined pill, its corner radius half its height, with the caption
    // centred.
    for (const auto& [rect, caption] : {std::pair{g.Today, "今天"}, std::pair{g.Clear, "清除"}}) {
        SetPen(canvas, ButtonBorderColor, 1);
        const float radius = rect.Height() / 2;
        canvas.DrawRect(rect, radius, radius, AllCorners, opacity);
        SetFont(canvas, ButtonFontSize, false, ButtonTextColor);
        canvas.FillText(rect, caption, false, opacity, TTextAlign::Center, TTextAlign::Center);
    }
}

} // namespace kokit::fw
