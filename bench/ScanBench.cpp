// The scanner's decoding and its camera path.
//
// * Still pictures: TKoScan::GetScanResultFromBitmap against zxing-cpp's ReadBarcode with
//   the same settings (the scanner's ten formats, hybrid binarisation) on the same 640 × 480
//   pixels, timed in alternating batches. Goal: at most 1.1 times the reference's time.
// * Main-thread time per camera sample in the scanner window: taking the sample, counting
//   it and scheduling decodes, against copying the frame alone (the least any preview does).
// * Latency: stream time from the frame where a code appears in the synthetic camera's
//   stream to the scanner's answer, with the decode running for real.

#include "CompareInBatches.h"

#include <kokit/framework/Canvas.h>
#include <kokit/framework/backend/HeadlessApplication.h>
#include <kokit/screens/KoScan.h>

#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using kokit::fw::TBitmap;

constexpr double Goal = 1.1;
constexpr int Batch = 4;

TBitmap Frame(const char* sample) {
    TBitmap frame(640, 480);
    frame.Clear(0xFFB0B8C0);
    if (!sample) return frame;
    TBitmap code;
    code.LoadFromFile(std::string(KOKIT_SCAN_SAMPLES) + "/" + sample);
    kokit::fw::TCanvas& canvas = frame.Canvas();
    canvas.BeginScene();
    const float x = (640 - code.Size().Width) / 2, y = (480 - code.Size().Height) / 2;
    canvas.DrawBitmap(code, kokit::fw::TRectF::FromSize(code.Size().Width, code.Size().Height),
                      {x, y, x + code.Size().Width, y + code.Size().Height}, 1, true);
    canvas.EndScene();
    return frame;
}

std::string ReadDirect(TBitmap& frame) {
    kokit::fw::TBitmapData data;
    frame.Map(kokit::fw::TMapAccess::Read, data);
    const ZXing::ImageView view(data.Data, data.Width, data.Height, ZXing::ImageFormat::BGRX, data.Pitch);
    const ZXing::Result result = ZXing::ReadBarcode(view, kokit::TScanDecoder::Hints());
    frame.Unmap(data);
    return result.isValid() ? result.text() : std::string();
}

std::map<std::string, double>& TimeRatios() {
    static std::map<std::string, double> ratios;
    return ratios;
}

void BM_StillPicture(benchmark::State& state, const char* sample) {
    TBitmap frame = Frame(sample);
    const kokit::TKoScan scan(nullptr);
    if (scan.GetScanResultFromBitmap(frame) != ReadDirect(frame)) {
        state.SkipWithError("the two readers disagree");
        return;
    }
    const kokit::bench::TBatchTimes t = kokit::bench::CompareInBatches(
        state, Batch, [&](long) { benchmark::DoNotOptimize(scan.GetScanResultFromBitmap(frame)); },
        [&](long) { benchmark::DoNotOptimize(ReadDirect(frame)); });
    state.counters["kokit_ms"] = t.OursSeconds * 1000 / double(t.Calls);
    state.counters["zxing_ms"] = t.ReferenceSeconds * 1000 / double(t.Calls);
    state.counters["time_ratio"] = t.TimeRatio();
    TimeRatios()[sample ? sample : "no code"] = t.TimeRatio();
}
BENCHMARK_CAPTURE(BM_StillPicture, qr, "qr_utf8.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StillPicture, ean13, "ean13.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StillPicture, no_code, nullptr)->Unit(benchmark::kMillisecond);

/// A camera the benchmark feeds from the main thread.
class TFedCamera final : public kokit::fw::ICameraDevice {
public:
    std::vector<kokit::fw::TVideoCaptureSetting> CaptureSettings() const override { return {{640, 480, 30, 30, 30}}; }
    void SetCaptureSetting(const kokit::fw::TVideoCaptureSetting&) override {}
    kokit::fw::TVideoCaptureSetting CaptureSetting() const override { return {640, 480, 30, 30, 30}; }
    bool Start(TFrameSink sink) override {
        Sink = std::move(sink);
        return true;
    }
    void Stop() override { Sink = {}; }
    TFrameSink Sink;
};

/// While it lives, every camera the scanner opens is a TFedCamera; Camera is the newest.
struct TFedCameras {
    TFedCameras() {
        kokit::fw::SetCameraProvider([this](kokit::fw::TCameraKind) {
            auto camera = std::make_unique<TFedCamera>();
            Camera = camera.get();
            return camera;
        });
    }
    ~TFedCameras() { kokit::fw::SetCameraProvider({}); }
    TFedCameras(const TFedCameras&) = delete;
    TFedCameras& operator=(const TFedCameras&) = delete;

    TFedCamera* Camera = nullptr;
};

void BM_MainThreadPerSample(benchmark::State& state) {
    kokit::fw::THeadlessApplication app;
    TFedCameras cameras;
    kokit::TKoScan scan(nullptr);
    kokit::TFormScan* form = scan.ScanForm();
    form->SetDecoder([](const TBitmap&, int, int) { return std::string(); });
    form->KoShowModal({});
    app.ProcessMessages();
    const TBitmap frame = Frame(nullptr);
    TBitmap copy;
    const kokit::bench::TBatchTimes t = kokit::bench::CompareInBatches(
        state, Batch,
        [&](long) {
            TBitmap sample = frame;
            cameras.Camera->Sink(std::move(sample));
            app.ProcessMessages(); // takes the sample, schedules, repaints the window
        },
        [&](long) {
            copy = frame;
            benchmark::DoNotOptimize(copy);
        });
    state.counters["sample_us"] = t.OursSeconds * 1e6 / double(t.Calls);
    state.counters["copy_us"] = t.ReferenceSeconds * 1e6 / double(t.Calls);
    delete form;
}
BENCHMARK(BM_MainThreadPerSample)->Unit(benchmark::kMicrosecond);

void BM_CodeToResultLatency(benchmark::State& state) {
    constexpr int AppearsAt = 12; // frames before the code comes into view
    constexpr kokit::fw::TTimeMs FrameMs = 33;
    const TBitmap blank = Frame(nullptr), withCode = Frame("qr_utf8.png");
    double totalStreamMs = 0;
    int runs = 0;
    for (auto _ : state) {
        kokit::fw::THeadlessApplication app;
        TFedCameras cameras;
        kokit::TKoScan scan(nullptr);
        bool answered = false;
        kokit::TFormScan* form = scan.ScanForm();
        form->KoShowModal([&](kokit::fw::TModalResult, const std::string&) { answered = true; });
        app.ProcessMessages();
        int frame = 0;
        for (; !answered && frame < 300; ++frame) {
            TBitmap sample = frame < AppearsAt ? blank : withCode;
            if (cameras.Camera && cameras.Camera->Sink) cameras.Camera->Sink(std::move(sample));
            app.Advance(FrameMs);
            app.WaitUntil([&] { return answered || kokit::FormScan().Peek() != form || form->xiangchengshu == 0; });
        }
        totalStreamMs += double((frame - AppearsAt) * FrameMs);
        ++runs;
        if (kokit::TFormScan* open = kokit::FormScan().Peek()) delete open;
    }
    state.counters["stream_ms"] = totalStreamMs / runs;
}
BENCHMARK(BM_CodeToResultLatency)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [sample, ratio] : TimeRatios())
        std::printf("GetScanResultFromBitmap / ReadBarcode, %s: %.3fx (goal <= %.1fx) %s\n", sample.c_str(), ratio,
                    Goal, ratio <= Goal ? "met" : "MISSED");
    return 0;
}
