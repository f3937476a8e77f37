/*
 * Polls reachability into an atomic flag and fetches web time on request. A time call runs through
 * GetTimeAsync, which awaits the HTTP request and parsing in GetTimeIPAsync and turns their
 * failures into the zero date. Cancellation is the exception: it leaves as
 * OperationCanceledException, because the service may no longer exist. The token of lifetime_ is
 * shared by the poll and the requests, and the destructor cancels it.
 */
#include "template/Services/InternetService.hpp"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Net/Http.hpp"
#include "engine/Net/Reachability.hpp"
#include "engine/Text/Json.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

namespace {

// A text member of the reply; absent when missing or null.
std::optional<std::string> TextMember(const Engine::Json::JsonValue& reply, const char* name) {
    // Missing and null are settled before the type test, so just a present member of another type,
    // such as a number, raises the exception.
    const auto found = reply.find(name);
    if (found == reply.end() || found->is_null()) return std::nullopt;
    if (!found->is_string())
        throw Engine::Json::JsonException(std::string("The member \"") + name + "\" of the web time reply is not a text.");
    return found->get<std::string>();
}

std::optional<Engine::DateTime> ReadDate(const std::optional<std::string>& text, Engine::DateTimeStyles styles) {
    if (!text) return std::nullopt;
    return Engine::DateTime::TryParse(*text, styles);
}

}  // namespace

InternetService::WorldTimeAPIResponse InternetService::WorldTimeAPIResponse::Parse(std::string_view text) {
    const auto reply = Engine::Json::TryParse(text);
    if (!reply) throw Engine::Json::JsonException("The web time reply is not JSON.");
    if (!reply->is_object()) throw Engine::Json::JsonException("The web time reply is not a JSON object.");
    WorldTimeAPIResponse response;
    response.Datetime = TextMember(*reply, "datetime");
    response.UtcDatetime = TextMember(*reply, "utc_datetime");
    return response;
}

std::optional<Engine::DateTime> InternetService::WorldTimeAPIResponse::GetDateTime() const {
    return ReadDate(Datetime, Engine::DateTimeStyles::None);
}

std::optional<Engine::DateTime> InternetService::WorldTimeAPIResponse::GetUTCDateTime() const {
    // Read as the UTC instant it names, not turned into the device's local time.
    return ReadDate(UtcDatetime, Engine::DateTimeStyles::AdjustToUniversal);
}

InternetService::InternetService(Tarnwell::Scripts::Utilities::ILogService& logService)
    : InternetService(logService, std::string(WorldTimeAPIUrl)) {}

InternetService::InternetService(Tarnwell::Scripts::Utilities::ILogService& logService, std::string worldTimeApiUrl)
    : logService_(logService), worldTimeApiUrl_(std::move(worldTimeApiUrl)) {}

InternetService::~InternetService() {
    lifetime_.Cancel();
}

void InternetService::Initialize() {
    CheckInternetLoop(lifetime_.Token()).Forget();
}

Engine::Async::Task<> InternetService::CheckInternetLoop(Engine::Async::CancellationToken token) {
    // The token is held by value, so this test can run after the service is gone, and the flag is
    // stored only once it has passed. The delay takes the token too, so that cancelling need not
    // wait out the interval.
    while (!token.IsCancellationRequested()) {
        isInternetAvailable_.store(Engine::Net::Reachability::Current() !=
                                  Engine::Net::NetworkReachability::NotReachable);
        co_await Engine::Async::Delay(CheckInternetIntervalSeconds, token);
    }
}

Engine::Async::Task<InternetService::WorldTimeAPIResponse> InternetService::GetTimeIPAsync(
    Engine::Async::CancellationToken token) {
    std::string url = worldTimeApiUrl_ + "/ip";
    auto request = Engine::Net::Http::Get(std::move(url), token);
    const Engine::Net::HttpResponse response = co_await request;
    // Must come before logService_ is used: the service may have been destroyed while the request
    // was running.
    token.ThrowIfCancellationRequested();
    if (response.Result == Engine::Net::HttpResult::ConnectionError) logService_.Error(NoInternetMessage);
    if (!response.IsSuccess())
        throw Engine::Net::HttpRequestException(
            "The web time request failed: " + std::string(Engine::Net::ToString(response.Result)) +
                (response.Error.empty() ? "" : " (" + response.Error + ")"),
            response.Result, response.StatusCode, response.TimedOut);
    co_return WorldTimeAPIResponse::Parse(response.Text);
}

Engine::Async::Task<Engine::DateTime> InternetService::GetTimeAsync(bool utc, Engine::Async::CancellationToken token) {
    try {
        auto request = GetTimeIPAsync(token);
        const WorldTimeAPIResponse reply = co_await request;
        const std::optional<Engine::DateTime> time = utc ? reply.GetUTCDateTime() : reply.GetDateTime();
        // A reply that parses but has no readable date gives the zero date without a log entry.
        co_return time.value_or(Engine::DateTime::MinValue());
    } catch (const Engine::OperationCanceledException&) {
        // The service is gone: nothing to log it on.
        throw;
    } catch (const std::exception&) {
        // A failure of another type can also arrive after cancellation, so the token, a copy in
        // this coroutine, is checked before the logger member is touched.
        if (token.IsCancellationRequested()) throw Engine::OperationCanceledException();
        logService_.Error(NoInternetMessage);
    }
    co_return Engine::DateTime::MinValue();
}

Engine::Async::Task<Engine::DateTime> InternetService::GetCurrentTimeAsync() {
    return GetTimeAsync(false, lifetime_.Token());
}

Engine::Async::Task<Engine::DateTime> InternetService::GetCurrentUTCTimeAsync() {
    return GetTimeAsync(true, lifetime_.Token());
}

Engine::Async::Task<bool> InternetService::IsDifferentDay(Engine::DateTime timeCompare) {
    auto current = GetCurrentTimeAsync();
    const Engine::DateTime now = co_await current;
    // If the web time failed, now is the zero date; the difference is then zero or negative and
    // the answer is false.
    co_return IsDifferentDay(timeCompare, now);
}

bool InternetService::IsDifferentDay(Engine::DateTime timeCompare, Engine::DateTime newTime) {
    // Counts elapsed time, not calendar dates: from 23:00 to 01:00 the next morning is two hours,
    // about 0.08 days, so the answer is false.
    return (newTime - timeCompare).TotalDays() >= 1.0;
}

int InternetService::ToTalDiffDay(Engine::DateTime timeCompare, Engine::DateTime newTime) const {
    const double days = (newTime - timeCompare).TotalDays();
    // 2.9 days gives 2, while 0.9 days and -3 days both give 0.
    return days >= 1.0 ? static_cast<int>(std::trunc(days)) : 0;
}

}  // namespace Velmora::Skerrin::Skerrin::Services
