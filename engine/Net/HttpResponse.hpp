#pragma once
// What an HTTP request ends with: the response of Http::Get, and the exception
// a failed download faults its task with.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Errors.hpp"

namespace Engine::Net {

enum class HttpResult {
    Success,
    // No answer: the host was not found, refused or dropped the connection,
    // the request timed out, or TLS failed.
    ConnectionError,
    // The server answered with an error: a status of 400 or more, a redirect
    // to a refused scheme, too many redirects, a reply that is not HTTP.
    ProtocolError,
    // The answer arrived but could not be taken: a body over the size limit,
    // a file that could not be written.
    DataProcessingError,
};

// The enum's own name ("ConnectionError"), for log lines.
std::string_view ToString(HttpResult result);

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    // The last response's status; 0 when no response arrived.
    long StatusCode = 0;
    // The body exactly as received (no character decoding), also for error
    // statuses; empty when no body arrived.
    std::string Text;
    // Why the request failed; empty on success.
    std::string Error;
    // The connect or total time-out ended the request.
    bool TimedOut = false;

    bool IsSuccess() const noexcept { return Result == HttpResult::Success; }
    // The body as bytes (a view of Text).
    std::span<const std::uint8_t> Bytes() const noexcept {
        return {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()};
    }
};

// A transfer that failed: the same classification as HttpResponse.
class HttpRequestException : public IOException {
public:
    HttpRequestException(const std::string& message, HttpResult result, long statusCode, bool timedOut)
        : IOException(message), result_(result), statusCode_(statusCode), timedOut_(timedOut) {}

    HttpResult Result() const noexcept { return result_; }
    long StatusCode() const noexcept { return statusCode_; }
    bool TimedOut() const noexcept { return timedOut_; }
    const char* TypeName() const noexcept override { return "HttpRequestException"; }

private:
    HttpResult result_;
    long statusCode_;
    bool timedOut_;
};

}  // namespace Engine::Net
