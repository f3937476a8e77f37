#pragma once
// How a finished transfer is told to callers: its HttpResult, error text and
// time-out flag, and addresses shortened for messages. Engine-internal.
#include <string>
#include <string_view>

#include "engine/Net/CurlWorker.hpp"
#include "engine/Net/HttpResponse.hpp"

namespace Engine::Net::detail {

struct TransferResult {
    HttpResult Result = HttpResult::Success;
    std::string Error;  // empty on success
    bool TimedOut = false;
};

// bodyOverLimit: the receiver stopped the body at options.MaxBodyBytes.
TransferResult Classify(const TransferOutcome& outcome, bool bodyOverLimit, std::int64_t maxBodyBytes);

// The address without user information, query or fragment, which may carry
// secrets (signed links, tokens) that have no place in logs.
std::string UrlForMessages(std::string_view url);

}  // namespace Engine::Net::detail
