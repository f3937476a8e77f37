/*
 * Translates a finished libcurl transfer into the result and error text callers see, and shortens
 * addresses for messages. Classify checks the receiving side's own failures before libcurl's code,
 * because stopping the body also makes libcurl report an error, which would otherwise pass for a
 * connection failure. Neither function keeps state, so both can run on any thread.
 */
#include "engine/Net/TransferResult.hpp"

#include <curl/curl.h>

#include <exception>

namespace Engine::Net {

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // when a new enumerator is not handled above.
    return "Unknown";
}

namespace detail {
namespace {

std::string StatusText(long status) {
    return "HTTP status " + std::to_string(status);
}

// Rethrowing is the way to reach the message inside an exception_ptr. The pointer must not be
// null, which Classify checks before calling.
std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

TransferResult Classify(const TransferOutcome& outcome, bool bodyOverLimit, std::int64_t maxBodyBytes) {
    TransferResult result;
    const auto code = static_cast<CURLcode>(outcome.CurlCode);
    // Tested first, so an oversized body of a 404 reply is reported as a data-processing error and
    // not as a protocol error. The limit can show up as the receiver's flag or as libcurl's own
    // code.
    if (bodyOverLimit || code == CURLE_FILESIZE_EXCEEDED) {
        result.Result = HttpResult::DataProcessingError;
        result.Error = "The body is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes";
        return result;
    }
    if (outcome.ReceiveError) {
        result.Result = HttpResult::DataProcessingError;
        result.Error = ExceptionText(outcome.ReceiveError);
        return result;
    }
    switch (code) {
        // A completed transfer says nothing about the status: a 404 arrives as CURLE_OK and
        // becomes `HTTP status 404`. Below 400 the result keeps its defaults, Success and an empty
        // text.
        case CURLE_OK:
            if (outcome.StatusCode >= 400) {
                result.Result = HttpResult::ProtocolError;
                result.Error = StatusText(outcome.StatusCode);
            }
            return result;
        case CURLE_HTTP_RETURNED_ERROR:
            result.Result = HttpResult::ProtocolError;
            result.Error = StatusText(outcome.StatusCode);
            return result;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // The address itself was checked, so this is either where a
            // redirect pointed or a reply that is not HTTP at all (libcurl
            // reports both this way; only a redirect leaves a 3xx status).
            result.Result = HttpResult::ProtocolError;
            result.Error = outcome.StatusCode >= 300 && outcome.StatusCode < 400
                               ? "Redirect to a scheme other than http or https refused: " + outcome.Detail
                               : "The server's reply is not HTTP: " + outcome.Detail;
            return result;
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_WEIRD_SERVER_REPLY:
            result.Result = HttpResult::ProtocolError;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            result.Result = HttpResult::ConnectionError;
            result.TimedOut = true;
            break;
        // Every code not named above counts as a connection error, among them failed host lookups,
        // refused connections and TLS failures.
        default:
            result.Result = HttpResult::ConnectionError;
            break;
    }
    // Detail is preferred; libcurl's general text for the code stands in when it is empty.
    result.Error = outcome.Detail.empty() ? curl_easy_strerror(code) : outcome.Detail;
    return result;
}

std::string UrlForMessages(std::string_view url) {
    // Cut first, so that a '/' or '@' inside the query or fragment cannot mislead the searches
    // below.
    const std::size_t end = url.find_first_of("?#");
    if (end != std::string_view::npos) url = url.substr(0, end);
    std::string text(url);
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd != std::string::npos) {
        const std::size_t hostStart = schemeEnd + 3;
        const std::size_t pathStart = text.find('/', hostStart);
        // The last '@' before the path ends the user information, so a password containing '@'
        // goes as a whole, while an '@' in the path stays. With `u:p@host` starting at 8, the '@'
        // is at 11 and erase(8, 4) leaves `host`.
        const std::size_t at =
            text.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
        if (at != std::string::npos && at >= hostStart) text.erase(hostStart, at + 1 - hostStart);
    }
    return text;
}

}  // namespace detail
}  // namespace Engine::Net
