#include "SamplePictures.h"

#include <kokit/framework/Resources.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace pkokit {

namespace {

constexpr char kSettingName[] = "PKOKIT_WEB_PICTURES";
constexpr int kRequestLimit = 8192; // longer request heads are refused

/// Serves GET /<file> with the embedded picture "icons/<file>", one request at a time.
class TLoopbackPictureServer {
public:
    // Port 0 lets the system choose; getsockname reads the choice back. On failure FPort stays 0,
    // so BaseUrl is "" and every picture address is the bare file name.
    TLoopbackPictureServer() {
        FListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (FListener < 0 || ::bind(FListener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(FListener, 8) != 0 ||
            ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::fprintf(stderr, "PKokit: cannot start the sample picture server\n");
            return;
        }
        FPort = ntohs(address.sin_port);
        FStop = ::eventfd(0, EFD_CLOEXEC);
        FThread = std::thread([this] { Serve(); });
    }
    // Writing the eventfd wakes the poll in Serve, which then returns so that join can finish.
    ~TLoopbackPictureServer() {
        if (FThread.joinable()) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(FStop, &one, sizeof one);
            FThread.join();
        }
        if (FStop >= 0) ::close(FStop);
        if (FListener >= 0) ::close(FListener);
    }
    TLoopbackPictureServer(const TLoopbackPictureServer&) = delete;
    TLoopbackPictureServer& operator=(const TLoopbackPictureServer&) = delete;

    std::string BaseUrl() const {
        return FPort ? "http://127.0.0.1:" + std::to_string(FPort) + "/" : std::string();
    }

private:
    // Connections are answered one at a time, so a silent client holds up the next one for up to 2
    // s per wait in RequestPath.
    void Serve() {
        for (;;) {
            pollfd fds[] = {{FStop, POLLIN, 0}, {FListener, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[0].revents) return;
            const int client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    // "/web_photo.png" looks up "icons/web_photo.png". A name containing a slash, a backslash or
    // "..", or an empty path, gets the 404 reply.
    static void Answer(int client) {
        const std::string path = RequestPath(client);
        // Only plain file names: nothing outside the embedded pictures can be named.
        const bool plainName = path.size() > 1 && path[0] == '/' &&
                               path.find_first_of("/\\", 1) == std::string::npos &&
                               path.find("..") == std::string::npos;
        const auto bytes = plainName ? kokit::fw::FindResource("icons/" + path.substr(1))
                                     : std::nullopt;
        std::string reply;
        if (bytes) {
            reply = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                    std::to_string(bytes->size()) + "\r\nConnection: close\r\n\r\n";
            reply.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        } else {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        // Loops over partial sends. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, and an
        // error or zero-byte send ends the reply.
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += std::size_t(n);
        }
    }

    // Reads until the blank line ending the head, or until at least kRequestLimit bytes are held.
    // It returns "" on a 2 s silence, on a closed connection, or for any method other than GET.
    // "GET /a.png HTTP/1.1" gives "/a.png".
    static std::string RequestPath(int client) {
        std::string request;
        char buffer[1024];
        pollfd fd{client, POLLIN, 0};
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < kRequestLimit) {
            if (::poll(&fd, 1, 2000) <= 0) return {};
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return {};
            request.append(buffer, std::size_t(n));
        }
        if (!request.starts_with("GET ")) return {};
        const std::size_t end = request.find(' ', 4);
        return end == std::string::npos ? std::string() : request.substr(4, end - 4);
    }

    int FListener = -1, FStop = -1, FPort = 0;
    std::thread FThread;
};

std::string BaseUrl() {
    if (const char* setting = std::getenv(kSettingName); setting && *setting) {
        const std::string_view base = setting;
        if (base.starts_with("http://") || base.starts_with("https://"))
            return std::string(base) + (base.ends_with("/") ? "" : "/");
        std::fprintf(stderr, "PKokit: %s must be an http:// or https:// address; using the "
                             "built-in pictures\n", kSettingName);
    }
    static TLoopbackPictureServer server;
    return server.BaseUrl();
}

} // namespace

// call_once reads the environment and resolves the base a single time, even with concurrent
// callers, so later changes to the variable have no effect.
std::string SamplePictureUrl(const std::string& fileName) {
    static std::once_flag once;
    static std::string base;
    std::call_once(once, [] { base = BaseUrl(); });
    return base + fileName;
}

} // namespace pkokit
