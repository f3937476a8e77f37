/*
 * Turns HTTP requests into tasks: one kind of transfer collects the body in memory, the other
 * writes it to a file. Get and Download first turn away unsupported addresses and cancelled
 * tokens, then build a transfer, take its task and hand it to the CurlWorker. Receive and Finish
 * run on the worker's thread, and Finish posts the completion to the dispatcher. GetBytes sits on
 * top of Get and lets callers join a request for the same address that is still running. The
 * default options and the table of shared requests each have their own mutex.
 */
#include "engine/Net/Http.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/Async/AsyncSystems.hpp"
#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Net/CurlWorker.hpp"
#include "engine/Net/PartialFile.hpp"
#include "engine/Net/ProgressChannel.hpp"
#include "engine/Net/TransferResult.hpp"
#include "engine/Text/Uri.hpp"

namespace Engine::Net {
namespace {

using Async::CancellationToken;
using Async::CompletionSource;
using Async::Task;
using detail::TransferOutcome;

// Downloads start out with ten minutes and 512 MiB (536870912 bytes) in place of the general
// defaults.
RequestOptions InitialDownloadOptions() {
    RequestOptions options;
    options.Timeout = std::chrono::minutes(10);
    options.MaxBodyBytes = std::int64_t{512} * 1024 * 1024;
    return options;
}

// Two independent sets of defaults under one lock. Requests work on copies, so changing a default
// does not touch transfers already started.
struct Settings {
    std::mutex Mutex;
    RequestOptions Get;
    RequestOptions Download = InitialDownloadOptions();
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

// Why the client will not fetch this address, or nothing when it will.
std::exception_ptr RefusedUrl(const std::string& url) {
    const std::optional<std::string> scheme = UriScheme(url);
    if (!scheme)
        return std::make_exception_ptr(
            ArgumentException("Not an absolute address: '" + detail::UrlForMessages(url) + "'"));
    if (*scheme != "http" && *scheme != "https")
        return std::make_exception_ptr(
            NotSupportedException("Only http and https addresses are fetched, not " + *scheme + ": '" +
                                  detail::UrlForMessages(url) + "'"));
    return nullptr;
}

// The async systems deliver completions; at quit every transfer still running
// is aborted, so none outlives the application and no partial file is left.
void EnsureSystems() {
    Async::AsyncSystems::EnsureRegistered();
    // The initialiser of a local static runs once even when several threads arrive together, so
    // the shutdown step is added a single time.
    static const bool registered = [] {
        PlayerLoop::Main().AddShutdownStep(ShutdownStage::Final, "Net.Http",
                                           [] { detail::CurlWorker::Instance().CancelAll(); });
        return true;
    }();
    (void)registered;
}

void Prepare(detail::Transfer& transfer, std::string url, const RequestOptions& options,
             CancellationToken token) {
    transfer.Url = std::move(url);
    transfer.Options = options;
    transfer.Token = token;
    // The callback just wakes the worker, which reads the token itself. A cancel that comes before
    // Start is not lost either: the worker checks the tokens right after taking over new
    // transfers.
    transfer.WakeOnCancel = token.Register([] { detail::CurlWorker::Instance().Wake(); });
}

// Gathers the body in memory. A failed transfer still completes the task with a response, whose
// Result and Error tell what happened; the task itself is not faulted.
class GetTransfer final : public detail::Transfer {
public:
    bool Receive(const char* data, std::size_t size, long, std::int64_t contentLength) override {
        const std::int64_t limit = Options.MaxBodyBytes;
        // Checked before appending, so the body never exceeds the limit: with a limit of 100 and
        // 90 bytes held, a chunk of 20 is refused whole. A limit of 0 or less means none.
        if (limit > 0 && static_cast<std::int64_t>(body_.size() + size) > limit) {
            overLimit_ = true;
            return false;
        }
        // Reserves once, on the first chunk. The announced length comes from the server, so it is
        // capped by the limit and ignored when there is no limit.
        if (body_.empty() && limit > 0 && contentLength > 0)
            body_.reserve(static_cast<std::size_t>(std::min(contentLength, limit)));
        body_.append(data, size);
        return true;
    }

    void Finish(TransferOutcome outcome) override {
        if (outcome.Canceled) {
            // The lambda holds its own copy of Source because the worker destroys this transfer
            // after Finish, possibly before the post runs.
            Async::Dispatcher::Post([source = Source]() mutable { source.TrySetCanceled(); });
            return;
        }
        const detail::TransferResult result = detail::Classify(outcome, overLimit_, Options.MaxBodyBytes);
        HttpResponse response;
        response.Result = result.Result;
        response.StatusCode = outcome.StatusCode;
        response.Error = result.Error;
        response.TimedOut = result.TimedOut;
        // A body cut short by the limit is no answer to hand on.
        if (!overLimit_) response.Text = std::move(body_);
        Async::Dispatcher::Post([source = Source, response = std::move(response)]() mutable {
            source.TrySetResult(std::move(response));
        });
    }

    CompletionSource<HttpResponse> Source;

private:
    std::string body_;
    bool overLimit_ = false;
};

// Writes the body to a partial file that is committed on success and discarded on failure or
// cancellation. Unlike a plain get, a failure here faults the task.
class DownloadTransfer final : public detail::Transfer {
public:
    DownloadTransfer(std::filesystem::path path, std::shared_ptr<detail::ProgressChannel> progress)
        : file_(std::move(path)), progress_(std::move(progress)) {
        // Keeps the body of an error answer out of the file.
        FailOnHttpError = true;
    }

    bool Receive(const char* data, std::size_t size, long, std::int64_t contentLength) override {
        const std::int64_t limit = Options.MaxBodyBytes;
        // The sum is tested before writing, so a chunk that would cross the limit leaves no bytes
        // in the file.
        if (limit > 0 && received_ + static_cast<std::int64_t>(size) > limit) {
            overLimit_ = true;
            return false;
        }
        // An exception from Write is caught in WriteBody, stops the transfer and comes back to
        // Finish as ReceiveError. The count below grows after a successful write, so progress
        // reports cover written bytes.
        file_.Write(data, size);
        received_ += static_cast<std::int64_t>(size);
        if (progress_) progress_->Report(received_, contentLength);
        return true;
    }

    void Finish(TransferOutcome outcome) override {
        if (outcome.Canceled) {
            file_.Discard();
            Async::Dispatcher::Post([source = Source]() mutable { source.TrySetCanceled(); });
            return;
        }
        std::exception_ptr fault;
        const detail::TransferResult result = detail::Classify(outcome, overLimit_, Options.MaxBodyBytes);
        // Tested before the classified result, because a failed write also shows up as a libcurl
        // error and would hide the real cause.
        if (outcome.ReceiveError) {
            fault = outcome.ReceiveError;  // the file's own failure, as it was thrown
        } else if (result.Result != HttpResult::Success) {
            fault = std::make_exception_ptr(HttpRequestException(
                "Download of '" + detail::UrlForMessages(Url) + "' failed: " + result.Error, result.Result,
                outcome.StatusCode, result.TimedOut));
        } else {
            try {
                // Reached when the transfer as a whole succeeded. A failing commit becomes the
                // task's fault, and the file is then discarded like after any other failure.
                file_.Commit();
            } catch (...) {
                fault = std::current_exception();
            }
        }
        if (fault) {
            file_.Discard();
        } else if (progress_) {
            // The whole size, also for an empty body that never reported.
            progress_->Report(received_, outcome.ContentLength >= 0 ? outcome.ContentLength : UnknownTotal);
        }
        // Posted after every progress report, so delivered after them.
        Async::Dispatcher::Post([source = Source, fault]() mutable {
            if (fault) {
                source.TrySetException(fault);
            } else {
                source.TrySetResult();
            }
        });
    }

    CompletionSource<> Source;

private:
    PartialFile file_;
    std::shared_ptr<detail::ProgressChannel> progress_;
    std::int64_t received_ = 0;
    bool overLimit_ = false;
};

// Transfers that GetBytes callers share, by address.
struct SharedTransfers {
    struct Entry {
        std::uint64_t Id = 0;
        Task<HttpResponse> Response;
    };
    std::mutex Mutex;
    std::unordered_map<std::string, Entry> ByUrl;
    // Grows with each new shared request and is not reused, so an id names one request even when
    // its address comes up again.
    std::uint64_t NextId = 1;

    // Removes the entry if it still belongs to this request. Without the id check, a request that
    // ends late would drop a newer one for the same address.
    void Forget(const std::string& url, std::uint64_t id) {
        std::lock_guard lock(Mutex);
        auto it = ByUrl.find(url);
        if (it != ByUrl.end() && it->second.Id == id) ByUrl.erase(it);
    }
};

SharedTransfers& Shared() {
    static SharedTransfers shared;
    return shared;
}

// Wraps Get so that the table entry goes away on success and failure alike. The parameters are
// taken by value because the coroutine outlives the call that started it, and references could
// dangle.
Task<HttpResponse> SharedGet(std::string url, RequestOptions options, std::uint64_t id) {
    HttpResponse response;
    try {
        response = co_await Http::Get(url, options);
    } catch (...) {
        Shared().Forget(url, id);
        throw;
    }
    // Forgotten before the task completes, so a caller resumed by it can ask for the address again
    // and get a fresh request.
    Shared().Forget(url, id);
    co_return response;
}

}  // namespace

Task<HttpResponse> Http::Get(std::string url, CancellationToken token) {
    return Get(std::move(url), DefaultOptions(), std::move(token));
}

// A refused address or a cancelled token yields a finished task without touching the worker. The
// address is checked first, so it decides when both apply.
Task<HttpResponse> Http::Get(std::string url, const RequestOptions& options, CancellationToken token) {
    if (std::exception_ptr refused = RefusedUrl(url)) return Async::FromException<HttpResponse>(refused);
    if (token.IsCancellationRequested()) return Async::FromCanceled<HttpResponse>();
    EnsureSystems();
    auto transfer = std::make_unique<GetTransfer>();
    Prepare(*transfer, std::move(url), options, std::move(token));
    // Taken before Start, which gives the transfer away; the worker may finish and destroy it
    // before this function returns.
    Task<HttpResponse> task = transfer->Source.GetTask();
    detail::CurlWorker::Instance().Start(std::move(transfer));
    return task;
}

Task<HttpResponse> Http::GetBytes(std::string url) {
    return GetBytes(std::move(url), DefaultOptions());
}

// Shares by address alone: a caller who joins a running request gets that request's options, not
// its own. There is no token to pass, since one caller's cancel would end the request for all.
Task<HttpResponse> Http::GetBytes(std::string url, const RequestOptions& options) {
    SharedTransfers& shared = Shared();
    std::uint64_t id = 0;
    {
        std::lock_guard lock(shared.Mutex);
        auto it = shared.ByUrl.find(url);
        // A completed entry is not handed out, so this is no cache of past answers.
        if (it != shared.ByUrl.end() && !it->second.Response.IsCompleted()) return it->second.Response;
        id = shared.NextId++;
    }
    // Started outside the lock: a refused address completes inside the call.
    Task<HttpResponse> response = SharedGet(url, options, id);
    // A response that is already complete has run its Forget, so storing it now would leave an
    // entry that nobody removes.
    if (!response.IsCompleted()) {
        std::lock_guard lock(shared.Mutex);
        shared.ByUrl[url] = {id, response};
    }
    return response;
}

Task<> Http::Download(std::string url, std::filesystem::path path, ProgressCallback progress,
                      CancellationToken token) {
    return Download(std::move(url), std::move(path), std::move(progress), DefaultDownloadOptions(),
                    std::move(token));
}

Task<> Http::Download(std::string url, std::filesystem::path path, ProgressCallback progress,
                      const RequestOptions& options, CancellationToken token) {
    if (std::exception_ptr refused = RefusedUrl(url)) return Async::FromException(refused);
    if (token.IsCancellationRequested()) return Async::FromCanceled();
    EnsureSystems();
    std::shared_ptr<detail::ProgressChannel> channel;
    // Without a callback there is no channel, and the transfer skips its reports.
    if (progress) channel = std::make_shared<detail::ProgressChannel>(std::move(progress), token);
    std::unique_ptr<DownloadTransfer> transfer;
    // Whatever the construction throws reaches the caller through the task, as other download
    // failures do.
    try {
        transfer = std::make_unique<DownloadTransfer>(std::move(path), std::move(channel));
    } catch (...) {
        return Async::FromException(std::current_exception());
    }
    Prepare(*transfer, std::move(url), options, std::move(token));
    Task<> task = transfer->Source.GetTask();
    detail::CurlWorker::Instance().Start(std::move(transfer));
    return task;
}

// Returns a copy made under the lock, so the caller can change it freely and hand it to Get.
RequestOptions Http::DefaultOptions() {
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.Mutex);
    return settings.Get;
}

void Http::SetDefaultOptions(const RequestOptions& options) {
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.Mutex);
    settings.Get = options;
}

RequestOptions Http::DefaultDownloadOptions() {
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.Mutex);
    return settings.Download;
}

void Http::SetDefaultDownloadOptions(const RequestOptions& options) {
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.Mutex);
    settings.Download = options;
}

// The count drops before a completion is posted, so 0 does not mean that the waiting tasks have
// already resumed.
std::size_t Http::ActiveTransferCount() {
    return detail::CurlWorker::Instance().ActiveCount();
}

// Ends the running transfers before clearing what they share. NextId keeps counting, so a late
// Forget from an old request cannot match an entry made afterwards.
void Http::ResetForTests() {
    detail::CurlWorker::Instance().CancelAll();
    {
        SharedTransfers& shared = Shared();
        std::lock_guard lock(shared.Mutex);
        shared.ByUrl.clear();
    }
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.Mutex);
    settings.Get = RequestOptions{};
    settings.Download = InitialDownloadOptions();
}

}  // namespace Engine::Net
