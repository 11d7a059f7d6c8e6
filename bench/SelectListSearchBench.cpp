// Searching a select list of 10 000 Chinese lines: building the search entries (pinyin
// initials and syllables of every line), then each keystroke's filter and refill of the
// list view, against a plain substring filter over the same lines refilling the same view.
// Goal: under 5 ms per keystroke and within 2× the plain filter (median; the 95th
// percentile is reported too).

#include <kokit/dialogs/KoDialogSelectList.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 10000;
/// Keystrokes of a search, each filtering anew: a pinyin initial, then two, then a
/// syllable's start.
const std::vector<std::string> kKeystrokes = {"z", "zh", "zho", "b", "bj", "h"};

std::vector<std::string> ChineseLines() {
    // Common characters, combined into lines of two to six by a fixed generator.
    const std::string characters =
        "中国北京上海广州深圳天津重庆南京杭州成都武汉西安长沙郑州济南青岛大连沈阳哈尔滨"
        "长春石家庄太原呼和浩特兰州西宁银川乌鲁木齐拉萨昆明贵阳南宁海口福州厦门合肥南昌";
    std::vector<std::string> glyphs;
    for (std::size_t i = 0; i + 3 <= characters.size(); i += 3) glyphs.push_back(characters.substr(i, 3));
    std::vector<std::string> lines;
    std::uint32_t state = 12345;
    const auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kLines; ++i) {
        std::string line;
        for (std::uint32_t n = 2 + next() % 5; n > 0; --n) line += glyphs[next() % glyphs.size()];
        lines.push_back(line);
    }
    return lines;
}

const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = ChineseLines();
    return lines;
}

/// A list view in a headless form, refilled as the dialog refills its rows.
class TListFixture {
public:
    TListFixture() {
        FForm = FHeadless.App().CreateForm<kokit::fw::TForm>();
        FForm->SetClientSize({320, 708});
        FList = new kokit::fw::TListView(FForm);
        FList->SetParent(FForm);
        FList->SetAlign(kokit::fw::TAlignLayout::Client);
    }
    void Refill(const std::vector<std::string>& lines) {
        FList->BeginUpdate();
        FList->Items().Clear();
        for (const std::string& line : lines) FList->Items().Add().SetText(line);
        FList->EndUpdate();
    }

private:
    kokit::fw::THeadlessApplication FHeadless;
    kokit::fw::TForm* FForm = nullptr;
    kokit::fw::TListView* FList = nullptr;
};

double Percentile95(const std::vector<double>& v) {
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
}

void BM_BuildSearchEntries(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> entries;
        entries.reserve(Lines().size());
        for (const std::string& line : Lines()) entries.push_back(kokit::SelectListSearchEntry(line));
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_BuildSearchEntries)->Unit(benchmark::kMillisecond);

void BM_PinyinKeystroke(benchmark::State& state) {
    std::vector<std::string> entries;
    for (const std::string& line : Lines()) entries.push_back(kokit::SelectListSearchEntry(line));
    TListFixture list;
    std::size_t key = 0;
    for (auto _ : state) {
        const std::vector<std::string> matches =
            kokit::FilterSelectListEntries(entries, kKeystrokes[key++ % kKeystrokes.size()]);
        std::vector<std::string> rows;
        rows.reserve(matches.size());
        for (const std::string& entry : matches) rows.push_back(kokit::SelectListEntryLine(entry));
        list.Refill(rows);
    }
}
BENCHMARK(BM_PinyinKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

void BM_PlainKeystroke(benchmark::State& state) {
    // The same keystrokes as the characters they stand for, found by plain containment.
    const std::vector<std::string> keys = {"中", "中国", "中国北", "北", "北京", "海"};
    TListFixture list;
    std::size_t key = 0;
    for (auto _ : state) {
        const std::string& typed = keys[key++ % keys.size()];
        std::vector<std::string> rows;
        for (const std::string& line : Lines())
            if (line.find(typed) != std::string::npos) rows.push_back(line);
        list.Refill(rows);
    }
}
BENCHMARK(BM_PlainKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return kokit::bench::RunWithRatios(
        argc, argv, {kokit::bench::CpuTimeRatio("BM_PinyinKeystroke/repeats:12", "BM_PlainKeystroke/repeats:12", 2.0)});
}
