#pragma once
// TSliderColumn: one drum of a drum-style picker. A vertical list of text rows that the
// user drags or turns with the wheel; the row that comes to rest in the centre band,
// between two accent lines, is the column's choice.
//
// Rows are virtual: the column keeps their texts and the position of the first row, and
// paints only the rows in view, so a column of 100 000 rows drags as lightly as one of 10.
// Rows always lie one row height apart; moving the list moves the first row.
//
// A 100 ms tick (the column's own timer, or its selector's shared one) lets a released
// list settle: rows touching the band are drawn larger and bold in proportion to how much
// of the band they cover, and the row covering most of it (the upper one on a tie) is
// moved exactly into the band.

#include <kokit/framework/Component.h>
#include <kokit/framework/Rectangle.h>

#include <optional>
#include <string>
#include <vector>

namespace kokit::fw {
class TLine;
class TTimer;
} // namespace kokit::fw

namespace kokit {

class TSliderColumn : public fw::TRectangle {
public:
    static constexpr fw::TAlphaColor DefaultSelectColor = 0xFF18B4ED;
    static constexpr fw::TAlphaColor DefaultCommColor = 0xFF808080;
    static constexpr fw::TAlphaColor DefaultLineColor = 0xFF18B4ED;
    static constexpr float DefaultSelectSize = 20.1f;
    static constexpr float DefaultCommSize = 14.1f;
    static constexpr float DefaultLineHeight = 1;
    static constexpr float DefaultLineMargin = 10;
    static constexpr int DefaultShowNum = 5;
    /// Period of the settling tick, in milliseconds.
    static constexpr int TickInterval = 100;

    /// How a row is drawn: the look the last tick gave it.
    struct TRowStyle {
        float Size;
        fw::TAlphaColor Color;
        bool Bold;
        bool operator==(const TRowStyle&) const = default;
    };

    explicit TSliderColumn(fw::TComponent* AOwner);
    ~TSliderColumn() override;

    /// Builds the rows from items separated by divChar (separators at either end give no
    /// empty rows); the first item starts in the band. Works once per column.
    void Ini(const std::string& lstStr, char divChar);
    /// Brings row index into the band; an index out of range only brings the list to rest.
    void SelectIndex(int index);
    /// Selects the first row whose text is exactly value; nothing happens when none is.
    void SelectIndex(const std::string& value);
    /// Brings the list to rest and returns the row in the band; -1 when there are no rows.
    int GetIndex();
    /// The text of the row in the band; "" when there are no rows.
    std::string GetString();
    /// Appends a row below the last one (initialising an empty column first).
    void AddItem(const std::string& value);
    /// Inserts a row at index (0 .. Count() - 1; others are ignored) without moving the
    /// selected row out of the band.
    void InsertItem(const std::string& value, int index);
    /// Lays the rows and lines out again for the column's present size, keeping the
    /// selected row.
    void Relayout();
    /// One step of the settling tick; the driving timer calls it.
    void Tick();

    // Settings.
    fw::TAlphaColor SelectColor() const { return FSelectColor; }
    void SetSelectColor(fw::TAlphaColor v);
    float SelectSize() const { return FSelectSize; }
    void SetSelectSize(float v);
    fw::TAlphaColor CommColor() const { return FCommColor; }
    void SetCommColor(fw::TAlphaColor v);
    float CommSize() const { return FCommSize; }
    void SetCommSize(float v);
    fw::TAlphaColor LineColor() const { return FLineColor; }
    void SetLineColor(fw::TAlphaColor v);
    float LineHeight() const { return FLineHeight; }
    void SetLineHeight(float v);
    float LineMargin() const { return FLineMargin; }
    void SetLineMargin(float v);
    /// Rows visible at once; at least 1. The band is the middle row (the lower middle
    /// one for an even count).
    int ShowNum() const { return FShowNum; }
    void SetShowNum(int v);

    /// The timer whose tick settles this column: its own until a selector takes it over.
    fw::TTimer* DrivingTimer() const { return CurTmr.Get(); }
    /// Lets another timer (a selector's shared one) drive the column; its own stops.
    void SetDrivingTimer(fw::TTimer* timer);

    // State, for painting, callers and tests.
    bool Initialized() const { return FhasIni; }
    int Count() const { return int(txtLst.size()); }
    const std::string& Item(int index) const { return txtLst.at(std::size_t(index)); }
    /// Row height: the column's height over ShowNum.
    float RowHeight() const { return float(txtHeight); }
    /// Top of the centre band, in the column's coordinates.
    float BandTop() const { return float(CentY); }
    /// Top of a row, in the column's coordinates.
    double RowTop(int index) const { return FFirstRowY + index * txtHeight; }
    bool IsDragging() const { return FDragPoint.has_value(); }
    TRowStyle RowStyle(int index) const;
    fw::TLine* TopLine() const { return FtopLine; }
    fw::TLine* BottomLine() const { return FBotLine; }

    const std::string& Author() const;
    const std::string& Version() const;

    void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseMove(fw::TShiftState Shift, float X, float Y) override;
    void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, float X, float Y) override;
    void MouseWheel(fw::TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
    void Paint(fw::TCanvas& canvas) override;
    void Resize() override;

private:
    void ComputeMetrics();
    void PlaceLines();
    void MoveRows(double dy);
    /// Pulls a list dragged past either end back so its first or last row is in the band.
    void Clamp();
    /// Gives every row the look that matches how much of the band it covers now.
    void StyleRows();
    /// Moves the row covering most of the band exactly into it.
    void Snap();
    /// Ends any drag, clamps, styles and snaps: the list as a finished tick leaves it.
    void BringToRest();
    /// How much of the band a row whose top is at y covers, in whole units.
    int BandOverlap(double y) const;
    /// The row covering most of the band, the upper one on a tie, 0 when none does.
    int BandRow() const;

    fw::TTimer* FTmr;                  // drives a column that belongs to no selector
    fw::TWeakRef<fw::TTimer> CurTmr;   // the timer that drives this column
    double CentY = 0;                  // top of the band
    double txtHeight = 0;              // row height
    fw::TLine* FtopLine = nullptr;
    fw::TLine* FBotLine = nullptr;
    fw::TAlphaColor FSelectColor = DefaultSelectColor;
    float FSelectSize = DefaultSelectSize;
    std::vector<std::string> txtLst;   // the rows' texts, top to bottom
    double FFirstRowY = 0;             // top of row 0; row i lies i row heights below
    /// Where the rows lay when they were last styled: a row's look follows the band
    /// overlap it had there, so looks change only on ticks while the rows move between.
    double FStyledFirstRowY = 0;
    std::optional<fw::TPointF> FDragPoint; // last pointer position of a drag in progress
    bool FhasIni = false;
    fw::TAlphaColor FCommColor = DefaultCommColor;
    float FCommSize = DefaultCommSize;
    fw::TAlphaColor FLineColor = DefaultLineColor;
    float FLineHeight = DefaultLineHeight;
    int FShowNum = DefaultShowNum;
    float FLineMargin = DefaultLineMargin;
};

} // namespace kokit
