/*
 * Runs HTTP transfers on one thread by looping over a libcurl multi handle. Start queues a
 * Transfer under the mutex and wakes the loop; Run takes it over through Add, lets libcurl feed
 * the body to Receive by way of WriteBody, and closes it through End, which calls Finish. Other
 * threads touch the queue, the cancel tickets, the stop flag and the count, while the easy handles
 * stay with the worker until it is joined. Cancelling is a request that the loop picks up on its
 * next turn.
 */
#include "engine/Net/CurlWorker.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Async/Dispatcher.hpp"

namespace Engine::Net::detail {
namespace {

// Only these schemes are fetched, also where a redirect points.
constexpr const char* AllowedProtocols = "http,https";

// State of one running transfer. libcurl holds raw pointers to this object and its error buffer,
// so it must keep its address until the easy handle is cleaned up; that is why Running stores
// unique_ptrs.
struct Active {
    std::unique_ptr<Transfer> Job;
    CURL* Easy = nullptr;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
    std::exception_ptr ReceiveError;
    bool Canceled = false;
};

// Called by libcurl on the worker thread, inside curl_multi_perform. A refused chunk makes libcurl
// end the transfer with a write error, which Run then meets as an ordinary finished message; the
// flags set here tell End the real cause.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    const std::size_t bytes = size * count;
    if (bytes == 0) return 0;
    if (active->Job->Token.IsCancellationRequested()) {
        active->Canceled = true;
        return 0;  // anything but `bytes` stops the transfer
    }
    long status = 0;
    curl_easy_getinfo(active->Easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(active->Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An exception must not unwind through libcurl's C code, so it is kept and travels on in the
    // outcome.
    try {
        if (active->Job->Receive(data, bytes, status, static_cast<std::int64_t>(length))) return bytes;
    } catch (...) {
        active->ReceiveError = std::current_exception();
    }
    return 0;
}

void Configure(Active& active) {
    const Transfer& job = *active.Job;
    const RequestOptions& options = job.Options;
    CURL* easy = active.Easy;
    curl_easy_setopt(easy, CURLOPT_URL, job.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    // With a limit of 0 or less redirects are not followed, and the redirect answer itself is the
    // result.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.MaxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(options.MaxRedirects, 0)));
    // Negative spans become 0, which for the whole transfer means no time limit.
    const auto milliseconds = [](std::chrono::milliseconds span) {
        return static_cast<long>(std::max<std::chrono::milliseconds::rep>(span.count(), 0));
    };
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options.ConnectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(options.Timeout));
    // Both values must be positive to arm the check, which ends a transfer that stays below the
    // speed for the whole time.
    if (options.StallBytesPerSecond > 0 && options.StallTime.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(options.StallBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.StallTime.count()));
    }
    // Lets libcurl refuse a body by its announced size; Receive does its own counting for answers
    // that announce none.
    if (options.MaxBodyBytes > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, job.FailOnHttpError ? 1L : 0L);
    // Signals cannot serve time-outs on a thread of its own.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tappel");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active.ErrorBuffer);
    // Lets Run find its way back from a finished easy handle to this object.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &active);
}

}  // namespace

// Mutex guards the queue, the tickets and Stopping. The worker alone writes CancelAllDone, so it
// may read it without the lock; other threads need the lock.
struct CurlWorker::Impl {
    mutable std::mutex Mutex;
    std::condition_variable CancelServed;
    std::vector<std::unique_ptr<Transfer>> Incoming;
    std::uint64_t CancelAllAsked = 0;
    std::uint64_t CancelAllDone = 0;
    bool Stopping = false;
    std::atomic<std::size_t> Count{0};

    CURLM* Multi = nullptr;
    std::thread Thread;
    // Worker thread only.
    std::vector<std::unique_ptr<Active>> Running;

    void Run();
    void Add(std::unique_ptr<Transfer> job);
    void End(Active* active, CURLcode code, bool canceled);
};

// The entry joins Running before anything can fail, so a failed start leaves through End like any
// other transfer and still gets its Finish.
void CurlWorker::Impl::Add(std::unique_ptr<Transfer> job) {
    auto active = std::make_unique<Active>();
    active->Job = std::move(job);
    active->Easy = curl_easy_init();
    Active* raw = active.get();
    Running.push_back(std::move(active));
    if (raw->Easy == nullptr) {
        End(raw, CURLE_OUT_OF_MEMORY, false);
        return;
    }
    Configure(*raw);
    const CURLMcode added = curl_multi_add_handle(Multi, raw->Easy);
    if (added != CURLM_OK) End(raw, CURLE_FAILED_INIT, false);
}

// The one way out for a transfer while the loop runs, whether it succeeded, failed or was
// cancelled. The status and length must be read before the easy handle is cleaned up.
void CurlWorker::Impl::End(Active* active, CURLcode code, bool canceled) {
    TransferOutcome outcome;
    outcome.CurlCode = static_cast<int>(code);
    outcome.Canceled = canceled || active->Canceled;
    outcome.ReceiveError = active->ReceiveError;
    if (active->Easy != nullptr) {
        curl_easy_getinfo(active->Easy, CURLINFO_RESPONSE_CODE, &outcome.StatusCode);
        curl_off_t length = -1;
        curl_easy_getinfo(active->Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        outcome.ContentLength = static_cast<std::int64_t>(length);
        curl_multi_remove_handle(Multi, active->Easy);
        curl_easy_cleanup(active->Easy);
        active->Easy = nullptr;
    }
    // The text is copied now because the buffer goes away with the entry erased below. Without a
    // specific message the generic one for the code serves.
    if (code != CURLE_OK)
        outcome.Detail = active->ErrorBuffer[0] != '\0' ? active->ErrorBuffer : curl_easy_strerror(code);

    // Taken out first, since erasing the entry destroys it; active must not be used after that.
    std::unique_ptr<Transfer> job = std::move(active->Job);
    auto it =
        std::find_if(Running.begin(), Running.end(), [active](const auto& a) { return a.get() == active; });
    if (it != Running.end()) Running.erase(it);
    // Counted out before the outcome is handed over, so whoever sees the
    // outcome sees the transfer gone.
    Count.fetch_sub(1, std::memory_order_acq_rel);
    try {
        job->Finish(std::move(outcome));
    } catch (...) {
        // Finish reports on its own; nothing can be told from here.
    }
}

// Each turn takes over new work, serves cancellations, lets libcurl move data, closes what has
// finished, and then sleeps until there is something to do.
void CurlWorker::Impl::Run() {
    // Never taken for the main thread, also before the main thread is known.
    Async::detail::MarkWorkerThread();
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        std::uint64_t cancelTicket = 0;
        {
            std::lock_guard lock(Mutex);
            if (Stopping) break;
            // Queue and ticket are read under one lock, so a CancelAll also covers the transfers
            // queued before it.
            arrived.swap(Incoming);
            cancelTicket = CancelAllAsked;
        }
        for (auto& job : arrived) Add(std::move(job));

        const bool cancelAll = cancelTicket != CancelAllDone;
        // Collected first because End erases from Running, which would upset the loop over it.
        std::vector<Active*> canceled;
        for (const auto& active : Running)
            if (cancelAll || active->Job->Token.IsCancellationRequested()) canceled.push_back(active.get());
        for (Active* active : canceled) End(active, CURLE_ABORTED_BY_CALLBACK, true);
        // The ticket is marked served after the cancelled transfers have had their Finish, which
        // is what CancelAll waits for.
        if (cancelAll) {
            std::lock_guard lock(Mutex);
            CancelAllDone = cancelTicket;
            CancelServed.notify_all();
        }

        int stillRunning = 0;
        curl_multi_perform(Multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with its handle: copy it first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            Active* active = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &active);
            if (active != nullptr) End(active, code, false);
        }
        // Returns early when libcurl's own time-outs are due or Wake is called.
        curl_multi_poll(Multi, nullptr, 0, 1000, nullptr);
    }
}

CurlWorker& CurlWorker::Instance() {
    static CurlWorker worker;
    return worker;
}

CurlWorker::CurlWorker() : impl_(std::make_unique<Impl>()) {
    // Once per process, before any handle exists; never undone while the
    // process runs.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->Multi = curl_multi_init();
    // Started last, because Run uses the multi handle at once.
    impl_->Thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

// Stop, wake, join, then clean up: once the thread is joined, nobody else uses the handles or
// Running.
CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(impl_->Mutex);
        impl_->Stopping = true;
    }
    curl_multi_wakeup(impl_->Multi);
    if (impl_->Thread.joinable()) impl_->Thread.join();
    // Unfinished transfers are dropped: their temporary files are removed and
    // the tasks waiting for them end.
    for (auto& active : impl_->Running) {
        if (active->Easy != nullptr) {
            curl_multi_remove_handle(impl_->Multi, active->Easy);
            curl_easy_cleanup(active->Easy);
        }
    }
    impl_->Running.clear();
    impl_->Incoming.clear();
    curl_multi_cleanup(impl_->Multi);
}

void CurlWorker::Start(std::unique_ptr<Transfer> transfer) {
    if (!transfer) return;
    // Counted before it is queued, so the worker's decrement cannot come first and wrap the count
    // below zero.
    impl_->Count.fetch_add(1, std::memory_order_acq_rel);
    {
        std::lock_guard lock(impl_->Mutex);
        impl_->Incoming.push_back(std::move(transfer));
    }
    Wake();
}

void CurlWorker::Wake() {
    // Wakes the poll from any thread; if the worker is not polling yet, its next poll returns at
    // once, so the signal is not lost.
    curl_multi_wakeup(impl_->Multi);
}

// Must not be called on the worker thread, for instance from Receive or Finish, because it would
// wait for itself.
void CurlWorker::CancelAll() {
    std::unique_lock lock(impl_->Mutex);
    const std::uint64_t ticket = ++impl_->CancelAllAsked;
    lock.unlock();
    Wake();
    lock.lock();
    // Tickets let callers overlap: if 2 and 3 are asked before the worker looks, it serves 3 and
    // both waits end.
    impl_->CancelServed.wait(lock, [&] { return impl_->Stopping || impl_->CancelAllDone >= ticket; });
}

std::size_t CurlWorker::ActiveCount() const {
    return impl_->Count.load(std::memory_order_acquire);
}

}  // namespace Engine::Net::detail
