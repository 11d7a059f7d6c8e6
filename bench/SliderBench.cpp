// The drum picker's promise: a drag costs the same whatever the column's length. A
// phone-sized form holds a slider selector with one column; each frame drags the list by
// one row (up, then back down, so both lists keep the same rows in view) and renders it
// headless, once with 10 rows (the reference) and once with 100 000. The ratio of the two
// frame times should stay at most 1.1.

#include "RatioReporter.h"

#include <kokit/dialogs/SliderSelect.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

using namespace kokit::fw;

constexpr float ScreenWidth = 320, ScreenHeight = 708;
constexpr float SelectorWidth = 310, SelectorHeight = 220;
constexpr int ShortColumn = 10, LongColumn = 100000;
constexpr int Repetitions = 5;

/// Row texts of one width, so that both columns draw as many glyphs.
std::string Rows(int count) {
    std::string text;
    std::array<char, 16> row{};
    for (int i = 0; i < count; ++i) {
        std::snprintf(row.data(), row.size(), "%06d,", i);
        text += row.data();
    }
    return text;
}

void BM_SliderDragStep(benchmark::State& state) {
    THeadlessApplication app;
    auto* form = app.App().CreateForm<TForm>();
    form->SetClientSize({ScreenWidth, ScreenHeight});
    auto* selector = new kokit::TSliderSelect(form);
    selector->SetParent(form);
    selector->SetBounds((ScreenWidth - SelectorWidth) / 2, 200, SelectorWidth, SelectorHeight);
    selector->SetColumnNum(1);
    kokit::TSliderColumn* column = selector->Column(0);
    const int rows = int(state.range(0));
    column->Ini(Rows(rows), ',');
    column->SelectIndex(rows / 2); // the middle, where a long list is farthest from both ends
    form->Show();
    form->Render();

    const TPointF press = column->LocalToAbsolute({column->Width() / 2, column->BandTop()});
    app.MouseDown(*form, press);
    float direction = -1;
    for (auto _ : state) {
        app.MouseMove(*form, {press.X, press.Y + direction * column->RowHeight()});
        benchmark::DoNotOptimize(&form->Render());
        app.MouseMove(*form, press);
        benchmark::DoNotOptimize(&form->Render());
        direction = -direction;
    }
    app.MouseUp(*form, press);
    state.SetItemsProcessed(2 * state.iterations()); // two drag steps per iteration
}
BENCHMARK(BM_SliderDragStep)
    ->Arg(ShortColumn)
    ->Arg(LongColumn)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return kokit::bench::RunWithRatios(
        argc, argv,
        {kokit::bench::CpuTimeRatio("BM_SliderDragStep/" + std::to_string(LongColumn),
                                    "BM_SliderDragStep/" + std::to_string(ShortColumn), 1.1)});
}
