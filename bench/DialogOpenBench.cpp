// What opening a dialog costs: building the universal dialog's overlay (a question with a
// title and two buttons, without the slide-in) and painting the first frame with it,
// against painting the same phone-sized form (320 × 708) without it. The ratio of the
// two is reported.

#include <kokit/dialogs/KoDialogAsk.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace kokit;
using namespace kokit::fw;

constexpr float ScreenWidth = 320, ScreenHeight = 708;
constexpr int EntryCount = 7;
constexpr float EntryHeight = 48, EntryGap = 10;

/// A shown phone-sized form with a column of captioned entries, like a demo screen.
struct TDialogScreen {
    THeadlessApplication App;
    TForm* Form;
    TKoDialogAsk* Ask;

    TDialogScreen() : Form(App.App().CreateForm<TForm>()), Ask(new TKoDialogAsk(Form)) {
        Form->SetClientSize({ScreenWidth, ScreenHeight});
        for (int i = 0; i < EntryCount; ++i) {
            auto* entry = new TRectangle(Form);
            entry->SetParent(Form);
            entry->SetBounds(12, EntryGap + float(i) * (EntryHeight + EntryGap), ScreenWidth - 24,
                             EntryHeight);
            entry->Fill().SetColor(0xFFFFFFFF);
            entry->SetXRadius(8);
            entry->SetYRadius(8);
            auto* caption = new TText(entry);
            caption->SetParent(entry);
            caption->SetAlign(TAlignLayout::Client);
            caption->SetText("调用对话框（第" + std::to_string(i + 1) + "种显示方法）");
        }
        Ask->SetHaveAnimation(false);
        Form->Show();
        Form->Render();
    }
};

void BM_PaintForm(benchmark::State& state) {
    TDialogScreen screen;
    for (auto _ : state) {
        screen.Form->InvalidateAll();
        benchmark::DoNotOptimize(&screen.Form->Render());
    }
}
BENCHMARK(BM_PaintForm)->Unit(benchmark::kMicrosecond);

void BM_OpenDialog(benchmark::State& state) {
    TDialogScreen screen;
    for (auto _ : state) {
        screen.Ask->Show({}, "此控件对您有帮助吗？", "请您回答", 0, "", "", TPlace::PlBottom);
        screen.Form->InvalidateAll();
        benchmark::DoNotOptimize(&screen.Form->Render());
        state.PauseTiming();
        screen.Ask->HardwareBack_CancelDialogs();
        screen.App.Advance(50); // answers and frees the overlay
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Reported only: opening costs what it costs, there is no goal to hold it to.
    kokit::bench::TComparison opening{"opening the dialog (build + first paint) over painting the form",
                                      {"BM_OpenDialog", {}},
                                      kokit::bench::TMeasure{"BM_PaintForm", {}}};
    return kokit::bench::RunWithRatios(argc, argv, {opening});
}
