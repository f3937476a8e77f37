#pragma once
// Carries a download's progress from the transfer thread to the main thread.
// The transfer reports every step; the main thread gets the latest one at its
// next pump, so a fast transfer costs at most one queued job at a time, and
// reports arrive in order, each newer than the one before. Posted through the
// dispatcher ahead of the download's completion, they are all delivered before
// it. Nothing is delivered once the download's token is cancelled.
// Engine-internal.
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Net/Http.hpp"

namespace Engine::Net::detail {

class ProgressChannel : public std::enable_shared_from_this<ProgressChannel> {
public:
    ProgressChannel(ProgressCallback callback, Async::CancellationToken token)
        : callback_(std::move(callback)), token_(std::move(token)) {}

    // Any thread.
    void Report(std::int64_t received, std::int64_t total);

private:
    // Main thread: hands over the latest report unless it was handed over.
    void Deliver();

    ProgressCallback callback_;
    Async::CancellationToken token_;
    std::mutex mutex_;
    std::int64_t received_ = 0;
    std::int64_t total_ = UnknownTotal;
    bool queued_ = false;
    bool delivered_ = false;
    std::int64_t deliveredReceived_ = 0;
    std::int64_t deliveredTotal_ = 0;
};

}  // namespace Engine::Net::detail
