// The signature pad's stroke step: time per added point and heap allocations per point
// once the pad has warmed up, over 100 strokes. The reference stamps the same number of
// round dabs along the same points with Cairo directly, without any smoothing.

#include <kokit/framework/Clock.h>
#include <kokit/visual/KoSignaturePad.h>

#include "RatioReporter.h"

#include <cairo.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long> Allocations{0};

} // namespace

// Every C++ allocation of the process is counted (Cairo's own malloc calls are not).
void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace kokit;

constexpr int StrokesPerRound = 100;
constexpr int PointsPerStroke = 40;
constexpr float PadWidth = 600, PadHeight = 300;
constexpr int MsPerPoint = 8;

/// A wavy stroke across the pad, a different height for each stroke.
std::vector<fw::TPointF> StrokePoints(int stroke) {
    std::vector<fw::TPointF> points;
    const float base = 60 + float(stroke % 10) * 18;
    for (int i = 0; i < PointsPerStroke; ++i)
        points.push_back({20 + float(i) * 14, base + 30 * std::sin(float(i) * 0.5f)});
    return points;
}

void WriteStroke(TKoSignaturePad& pad, fw::TManualClock& clock, const std::vector<fw::TPointF>& points) {
    pad.MouseDown(fw::TMouseButton::Left, {}, points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        clock.Advance(MsPerPoint);
        pad.MouseMove({}, points[i].X, points[i].Y);
    }
    pad.MouseUp(fw::TMouseButton::Left, {}, points.back().X, points.back().Y);
}

void BM_SignaturePad(benchmark::State& state) {
    fw::TManualClock clock;
    fw::SetClock(&clock);
    TKoSignaturePad pad(nullptr);
    pad.SetBounds(0, 0, PadWidth, PadHeight);
    std::vector<std::vector<fw::TPointF>> strokes;
    for (int s = 0; s < StrokesPerRound; ++s) strokes.push_back(StrokePoints(s));
    // Warm-up: the pool, the ink record and the canvas reach the size 100 strokes need.
    for (const auto& stroke : strokes) WriteStroke(pad, clock, stroke);
    long allocations = 0, points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pad.clear(); // keeps what the warm-up allocated
        state.ResumeTiming();
        const long before = Allocations.load();
        for (const auto& stroke : strokes) WriteStroke(pad, clock, stroke);
        allocations += Allocations.load() - before;
        points += long(strokes.size()) * PointsPerStroke;
    }
    state.counters["points"] = double(points);
    state.counters["time/point"] =
        benchmark::Counter(double(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/point"] = double(allocations) / double(points);
    fw::SetClock(nullptr);
}
BENCHMARK(BM_SignaturePad)->Unit(benchmark::kMillisecond);

/// The same points, dabs one unit apart along straight lines, stamped with Cairo.
void BM_RawCairoDabs(benchmark::State& state) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(PadWidth), int(PadHeight));
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    std::vector<std::vector<fw::TPointF>> strokes;
    for (int s = 0; s < StrokesPerRound; ++s) strokes.push_back(StrokePoints(s));
    long points = 0;
    for (auto _ : state) {
        for (const auto& stroke : strokes)
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                const fw::TPointF a = stroke[i - 1], b = stroke[i];
                const int steps = int(std::floor(a.Distance(b)));
                for (int k = 0; k < steps; ++k) {
                    const double t = double(k) / steps, w = 2.5;
                    cairo_rectangle(cr, a.X + (b.X - a.X) * t - w / 2, a.Y + (b.Y - a.Y) * t - w / 2, w, w);
                    cairo_set_line_width(cr, w);
                    cairo_stroke(cr);
                }
            }
        points += long(strokes.size()) * PointsPerStroke;
    }
    state.counters["time/point"] =
        benchmark::Counter(double(points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_RawCairoDabs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The pad smooths, filters and records each dab as well: within twice the raw cost.
    return kokit::bench::RunWithRatios(argc, argv, {{"BM_SignaturePad", "BM_RawCairoDabs", 2.0}});
}
