#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: serves canned answers by path, counts the
// requests, and can hold an answer back to simulate a server that does not respond.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kokit::test {

class TLoopbackHttpServer {
public:
    struct TAnswer {
        int Status = 200;
        std::string Body;
        /// Never answers: the connection stays open and silent until the server stops.
        bool Silent = false;
        /// When set, sent as the whole reply instead of one made from Status and Body
        /// (chunked answers, redirects); "{port}" stands for the server's port.
        std::string Raw = {};
        /// Answers only after ReleaseHeld (or when the server stops), so a test can
        /// make requests finish in the order it wants.
        bool Held = false;
    };

    TLoopbackHttpServer() {
        FListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0; // any free port
        socklen_t length = sizeof address;
        if (FListener < 0 ||
            ::bind(FListener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(FListener, 16) != 0 ||
            ::getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot start the loopback HTTP server");
        FPort = ntohs(address.sin_port);
        FStop = ::eventfd(0, EFD_CLOEXEC);
        FThread = std::thread([this] { Serve(); });
    }
    ~TLoopbackHttpServer() {
        ReleaseHeld();
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(FStop, &one, sizeof one);
        FThread.join();
        for (std::thread& answering : FAnswering)
            answering.join();
        for (int fd : FClients)
            ::close(fd);
        ::close(FListener);
        ::close(FStop);
    }
    TLoopbackHttpServer(const TLoopbackHttpServer&) = delete;
    TLoopbackHttpServer& operator=(const TLoopbackHttpServer&) = delete;

    void SetAnswer(const std::string& path, TAnswer answer) {
        const std::lock_guard lock(FMutex);
        FAnswers[path] = std::move(answer);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(FPort) + path;
    }
    int Requests() const { return FRequests.load(); }
    /// Lets every held answer go.
    void ReleaseHeld() {
        {
            const std::lock_guard lock(FMutex);
            FHeldReleased = true;
        }
        FHeldRelease.notify_all();
    }

private:
    void Serve() {
        for (;;) {
            pollfd fds[] = {{FStop, POLLIN, 0}, {FListener, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[0].revents) return;
            const int client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            FAnswering.emplace_back([this, client] { Answer(client); });
        }
    }

    void Answer(int client) {
        const std::string path = ReadRequestPath(client);
        ++FRequests;
        TAnswer answer;
        {
            const std::lock_guard lock(FMutex);
            const auto found = FAnswers.find(path);
            answer = found != FAnswers.end() ? found->second : TAnswer{404, "not found"};
            if (answer.Silent) {
                FClients.push_back(client); // closed when the server stops
                return;
            }
        }
        if (answer.Held) {
            std::unique_lock lock(FMutex);
            FHeldRelease.wait(lock, [this] { return FHeldReleased; });
        }
        const std::string reply = !answer.Raw.empty() ? WithPort(answer.Raw) :
            "HTTP/1.1 " + std::to_string(answer.Status) +
            " Canned\r\nContent-Length: " + std::to_string(answer.Body.size()) +
            "\r\nConnection: close\r\n\r\n" + answer.Body;
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t n =
                ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += std::size_t(n);
        }
        ::close(client);
    }

    std::string WithPort(std::string raw) const {
        const std::string key = "{port}";
        for (std::size_t at; (at = raw.find(key)) != std::string::npos;)
            raw.replace(at, key.size(), std::to_string(FPort));
        return raw;
    }

    static std::string ReadRequestPath(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, std::size_t(n));
        }
        const std::size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    int FListener = -1, FStop = -1, FPort = 0;
    std::thread FThread;
    std::vector<std::thread> FAnswering; // touched by the serving thread only
    std::mutex FMutex;
    std::map<std::string, TAnswer> FAnswers;
    std::vector<int> FClients;
    std::condition_variable FHeldRelease;
    bool FHeldReleased = false;
    std::atomic<int> FRequests{0};
};

} // namespace kokit::test
