// Searching a select list of 10 000 Chinese lines: building the search entries (pinyin
// initials and syllables of every line), then each keystroke's filter and refill of the
// list view, against a plain substring filter over the same lines refilling the same view.
// Each pinyin keystroke is paired with the characters it stands for, and the lines are
// drawn from characters whose pinyin no other one shares a letter sequence with, so both
// filters keep the very same rows (checked before measuring): the ratio is the price of
// matching by pinyin, not of refilling a different number of rows.
// Goal: under 5 ms per keystroke and within 2× the plain filter (median; the 95th
// percentile is reported too).

#include <kokit/dialogs/KoDialogSelectList.h>
#include <kokit/dialogs/SelectListSheet.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 10000;

/// A search as typed, a keystroke at a time: pinyin from a Latin keyboard, and the
/// characters each keystroke stands for.
struct TKeystroke {
    std::string Pinyin;
    std::string Characters;
};
const std::vector<TKeystroke> kKeystrokes = {
    {"z", "州"}, {"zh", "州"}, {"zho", "州"}, {"b", "北"}, {"bj", "北京"}, {"x", "西"}};

std::vector<std::string> ChineseLines() {
    // One character for each initial letter; letters that are typed (b, j, x, z) occur in
    // no other character's syllable, so a pinyin key matches exactly the lines holding the
    // characters it stands for.
    const std::string characters = "安北成大鄂福广海京昆兰明南平青瑞上天武西阳州";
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

std::vector<std::string> SearchEntries() {
    std::vector<std::string> entries;
    entries.reserve(Lines().size());
    for (const std::string& line : Lines()) entries.push_back(kokit::SelectListSearchEntry(line));
    return entries;
}

std::vector<std::size_t> PlainMatches(const std::string& characters) {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < Lines().size(); ++i)
        if (Lines()[i].find(characters) != std::string::npos) kept.push_back(i);
    return kept;
}

/// Stops the run unless every pinyin keystroke keeps the same rows as its characters.
void RequireEqualMatches() {
    const std::vector<std::string> entries = SearchEntries();
    for (const TKeystroke& key : kKeystrokes) {
        const std::vector<std::size_t> pinyin = kokit::MatchingSelectListEntries(entries, key.Pinyin);
        const std::vector<std::size_t> plain = PlainMatches(key.Characters);
        if (pinyin != plain) {
            std::fprintf(stderr, "\"%s\" keeps %zu rows, \"%s\" %zu: the comparison would be unfair\n",
                         key.Pinyin.c_str(), pinyin.size(), key.Characters.c_str(), plain.size());
            std::exit(1);
        }
    }
}

/// A list view in a headless form, refilled row by row as the dialog refills it.
class TListFixture {
public:
    TListFixture() {
        FForm = FHeadless.App().CreateForm<kokit::fw::TForm>();
        FForm->SetClientSize({320, 708});
        FList = new kokit::fw::TListView(FForm);
        FList->SetParent(FForm);
        FList->SetAlign(kokit::fw::TAlignLayout::Client);
    }
    void Refill(const std::vector<std::size_t>& kept) {
        FList->BeginUpdate();
        FList->Items().Clear();
        for (std::size_t at : kept) kokit::AddSelectRow(*FList, Lines()[at]);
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
    for (auto _ : state) benchmark::DoNotOptimize(SearchEntries().data());
}
BENCHMARK(BM_BuildSearchEntries)->Unit(benchmark::kMillisecond);

void BM_PinyinKeystroke(benchmark::State& state) {
    const std::vector<std::string> entries = SearchEntries();
    TListFixture list;
    std::size_t key = 0;
    for (auto _ : state)
        list.Refill(kokit::MatchingSelectListEntries(entries, kKeystrokes[key++ % kKeystrokes.size()].Pinyin));
}
BENCHMARK(BM_PinyinKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

void BM_PlainKeystroke(benchmark::State& state) {
    TListFixture list;
    std::size_t key = 0;
    for (auto _ : state) list.Refill(PlainMatches(kKeystrokes[key++ % kKeystrokes.size()].Characters));
}
BENCHMARK(BM_PlainKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(12)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    RequireEqualMatches();
    return kokit::bench::RunWithRatios(
        argc, argv, {kokit::bench::CpuTimeRatio("BM_PinyinKeystroke/repeats:12", "BM_PlainKeystroke/repeats:12", 2.0)});
}
