#pragma once
// Images by web address: downloads the bytes and decodes them into a texture.
// Callers asking for the same address while a request runs share it and get
// the same texture (or the same error); once it has completed the next call
// asks again, so callers cache what they keep.
#include <memory>
#include <string>

#include "engine/Async/Task.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Net {

struct TextureResponse {
    std::shared_ptr<Render::Texture> Texture;  // null on failure
    std::string Error;                         // empty on success

    bool IsSuccess() const { return Texture != nullptr; }
};

// Pictures larger than this many pixels are refused rather than decoded.
inline constexpr long long MaxTexturePixels = 4096LL * 4096LL;

// Main thread. Never faults: a failed transfer, an error status or bytes that
// are not a picture come back as an Error text.
Async::Task<TextureResponse> GetTexture(std::string url);

}  // namespace Engine::Net
