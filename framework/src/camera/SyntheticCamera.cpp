/*
 * Fakes a camera by drawing frames at a fixed rate. Each start creates a TWorker whose thread
 * sleeps until every frame's deadline on the framework clock, asks the renderer to draw a fresh
 * bitmap and passes it to the sink. Stop destroys the worker: it raises the stop flag, interrupts
 * the clock's sleep and joins the thread. Slideshow builds a renderer that cycles through a list
 * of pictures.
 */
#include <kokit/framework/Camera.h>

#include <kokit/framework/Canvas.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace kokit::fw {

/// The capture thread: one frame per period on the framework clock.
class TSyntheticCamera::TWorker {
public:
    TWorker(TSyntheticFrameRenderer renderer, double fps, TVideoCaptureSetting setting,
            TFrameSink sink)
        : FThread([this, renderer = std::move(renderer), fps, setting, sink = std::move(sink)] {
              Run(renderer, fps, setting, sink);
          }) {}
    ~TWorker() {
        FStop.store(true, std::memory_order_release);
        // Wakes a thread sleeping toward its next deadline so the join does not wait for up to a
        // frame period.
        Clock().Interrupt();
        FThread.join();
    }

private:
    void Run(const TSyntheticFrameRenderer& renderer, double fps, const TVideoCaptureSetting& setting,
             const TFrameSink& sink) {
        const TTimeMs start = Clock().Now();
        for (std::int64_t index = 0;; ++index) {
            // Deadlines from the start, not from the previous frame, so the rate never drifts.
            const TTimeMs due = start + TTimeMs(std::llround(double(index) * 1000.0 / fps));
            if (!Clock().SleepUntil(due, &FStop)) return;
            if (FStop.load(std::memory_order_acquire)) return;
            // A fresh bitmap each time, because the previous one was moved into the sink.
            TBitmap frame(setting.Width, setting.Height);
            renderer(frame, index);
            sink(std::move(frame));
        }
    }

    std::atomic<bool> FStop{false};
    std::thread FThread;
};

TSyntheticCamera::TSyntheticCamera(TSyntheticFrameRenderer renderer, double framesPerSecond)
    : FRenderer(std::move(renderer)), FFramesPerSecond(framesPerSecond > 0 ? framesPerSecond : 30) {
    // 640×480 is the default setting.
    FSetting = CaptureSettings().front();
}

TSyntheticCamera::~TSyntheticCamera() { Stop(); }

std::vector<TVideoCaptureSetting> TSyntheticCamera::CaptureSettings() const {
    const double f = FFramesPerSecond;
    return {{640, 480, f, f, f}, {1280, 720, f, f, f}};
}

void TSyntheticCamera::SetCaptureSetting(const TVideoCaptureSetting& setting) {
    // Any positive size is accepted, even one not in CaptureSettings; the new size applies from
    // the next start.
    if (setting.Width > 0 && setting.Height > 0) FSetting = setting;
}

bool TSyntheticCamera::Start(TFrameSink sink) {
    // Already running: the new sink is ignored.
    if (FWorker) return true;
    FWorker = std::make_unique<TWorker>(FRenderer, FFramesPerSecond, FSetting, std::move(sink));
    return true;
}

void TSyntheticCamera::Stop() { FWorker.reset(); }

TSyntheticFrameRenderer TSyntheticCamera::Slideshow(std::vector<TBitmap> pictures) {
    // The pictures are shared read-only by every copy of the renderer.
    auto shared = std::make_shared<const std::vector<TBitmap>>(std::move(pictures));
    return [shared](TBitmap& frame, std::int64_t index) {
        frame.Clear(TAlphaColors::White);
        if (shared->empty()) return;
        // Frames cycle through the pictures; for example with 3 pictures, frame 7 shows picture 1.
        const TBitmap& picture = (*shared)[std::size_t(index % std::int64_t(shared->size()))];
        TCanvas& canvas = frame.Canvas();
        canvas.BeginScene();
        // The whole picture is stretched to fill the whole frame.
        canvas.DrawBitmap(picture, TRectF::FromSize(picture.Size().Width, picture.Size().Height),
                          TRectF::FromSize(float(frame.Width()), float(frame.Height())), 1, false);
        canvas.EndScene();
    };
}

} // namespace kokit::fw
