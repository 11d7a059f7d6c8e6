// The calendar of the universal dialog's "日历" type.

#include "UniversalDialog.h"

#include <stdexcept>

#if __has_include(<kokit/framework/CalendarView.h>)
#include <kokit/framework/CalendarView.h>
#include <kokit/framework/FormatSettings.h>
#include <kokit/framework/Rectangle.h>

#include <chrono>
#include <cstdio>

namespace kokit {

namespace {

constexpr float CalendarTopMargin = 10;
constexpr float RowHeight = 30;
constexpr float RowLunarHeight = 25;
constexpr float DayFontSize = 15;
constexpr float TitleFontSize = 15;
constexpr float LunarFontSize = 10;
constexpr float WeekFontSize = 13;
constexpr fw::TAlphaColor WeekColor = 0xFF5F9EA0;
constexpr fw::TAlphaColor BackgroundColor = 0xFFFFFFFF;
/// Without a title the calendar's own top corners round like the panel's.
constexpr float UntitledCornerRadius = 20;

// Today's local date, built from the framework's local date-time parts; it is used when the given
// date text cannot be read.
std::chrono::year_month_day Today() {
    const fw::TDateTimeParts now = fw::ToLocalParts(std::chrono::system_clock::now());
    return {std::chrono::year(now.Year), std::chrono::month(unsigned(now.Month)),
            std::chrono::day(unsigned(now.Day))};
}

// Writes the year as at least four digits and the month and day as two, zero-padded, so month 3
// prints as 03; snprintf cuts the text at the 16-byte buffer rather than overrunning it.
std::string IsoDate(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()));
    return text;
}

// Dialog body that puts a calendar view into the dialog frame and reports its date as the answer;
// it reaches the view only through a weak reference.
class TCalendarBody final : public TDialogBody {
public:
    TCalendarBody(fw::TRectangle& panel, fw::TRectangle& frame, const std::string& suffix,
                  const std::string& dateText, bool titleVisible) {
        // The panel owns the view, while the frame is its visual parent; FCalendar only observes
        // it, so the view can be freed without the body.
        auto* calendar = new fw::TCalendarView(&panel);
        FCalendar = calendar;
        calendar->SetName("KoDialog_Calendar_name" + suffix);
        calendar->SetParent(&frame);
        calendar->SetAlign(fw::TAlignLayout::Top);
        calendar->SetMargins({0, CalendarTopMargin, 0, 0});
        // An empty or unreadable date opens on today.
        calendar->SetDateTime(fw::TryStrToDate(dateText).value_or(Today()));
        calendar->SetRowHeight(RowHeight);
        calendar->SetRowLunarHeight(RowLunarHeight);
        calendar->SetDayFontSize(DayFontSize);
        calendar->SetTitleFontSize(TitleFontSize);
        calendar->SetLunarFontSize(LunarFontSize);
        calendar->SetWeekColor(WeekColor);
        calendar->SetWeekFontSize(WeekFontSize);
        if (!titleVisible)
            calendar->SetBackgroundCorners({fw::TCorner::TopLeft, fw::TCorner::TopRight},
                                           UntitledCornerRadius);
        calendar->SetBackgroundColor(BackgroundColor);
        calendar->SetTagString(suffix);
        calendar->SetAutoSize(true);
        // Forwards the view's auto-size changes to the body's OnResized so the dialog can lay
        // itself out again; the handler captures this, which is why the destructor clears it.
        calendar->OnResized = [this](fw::TComponent*) {
            if (OnResized) OnResized();
        };
    }

    // Unhooks the handler that captures this, since the view may outlive the body.
    ~TCalendarBody() override {
        if (fw::TCalendarView* calendar = FCalendar.Get()) calendar->OnResized = nullptr;
    }

    // Gives 0 once the view has been freed.
    float BodyHeight() const override {
        const fw::TCalendarView* calendar = FCalendar.Get();
        return calendar ? calendar->Height() : 0;
    }

    /// The picked date on either button; "" after Clear.
    std::optional<std::string> Result(bool) const override {
        // A freed or hidden view gives nullopt, so no answer is taken from it; which button was
        // pressed makes no difference.
        const fw::TCalendarView* calendar = FCalendar.Get();
        if (!calendar || !calendar->Visible()) return std::nullopt;
        const auto date = calendar->DateTime();
        return date ? IsoDate(*date) : std::string();
    }

private:
    fw::TWeakRef<fw::TCalendarView> FCalendar;
};

} // namespace

// Factory through which the universal dialog gets a calendar body; the returned body does not own
// the view it creates.
std::unique_ptr<TDialogBody> CreateCalendarBody(fw::TRectangle& panel, fw::TRectangle& frame,
                                                const std::string& suffix,
                                                const std::string& dateText, bool titleVisible) {
    return std::make_unique<TCalendarBody>(panel, frame, suffix, dateText, titleVisible);
}

} // namespace kokit

#else

namespace kokit {

// Without the calendar view header the build still links, but asking for a calendar body throws
// logic_error.
std::unique_ptr<TDialogBody> CreateCalendarBody(fw::TRectangle&, fw::TRectangle&,
                                                const std::string&, const std::string&, bool) {
    throw std::logic_error("This build of Kokit has no calendar view");
}

} // namespace kokit

#endif
