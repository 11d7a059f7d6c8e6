/*
 * A rectangle control that lays out slider columns side by side at equal widths and drives them
 * all from one shared timer. SetColumnNum frees the old columns and builds new ones, each handed
 * the timer. Resize keeps the widths equal, and each timer tick reaches every column through Tick.
 */
#include <kokit/dialogs/SliderSelect.h>

#include <kokit/core/Version.h>
#include <kokit/framework/Timer.h>

namespace kokit {

using namespace kokit::fw;

// Clipping keeps column content drawn past the control's edges out of sight. The timer starts
// disabled, ticks at the columns' interval and calls Tick on each firing.
TSliderSelect::TSliderSelect(TComponent* AOwner) : TRectangle(AOwner), FTmr(new TTimer(this)) {
    SetClipChildren(true);
    FTmr->SetEnabled(false);
    FTmr->SetInterval(TSliderColumn::TickInterval);
    FTmr->OnTimer = [this](TComponent*) { Tick(); };
}

// Disabling the timer first means no further firing reaches Tick while the columns are torn down.
TSliderSelect::~TSliderSelect() { FTmr->SetEnabled(false); }

const std::string& TSliderSelect::Author() const { return KokitAuthor(); }
const std::string& TSliderSelect::Version() const { return KokitVersion(); }

void TSliderSelect::SetColumnNum(int count) {
    // A negative count becomes 0, which leaves no columns. Width split example: Width 300 with 3
    // columns gives each column 100.
    FColumnNum = std::max(0, count);
    for (TSliderColumn* column : lstColumn) delete column;
    lstColumn.clear();
    for (int i = 0; i < FColumnNum; ++i) {
        auto* column = new TSliderColumn(this);
        column->SetWidth(Width() / float(FColumnNum));
        column->SetParent(this);
        // Left-aligned columns line up in the order they were made.
        column->SetAlign(TAlignLayout::Left);
        column->SetDrivingTimer(FTmr);
        lstColumn.push_back(column);
    }
}

void TSliderSelect::Refresh() {
    // Asks each column to lay itself out again. Width is left alone; Resize handles that.
    for (TSliderColumn* column : lstColumn) column->Relayout();
}

void TSliderSelect::Resize() {
    TRectangle::Resize();
    // With no columns there is nothing to size, and returning here avoids a division by zero.
    if (FColumnNum == 0) return;
    for (TSliderColumn* column : lstColumn) column->SetWidth(Width() / float(FColumnNum));
}

void TSliderSelect::Tick() {
    // A column's tick never frees a column, so the list stays valid throughout.
    for (TSliderColumn* column : lstColumn) column->Tick();
}

} // namespace kokit
