#pragma once
// TSliderSelect: a drum-style picker of side-by-side TSliderColumn drums (hours and
// minutes, year, month and day…). The selector lays its columns out in equal widths and
// drives all of them with one shared 100 ms settling tick.

#include <kokit/dialogs/SliderColumn.h>
#include <kokit/framework/Rectangle.h>

#include <string>
#include <vector>

namespace kokit::fw {
class TTimer;
}

namespace kokit {

class TSliderSelect : public fw::TRectangle {
public:
    explicit TSliderSelect(fw::TComponent* AOwner);
    ~TSliderSelect() override;

    int ColumnNum() const { return FColumnNum; }
    /// Replaces the columns by count new, empty ones (none for a count of 0 or less),
    /// left to right in equal widths. The old columns are freed.
    void SetColumnNum(int count);
    /// The columns, left to right.
    const std::vector<TSliderColumn*>& Columns() const { return lstColumn; }
    TSliderColumn* Column(int index) const { return lstColumn.at(std::size_t(index)); }
    /// Lays every column out again (each keeps its selected row).
    void Refresh();

    /// The shared tick that settles every column; it runs from the first column's Ini.
    fw::TTimer* Timer() const { return FTmr; }

    const std::string& Author() const;
    const std::string& Version() const;

protected:
    void Resize() override;

private:
    void Tick();

    fw::TTimer* FTmr;
    std::vector<TSliderColumn*> lstColumn;
    int FColumnNum = 0;
};

} // namespace kokit
