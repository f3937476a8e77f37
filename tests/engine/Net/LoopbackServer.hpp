#pragma once
// A cpp-httplib server on 127.0.0.1 (a port the system picks) running on its
// own thread for one test, and a gate its handlers can wait at. Tearing the
// server down opens every gate first, so no handler outlives the test.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Async/Task.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace TestSupport {

class Gate {
public:
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

class LoopbackServer {
public:
    LoopbackServer() {
        // One request per connection: an idle kept-alive connection would hold
        // the server's stop for its whole keep-alive time.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Until the server runs, stop() does nothing and a quick test's
        // teardown would wait for the listener forever.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (port_ > 0 && !server_.is_running() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        for (auto& gate : gates_) gate->Open();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Server() { return server_; }
    bool IsBound() const { return port_ > 0; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // A gate that stays shut until opened, at the latest when the server goes.
    Gate& NewGate() { return *gates_.emplace_back(std::make_unique<Gate>()); }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::vector<std::unique_ptr<Gate>> gates_;
};

// Binds a new TCP socket to a free loopback port: the socket (-1 when none
// could be made) and the port (0 when binding failed).
inline std::pair<int, int> BindLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {fd, 0};
    return {fd, ntohs(address.sin_port)};
}

// A loopback port bound but not listening: connecting to it is refused, and
// no other process can take it while this lives.
class RefusingPort {
public:
    RefusingPort() { std::tie(fd_, port_) = BindLoopbackPort(); }
    ~RefusingPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port that answers its first connection with a fixed reply (no
// HTTP at all, say) once the request has arrived, then hangs up.
class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply) : reply_(std::move(reply)) {
        const auto [fd, port] = BindLoopbackPort();
        fd_ = fd;
        if (port == 0 || ::listen(fd_, 1) != 0) return;
        port_ = port;
        thread_ = std::thread([this] {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(client);
        });
    }
    ~RawReplyServer() {
        // Wakes a thread still waiting in accept.
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Steps frames until the condition holds; bounded by a generous wall-clock
// limit so a fault fails the test instead of hanging it. The short pause only
// yields to the transfer thread.
inline bool PumpUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        Engine::PlayerLoop::Main().Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

template <class T>
bool PumpUntilCompleted(const Engine::Async::Task<T>& task) {
    return PumpUntil([&] { return task.IsCompleted(); });
}

}  // namespace TestSupport
