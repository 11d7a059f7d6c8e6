// A large download through the download dialog against the curl command line tool
// fetching the same 200 MB from the same loopback server in the same run: throughput
// (goal: at least 0.9 of curl's), and the main thread's time per progress update.

#include <kokit/dialogs/KoDialogDownLoadProgress.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/MainThread.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// 200 × 1024 × 1024 = 209,715,200 bytes per download. Both benchmarks report their throughput
// against this count.
constexpr std::int64_t kFileBytes = 200LL * 1024 * 1024;
// Each response is sent as 200 pieces of 1 MiB.
constexpr std::size_t kSendChunk = 1024 * 1024;

/// Serves kFileBytes to every GET on 127.0.0.1, one client at a time, until destroyed.
class TBulkServer {
public:
    // The body's content is never checked, so one buffer filled with a single character is reused
    // for every send.
    TBulkServer() : FChunk(kSendChunk, 'k') {
        FListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, so the kernel picks a free one. getsockname then reads it back into
        // address.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(FListener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(FListener, 4);
        ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length);
        FPort = ntohs(address.sin_port);
        // The thread starts last, after FListener and FPort are set, because Serve uses both.
        FThread = std::thread([this] { Serve(); });
    }
    // Serve wakes from poll at least every 100 ms, so setting FStop and then joining ends the
    // thread. Only after that is the listener closed.
    ~TBulkServer() {
        FStop = true;
        FThread.join();
        ::close(FListener);
    }
    // The server never parses the path, so any path would receive the same file.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(FPort) + "/file.bin"; }

private:
    void Serve() {
        while (!FStop) {
            pollfd fd{FListener, POLLIN, 0};
            // A timeout or a poll error just loops again, which is how FStop gets rechecked.
            if (::poll(&fd, 1, 100) <= 0) continue;
            const int client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            char request[4096];
            // A single recv consumes the request without parsing it. Every connection gets the
            // same 200 response.
            [[maybe_unused]] const auto got = ::recv(client, request, sizeof request, 0);
            // Connection: close together with Content-Length lets the client detect the end of the
            // body. The socket is closed after each client.
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " +
                                     std::to_string(kFileBytes) + "\r\nConnection: close\r\n\r\n";
            bool ok = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            // The loop stops early if a send fails, for example because the client left, or if the
            // server is stopping.
            for (std::int64_t left = kFileBytes; ok && left > 0 && !FStop;) {
                const std::size_t n = std::size_t(std::min<std::int64_t>(left, kSendChunk));
                for (std::size_t sent = 0; ok && sent < n;) {
                    const ssize_t r = ::send(client, FChunk.data() + sent, n - sent, MSG_NOSIGNAL);
                    ok = r > 0;
                    // send may accept only part of a piece, so the loop resumes from the offset
                    // already sent.
                    sent += ok ? std::size_t(r) : 0;
                }
                // left drops by the full piece even after a failed send. The loop then ends
                // because ok is false.
                left -= std::int64_t(n);
            }
            ::close(client);
        }
    }

    std::vector<char> FChunk;
    int FListener = -1, FPort = 0;
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

// A function-local static starts the server on first use. Both benchmarks share it, and it is
// destroyed at program exit.
TBulkServer& Server() {
    static TBulkServer server;
    return server;
}

std::filesystem::path Target(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

void BM_DownloadDialog(benchmark::State& state) {
    kokit::fw::THeadlessApplication headless;
    auto* form = headless.App().CreateForm<kokit::fw::TForm>();
    form->SetClientSize({320, 708});
    form->Show();
    auto* dialog = new kokit::TKoDialogDownLoadProgress(form);
    kokit::TFileDownloadSettings settings;
    // With no start delay, each iteration times the transfer itself.
    settings.StartDelayMs = 0;
    dialog->SetDownloadSettings(settings);
    dialog->SetHaveAnimation(false);
    double mainThreadSeconds = 0;
    int updates = 0;
    for (auto _ : state) {
        bool saved = false;
        dialog->Show([&saved](const kokit::TaDownLoadDialogFunctionResult& r) { saved = r.Success; },
                     Server().Url(), Target("kokit-bench-dialog.bin").string());
        // The loop runs until the dialog reports no running downloads. Queued main-thread work is
        // handled in between.
        while (dialog->RunningCount() > 0) {
            // Polled without waiting, so that only the work itself is timed.
            const auto start = std::chrono::steady_clock::now();
            // Only calls that report work done are counted as progress updates and timed.
            if (kokit::fw::CheckSynchronize(0)) {
                mainThreadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                ++updates;
            } else {
                // When nothing is queued, the thread sleeps 1 ms. That sleep is not added to the
                // main-thread time.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // Advancing the clock by 50 lets the answer run and the overlay be released before the
        // next Show.
        headless.Advance(50); // the answer and the overlay's release
        if (!saved) state.SkipWithError("the download failed");
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
    // The count is checked first to avoid dividing by zero when no update arrived.
    state.counters["main_us_per_update"] = updates ? mainThreadSeconds * 1e6 / updates : 0;
    std::filesystem::remove(Target("kokit-bench-dialog.bin"));
}
// Real time is used because the transfer runs on other threads. The name gains
// "/iterations:3/real_time", which main refers to.
BENCHMARK(BM_DownloadDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CurlCommand(benchmark::State& state) {
    const std::string command =
        "curl -s -o " + Target("kokit-bench-curl.bin").string() + " " + Server().Url();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    state.SetBytesProcessed(state.iterations() * kFileBytes);
    std::filesystem::remove(Target("kokit-bench-curl.bin"));
}
BENCHMARK(BM_CurlCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    using namespace kokit::bench;
    // The goal holds when the dialog's bytes per second reach at least 0.9 of curl's.
    TComparison throughput{"dialog download throughput over curl's",
                           {"BM_DownloadDialog/iterations:3/real_time", "bytes_per_second"},
                           TMeasure{"BM_CurlCommand/iterations:3/real_time", "bytes_per_second"},
                           TGoal::AtLeast, 0.9};
    // With no reference, this value is reported on its own.
    TComparison update{"main thread per progress update (us)",
                       {"BM_DownloadDialog/iterations:3/real_time", "main_us_per_update"},
                       std::nullopt};
    return RunWithRatios(argc, argv, {throughput, update});
}
