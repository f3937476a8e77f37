/*
 * Gets the description of the current table archive from the network, with the stored one as the
 * fallback. The request and the checks on its answer sit in one try block, so an error status,
 * malformed JSON or a missing address all end the same way: logged, then replaced by the stored
 * data. A failure while loading that stored data is not caught here and reaches the awaiting
 * caller.
 */
#include "core/Scripts/Blueprints/Loading/FetchBlueprintInfo.hpp"

#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Net/Http.hpp"
#include "engine/Text/Json.hpp"

namespace Blueprints {

namespace {

std::shared_ptr<BlueprintInfoData> ParseAnswer(const Engine::Net::HttpResponse& response) {
    if (!response.IsSuccess())
        throw Engine::Net::HttpRequestException(
            "The blueprint information request failed: " +
                (response.Error.empty() ? std::string(Engine::Net::ToString(response.Result))
                                        : response.Error),
            response.Result, response.StatusCode, response.TimedOut);
    const auto json = Engine::Json::TryParse(response.Text);
    if (!json) throw Engine::FormatException("The blueprint information is not JSON.");
    // A root that is not an object, such as an array, is not searched: end() stands for "no data"
    // and the next test rejects it.
    const auto data = json->is_object() ? json->find("data") : json->end();
    if (!json->is_object() || data == json->end() || !data->is_object())
        throw Engine::FormatException("The blueprint information has no \"data\" object.");
    const auto blueprint = data->find("blueprint");
    if (blueprint == data->end() || !blueprint->is_object())
        throw Engine::FormatException("The blueprint information has no \"blueprint\" object.");
    auto info = std::make_shared<BlueprintInfoData>();
    Engine::Json::PopulateFromValue(*blueprint, *info);
    // Of the filled fields, only the address is checked here.
    if (info->Url.empty())
        throw Engine::FormatException("The blueprint information names no archive address.");
    return info;
}

}  // namespace

Engine::Async::Task<std::shared_ptr<BlueprintInfoData>> FetchBlueprintInfo::GetBlueprintInfo(
    std::string fetchUri) {
    // C++ forbids co_await inside a catch handler, so the exception is kept here and the fallback
    // is awaited after the block.
    std::exception_ptr failure;
    try {
        // The call is made before its await: temporaries inside an await
        // expression are not safe with this compiler.
        auto request = Engine::Net::Http::Get(std::move(fetchUri));
        const Engine::Net::HttpResponse response = co_await request;
        co_return ParseAnswer(response);
    } catch (...) {
        failure = std::current_exception();
    }
    Engine::Console::LogException(failure);
    auto stored = handleUserDataServices_->Load<BlueprintInfoData>();
    co_return co_await stored;
}

}  // namespace Blueprints
