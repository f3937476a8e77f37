#pragma once
// The thread that runs every HTTP transfer. One dedicated thread drives all
// transfers at once through a libcurl multi handle: a slow download never
// holds a worker of the engine's thread pool (which table parsing and archive
// unpacking need), any number of requests share one thread, and a cancelled
// transfer is dropped between two reads without waiting for a callback.
// Engine-internal; game code uses Http.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Net/RequestOptions.hpp"

namespace Engine::Net::detail {

struct TransferOutcome {
    int CurlCode = 0;  // CURLcode; 0 is success
    long StatusCode = 0;
    std::int64_t ContentLength = -1;  // -1 when unknown
    std::string Detail;               // libcurl's account of a failure
    bool Canceled = false;
    // What Receive threw, when it stopped the transfer that way.
    std::exception_ptr ReceiveError;
};

// One request. The worker calls Receive and Finish on its own thread.
class Transfer {
public:
    virtual ~Transfer() = default;

    std::string Url;
    RequestOptions Options;
    // A status of 400 or more ends the transfer before its body is taken.
    bool FailOnHttpError = false;
    // Cancelling it aborts the transfer; the registration that wakes the
    // worker lives and dies with the transfer.
    Async::CancellationToken Token;
    Async::CancellationRegistration WakeOnCancel;

    // Body bytes as they arrive, with the status and the announced length (-1
    // when unknown). False, or an exception, stops the transfer.
    virtual bool Receive(const char* data, std::size_t size, long statusCode, std::int64_t contentLength) = 0;
    // Exactly once, when the transfer has ended in any way.
    virtual void Finish(TransferOutcome outcome) = 0;
};

class CurlWorker {
public:
    // Starts the thread (and initialises libcurl once) on first use; at exit
    // the unfinished transfers are dropped and the thread is joined.
    static CurlWorker& Instance();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Safe from any thread.
    void Start(std::unique_ptr<Transfer> transfer);
    // Makes the worker look at the transfers' tokens now.
    void Wake();
    // Aborts every transfer (each finishes cancelled) and returns when done.
    void CancelAll();
    // Transfers started and not yet finished.
    std::size_t ActiveCount() const;

private:
    CurlWorker();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine::Net::detail
