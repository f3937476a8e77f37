/*
 * Merges progress reports into one queued dispatcher job. Report stores the newest numbers and
 * posts only when no job is waiting, so 100, 200 and 300 reported before a pump give one call with
 * 300. Deliver copies them under the mutex and runs the callback after releasing it.
 */
#include "engine/Net/ProgressChannel.hpp"

#include <exception>

#include "engine/Async/Dispatcher.hpp"
#include "engine/Console/Console.hpp"

namespace Engine::Net::detail {

void ProgressChannel::Report(std::int64_t received, std::int64_t total) {
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        received_ = received;
        total_ = total;
        post = !queued_;
        queued_ = true;
    }
    // The captured shared_ptr keeps the channel alive until the job has run, so the channel must
    // be owned by a shared_ptr.
    if (post) Async::Dispatcher::Post([self = shared_from_this()] { self->Deliver(); });
}

void ProgressChannel::Deliver() {
    std::int64_t received = 0;
    std::int64_t total = 0;
    {
        std::lock_guard lock(mutex_);
        queued_ = false;
        // Without delivered_, a first report of 0 of 0 would equal the initial fields and be
        // dropped.
        if (delivered_ && received_ == deliveredReceived_ && total_ == deliveredTotal_) return;
        received = deliveredReceived_ = received_;
        total = deliveredTotal_ = total_;
        delivered_ = true;
    }
    if (!callback_ || token_.IsCancellationRequested()) return;
    try {
        callback_(received, total);
    } catch (...) {
        // A failing observer does not stop the download.
        Console::LogUnhandled(std::current_exception(), "Http.Download progress");
    }
}

}  // namespace Engine::Net::detail
