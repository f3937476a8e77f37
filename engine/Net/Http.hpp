#pragma once
// The engine's HTTP client: GET into text or bytes, and downloads to a file
// with progress.
//
// Transfers run on the client's own worker thread and complete on the main
// thread, on a later dispatcher pump (never inside the call); progress reports
// of a download arrive on the main thread too, in order, before its task
// completes. Only http and https are fetched, also where a redirect points.
// Bad arguments (an address that is not absolute, another scheme, a download
// path that names no file) fault the returned task inside the call.
// At quit (the frame loop's final shutdown stage) every transfer still
// running is aborted.
//
// Callable from any thread; GetBytes shares its table, guarded, across them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Async/CancellationToken.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Net/HttpResponse.hpp"
#include "engine/Net/RequestOptions.hpp"

namespace Engine::Net {

// Bytes received so far and the total announced by the server; the total is
// UnknownTotal (-1) when the server did not announce one.
using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;
inline constexpr std::int64_t UnknownTotal = -1;

class Http {
public:
    // The response, whatever the server said: a status of 400 or more is a
    // protocol error (its body kept in Text), no answer a connection error, a
    // body over the limit a data-processing error. Cancelling the token aborts
    // the transfer and the task ends cancelled.
    static Async::Task<HttpResponse> Get(std::string url, Async::CancellationToken token = {});
    static Async::Task<HttpResponse> Get(std::string url, const RequestOptions& options,
                                         Async::CancellationToken token = {});

    // Like Get, but one transfer per address serves every caller that asks
    // while it runs: each awaiter gets the same response. Once it has
    // completed, the next call starts a new transfer (callers cache what they
    // keep). A later caller's options are not used for a shared transfer.
    static Async::Task<HttpResponse> GetBytes(std::string url);
    static Async::Task<HttpResponse> GetBytes(std::string url, const RequestOptions& options);

    // Writes the body to `path` through a temporary file in the same folder
    // (missing folders are made), renamed over `path` only when the whole body
    // has arrived: after a failure or cancellation `path` keeps whatever it
    // held before and no temporary file is left. A failure faults the task
    // with HttpRequestException (IOException for the file itself); a status of
    // 400 or more is a failure. Progress reports may be coalesced (at most one
    // per pump); on success the last one has the whole size. None arrive after
    // the token is cancelled.
    static Async::Task<> Download(std::string url, std::filesystem::path path, ProgressCallback progress = {},
                                  Async::CancellationToken token = {});
    static Async::Task<> Download(std::string url, std::filesystem::path path, ProgressCallback progress,
                                  const RequestOptions& options, Async::CancellationToken token = {});

    // Limits used when a call passes none.
    static RequestOptions DefaultOptions();
    static void SetDefaultOptions(const RequestOptions& options);
    static RequestOptions DefaultDownloadOptions();
    static void SetDefaultDownloadOptions(const RequestOptions& options);

    // Transfers started and not yet ended.
    static std::size_t ActiveTransferCount();

    // Aborts every transfer (their tasks end cancelled on a later pump),
    // forgets the shared transfers and restores the default limits.
    static void ResetForTests();
};

}  // namespace Engine::Net
