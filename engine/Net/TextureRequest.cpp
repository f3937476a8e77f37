/*
 * Turns an address into a decoded texture, keeping running requests in a table keyed by address.
 * GetTexture hands out the task found there or starts Fetch, which removes its own entry at the
 * end. The table has no lock, so calls and the resumption of Fetch must stay on one thread.
 */
#include "engine/Net/TextureRequest.hpp"

#include <unordered_map>

#include "engine/Net/Http.hpp"

namespace Engine::Net {
namespace {

using Async::Task;

std::unordered_map<std::string, Task<TextureResponse>>& Pending() {
    static std::unordered_map<std::string, Task<TextureResponse>> pending;
    return pending;
}

Task<TextureResponse> Fetch(std::string url) {
    TextureResponse result;
    HttpResponse response;
    try {
        response = co_await Http::GetBytes(url);
    } catch (const std::exception& error) {
        result.Error = error.what();
    }
    // After an exception response still holds its default ConnectionError, so even an exception
    // with an empty message ends up as an error here.
    if (result.Error.empty() && !response.IsSuccess()) {
        result.Error = response.Error.empty() ? "request failed" : response.Error;
    } else if (result.Error.empty()) {
        std::string decodeError;
        auto texture = Render::Texture::FromPngBytes(response.Bytes(), &decodeError);
        if (!texture) {
            result.Error = "not a picture: " + decodeError;
        } else if (static_cast<long long>(texture->Width()) * texture->Height() > MaxTexturePixels) {
            result.Error = "picture too large";
        } else {
            result.Texture = std::move(texture);
        }
    }
    // Erased before the task completes, so a caller resumed by the completion who asks again
    // starts a new request.
    Pending().erase(url);
    co_return result;
}

}  // namespace

Task<TextureResponse> GetTexture(std::string url) {
    auto& pending = Pending();
    if (auto it = pending.find(url); it != pending.end()) return it->second;
    Task<TextureResponse> task = Fetch(url);
    // A Fetch that finished without suspending has already done its erase; adding it now would
    // leave an entry that nothing removes.
    if (!task.IsCompleted()) pending.emplace(url, task);
    return task;
}

}  // namespace Engine::Net
