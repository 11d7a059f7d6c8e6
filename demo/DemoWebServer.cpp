#include "DemoWebServer.h"

#include <kokit/framework/Resources.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pkokit {

namespace {

constexpr int kRequestLimit = 8192; // longer request heads are refused
// Each wait for more request bytes gives up after this long, and the client then gets an empty
// path, which is answered 404.
constexpr int kRequestWaitMs = 2000;
// A 4 MiB sample is 64 such chunks, so its pauses alone add up to 64 × 40 = 2560 ms.
constexpr std::size_t kSampleChunkBytes = 64 * 1024;
constexpr int kSampleChunkPauseMs = 40; // about 1.6 MB/s
// Once the serving thread holds this many client threads, it joins them all before starting
// another.
constexpr int kMaxClients = 16;

class TDemoWebServer {
public:
    // The address keeps port 0, so bind takes any free port and getsockname reads back the one
    // chosen. On any failure FPort stays 0, no thread starts and BaseUrl returns "".
    TDemoWebServer() {
        FListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (FListener < 0 || ::bind(FListener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(FListener, 8) != 0 ||
            ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::fprintf(stderr, "PKokit: cannot start the demo's web server\n");
            return;
        }
        FPort = ntohs(address.sin_port);
        FStop = ::eventfd(0, EFD_CLOEXEC);
        // The thread starts only after FStop exists, because Serve polls it from its first pass.
        FThread = std::thread([this] { Serve(); });
    }
    // The eventfd counter is written once and never read, so it stays readable: Serve returns, and
    // every SendSample loop returns at its next pause. If construction failed, no thread was
    // started and there are no clients to join.
    ~TDemoWebServer() {
        if (FThread.joinable()) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(FStop, &one, sizeof one);
            FThread.join();
        }
        // Joined only after Serve has returned, so no new client thread can be added meanwhile.
        for (std::thread& client : FClients) client.join();
        if (FStop >= 0) ::close(FStop);
        if (FListener >= 0) ::close(FListener);
    }
    TDemoWebServer(const TDemoWebServer&) = delete;
    TDemoWebServer& operator=(const TDemoWebServer&) = delete;

    std::string BaseUrl() const {
        return FPort ? "http://127.0.0.1:" + std::to_string(FPort) + "/" : std::string();
    }

private:
    // A failed poll is retried. The stop signal is checked before accept, so stopping wins over a
    // pending connection.
    void Serve() {
        for (;;) {
            pollfd fds[] = {{FStop, POLLIN, 0}, {FListener, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[0].revents) return;
            const int client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            if (FClients.size() >= kMaxClients) {
                for (std::thread& done : FClients) done.join(); // the demo never needs more
                FClients.clear();
            }
            // Each client thread closes its own socket once Answer returns.
            FClients.emplace_back([this, client] {
                Answer(client);
                ::close(client);
            });
        }
    }

    // A zero-timeout poll: true once the destructor has written the eventfd.
    bool Stopping() const {
        pollfd fd{FStop, POLLIN, 0};
        return ::poll(&fd, 1, 0) > 0;
    }

    // Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into an
    // error return instead of SIGPIPE. Returns false on any error or zero-byte send.
    bool Send(int client, const char* data, std::size_t size) const {
        for (std::size_t sent = 0; sent < size;) {
            const ssize_t n = ::send(client, data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += std::size_t(n);
        }
        return true;
    }

    // Every reply announces Connection: close, because each connection carries one request.
    // Head("404 Not Found", "text/plain", 0) gives a status line, three headers and the blank
    // line.
    static std::string Head(const char* status, const char* type, long long length) {
        return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
               "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
    }

    // "/web_photo.png" becomes the resource "icons/web_photo.png". The paths "/", "/a/b.png" and
    // "/..x" fail plainName, and so does the empty path of a failed read; all of these are
    // answered 404.
    void Answer(int client) const {
        const std::string path = RequestPath(client);
        // Only plain file names: nothing outside what the demo embeds can be named.
        const bool plainName = path.size() > 1 && path[0] == '/' &&
                               path.find_first_of("/\\", 1) == std::string::npos &&
                               path.find("..") == std::string::npos;
        const std::string name = plainName ? path.substr(1) : std::string();
        // Checked before the resource lookup, because the sample is generated and is not an
        // embedded file.
        if (name == kSampleDownloadName) return SendSample(client);
        const auto bytes =
            plainName ? kokit::fw::FindResource("icons/" + name) : std::nullopt;
        if (!bytes) {
            const std::string reply = Head("404 Not Found", "text/plain", 0);
            Send(client, reply.data(), reply.size());
            return;
        }
        // Head and body go into one buffer and are sent with a single Send.
        std::string reply = Head("200 OK", "image/png", (long long)bytes->size());
        reply.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        Send(client, reply.data(), reply.size());
    }

    /// The sample file, a chunk at a time with short pauses, until sent or stopped.
    void SendSample(int client) const {
        // The full size is announced up front, and the loop below sends exactly that many bytes.
        const std::string head =
            Head("200 OK", "application/vnd.android.package-archive", kSampleDownloadBytes);
        if (!Send(client, head.data(), head.size())) return;
        std::vector<char> chunk(kSampleChunkBytes);
        for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = char('A' + i % 26);
        for (long long left = kSampleDownloadBytes; left > 0;) {
            pollfd fd{FStop, POLLIN, 0};
            // This poll is also the pause: it normally times out after 40 ms, and returns early
            // only when the stop signal is set.
            if (::poll(&fd, 1, kSampleChunkPauseMs) > 0) return; // the program is ending
            // Only a final partial chunk is shorter; 4 MiB is an exact multiple of 64 KiB, so
            // every chunk here is full.
            const std::size_t n = std::size_t(std::min<long long>(left, (long long)chunk.size()));
            if (!Send(client, chunk.data(), n)) return;
            left -= (long long)n;
        }
    }

    // Reading stops at the blank line that ends the head, or once at least kRequestLimit bytes are
    // held. A timeout or a closed connection gives "". The path is the text between "GET " and the
    // next space: "GET /a.png HTTP/1.1" gives "/a.png". A query string stays part of the path.
    static std::string RequestPath(int client) {
        std::string request;
        char buffer[1024];
        pollfd fd{client, POLLIN, 0};
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < kRequestLimit) {
            if (::poll(&fd, 1, kRequestWaitMs) <= 0) return {};
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return {};
            request.append(buffer, std::size_t(n));
        }
        if (!request.starts_with("GET ")) return {};
        const std::size_t end = request.find(' ', 4);
        return end == std::string::npos ? std::string() : request.substr(4, end - 4);
    }

    // FPort 0 means the server did not start.
    int FListener = -1, FStop = -1, FPort = 0;
    std::thread FThread;
    std::vector<std::thread> FClients; // touched by the serving thread and the destructor
};

} // namespace

// The function-local static is built once on first call, with initialisation guarded by the
// language, and destroyed at program exit.
std::string DemoWebServerBaseUrl() {
    static TDemoWebServer server;
    return server.BaseUrl();
}

} // namespace pkokit
