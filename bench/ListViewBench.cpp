// The list view's promise: a frame costs the same whatever the list's length. A phone-
// sized list (320 × 708) is scrolled by one row per frame and rendered headless, once
// with 100 rows (the reference) and once with 100 000; the ratio of the two frame times
// should stay at most 1.1. Filling a list with 10 000 rows is timed as well.

#include <kokit/framework/ListView.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kokit::fw;

constexpr float ScreenWidth = 320, ScreenHeight = 708;
constexpr int ShortList = 100, LongList = 100000, FilledRows = 10000;
/// Frames scroll forward this many rows, then jump back and start over, so the short
/// list never reaches its end and both lists lay out one new row per frame.
constexpr int RowsPerSweep = 50;

/// Row numbers of one width, so that rows of both lists have as many glyphs to draw.
std::string RowNumber(int i) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%06d", i + 1);
    return text.data();
}

void FillRows(TListView& list, int count) {
    list.BeginUpdate();
    for (int i = 0; i < count; ++i) {
        TListViewItem& item = list.Items().Add();
        const std::string number = RowNumber(i);
        item.SetText("第" + number + "行 Row " + number);
        item.SetDetail("detail " + number);
    }
    list.EndUpdate();
}

/// A shown phone-sized form whose list view fills it.
struct TListScreen {
    THeadlessApplication App;
    TForm* Form;
    TListView* List;

    TListScreen() : Form(App.App().CreateForm<TForm>()), List(new TListView(Form)) {
        Form->SetClientSize({ScreenWidth, ScreenHeight});
        List->SetParent(Form);
        List->SetAlign(TAlignLayout::Client);
        List->ItemAppearance().Objects().DetailObject().SetVisible(true);
        Form->Show();
    }
};

void BM_ScrollByOneRow(benchmark::State& state) {
    TListScreen screen;
    const int rows = int(state.range(0));
    FillRows(*screen.List, rows);
    // From the middle of the list, where a long list's tree is deepest.
    const float start = float(rows / 2 - RowsPerSweep) * TListView::DefaultItemHeight;
    screen.List->SetScrollViewPos(start);
    screen.Form->Render();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % RowsPerSweep;
        screen.List->SetScrollViewPos(start + float(step) * TListView::DefaultItemHeight);
        benchmark::DoNotOptimize(&screen.Form->Render());
    }
    state.counters["laid_out_rows"] = double(screen.List->LaidOutRowCount());
}
BENCHMARK(BM_ScrollByOneRow)->Arg(ShortList)->Arg(LongList)->Unit(benchmark::kMicrosecond);

void BM_FillRows(benchmark::State& state) {
    TListScreen screen;
    for (auto _ : state) {
        FillRows(*screen.List, int(state.range(0)));
        state.PauseTiming();
        screen.List->Items().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillRows)->Arg(FilledRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    using namespace kokit::bench;
    const std::string scroll = "BM_ScrollByOneRow/";
    return RunWithRatios(argc, argv,
                         {{"frame scrolled by one row at " + std::to_string(LongList) +
                               " rows over " + std::to_string(ShortList) + " rows",
                           {scroll + std::to_string(LongList), {}},
                           TMeasure{scroll + std::to_string(ShortList), {}},
                           TGoal::AtMost,
                           1.1},
                          {"filling " + std::to_string(FilledRows) + " rows",
                           {"BM_FillRows/" + std::to_string(FilledRows), {}},
                           std::nullopt}});
}
