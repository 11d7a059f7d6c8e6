/*
 * Captures video through the Video4Linux2 interface. Open checks that a device can stream video
 * and picks YUYV over MJPEG, then ReadCapabilities lists every discrete size with its frame rates
 * and looks for a flash LED control. Start sets the format and rate, then a TStream maps the
 * driver's buffers, queues them, turns streaming on and runs a thread that waits for each filled
 * buffer, converts or decodes it into a TBitmap, gives the buffer back and passes the frame to the
 * sink. Stop destroys the TStream, which joins the thread and releases the buffers.
 */
#include "V4l2Camera.h"

#include <kokit/framework/CameraFrames.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kokit::fw {

namespace {
constexpr int kBufferCount = 4;
constexpr int kPollTimeoutMs = 100; // how soon a stop request is noticed

// A call interrupted by a signal is retried, so -1 means a real failure.
int Ioctl(int fd, unsigned long request, void* arg) {
    int r;
    do r = ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

/// The frame rates of one size, as frames per second.
std::vector<double> FrameRates(int fd, std::uint32_t format, std::uint32_t w, std::uint32_t h) {
    std::vector<double> rates;
    v4l2_frmivalenum ival{};
    ival.pixel_format = format;
    ival.width = w;
    ival.height = h;
    for (ival.index = 0; Ioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &ival) == 0; ++ival.index) {
        // The interval is seconds per frame, so a 1/30 interval becomes 30 frames per second.
        const v4l2_fract& f = ival.type == V4L2_FRMIVAL_TYPE_DISCRETE ? ival.discrete : ival.stepwise.min;
        if (f.numerator > 0) rates.push_back(double(f.denominator) / double(f.numerator));
        // A stepwise or continuous range is described by one entry, so only its shortest interval,
        // the fastest rate, is kept.
        if (ival.type != V4L2_FRMIVAL_TYPE_DISCRETE) break;
    }
    return rates;
}
} // namespace

/// Memory-mapped buffers and the capture thread of one start.
class TV4l2Camera::TStream {
public:
    TStream(int fd, std::uint32_t format, int width, int height) : FFd(fd), FFormat(format), FWidth(width), FHeight(height) {}
    // The thread is joined before streaming stops and the buffers are unmapped, so it never reads
    // unmapped memory; REQBUFS with a count of zero releases the driver's buffers.
    ~TStream() {
        FStop.store(true, std::memory_order_release);
        if (FThread.joinable()) FThread.join();
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        Ioctl(FFd, VIDIOC_STREAMOFF, &type);
        for (const TBuffer& b : FBuffers) munmap(b.Start, b.Length);
        v4l2_requestbuffers req{};
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        Ioctl(FFd, VIDIOC_REQBUFS, &req);
    }

    bool Begin(int stride, TFrameSink sink) {
        v4l2_requestbuffers req{};
        req.count = kBufferCount;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        // The driver may grant fewer buffers than asked for; granting none is a failure.
        if (Ioctl(FFd, VIDIOC_REQBUFS, &req) == -1 || req.count == 0) return false;
        for (std::uint32_t i = 0; i < req.count; ++i) {
            v4l2_buffer buf{};
            buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buf.memory = V4L2_MEMORY_MMAP;
            buf.index = i;
            if (Ioctl(FFd, VIDIOC_QUERYBUF, &buf) == -1) return false;
            // A failure partway leaves the buffers mapped so far in FBuffers, and the destructor
            // unmaps them when Start drops this stream.
            void* start = mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, buf.m.offset);
            if (start == MAP_FAILED) return false;
            FBuffers.push_back({start, buf.length});
            if (Ioctl(FFd, VIDIOC_QBUF, &buf) == -1) return false;
        }
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (Ioctl(FFd, VIDIOC_STREAMON, &type) == -1) return false;
        // The thread starts only once everything else has succeeded, so a failed Begin has no
        // thread to join.
        FThread = std::thread([this, stride, sink = std::move(sink)] { Run(stride, sink); });
        return true;
    }

private:
    struct TBuffer {
        void* Start;
        std::size_t Length;
    };

    // The poll timeout lets the stop flag be checked at least every kPollTimeoutMs even when no
    // frame arrives.
    void Run(int stride, const TFrameSink& sink) {
        while (!FStop.load(std::memory_order_acquire)) {
            pollfd p{FFd, POLLIN, 0};
            if (poll(&p, 1, kPollTimeoutMs) <= 0) continue;
            v4l2_buffer buf{};
            buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buf.memory = V4L2_MEMORY_MMAP;
            if (Ioctl(FFd, VIDIOC_DQBUF, &buf) == -1) {
                // The descriptor is non-blocking, so a buffer that is not ready yet returns
                // EAGAIN.
                if (errno == EAGAIN) continue;
                return; // the device went away
            }
            const auto* bytes = static_cast<const std::uint8_t*>(FBuffers[buf.index].Start);
            TBitmap frame;
            bool ok = false;
            if (FFormat == V4L2_PIX_FMT_YUYV) {
                // The driver's bytes-per-line is the stride, which can exceed width*2 when rows
                // are padded.
                ok = YuyvToBitmap({bytes, buf.bytesused}, FWidth, FHeight, stride, frame);
            } else {
                try {
                    frame.LoadFromMemory({bytes, buf.bytesused});
                    ok = true;
                } catch (const EBitmapError&) {
                    // A damaged MJPEG frame happens now and then: skip it.
                }
            }
            // The data has already been copied into the bitmap, so the buffer is returned before
            // the sink runs and the driver can refill it meanwhile.
            Ioctl(FFd, VIDIOC_QBUF, &buf);
            if (ok) sink(std::move(frame));
        }
    }

    int FFd;
    std::uint32_t FFormat;
    int FWidth, FHeight;
    std::vector<TBuffer> FBuffers;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

// Every number from 0 to 63 is probed, so gaps in the numbering are skipped rather than ending the
// list.
std::vector<std::string> TV4l2Camera::DevicePaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < 64; ++i) {
        const std::string path = "/dev/video" + std::to_string(i);
        std::error_code error;
        if (std::filesystem::exists(path, error)) paths.push_back(path);
    }
    return paths;
}

std::unique_ptr<TV4l2Camera> TV4l2Camera::Open(const std::string& path) {
    // Non-blocking, so dequeuing an unfilled buffer fails with EAGAIN instead of waiting.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) return nullptr;
    v4l2_capability cap{};
    const bool capture = Ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0 &&
                         (cap.device_caps & V4L2_CAP_VIDEO_CAPTURE) && (cap.device_caps & V4L2_CAP_STREAMING);
    std::uint32_t format = 0;
    v4l2_fmtdesc desc{};
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // YUYV ends the search at once; MJPEG is kept only while no YUYV has been seen, so a list of
    // MJPEG then YUYV yields YUYV.
    for (desc.index = 0; capture && Ioctl(fd, VIDIOC_ENUM_FMT, &desc) == 0; ++desc.index) {
        if (desc.pixelformat == V4L2_PIX_FMT_YUYV) { format = desc.pixelformat; break; }
        if (desc.pixelformat == V4L2_PIX_FMT_MJPEG && !format) format = desc.pixelformat;
    }
    if (!format) {
        close(fd);
        return nullptr;
    }
    std::unique_ptr<TV4l2Camera> camera(new TV4l2Camera(fd, format));
    camera->ReadCapabilities();
    // Dropping the camera here closes its descriptor in the destructor.
    if (camera->FSettings.empty()) return nullptr;
    return camera;
}

TV4l2Camera::TV4l2Camera(int fd, std::uint32_t pixelFormat) : FFd(fd), FPixelFormat(pixelFormat) {}

TV4l2Camera::~TV4l2Camera() {
    Stop();
    close(FFd);
}

// Only discrete sizes are used; each size contributes one setting per frame rate, in the driver's
// order, and the first becomes the default.
void TV4l2Camera::ReadCapabilities() {
    v4l2_frmsizeenum size{};
    size.pixel_format = FPixelFormat;
    for (size.index = 0; Ioctl(FFd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
        if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE) break;
        const auto w = size.discrete.width, h = size.discrete.height;
        for (double rate : FrameRates(FFd, FPixelFormat, w, h))
            FSettings.push_back({int(w), int(h), rate, rate, rate});
    }
    if (!FSettings.empty()) FSetting = FSettings.front();
    v4l2_queryctrl ctrl{};
    ctrl.id = V4L2_CID_FLASH_LED_MODE;
    // The torch counts as present only when the flash LED mode control exists and is not disabled.
    FHasTorch = Ioctl(FFd, VIDIOC_QUERYCTRL, &ctrl) == 0 && !(ctrl.flags & V4L2_CTRL_FLAG_DISABLED);
}

bool TV4l2Camera::Start(TFrameSink sink) {
    // Already streaming: the new sink is ignored.
    if (FStream) return true;
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = std::uint32_t(FSetting.Width);
    fmt.fmt.pix.height = std::uint32_t(FSetting.Height);
    fmt.fmt.pix.pixelformat = FPixelFormat;
    fmt.fmt.pix.field = V4L2_FIELD_NONE;
    // The driver may adjust the size; S_FMT writes the size it chose back into fmt, and that size
    // is what the stream uses below.
    if (Ioctl(FFd, VIDIOC_S_FMT, &fmt) == -1) return false;
    if (FSetting.FrameRate > 0) {
        v4l2_streamparm parm{};
        parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // The rate becomes a time per frame in thousandths; for example 29.97 frames per second
        // gives 1000/29970 seconds.
        parm.parm.capture.timeperframe = {1000, std::uint32_t(FSetting.FrameRate * 1000 + 0.5)};
        Ioctl(FFd, VIDIOC_S_PARM, &parm); // a device that keeps its own rate still captures
    }
    auto stream = std::make_unique<TStream>(FFd, FPixelFormat, int(fmt.fmt.pix.width), int(fmt.fmt.pix.height));
    if (!stream->Begin(int(fmt.fmt.pix.bytesperline), std::move(sink))) return false;
    FStream = std::move(stream);
    return true;
}

void TV4l2Camera::Stop() { FStream.reset(); }

void TV4l2Camera::SetTorch(bool on) {
    if (!FHasTorch) return;
    // Torch mode keeps the LED lit; the other mode turns it off.
    v4l2_control ctrl{V4L2_CID_FLASH_LED_MODE, on ? V4L2_FLASH_LED_MODE_TORCH : V4L2_FLASH_LED_MODE_NONE};
    Ioctl(FFd, VIDIOC_S_CTRL, &ctrl);
}

} // namespace kokit::fw
