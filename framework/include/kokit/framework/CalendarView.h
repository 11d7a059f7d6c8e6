#pragma once
// TCalendarView: a month calendar as phones show it. A title with the month and arrows to
// the months before and after, a week-day header from Monday to Sunday, a grid of days with
// each day's lunar date (the solar term on its day, the month's name on the lunar month's
// first day), today marked, the chosen day in a filled circle, and "今天" and "清除"
// buttons. A horizontal swipe over the grid turns the month.
//
// With AutoSize the view is as high as the month needs (four to six weeks) and OnResized
// tells its container when that height changes.

#include <kokit/framework/Control.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kokit::fw {

class TCalendarMonth;

class TCalendarView : public TControl {
public:
    static constexpr float DefaultRowHeight = 30;       // the day number's line
    static constexpr float DefaultRowLunarHeight = 25;  // the lunar text's line
    static constexpr float DefaultRowLunarPadding = -8; // from the number's line to the lunar one
    static constexpr float DefaultDayFontSize = 15;
    static constexpr float DefaultTitleFontSize = 15;
    static constexpr float DefaultLunarFontSize = 10;
    static constexpr float DefaultWeekFontSize = 13;
    static constexpr TAlphaColor DefaultWeekColor = 0xFF5F9EA0;
    static constexpr TAlphaColor DefaultSelectedColor = 0xFF18B4ED;
    static constexpr TAlphaColor DefaultBackgroundColor = TAlphaColors::White;
    /// How far a drag must go sideways to turn the month.
    static constexpr float SwipeDistance = 40;

    explicit TCalendarView(TComponent* AOwner);
    ~TCalendarView() override;

    /// The chosen day; empty after Clear. Setting a day shows its month; OnChange is
    /// raised only by the user.
    std::optional<std::chrono::year_month_day> DateTime() const { return FDateTime; }
    void SetDateTime(std::optional<std::chrono::year_month_day> date);

    /// The month on screen.
    std::chrono::year_month DisplayedMonth() const { return FMonth; }
    void SetDisplayedMonth(std::chrono::year_month month);
    void NextMonth();
    void PriorMonth();

    /// The day marked as today: the system's local date unless set (tests set it).
    std::chrono::year_month_day Today() const;
    void SetToday(std::optional<std::chrono::year_month_day> today);

    /// Keeps the height at what the displayed month needs (on by default).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    /// The height the displayed month needs.
    float ContentHeight() const;

    // Look.
    void SetRowHeight(float v);
    void SetRowLunarHeight(float v);
    void SetDayFontSize(float v);
    void SetTitleFontSize(float v);
    void SetLunarFontSize(float v);
    void SetWeekFontSize(float v);
    void SetWeekColor(TAlphaColor v);
    void SetSelectedColor(TAlphaColor v);
    void SetBackgroundColor(TAlphaColor v);
    /// Rounds the chosen corners of the background (none by default).
    void SetBackgroundCorners(TCorners corners, float radius);
    float RowHeight() const { return FRowHeight; }
    float RowLunarHeight() const { return FRowLunarHeight; }
    TAlphaColor SelectedColor() const { return FSelectedColor; }
    TAlphaColor BackgroundColor() const { return FBackgroundColor; }

    // Where things are, in local coordinates (for hit tests, accessibility and tests).
    /// The cell of a day shown in the grid (the displayed month's and the neighbours'
    /// days that fill its first and last weeks); empty for a day not on screen.
    std::optional<TRectF> DayRect(std::chrono::year_month_day date) const;
    /// The text under a shown day: its solar term, else its lunar day; "" when not shown.
    std::string LunarText(std::chrono::year_month_day date) const;
    TRectF PriorButtonRect() const;
    TRectF NextButtonRect() const;
    TRectF TodayButtonRect() const;
    TRectF ClearButtonRect() const;

    /// The user picked a day or pressed "今天" or "清除".
    TNotifyEvent OnChange;
    // OnResized (inherited) follows every change of height, AutoSize's included.

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    struct TGeometry;
    TGeometry Geometry() const;
    void MonthChanged();
    void AdjustHeight();
    void Tap(TPointF p);
    void UserChose(std::optional<std::chrono::year_month_day> date);
    void PaintBackground(TCanvas& canvas) const;
    void PaintTitle(TCanvas& canvas, const TGeometry& g) const;
    void PaintWeekHeader(TCanvas& canvas, const TGeometry& g) const;
    void PaintDays(TCanvas& canvas, const TGeometry& g) const;
    void PaintButtons(TCanvas& canvas, const TGeometry& g) const;

    std::optional<std::chrono::year_month_day> FDateTime;
    std::chrono::year_month FMonth;
    std::optional<std::chrono::year_month_day> FToday;
    std::unique_ptr<TCalendarMonth> FCells;
    bool FAutoSize = true;
    std::optional<TPointF> FPressPoint;
    float FRowHeight = DefaultRowHeight;
    float FRowLunarHeight = DefaultRowLunarHeight;
    float FRowLunarPadding = DefaultRowLunarPadding;
    float FDayFontSize = DefaultDayFontSize;
    float FTitleFontSize = DefaultTitleFontSize;
    float FLunarFontSize = DefaultLunarFontSize;
    float FWeekFontSize = DefaultWeekFontSize;
    TAlphaColor FWeekColor = DefaultWeekColor;
    TAlphaColor FSelectedColor = DefaultSelectedColor;
    TAlphaColor FBackgroundColor = DefaultBackgroundColor;
    TCorners FBackgroundCorners;
    float FBackgroundRadius = 0;
};

} // namespace kokit::fw
